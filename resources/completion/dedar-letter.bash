# bash completion for dedar-letter: the letter type first, then the options
# of that type, each once, and the values of --mode. Written at build time
# from the program's option table (the line below is replaced).

# dedar-docs: option table

_dedar_letter()
{
    local cur=${COMP_WORDS[COMP_CWORD]} word type= pending= i
    local -A given=()
    # Bash splits "--mode=wizard" at the "=", which comes as a word of its own.
    [[ $cur == = ]] && cur=
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -n $pending ]]; then
            [[ $word == = ]] || pending=
        elif [[ $word == --* ]]; then
            given[$word]=1
            [[ $_dedar_letter_flags == *" $word "* ]] || pending=$word
        elif [[ -z $type ]]; then
            type=$word
        fi
    done

    if [[ -n $pending ]]; then
        # A name, a file name or an answer is the user's own; the mode is one
        # of two words.
        COMPREPLY=($(compgen -W "$(_dedar_letter_values "$pending")" -- "$cur"))
    elif [[ $cur == -* || (-z $cur && -n $type) ]]; then
        local candidates=$_dedar_letter_options
        [[ -n $type ]] && candidates+=" $(_dedar_letter_answers "$type")"
        local -a offered=()
        for word in $candidates; do
            [[ -n ${given[$word]} ]] || offered+=("$word")
        done
        COMPREPLY=($(compgen -W "${offered[*]}" -- "$cur"))
    elif [[ -z $type ]]; then
        COMPREPLY=($(compgen -W "$_dedar_letter_types" -- "$cur"))
    fi
}
complete -F _dedar_letter dedar-letter

# The program's own cuts of the Noto CJK SC faces, holding just the
# characters of its texts (scripts/subset-fonts says why), compiled into
# `target` uncompressed under :/fonts/. Called once every target whose texts
# the cut holds is defined.

# Debian's fontTools is installed for the system's Python, which need not be
# the first python3 on the PATH: take the first one that has it.
if(NOT DEDAR_FONT_PYTHON)
  find_program(path_python3 NAMES python3)
  foreach(candidate /usr/bin/python3 ${path_python3})
    if(EXISTS ${candidate})
      execute_process(COMMAND ${candidate} -c "import fontTools.subset"
                      RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
      if(missing EQUAL 0)
        set(DEDAR_FONT_PYTHON ${candidate} CACHE FILEPATH "Python with fontTools")
        break()
      endif()
    endif()
  endforeach()
  if(NOT DEDAR_FONT_PYTHON)
    message(FATAL_ERROR "No python3 with fontTools found; "
                        "run scripts/install-deps (it installs python3-fonttools)")
  endif()
endif()

# The characters come from the sources (layouts included) of the targets
# named after TEXTS_OF: every file whose text the windows show.
function(dedar_add_own_fonts target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TEXTS_OF")
  set(text_sources)
  foreach(text_target ${arg_TEXTS_OF})
    get_target_property(sources ${text_target} SOURCES)
    get_target_property(source_dir ${text_target} SOURCE_DIR)
    foreach(source ${sources})
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      if(source MATCHES "\\.(cpp|h|ui)$")
        list(APPEND text_sources ${source})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES text_sources)

  set(font_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
  set(script ${PROJECT_SOURCE_DIR}/scripts/subset-fonts)
  # The character set is rewritten only when it changes (the stamp records
  # that it was looked at), so the cut below runs again only then.
  add_custom_command(
    OUTPUT ${font_dir}/characters.stamp
    BYPRODUCTS ${font_dir}/characters.txt
    COMMAND ${DEDAR_FONT_PYTHON} ${script} --characters ${font_dir}/characters.txt ${text_sources}
    COMMAND ${CMAKE_COMMAND} -E touch ${font_dir}/characters.stamp
    DEPENDS ${script} ${text_sources}
    COMMENT "Collecting the characters of the program's texts"
    VERBATIM)
  add_custom_target(${target}_font_characters DEPENDS ${font_dir}/characters.stamp)
  add_dependencies(${target} ${target}_font_characters)
  set(fonts)
  foreach(name dedar-ui-sans dedar-ui-sans-bold dedar-ui-serif dedar-ui-serif-bold)
    list(APPEND fonts ${font_dir}/${name}.otf)
  endforeach()
  add_custom_command(
    OUTPUT ${fonts}
    COMMAND ${DEDAR_FONT_PYTHON} ${script} ${font_dir} ${font_dir}/characters.txt
    DEPENDS ${script} ${font_dir}/characters.txt
    COMMENT "Cutting the program's fonts from Noto CJK SC"
    VERBATIM)
  qt_add_resources(${target} dedar_fonts PREFIX /fonts BASE ${font_dir} FILES ${fonts}
                   OPTIONS --no-compress)
endfunction()

# The program's own cuts of the Noto CJK SC faces, holding just the
# characters of its texts (tools/font-cut says why), compiled into `target`
# uncompressed under :/fonts/. Called once every target whose texts the cut
# holds is defined.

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
  set(font_cut $<TARGET_FILE:font-cut>)
  if(DEDAR_SANITIZE)
    # fontconfig keeps its caches for the life of the process.
    set(font_cut ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${font_cut})
  endif()
  # The character set is rewritten only when it changes (the stamp records
  # that it was looked at), so the cut below runs again only then.
  add_custom_command(
    OUTPUT ${font_dir}/characters.stamp
    BYPRODUCTS ${font_dir}/characters.txt
    COMMAND ${font_cut} --characters ${font_dir}/characters.txt ${text_sources}
    COMMAND ${CMAKE_COMMAND} -E touch ${font_dir}/characters.stamp
    DEPENDS font-cut ${text_sources}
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
    COMMAND ${font_cut} ${font_dir} ${font_dir}/characters.txt
    DEPENDS font-cut ${font_dir}/characters.txt
    COMMENT "Cutting the program's fonts from Noto CJK SC"
    VERBATIM)
  qt_add_resources(${target} dedar_fonts PREFIX /fonts BASE ${font_dir} FILES ${fonts}
                   OPTIONS --no-compress)
  # Where the tests find the characters the cuts must hold.
  set_property(GLOBAL PROPERTY DEDAR_FONT_CHARACTERS ${font_dir}/characters.txt)
endfunction()

# The program's own cuts of the Noto CJK SC faces, holding just the
# characters of its texts (scripts/subset-fonts says why), compiled into
# `target` uncompressed under :/fonts/.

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

function(dedar_add_own_fonts target)
  # Every file whose text the windows show.
  file(GLOB text_sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/resources/*.ui
       ${PROJECT_SOURCE_DIR}/windows/*.cpp ${PROJECT_SOURCE_DIR}/windows/*.h
       ${PROJECT_SOURCE_DIR}/platform/*.cpp ${PROJECT_SOURCE_DIR}/platform/*.h
       ${PROJECT_SOURCE_DIR}/letters/*.cpp ${PROJECT_SOURCE_DIR}/letters/*.h)
  set(font_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
  set(fonts)
  foreach(name dedar-ui-sans dedar-ui-sans-bold dedar-ui-serif dedar-ui-serif-bold)
    list(APPEND fonts ${font_dir}/${name}.otf)
  endforeach()
  add_custom_command(
    OUTPUT ${fonts}
    COMMAND ${DEDAR_FONT_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/subset-fonts ${font_dir}
            ${text_sources}
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/subset-fonts ${text_sources}
    COMMENT "Cutting the program's fonts from Noto CJK SC"
    VERBATIM)
  qt_add_resources(${target} dedar_fonts PREFIX /fonts BASE ${font_dir} FILES ${fonts}
                   OPTIONS --no-compress)
endfunction()

# Where `cmake --install` puts the programs, their manual pages (written in
# docs/man), the help, the menu entry, the icon, the AppStream description,
# dedar-letter's bash completion, and the copyright, changelog and checker
# overrides a Debian package carries: the places a Linux desktop looks.

# One id names the menu entry, the icon and the metadata alike.
set(DEDAR_APP_ID org.example.dedar)

install(TARGETS dedar dedar-letter RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) drops the compiler's notes too, as
# Debian's own packages do.
install(CODE "set(dedar_strip \"${CMAKE_STRIP}\")
              set(dedar_bindir \"${CMAKE_INSTALL_BINDIR}\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program dedar dedar-letter)
      execute_process(COMMAND ${dedar_strip} --remove-section=.comment --remove-section=.note
                              $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${dedar_bindir}/${program}
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
]])

# The help window finds help.hlp here (DEDAR_DATA_DIR).
install(FILES ${PROJECT_SOURCE_DIR}/resources/help.hlp
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dedar)

install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${DEDAR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metadata's release is this version.
set(DEDAR_METAINFO ${PROJECT_BINARY_DIR}/metainfo/${DEDAR_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/${DEDAR_APP_ID}.metainfo.xml.in
               ${DEDAR_METAINFO} @ONLY)
install(FILES ${DEDAR_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons are drawn by scripts/draw-icons, one picture per theme size.
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/dedar-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${DEDAR_APP_ID}.png)
endforeach()

# Written from dedar-letter's option table (app/CMakeLists.txt).
install(FILES ${PROJECT_BINARY_DIR}/completion/dedar-letter
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The terms of the program and of the font cuts compiled into it, and the
# changelog, compressed as Debian's are (-n: no name nor time stamp).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog)
add_custom_command(OUTPUT ${changelog}.gz
                   COMMAND ${CMAKE_COMMAND} -E copy ${DEDAR_CHANGELOG} ${changelog}
                   COMMAND ${DEDAR_GZIP} -9nf ${changelog}
                   DEPENDS ${DEDAR_CHANGELOG}
                   COMMENT "Compressing the changelog"
                   VERBATIM)
add_custom_target(changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What Debian's checker is told to accept, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME dedar)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)

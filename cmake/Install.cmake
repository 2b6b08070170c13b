# Where `cmake --install` puts the program, its help, its menu entry, its
# icon and its AppStream description: the places a Linux desktop looks.

# One id names the menu entry, the icon and the metadata alike.
set(DEDAR_APP_ID org.example.dedar)

install(TARGETS dedar dedar-letter RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The help window finds help.hlp here (DEDAR_DATA_DIR).
install(FILES ${PROJECT_SOURCE_DIR}/resources/help.hlp
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dedar)

install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${DEDAR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${DEDAR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons are drawn by scripts/draw-icons, one picture per theme size.
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/dedar-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${DEDAR_APP_ID}.png)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)

# `make package`: a Debian package of what Install.cmake installs.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dedar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "云笺")
set(CPACK_PACKAGE_CONTACT "云笺 <dedar@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "writes love letters in Chinese")
# The body of the Debian description, one line per list item.
set(CPACK_PACKAGE_DESCRIPTION
    "云笺dedar asks for two names and the answers to one of four letter"
    "templates, checks them, and writes the love letter as a GBK text file"
    "with CR LF line ends in the folder it was started in. Besides the main"
    "window there is a step-by-step wizard, and dedar-letter writes the same"
    "letters from the command line.")
list(JOIN CPACK_PACKAGE_DESCRIPTION "\n" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://dedar.example.org/")
# The Qt libraries and platform plugins, Qt's own translations (its buttons
# and context menus in the user's language), and a font that has the Chinese
# characters the windows and letters show; Qt's printing with its CUPS
# plugin, HarfBuzz's subsetter and fontconfig for the letter's font cut on
# paper, and libpng for its pictures.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6, libqt6gui6, libqt6core6, libqt6printsupport6, qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-cjk, libharfbuzz-subset0, libfontconfig1, libhyphen0, hyphen-en-us, libpng16-16")
# The C and C++ libraries, with the versions the binaries need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Typing Chinese needs an input method; Qt 6 talks to ibus on its own and
# to fcitx5 through its plugin. Qt's Wayland plugin lets the program run
# natively in a Wayland session (GNOME's, on Debian) instead of through
# XWayland. The about box opens its web and mail links with the desktop's
# opener, xdg-open. Letters printed in 楷体 take LXGW WenKai.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fcitx5-frontend-qt6 | ibus, qt6-wayland, xdg-utils, fonts-lxgw-wenkai")

# The help lookup is compiled in from the install prefix, so a package must
# come from a build configured for the prefix it installs into.
set(CPACK_DEDAR_BUILT_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackagePrefixCheck.cmake)

include(CPack)

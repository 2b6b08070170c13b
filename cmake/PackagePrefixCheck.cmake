# Run by cpack: refuses a package whose programs would look for their help
# file under another prefix than the one the package installs into.
if(NOT CPACK_DEDAR_BUILT_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
  message(FATAL_ERROR
          "The build was configured with CMAKE_INSTALL_PREFIX=${CPACK_DEDAR_BUILT_PREFIX}, "
          "the package installs into ${CPACK_PACKAGING_INSTALL_PREFIX}: configure with "
          "-DCMAKE_INSTALL_PREFIX=${CPACK_PACKAGING_INSTALL_PREFIX}.")
endif()

# Linking the many test programs is a good part of a build: link with lld,
# LLVM's linker, where it is installed; it is several times faster than GNU ld.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld DEDAR_HAVE_LLD)
if(DEDAR_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

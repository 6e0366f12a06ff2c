# lld links a test binary several times faster than the default linker: writing out the debug
# information is most of a link. Without lld the default linker is used.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld DRAVO_HAS_LLD)
if(DRAVO_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# A sanitizer's report needs only line tables (-g1 after the build type's -g wins), which compile
# and link faster than full debug information.
# "undefined" leaves out float-cast-overflow under GCC: a number from the wire turned into an
# integer beyond its range (or NaN) is checked only when named.
if(DRAVO_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer -g1)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
elseif(DRAVO_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -g1)
  add_link_options(-fsanitize=thread)
elseif(NOT DRAVO_SANITIZE STREQUAL "")
  message(FATAL_ERROR "DRAVO_SANITIZE must be empty, address or thread")
endif()

# The fuzz targets are part of the address flavour when it builds with clang (scripts/build picks
# clang for it): they link the same sanitized libraries as the tests, so the client is not compiled
# once more for them. Only the client's libraries get libFuzzer's coverage hooks (see
# CMakeLists.txt); only the fuzz targets link its main.
set(DRAVO_FUZZ OFF)
if(DRAVO_SANITIZE STREQUAL "address" AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(DRAVO_FUZZ ON)
endif()


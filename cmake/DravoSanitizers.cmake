# A sanitizer's report needs only line tables (-g1 after the build type's -g wins), which compile
# and link faster than full debug information.
# GCC's "undefined" leaves out float-cast-overflow: a number from the wire turned into an integer
# beyond its range (or NaN) is checked only when named.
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

# Fuzzing: every library gets libFuzzer's coverage hooks; only the fuzz targets link its main.
if(DRAVO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g1)
  add_link_options(-fsanitize=address,undefined)
endif()

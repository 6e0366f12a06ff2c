# Precompiles the standard headers nearly every file of TARGET reads, and ARGN (headers in angle
# brackets, found on its include path): parsing them is most of a compile. Angle brackets keep the
# generated header the same in every clone, so a compiler cache shares it.
# Not under clang (the address flavour): CMake hands clang the precompiled header's absolute path
# behind -Xclang, which the compiler cache hashes as it is, so another clone would miss every file
# that reads it.
function(dravo_precompile target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  target_precompile_headers(${target} PRIVATE <functional> <map> <memory> <string> <vector> ${ARGN})
endfunction()

# TARGET compiles with the flags of FROM, so it takes FROM's precompiled header where there is one.
function(dravo_precompile_reuse target from)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${from})
endfunction()

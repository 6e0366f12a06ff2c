# Precompiles the standard headers nearly every file of TARGET reads, and ARGN (headers in angle
# brackets, found on its include path): parsing them is most of a compile. Angle brackets keep the
# generated header the same in every clone, so a compiler cache shares it.
# Not in the fuzz build: clang's precompiled header differs from clone to clone, so a compiler cache
# would miss every file that reads it.
function(dravo_precompile target)
  if(DRAVO_FUZZ)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE <functional> <map> <memory> <string> <vector> ${ARGN})
endfunction()

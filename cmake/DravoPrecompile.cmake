# Precompiles the standard headers nearly every file of TARGET reads, and ARGN (headers in angle
# brackets, found on its include path): parsing them is most of a compile. Angle brackets keep the
# generated header the same in every clone, so a compiler cache shares it.
function(dravo_precompile target)
  target_precompile_headers(${target} PRIVATE <functional> <map> <memory> <string> <vector> ${ARGN})
endfunction()

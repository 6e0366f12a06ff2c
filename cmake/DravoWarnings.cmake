# Our own code builds with warnings as errors; generated code does not.
function(dravo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
endfunction()

# Every source under DIR (recursively), so a new file joins its target without editing the build.
function(dravo_sources out_var dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.cc")
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# Our own code builds with warnings as errors; generated code does not.
function(dravo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
endfunction()

# Every source under DIR (recursively), so a new file joins its target without editing the build.
function(dravo_sources out_var dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.cc")
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# Makes FOLDER includable as "<its name>/..." by TARGET and whatever links it, and by nothing else:
# the include root is a folder of the build tree that links to FOLDER alone.
function(dravo_include_root target folder)
  get_filename_component(name "${folder}" NAME)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${folder}" "${root}/${name}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()


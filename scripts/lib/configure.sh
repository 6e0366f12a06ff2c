# Sourced by the build scripts with ROOT and DIR set: installs what is missing and configures DIR
# with the options in "$@".
# The address flavour builds with clang, which also builds the fuzz targets into it (see
# cmake/DravoSanitizers.cmake); the other flavours build with the default compiler.
"$ROOT/scripts/setup"
compiler_options=()
for option in "$@"; do
  if [ "$option" = "-DDRAVO_SANITIZE=address" ]; then
    compiler_options=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
  fi
done
# A folder configured with another compiler starts afresh: on a change of compiler CMake empties its
# cache and would drop the options given with it, the sanitizer among them.
if [ ${#compiler_options[@]} -ne 0 ] && [ -f "$DIR/CMakeCache.txt" ] &&
  ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' "$DIR/CMakeCache.txt"; then
  rm -rf "$DIR/CMakeCache.txt" "$DIR/CMakeFiles"
fi
source "$ROOT/scripts/lib/cmake_options.sh"
cmake -S "$ROOT" -B "$DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${CMAKE_OPTIONS[@]}" "${compiler_options[@]}" "$@" >/dev/null

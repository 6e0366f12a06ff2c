# Sourced by the build scripts with ROOT and DIR set: installs what is missing and configures DIR
# with the options in "$@".
# The address flavour builds with clang, which also builds the fuzz targets into it (see
# cmake/DravoSanitizers.cmake); the other flavours build with the default compiler.
"$ROOT/scripts/setup"
source "$ROOT/scripts/lib/cmake_options.sh"
for option in "$@"; do
  if [ "$option" = "-DDRAVO_SANITIZE=address" ]; then
    CMAKE_OPTIONS+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
  fi
done
cmake -S "$ROOT" -B "$DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${CMAKE_OPTIONS[@]}" "$@" >/dev/null

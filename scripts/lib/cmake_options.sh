# Sourced by the build scripts with ROOT and DIR set: sets CMAKE_OPTIONS to the options every
# configure of DIR passes.
# - Ninja, when installed and DIR is new: it schedules one graph, so a target's objects compile
#   while the libraries it links are still building (a folder made with another generator keeps it).
# - ccache, when installed: paths under the checkout are hashed relative to it and the build folder
#   is not hashed, so clones and worktrees in different folders share hits. Each flavour's flags
#   are part of the hash, so sanitizer, fuzz and plain objects never mix; a changed header still
#   changes the hash. Without ccache everything builds as without it.
CMAKE_OPTIONS=()
if [ ! -f "$DIR/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then CMAKE_OPTIONS+=(-G Ninja); fi
if command -v ccache >/dev/null 2>&1; then
  compiler_cache_launcher="env;CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/dravo-ccache}"
  compiler_cache_launcher+=";CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G};CCACHE_BASEDIR=$ROOT;CCACHE_NOHASHDIR=1"
  # Precompiled headers can be cached only so; nothing here reads __DATE__ or __TIME__.
  compiler_cache_launcher+=";CCACHE_SLOPPINESS=pch_defines,time_macros"
  compiler_cache_launcher+=";ccache"
  CMAKE_OPTIONS+=(-DCMAKE_C_COMPILER_LAUNCHER="$compiler_cache_launcher"
    -DCMAKE_CXX_COMPILER_LAUNCHER="$compiler_cache_launcher")
else
  CMAKE_OPTIONS+=(-DCMAKE_C_COMPILER_LAUNCHER= -DCMAKE_CXX_COMPILER_LAUNCHER=)
fi

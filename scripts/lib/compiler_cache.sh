# Sourced by the build scripts: sets COMPILER_CACHE_ARGS to the CMake options that compile through
# ccache when it is installed (empty otherwise, and everything builds as without it).
# Paths under the checkout are hashed relative to it and the build folder is not hashed, so clones
# and worktrees in different folders share hits. Each flavour's flags are part of the hash, so
# sanitizer, fuzz and plain objects never mix; a changed header still changes the hash.
COMPILER_CACHE_ARGS=(-DCMAKE_C_COMPILER_LAUNCHER= -DCMAKE_CXX_COMPILER_LAUNCHER=)
if command -v ccache >/dev/null 2>&1; then
  compiler_cache_launcher="env;CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/dravo-ccache}"
  compiler_cache_launcher+=";CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G};CCACHE_BASEDIR=$ROOT;CCACHE_NOHASHDIR=1"
  compiler_cache_launcher+=";ccache"
  COMPILER_CACHE_ARGS=(-DCMAKE_C_COMPILER_LAUNCHER="$compiler_cache_launcher"
    -DCMAKE_CXX_COMPILER_LAUNCHER="$compiler_cache_launcher")
fi

#!/usr/bin/env bash
# Installs what is missing, then configures and builds everything into <checkout>/build with ccache.
# The cache lives outside the checkout and paths are made relative to it (CCACHE_BASEDIR), so fresh clones in other
# folders reuse each other's objects.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${KLZ_BUILD_DIR:-$root/build}"

started=$(date +%s)
bash "$root/scripts/setup.sh"
set_up=$(date +%s)

export CCACHE_BASEDIR="$root"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/klipzar-ccache}"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-include_file_mtime,include_file_ctime,time_macros}"
# A miss compiles once: the compiler's own list of included files (-MD, which every compilation here has) is what
# the cache hashes, with no preprocessor run before the compile (a fifth of a cold compile's processor time).
export CCACHE_DEPEND="${CCACHE_DEPEND:-1}"
jobs=${KLZ_JOBS:-$(nproc)}

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE="${KLZ_BUILD_TYPE:-RelWithDebInfo}" \
  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  "$@"
cmake --build "$build" -j "$jobs"
ccache --show-stats 2>/dev/null | grep -E 'Hits|Misses' | head -3 || true
echo "build.sh: set-up $(( set_up - started )) s, build $(( $(date +%s) - set_up )) s"

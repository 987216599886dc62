# Sourced by the run_*_fuzz.sh scripts with the target's name in $target_name and their arguments in "$@":
# sets seconds (first argument, 180 unless given), build (second argument, /tmp/klz-fuzz-build unless given) and
# source_dir, and builds the target with clang under ASan and UBSan.
set -euo pipefail

seconds=${1:-180}
build=${2:-/tmp/klz-fuzz-build}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)

cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKLZ_FUZZ=ON >/dev/null
cmake --build "$build" --target "$target_name"

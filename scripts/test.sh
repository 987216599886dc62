#!/usr/bin/env bash
# The one test command: set-up, build, then every test under a private display and sound server.
#   usage: scripts/test.sh [ctest arguments, e.g. -L avframework or -R composition]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${KLZ_BUILD_DIR:-$root/build}"

bash "$root/scripts/build.sh"

jobs=${KLZ_JOBS:-$(nproc)}
# Each test has its own timeout (cmake/KlipzarTesting.cmake); --timeout is the fallback for any without one.
bash "$root/scripts/with-test-env.sh" \
  ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$jobs" "$@"

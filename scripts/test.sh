#!/usr/bin/env bash
# The one test command: set-up, build, then every test, each under a display and a sound server of its own
# (scripts/with-test-env.sh, started by ctest for every test).
#   usage: scripts/test.sh [ctest arguments, e.g. -L avframework or -R composition]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${KLZ_BUILD_DIR:-$root/build}"

started=$(date +%s)
bash "$root/scripts/build.sh"
built=$(date +%s)

# Many tests spend much of their time waiting on real time (playing, recording, a window's frames), so more of them
# run at once than there are processors, though never fewer than four.
processors=$(nproc)
jobs=${KLZ_JOBS:-$(( processors < 4 ? 4 : processors ))}
# Each test has its own timeout (cmake/KlipzarTesting.cmake); --timeout is the fallback for any without one.
status=0
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$jobs" "$@" || status=$?
finished=$(date +%s)
echo "test.sh: set-up and build $(( built - started )) s, tests $(( finished - built )) s"
exit $status

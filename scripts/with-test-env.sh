#!/usr/bin/env bash
# Runs a command inside the test environment: a private runtime directory, a private PulseAudio daemon whose default
# sink is the null sink "klz_null" (its monitor "klz_null.monitor" records what was played), and a private Xvfb
# display. Nothing already running on the machine is used, and everything started here is stopped on exit.
#   usage: scripts/with-test-env.sh <command> [args...]
set -euo pipefail

runtime=$(mktemp -d -t klz-test-env.XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
export XDG_CONFIG_HOME="$runtime/config"
export PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_SERVER="unix:$runtime/pulse/native"
mkdir -p "$XDG_CONFIG_HOME"

cleanup() {
  if [ -f "$runtime/pulse/pid" ]; then
    local pid
    pid=$(cat "$runtime/pulse/pid")
    kill "$pid" 2>/dev/null || true
    # The daemon removes its own files as it goes: wait for it, or rm races its last writes.
    for _ in $(seq 1 30); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -rf "$runtime" 2>/dev/null || true
}
trap cleanup EXIT

# -n: no default configuration; only the two modules the tests need.
if timeout 20 pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
    --load="module-null-sink sink_name=klz_null rate=44100 channels=2" \
    --load="module-native-protocol-unix auth-anonymous=1" \
    --log-level=error >"$runtime/pulse.log" 2>&1; then
  for _ in $(seq 1 50); do
    [ -S "$runtime/pulse/native" ] && break
    sleep 0.1
  done
fi
if [ -S "$runtime/pulse/native" ]; then
  export KLZ_TEST_SINK=klz_null
else
  echo "with-test-env: PulseAudio did not start; audio tests will see no device" >&2
  cat "$runtime/pulse.log" >&2 || true
fi

# xvfb-run picks a free display (-a) and removes its own auth file; GL runs on Mesa's llvmpipe.
exec_status=0
xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$@" || exec_status=$?
exit $exec_status

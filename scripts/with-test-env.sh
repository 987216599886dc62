#!/usr/bin/env bash
# Runs one command in a test environment of its own: a private runtime and temporary directory, a private Xvfb
# display, and a private PulseAudio daemon whose default sink is the null sink "klz_null" (its monitor
# "klz_null.monitor" records what was played). Nothing already running on the machine is used, nothing is shared with
# a command running beside it, and everything started here is stopped when the command ends. Every test runs through
# it (cmake/KlipzarTesting.cmake), so that tests with windows, sound or a microphone run in parallel.
#   usage: scripts/with-test-env.sh [--no-sound-server] <command> [args...]
#   --no-sound-server  the command finds no sound server at all (PULSE_SERVER names a socket that does not exist)
set -uo pipefail

sound=private
if [ "${1:-}" = "--no-sound-server" ]; then
  sound=none
  shift
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--no-sound-server] <command> [args...]" >&2
  exit 2
fi

runtime=$(mktemp -d -t klz-test-env.XXXXXX) || exit 1
chmod 700 "$runtime"
mkdir -p "$runtime/config" "$runtime/tmp"
export XDG_RUNTIME_DIR="$runtime"
export XDG_CONFIG_HOME="$runtime/config"
export TMPDIR="$runtime/tmp"
export PULSE_RUNTIME_PATH="$runtime/pulse"

pids=()
child=
cleanup() {
  [ -n "$child" ] && kill -KILL "$child" 2>/dev/null
  local pid
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null; done
  # The servers remove their own files as they go: wait for them, or rm races their last writes.
  for pid in "${pids[@]}"; do
    for _ in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null
  done
  rm -rf "$runtime" 2>/dev/null
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The display: Xvfb picks a free display number itself and writes it once it accepts clients (-displayfd), so that
# displays started at once never collide. Clients need the cookie of the display's authority file, whose one entry
# holds for any address and display number (family ffff, no number), since the number is known only once it runs.
export XAUTHORITY="$runtime/Xauthority"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
protocol=$(printf MIT-MAGIC-COOKIE-1 | od -An -tx1 | tr -d ' \n')
printf 'ffff 0000  0000  0012 %s 0010 %s\n' "$protocol" "$cookie" | xauth -q -f "$XAUTHORITY" nmerge - 2>/dev/null
exec 5< <(exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp -noreset -auth "$XAUTHORITY" \
  2>"$runtime/xvfb.log")
pids+=($!)
display=
read -r -t 30 -u 5 display
exec 5<&-
if [ -z "$display" ]; then
  echo "with-test-env: Xvfb did not start" >&2
  cat "$runtime/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display"

# The sound server: -n loads no default configuration, only the two modules the tests need. Its memory blocks go to
# clients through POSIX shared memory, not memfd: with many clients coming and going (the exit test starts 120), the
# server's memfd registry lost track of a block ("Cannot send block reference with non-registered memfd ID") and the
# server crashed in about one run of three, taking its clients' streams with it.
if [ "$sound" = private ]; then
  export PULSE_SERVER="unix:$runtime/pulse/native"
  pulseaudio --daemonize=no --exit-idle-time=-1 -n --enable-memfd=no \
    --load="module-null-sink sink_name=klz_null rate=44100 channels=2" \
    --load="module-native-protocol-unix auth-anonymous=1" \
    --log-level=error </dev/null >"$runtime/pulse.log" 2>&1 &
  sound_server=$!
  pids+=($!)
  for _ in $(seq 1 200); do
    [ -S "$runtime/pulse/native" ] && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.02
  done
  if [ -S "$runtime/pulse/native" ]; then
    export KLZ_TEST_SINK=klz_null
  else
    echo "with-test-env: PulseAudio did not start; audio tests will see no device" >&2
    cat "$runtime/pulse.log" >&2
  fi
else
  export PULSE_SERVER="unix:$runtime/no-sound-server"
  unset KLZ_TEST_SINK
fi

# The command runs as a child, not in this shell's place, so that the servers are stopped whatever way it ends.
"$@" &
child=$!
status=0
wait "$child" || status=$?
child=
if [ -n "${KLZ_TEST_SINK:-}" ] && ! kill -0 "$sound_server" 2>/dev/null; then
  echo "with-test-env: the sound server ended during the test; its log:" >&2
  cat "$runtime/pulse.log" >&2
fi
exit "$status"

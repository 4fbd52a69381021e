#!/usr/bin/env bash
# Runs a command with its own PulseAudio server whose only output is a null
# sink, so sound tests play for real without speakers.
#   with-pulseaudio.sh COMMAND [ARGS...]
set -euo pipefail
runtime="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
mkdir -p "$runtime" && chmod 700 "$runtime"
socket="$runtime/pulse-test-native"
log="$runtime/pulseaudio.log"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --use-pid-file=no \
  --load="module-null-sink sink_name=klunker_test" \
  --load="module-native-protocol-unix socket=$socket auth-anonymous=1" >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -S "$socket" ] && break
  kill -0 "$server" 2>/dev/null || { echo "the sound server did not start:" >&2; cat "$log" >&2; exit 1; }
  sleep 0.05
done
export PULSE_SERVER="unix:$socket"
"$@"

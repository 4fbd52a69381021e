#!/usr/bin/env bash
# Runs a test command with a temporary home, so tests never touch the real one.
#   sandbox.sh [--xvfb] COMMAND [ARGS...]
# With --xvfb the command gets its own X server; otherwise Qt draws off-screen.
set -euo pipefail
xvfb=0
if [ "${1:-}" = "--xvfb" ]; then xvfb=1; shift; fi

home=$(mktemp -d "${TMPDIR:-/tmp}/klunker-test.XXXXXX")
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$home"
}
trap cleanup EXIT
export HOME="$home"
export XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache"
export XDG_RUNTIME_DIR="$home/runtime" KOBOLD_REGISTRY_DIR="$home/registry"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$KOBOLD_REGISTRY_DIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"

if [ "$xvfb" = 1 ]; then
  # The server picks a free display itself and writes its number once it
  # accepts clients, so tests running side by side never share or race for one.
  unset QT_QPA_PLATFORM
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display" 2>"$home/xvfb.log" &
  server=$!
  for _ in $(seq 400); do
    [ -s "$home/display" ] && break
    kill -0 "$server" 2>/dev/null || { echo "the X server did not start:" >&2; cat "$home/xvfb.log" >&2; exit 1; }
    sleep 0.05
  done
  [ -s "$home/display" ] || { echo "the X server did not start in time" >&2; exit 1; }
  export DISPLAY=":$(tr -d '[:space:]' <"$home/display")"
  "$@"
else
  export QT_QPA_PLATFORM=offscreen
  "$@"
fi

#!/usr/bin/env bash
# Runs a test command with a temporary home, so tests never touch the real one.
#   sandbox.sh [--xvfb] COMMAND [ARGS...]
# With --xvfb the command gets its own X server; otherwise Qt draws off-screen.
set -euo pipefail
xvfb=0
if [ "${1:-}" = "--xvfb" ]; then xvfb=1; shift; fi

home=$(mktemp -d "${TMPDIR:-/tmp}/klunker-test.XXXXXX")
trap 'rm -rf "$home"' EXIT
export HOME="$home"
export XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache"
export XDG_RUNTIME_DIR="$home/runtime" KOBOLD_REGISTRY_DIR="$home/registry"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$KOBOLD_REGISTRY_DIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"

if [ "$xvfb" = 1 ]; then
  unset QT_QPA_PLATFORM
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
else
  export QT_QPA_PLATFORM=offscreen
  "$@"
fi

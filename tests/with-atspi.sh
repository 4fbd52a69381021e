#!/usr/bin/env bash
# Runs a command on a session bus of its own with the accessibility bus
# started, so that the command reads the programs as a screen reader does.
#   with-atspi.sh COMMAND [ARGS...]
set -euo pipefail
if [ -z "${KLUNKER_ATSPI_SESSION:-}" ]; then
  exec env KLUNKER_ATSPI_SESSION=1 dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"

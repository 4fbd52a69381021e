#!/usr/bin/env bash
# From exec to the first window on the screen: klunker, klunker-premium and the
# two tile games a player would pick instead (Debian's swell-foop and
# klickety, installed when missing). Each runs RUNS times (default 9), in
# turn, on an X server and a sound server of its own, with a fresh home whose
# language is preset; the median time and the resident memory a second after
# the window appeared are printed per program, and last the line
#   startup: klunker T1 ms, klunker-premium T2 ms, best peer P ms, ratio R x
# and after it the floor: each edition against a bare Qt window of its size,
#   floor: ours/bare R x (...)
# (R: the slower edition over the quicker peer).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/bench/startup_probe ] && [ -x build/bench/bare_window ] && [ -x build/bin/klunker ] || ./scripts/setup.sh >/dev/null
missing=()
for peer in swell-foop klickety; do [ -x "/usr/games/$peer" ] || missing+=("$peer"); done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi
# A desktop session has its session bus: the peers register on it as they start.
exec tests/sandbox.sh --xvfb tests/with-pulseaudio.sh dbus-run-session -- bench/scripts/startup_runs.sh "${RUNS:-9}"

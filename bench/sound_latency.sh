#!/usr/bin/env bash
# Time from PlayGameSound's request to the sound playing, on a PulseAudio
# null sink of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/bench/sound_latency ] || ./scripts/setup.sh >/dev/null
QT_QPA_PLATFORM=offscreen exec tests/sandbox.sh tests/with-pulseaudio.sh build/bench/sound_latency "$PWD/build/bin/sounds"

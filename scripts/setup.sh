#!/usr/bin/env bash
# Installs what the project needs on a Debian machine (only what is missing),
# then configures and builds into ./build. Used by run.sh and test.sh.
# With SANITIZE=1 it builds the sanitized tree into ./build-sanitize instead:
# every program and test with AddressSanitizer and UndefinedBehaviorSanitizer,
# without the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev libx11-dev libxi-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool imagemagick x11-utils
  pulseaudio
  pulseaudio-utils man-db
  at-spi2-core python3-pyatspi dbus-x11
  desktop-file-utils appstream lintian dpkg-dev file fakeroot
  clang libclang-rt-14-dev
  libxxhash-dev libfontconfig-dev
  qt6-translations-l10n
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

# Files are compiled in batches (one translation unit per batch): the Qt
# headers are read once a batch instead of once a file.
if [ "${SANITIZE:-0}" = 1 ]; then
  BUILD_DIR=${BUILD_DIR:-build-sanitize}
  config=(-DCMAKE_BUILD_TYPE= "-DCMAKE_CXX_FLAGS=-O0 -g1" -DKLUNKER_SANITIZE=ON -DKLUNKER_BENCHMARKS=OFF)
else
  BUILD_DIR=${BUILD_DIR:-build}
  # Line tables are all the debug information profiles and backtraces need.
  config=(-DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
fi
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 "${config[@]}"
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)"

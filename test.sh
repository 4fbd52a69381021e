#!/usr/bin/env bash
# Sets up, builds and runs every test; exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
ctest --test-dir build --output-on-failure --timeout 300 "$@"
# Every kept fuzz input once more, under the sanitizers: a regression that the
# corpus reaches fails here (tests/fuzz/run.sh TARGET SECONDS fuzzes by hand).
for target in script package highscore field uninstall; do
  tests/fuzz/run.sh "$target" replay
done

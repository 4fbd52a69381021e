#!/usr/bin/env bash
# Sets up, builds and runs every test; exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
ctest --test-dir build --output-on-failure --timeout 300 "$@"

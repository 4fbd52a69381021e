#!/usr/bin/env bash
# Sets up, builds and starts the game: ./run.sh [klunker|klunker-premium] [options]
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-klunker-premium}
case "$program" in
  klunker|klunker-premium) shift || true ;;
  -*) program=klunker-premium ;;
  *) echo "usage: ./run.sh [klunker|klunker-premium] [options]" >&2; exit 2 ;;
esac
./scripts/setup.sh
exec "./build/bin/$program" "$@"

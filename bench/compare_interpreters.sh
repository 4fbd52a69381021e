#!/usr/bin/env bash
# Runs three script programs through our interpreter (ksrun), CPython and
# Lua 5.4 as whole commands, and prints the best of several runs of each.
#   bench/compare_interpreters.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}

if ! command -v lua5.4 >/dev/null; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y -qq lua5.4 >/dev/null
fi
[ -x build/bench/ksrun ] || ./scripts/setup.sh >/dev/null
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)

best_ms() {
  local best=999999 start end t
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    t=$(( (end - start) / 1000000 ))
    [ "$t" -lt "$best" ] && best=$t
  done
  echo "$best"
}

printf "%-8s %8s %8s %8s %12s\n" program ours python lua "ours/python"
for name in loop fib concat; do
  ours=$(best_ms build/bench/ksrun "bench/scripts/$name.ks")
  py=$(best_ms "$python" "bench/scripts/$name.py")
  lua=$(best_ms lua5.4 "bench/scripts/$name.lua")
  printf "%-8s %6sms %6sms %6sms %12s\n" "$name" "$ours" "$py" "$lua" "$(awk "BEGIN{printf \"%.2f\", $ours/$py}")"
done

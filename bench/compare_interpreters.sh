#!/usr/bin/env bash
# Runs the same programs through our interpreter (`kosp run`), CPython and
# Lua 5.4 as whole commands and prints the best of several runs of each, with
# our time over theirs. The short programs show start-up as much as the
# interpreter; the long ones (each 0.2-2 s in CPython) show the interpreter:
# a loop on globals, calls and recursion, an array loop, string work through
# host functions. Then the long ones again in instructions (callgrind), the
# memory of a 10^6-element int array, and last the line "scripts: ..." with
# the ratios the interpreter is held to.
#   bench/compare_interpreters.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}

missing=()
command -v lua5.4 >/dev/null || missing+=(lua5.4)
command -v valgrind >/dev/null || missing+=(valgrind)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi
[ -x build/bin/kosp ] || ./scripts/setup.sh >/dev/null
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)

# The best CPU time (user + system, in milliseconds) of each of the three
# commands (words split at "|") over RUNS rounds. A round runs all three one
# after the other, so a slow spell of the machine falls on all of them alike.
best_ms() {
  "$python" - "$runs" "$@" <<'PY'
import os, subprocess, sys
runs, commands = int(sys.argv[1]), [c.split("|") for c in sys.argv[2:]]
best = [float("inf")] * len(commands)
for _ in range(runs):
    for k, command in enumerate(commands):
        child = subprocess.Popen(command, stdout=subprocess.DEVNULL)
        usage = os.wait4(child.pid, 0)[2]
        best[k] = min(best[k], (usage.ru_utime + usage.ru_stime) * 1000)
print(" ".join(f"{t:.0f}" for t in best))
PY
}

# Our time over theirs.
ratio() { awk "BEGIN{ if ($2 > 0) printf \"%.2f\", $1 / $2; else printf \"-\" }"; }

declare -A over_lua over_python
printf "%-8s %8s %8s %8s %12s %9s\n" program ours python lua "ours/python" "ours/lua"
for name in loop fib concat loop10m fib30 sieve strings; do
  read -r ours py lua < <(best_ms "build/bin/kosp|run|bench/scripts/$name.ks" "$python|bench/scripts/$name.py" \
                                  "lua5.4|bench/scripts/$name.lua")
  over_python[$name]=$(ratio "$ours" "$py")
  over_lua[$name]=$(ratio "$ours" "$lua")
  printf "%-8s %6sms %6sms %6sms %12s %9s\n" "$name" "$ours" "$py" "$lua" "${over_python[$name]}" "${over_lua[$name]}"
done

# The same long programs counted in instructions (callgrind: the same count
# on every run, whatever else the machine does), start-up included.
instructions() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | awk '/Collected :/ {print $NF}'; }
declare -A insn_lua insn_python
printf "%-8s %14s %14s %14s %12s %9s\n" program "ours (instr)" python lua "ours/python" "ours/lua"
for name in loop10m fib30 sieve strings; do
  ours=$(instructions build/bin/kosp run "bench/scripts/$name.ks")
  py=$(instructions "$python" "bench/scripts/$name.py")
  lua=$(instructions lua5.4 "bench/scripts/$name.lua")
  insn_python[$name]=$(ratio "$ours" "$py")
  insn_lua[$name]=$(ratio "$ours" "$lua")
  printf "%-8s %14s %14s %14s %12s %9s\n" "$name" "$ours" "$py" "$lua" "${insn_python[$name]}" "${insn_lua[$name]}"
done

# What a 10^6-element int array costs: the peak memory of a script that fills
# four, less that of one that fills one, over three (both peaks lie past the
# start-up's, so the rest of the process cancels out).
peak_kb() { { /usr/bin/time -f "%M" build/bin/kosp run "$1" >/dev/null; } 2>&1 | tail -n 1; }
four=$(peak_kb bench/scripts/arrays4m.ks)
one=$(peak_kb bench/scripts/array1m.ks)
echo "10^6-element int array: $(awk "BEGIN{printf \"%.1f\", ($four - $one) / 3 / 1024}") MB"
# The result: the long programs against Lua (loop, calls, arrays) and CPython (strings).
echo "scripts: time loop ${over_lua[loop10m]}x fib ${over_lua[fib30]}x sieve ${over_lua[sieve]}x Lua, strings ${over_python[strings]}x CPython;" \
     "instructions loop ${insn_lua[loop10m]}x fib ${insn_lua[fib30]}x sieve ${insn_lua[sieve]}x Lua, strings ${insn_python[strings]}x CPython"

#!/usr/bin/env bash
# Builds one fuzz target with clang, libFuzzer and the address and undefined
# behaviour sanitizers into build-fuzz/, runs it in-process on its corpus in
# tests/fuzz/corpus/TARGET for SECONDS, then merges what found new paths
# into the corpus (kept minimal). A crash input is left in build-fuzz/TARGET-crashes/.
#   tests/fuzz/run.sh TARGET SECONDS [--no-merge]
#   tests/fuzz/run.sh TARGET replay     every corpus input once (the test run does this)
# TARGET: script, check, package, highscore, field, uninstall.
set -euo pipefail
cd "$(dirname "$0")/../.."
target=${1:?"usage: tests/fuzz/run.sh TARGET SECONDS [--no-merge]"}
seconds=${2:?"usage: tests/fuzz/run.sh TARGET SECONDS [--no-merge]"}
merge=${3:-}
out=build-fuzz
mkdir -p "$out"

flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I.)
# Comparisons are not traced: the dictionaries give the keywords, and the
# tracing cost most of the time per input.
flags+=(-fno-sanitize-coverage=trace-cmp)
qt=($(pkg-config --cflags --libs Qt6Core) -fPIC)
max_len=4096
case "$target" in
  script) max_len=1024; sources=(tests/fuzz/FuzzScript.cpp installer/script/*.cpp installer/package/ScriptText.cpp installer/package/TXML.cpp installer/package/MappedFile.cpp) ;;
  package) sources=(tests/fuzz/FuzzPackage.cpp installer/package/TXML.cpp installer/package/MappedFile.cpp installer/package/ScriptText.cpp) ;;
  highscore) sources=(tests/fuzz/FuzzHighscore.cpp game/halloffame/HighscoreTable.cpp platform/Md5.cpp "${qt[@]}") ;;
  field) sources=(tests/fuzz/FuzzField.cpp game/core/FieldFile.cpp game/core/BoardGrid.cpp) ;;
  check) max_len=1024; sources=(tests/fuzz/FuzzCheck.cpp tools/kosp/check/*.cpp installer/script/*.cpp installer/host/tables/HostFunctionTable.cpp installer/package/ScriptText.cpp installer/package/TXML.cpp installer/package/MappedFile.cpp) ;;
  uninstall) sources=(tests/fuzz/FuzzUninstall.cpp installer/uninstall/record/UninstallPlan.cpp) ;;
  *) echo "run.sh: unknown target '$target'" >&2; exit 2 ;;
esac
binary="$out/fuzz_$target"
rebuild=no
[ -x "$binary" ] || rebuild=yes
for source in "${sources[@]}" tests/fuzz/run.sh; do
  [ -f "$source" ] && [ "$source" -nt "$binary" ] && rebuild=yes
done
[ "$rebuild" = no ] || clang++ "${flags[@]}" "${sources[@]}" -o "$binary"

corpus=tests/fuzz/corpus/$target
if [ "$seconds" = replay ]; then
  "$binary" -runs=0 -max_len="$max_len" "$corpus" >"$out/$target-replay.log" 2>&1 || {
    tail -n 40 "$out/$target-replay.log" >&2
    echo "run.sh: an input of tests/fuzz/corpus/$target fails" >&2
    exit 1
  }
  echo "$target: $(ls "$corpus" | wc -l) corpus inputs replayed"
  exit 0
fi
found="$out/$target-found"
crashes="$out/$target-crashes"
mkdir -p "$corpus" "$found" "$crashes"
dict=(); [ -f "tests/fuzz/$target.dict" ] && dict=(-dict="tests/fuzz/$target.dict")
# A fixed seed (FUZZ_SEED, as the test run sets it) makes a run repeatable.
seed=(); [ -n "${FUZZ_SEED:-}" ] && seed=(-seed="$FUZZ_SEED")
"$binary" "${dict[@]}" "${seed[@]}" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
  -entropic=0 -artifact_prefix="$crashes/" -print_final_stats=1 "$found" "$corpus" 2>"$out/$target.log" || {
  tail -n 40 "$out/$target.log" >&2
  echo "run.sh: $target failed; the input is in $crashes/" >&2
  exit 1
}
grep -E "stat::number_of_executed_units|stat::average_exec_per_sec" "$out/$target.log" | sed "s/^/$target: /"
# Every run adds its executions to tests/fuzz/executions.log, so the total per
# target is known across runs and machines (tests/fuzz/executions.sh sums it).
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log")
speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/$target.log")
[ -z "${FUZZ_SEED:-}" ] && echo "$(date -u +%Y-%m-%dT%H:%M:%SZ) $target $runs $speed" >> tests/fuzz/executions.log
if [ "$merge" != "--no-merge" ]; then
  merged="$out/$target-merged"
  rm -rf "$merged" && mkdir -p "$merged"
  "$binary" -merge=1 -max_len="$max_len" "$merged" "$corpus" "$found" >/dev/null 2>&1
  rm -rf "$corpus" && mv "$merged" "$corpus" && rm -rf "$found"
  echo "$target: corpus $(ls "$corpus" | wc -l) inputs"
fi

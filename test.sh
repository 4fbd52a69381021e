#!/usr/bin/env bash
# Sets up, builds and runs every test; exits non-zero when any test fails.
#   ./test.sh              the whole suite (build/); the whole suite again, built
#                          with AddressSanitizer and UndefinedBehaviorSanitizer
#                          (build-sanitize/); then every fuzz target on its kept
#                          corpus and for a short while beyond it
#   ./test.sh --sanitize   only the sanitized suite
# Further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
mode=all
if [ "${1:-}" = "--sanitize" ]; then mode=sanitize; shift; fi

if [ "$mode" = all ]; then
  ./scripts/setup.sh
  ctest --test-dir build --output-on-failure --timeout 300 --parallel 2 "$@"
fi

SANITIZE=1 ./scripts/setup.sh
# Any finding ends the program with an error; leaks count, except those of
# system libraries listed in the suppression file.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=0:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
if [ "$mode" = sanitize ]; then
  exec ctest --test-dir build-sanitize --output-on-failure --timeout 600 --parallel 2 "$@"
fi

# Meanwhile every kept fuzz input once more, then each target fuzzing from its
# corpus for a while (the tests mostly wait for windows and timers, fuzzing
# takes a core): a regression that the corpus reaches fails here.
fuzz() {
  for target in script check package highscore field uninstall; do
    tests/fuzz/run.sh "$target" replay
    FUZZ_SEED=1 tests/fuzz/run.sh "$target" "${FUZZ_SECONDS:-30}" --no-merge
  done
}
mkdir -p build-fuzz
fuzz >build-fuzz/smoke.log 2>&1 &
fuzzing=$!
status=0
ctest --test-dir build-sanitize --output-on-failure --timeout 600 --parallel 2 "$@" || status=$?
wait "$fuzzing" || { cat build-fuzz/smoke.log; status=1; }
grep -E "corpus inputs replayed|executed_units|exec_per_sec" build-fuzz/smoke.log || true
exit "$status"

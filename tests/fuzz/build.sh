#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the address and undefined
# behaviour sanitizers into build-fuzz/, then runs each for SECONDS (default 60).
#   tests/fuzz/build.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
out=build-fuzz
mkdir -p "$out"
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I.)
script_sources=(installer/script/*.cpp)
clang++ "${flags[@]}" tests/fuzz/FuzzScript.cpp "${script_sources[@]}" -o "$out/fuzz_script"
clang++ "${flags[@]}" tests/fuzz/FuzzPackage.cpp installer/host/TXML.cpp installer/host/MappedFile.cpp -o "$out/fuzz_package"
for target in fuzz_script fuzz_package; do
  mkdir -p "$out/corpus-$target"
  dict=(); [ "$target" = fuzz_script ] && dict=(-dict=tests/fuzz/script.dict)
  # Scripts may loop or recurse without end, as a script may: such inputs are
  # skipped; the fuzzers look for crashes and memory faults.
  "$out/$target" "${dict[@]}" -fork=1 -ignore_timeouts=1 -ignore_ooms=1 -max_total_time="$seconds" -max_len=4096 \
    -timeout=10 -rss_limit_mb=4096 "$out/corpus-$target" 2>&1 | tail -n 3
done

#!/usr/bin/env bash
# Builds packages of about 50 MB and 500 MB with `kosp build`, then compares
# `kosp list` of each with reading the same file with cat, as whole commands:
# wall time and peak memory (resident set). The reader maps the package, so
# its peak memory should not grow with the package's size.
#   bench/package_bench.sh [MEGABYTES...]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/bin/kosp ] || ./scripts/setup.sh >/dev/null
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(50 500)

work=$(mktemp -d "${TMPDIR:-/tmp}/kosp-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

measure() {  # prints "seconds peak-KiB" of the best of three runs
  local best="" line
  for _ in 1 2 3; do
    line=$( { /usr/bin/time -f "%e %M" "$@" >/dev/null; } 2>&1 | tail -n 1)
    if [ -z "$best" ] || awk -v a="$line" -v b="$best" 'BEGIN{split(a,x," ");split(b,y," ");exit !(x[1]<y[1])}'; then
      best=$line
    fi
  done
  echo "$best"
}

printf "%-8s %-10s %12s %12s\n" size command seconds "peak KiB"
for mb in "${sizes[@]}"; do
  dir="$work/$mb"
  mkdir -p "$dir/files"
  echo 'void main() { messageBox("hi"); }' > "$dir/setup.ks"
  {
    echo '<xml><program text-file="setup.ks"/><binfiles>'
    for i in $(seq 1 50); do
      head -c $((mb * 1024 * 1024 / 50)) /dev/urandom > "$dir/files/f$i.bin"
      echo "<file id=\"f$i\" bin-file=\"files/f$i.bin\"/>"
    done
    echo '</binfiles></xml>'
  } > "$dir/manifest.xml"
  build=$(measure build/bin/kosp build "$dir/manifest.xml" -o "$dir/p.kosp")
  rm -rf "$dir/files"
  list=$(measure build/bin/kosp list "$dir/p.kosp")
  cat=$(measure sh -c "cat '$dir/p.kosp' > /dev/null")
  read -r bs bm <<<"$build"; read -r ls lm <<<"$list"; read -r cs cm <<<"$cat"
  printf "%-8s %-10s %12s %12s\n" "${mb}MB" build "$bs" "$bm"
  printf "%-8s %-10s %12s %12s\n" "${mb}MB" list "$ls" "$lm"
  printf "%-8s %-10s %12s %12s\n" "${mb}MB" cat "$cs" "$cm"
  rm -rf "$dir"
done

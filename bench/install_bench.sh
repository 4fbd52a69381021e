#!/usr/bin/env bash
# Installs a generated package of 500 MB (50 files of 10 MB and one of
# 100 MB) with an install script's installFile calls, run by `kosp run`, and
# copies the same files with `cp -r`, in one run: wall time (best of three)
# and peak memory of each. The installer writes straight from the mapped
# package (copy_file_range), so its memory should stay near that of cp.
#   bench/install_bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/bin/kosp ] || ./scripts/setup.sh >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/install-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/files"

{
  echo '<xml><program text-file="install.ks"/><files>'
  for i in $(seq 1 50); do
    head -c $((10 * 1024 * 1024)) /dev/urandom > "$work/files/f$i.bin"
    echo "<file name=\"f$i.bin\" bin-file=\"files/f$i.bin\"/>"
  done
  head -c $((100 * 1024 * 1024)) /dev/urandom > "$work/files/big.bin"
  echo '<file name="big.bin" bin-file="files/big.bin"/>'
  echo '</files></xml>'
} > "$work/manifest.xml"
cat > "$work/install.ks" <<SCRIPT
void main() {
  int n, i;
  string at;
  n = getTokenNumber("xml.files.file");
  for (i = 1; i <= n; i++) {
    at = "xml.files.file[" + inttostr(i) + "]";
    installFile(at + ".bin", "$work/installed/" + getStringFromXML(at + ".name"));
  }
}
SCRIPT
build/bin/kosp build "$work/manifest.xml" -o "$work/p.kosp" >/dev/null
cat "$work/p.kosp" "$work"/files/* > /dev/null  # both start from the page cache

measure() {  # "seconds peak-KiB" of the best of three, each from a clean, flushed start
  local best="" line
  for _ in 1 2 3; do
    rm -rf "$work/installed" "$work/copied"
    sync  # the last run's writing must not slow this one down
    line=$( { /usr/bin/time -f "%e %M" "$@" >/dev/null; } 2>&1 | tail -n 1)
    if [ -z "$best" ] || awk -v a="$line" -v b="$best" 'BEGIN{split(a,x," ");split(b,y," ");exit !(x[1]<y[1])}'; then
      best=$line
    fi
  done
  echo "$best"
}

install=$(measure build/bin/kosp run "$work/p.kosp")
copy=$(measure cp -r "$work/files" "$work/copied")
kosp run "$work/p.kosp" >/dev/null 2>&1 || build/bin/kosp run "$work/p.kosp" >/dev/null
cmp -s "$work/files/big.bin" "$work/installed/big.bin" || { echo "install_bench: installed bytes differ" >&2; exit 1; }

read -r it im <<<"$install"
read -r ct cm <<<"$copy"
printf "%-10s %10s %12s\n" command seconds "peak MB"
printf "%-10s %10s %12d\n" install "$it" $((im / 1024))
printf "%-10s %10s %12d\n" "cp -r" "$ct" $((cm / 1024))
awk -v a="$it" -v b="$ct" -v m="$im" 'BEGIN{printf "install/cp: %.2f x, peak RSS: %d MB, largest file: 100 MB\n", (b > 0 ? a / b : 0), m / 1024}'

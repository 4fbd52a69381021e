#!/usr/bin/env bash
# An unattended setup of a one-line script, from exec to exit: the time a CI
# job or an administrator's loop pays per run. Runs it RUNS times (default
# 30) without a display and prints the minimum, median and maximum; the last
# line is the result.
#   bench/unattended_start.sh
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/bin/installer ] || ./scripts/setup.sh >/dev/null
runs=${RUNS:-30}

work=$(mktemp -d "${TMPDIR:-/tmp}/unattended-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'void main() { messageBox("ready"); }\n' > "$work/setup.ks"
printf '<xml><program text-file="setup.ks"/></xml>\n' > "$work/manifest.xml"
build/bin/kosp build "$work/manifest.xml" -o "$work/setup.kosp" >/dev/null
cp build/bin/installer "$work/setup"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM  # no display: the run goes without one
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$work/setup" --unattended >/dev/null 2>&1  # the page cache holds the program and its libraries

us() { local t=${EPOCHREALTIME/./}; echo "${t#0}"; }  # microseconds, read by the shell itself
times=()
for _ in $(seq "$runs"); do
  start=$(us)
  "$work/setup" --unattended >/dev/null 2>&1
  end=$(us)
  times+=($((end - start)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
ms() { awk -v us="$1" 'BEGIN{printf "%.1f", us / 1000}'; }
printf 'unattended start of a one-line script (%d runs): min %s ms, median %s ms, max %s ms (target: under 50 ms)\n' \
  "$runs" "$(ms "${sorted[0]}")" "$(ms "${sorted[$((runs / 2))]}")" "$(ms "${sorted[$((runs - 1))]}")"

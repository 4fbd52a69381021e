#!/usr/bin/env bash
# The rounds of bench/startup_bench.sh, inside its X server, sound server and home.
set -euo pipefail
runs=$1
probe=build/bench/startup_probe
preset=$(mktemp --suffix=.ks)
printf 'void main() {\n  writeRegistryString("HKEY_CURRENT_USER\\\\Software\\\\Kobold-Software\\\\Klunker\\\\Daten\\\\sprache", "1");\n}\n' >"$preset"
build/bin/kosp run "$preset" >/dev/null
programs=(build/bin/klunker build/bin/klunker-premium /usr/games/swell-foop /usr/games/klickety)
declare -A times rss
for program in "${programs[@]}"; do "$probe" "$program" >/dev/null; done  # files into the page cache, first-run set-up done
for _ in $(seq "$runs"); do
  for program in "${programs[@]}"; do
    read -r _ ms _ kb < <("$probe" "$program")
    times[$program]+="$ms "
    rss[$program]+="$kb "
  done
done
median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
declare -A med
for program in "${programs[@]}"; do
  med[$program]=$(echo "${times[$program]}" | median)
  mb=$(echo "${rss[$program]}" | median | awk '{printf "%.0f", $1/1024}')
  echo "$(basename "$program"): first window ${med[$program]} ms (median of $runs), RSS $mb MB"
done
awk -v k="${med[build/bin/klunker]}" -v p="${med[build/bin/klunker-premium]}" \
    -v s="${med[/usr/games/swell-foop]}" -v q="${med[/usr/games/klickety]}" 'BEGIN {
  best = s < q ? s : q; slow = k > p ? k : p
  printf "startup: klunker %.0f ms, klunker-premium %.0f ms, best peer %.0f ms, ratio %.2f x\n", k, p, best, slow / best
}'

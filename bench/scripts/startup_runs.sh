#!/usr/bin/env bash
# The rounds of bench/startup_bench.sh, inside its X server, sound server and home.
set -euo pipefail
runs=$1
probe=build/bench/startup_probe
preset=$(mktemp --suffix=.ks)
printf 'void main() {\n  writeRegistryString("HKEY_CURRENT_USER\\\\Software\\\\Kobold-Software\\\\Klunker\\\\Daten\\\\sprache", "1");\n}\n' >"$preset"
build/bin/kosp run "$preset" >/dev/null
# The floor: a bare Qt window of each edition's client size, under a menu bar.
bare_standard="build/bench/bare_window 562 518"
bare_premium="build/bench/bare_window 1018 431"
programs=(build/bin/klunker build/bin/klunker-premium /usr/games/swell-foop /usr/games/klickety "$bare_standard" "$bare_premium")
declare -A times rss
# shellcheck disable=SC2086  # a program's words are its command and arguments
for program in "${programs[@]}"; do "$probe" $program >/dev/null; done  # files into the page cache, first-run set-up done
# Each round starts one program later: on this kind of machine the place in a
# round moved a program's time by a few milliseconds (the first ran slowest),
# so every program takes every place in turn.
count=${#programs[@]}
for round in $(seq 0 $((runs - 1))); do
  for place in $(seq 0 $((count - 1))); do
    program=${programs[$(((place + round) % count))]}
    # shellcheck disable=SC2086
    read -r _ ms _ kb < <("$probe" $program)
    times[$program]+="$ms "
    rss[$program]+="$kb "
  done
done
median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
declare -A med rssmed
for program in "${programs[@]}"; do
  med[$program]=$(echo "${times[$program]}" | median)
  mb=$(echo "${rss[$program]}" | median | awk '{printf "%.0f", $1/1024}')
  echo "$(basename "$program"): first window ${med[$program]} ms (median of $runs), RSS $mb MB"
  rssmed[$program]=$(echo "${rss[$program]}" | median)
done
awk -v k="${med[build/bin/klunker]}" -v p="${med[build/bin/klunker-premium]}" \
    -v s="${med[/usr/games/swell-foop]}" -v q="${med[/usr/games/klickety]}" 'BEGIN {
  best = s < q ? s : q; slow = k > p ? k : p
  printf "startup: klunker %.0f ms, klunker-premium %.0f ms, best peer %.0f ms, ratio %.2f x\n", k, p, best, slow / best
}'
awk -v k="${med[build/bin/klunker]}" -v p="${med[build/bin/klunker-premium]}" \
    -v bk="${med[$bare_standard]}" -v bp="${med[$bare_premium]}" \
    -v mk="${rssmed[build/bin/klunker]}" -v mp="${rssmed[build/bin/klunker-premium]}" \
    -v mbk="${rssmed[$bare_standard]}" -v mbp="${rssmed[$bare_premium]}" 'BEGIN {
  rk = k / bk; rp = p / bp; worst = rk > rp ? rk : rp
  printf "floor: ours/bare %.2f x (klunker %.0f/%.0f ms %.2f x, klunker-premium %.0f/%.0f ms %.2f x; RSS %.2f x, %.2f x)\n",
         worst, k, bk, rk, p, bp, rp, mk / mbk, mp / mbp
}'

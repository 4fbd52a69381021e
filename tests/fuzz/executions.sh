#!/usr/bin/env bash
# The executions of each fuzz target over all recorded runs, and their mean
# speed (executions per second, weighted by executions).
set -euo pipefail
cd "$(dirname "$0")"
[ -f executions.log ] || { echo "no runs recorded"; exit 0; }
awk '{ runs[$2] += $3; seconds[$2] += ($4 > 0 ? $3 / $4 : 0) }
     END { for (t in runs) printf "%-10s %12d executions  %8.0f exec/s\n", t, runs[t], (seconds[t] > 0 ? runs[t] / seconds[t] : 0) }' \
  executions.log | sort

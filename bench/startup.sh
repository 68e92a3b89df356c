#!/bin/bash
# The start to the main window beside a one-window Qt program: both processes in turn,
# RUNS times each (9 unless set), their medians, and the start apart from the password
# check (bench_startup --password-check times it alone on the same account).
#   bash bench/startup.sh <folder of the bench programs>
set -euo pipefail
bench=${1:-build-rel/bench}
runs=${RUNS:-9}
start=()
minimal=()
for _ in $(seq "$runs"); do
  t0=$(date +%s%N)
  "$bench/bench_startup" >/dev/null 2>&1
  t1=$(date +%s%N)
  "$bench/bench_minimal_window" >/dev/null 2>&1
  t2=$(date +%s%N)
  start+=($(((t1 - t0) / 1000000)))
  minimal+=($(((t2 - t1) / 1000000)))
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
s=$(median "${start[@]}")
m=$(median "${minimal[@]}")
p=$("$bench/bench_startup" --password-check 2>/dev/null)
echo "start to the main window: median $s ms (${start[*]})"
echo "one-window Qt program:    median $m ms (${minimal[*]})"
echo "password check alone:     median $p ms"
awk -v s="$s" -v m="$m" -v p="$p" 'BEGIN { printf "start apart from the password check: %.0f ms = %.2fx the one-window program\n", s - p, (s - p) / m }'

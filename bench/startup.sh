#!/bin/bash
# The start to the main window beside a one-window Qt program: both processes in turn,
# RUNS times each (9 unless set), their medians, and the start apart from the password
# check (bench_startup --password-check times it alone on the same account). Each
# program prints the moment its main window has painted: the start is from launching
# the process to that moment; the whole process (closing down included) is shown too.
# A second yardstick, when built, runs in the same turns: a one-window program with the
# main window's texts in plain widgets (bench_text_window), for what fonts cost any
# program that draws text. The first password check of a fresh process, which is the one
# the start makes and is slower than the later ones, is timed in the same turns too and
# taken away in a last line.
#   bash bench/startup.sh <folder of the bench programs>
set -euo pipefail
bench=${1:-build-rel/bench}
runs=${RUNS:-9}
start=()
minimal=()
startWhole=()
minimalWhole=()
text=()
textWhole=()
firstCheck=()
# Milliseconds from `t0` to the moment the program printed, and to its end.
timed() {
  local t0 shown t1
  t0=$(date +%s%N)
  shown=$("$1" 2>/dev/null | tail -n 1)
  t1=$(date +%s%N)
  echo "$(((shown - t0) / 1000000)) $(((t1 - t0) / 1000000))"
}
for _ in $(seq "$runs"); do
  read -r s w < <(timed "$bench/bench_startup")
  start+=("$s"); startWhole+=("$w")
  read -r s w < <(timed "$bench/bench_minimal_window")
  minimal+=("$s"); minimalWhole+=("$w")
  if [ -x "$bench/bench_text_window" ]; then
    read -r s w < <(timed "$bench/bench_text_window")
    text+=("$s"); textWhole+=("$w")
  fi
  firstCheck+=("$("$bench/bench_startup" --first-password-check 2>/dev/null)")
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
s=$(median "${start[@]}")
m=$(median "${minimal[@]}")
p=$("$bench/bench_startup" --password-check 2>/dev/null)
echo "start to the main window: median $s ms (${start[*]}); whole process $(median "${startWhole[@]}") ms"
echo "one-window Qt program:    median $m ms (${minimal[*]}); whole process $(median "${minimalWhole[@]}") ms"
if [ ${#text[@]} -gt 0 ]; then
  t=$(median "${text[@]}")
  echo "one window with its texts: median $t ms (${text[*]}); whole process $(median "${textWhole[@]}") ms"
fi
echo "password check alone:     median $p ms"
f=$(median "${firstCheck[@]}")
echo "first check of a process: median $f ms (${firstCheck[*]})"
awk -v s="$s" -v m="$m" -v p="$p" 'BEGIN { printf "start apart from the password check: %.0f ms = %.2fx the one-window program\n", s - p, (s - p) / m }'
if [ ${#text[@]} -gt 0 ]; then
  awk -v s="$s" -v t="$t" -v p="$p" 'BEGIN { printf "                                     = %.2fx the one window with its texts\n", (s - p) / t }'
fi
awk -v s="$s" -v m="$m" -v f="$f" 'BEGIN { printf "start apart from the first check:    %.0f ms = %.2fx the one-window program\n", s - f, (s - f) / m }'

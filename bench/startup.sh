#!/bin/bash
# The start to the main window beside a one-window Qt program: the processes in turn,
# RUNS times each (9 unless set), and their medians. Each program prints the moment its
# main window has painted: the start is from launching the process to that moment, what
# the clerk waits for; the whole process (closing down included) is shown too. The
# start also prints how long its own password check took and how much the main thread
# worked meanwhile (it shows the log-in window again and builds the main window while
# the hash is checked on another thread). Two comparisons follow: the whole start
# against the one-window program plus the start's own check, and the start apart from
# the time the main thread only waited for the check against the one-window program.
# A second yardstick, when built, runs in the same turns: a one-window program with the
# main window's texts in plain widgets (bench_text_window), for what fonts cost any
# program that draws text.
#   bash bench/startup.sh <folder of the bench programs>
# SERVER=1 starts on the PostgreSQL server of MIRRANE_PG_TEST instead (made by
# `bench_startup --prepare --server`): the server checks the password while the client
# connects, so there is no check of the start's own to take away.
set -euo pipefail
bench=${1:-build-rel/bench}
runs=${RUNS:-9}
server=()
[ -n "${SERVER:-}" ] && server=(--server)
start=()
startWhole=()
checks=()
during=()
apart=()
floor=()
minimal=()
minimalWhole=()
text=()
textWhole=()
# Milliseconds from launching the program to the moment it printed last and to its end,
# then the line it printed before that (the start's own password check and the main
# thread's work during it), if any.
timed() {
  local t0 out t1
  t0=$(date +%s%N)
  out=$("$@" 2>/dev/null)
  t1=$(date +%s%N)
  echo "$((($(tail -n 1 <<<"$out") - t0) / 1000000)) $(((t1 - t0) / 1000000)) $(tail -n 2 <<<"$out" | head -n 1)"
}
for _ in $(seq "$runs"); do
  read -r s w c d < <(timed "$bench/bench_startup" "${server[@]}")
  start+=("$s"); startWhole+=("$w"); checks+=("$c"); during+=("$d")
  # Only the part of the check the main thread waited through is taken away.
  apart+=("$(awk -v s="$s" -v c="$c" -v d="$d" 'BEGIN { w = c - d; if (w < 0) w = 0; printf "%.1f", s - w }')")
  ownCheck=$c
  read -r s w _ < <(timed "$bench/bench_minimal_window")
  minimal+=("$s"); minimalWhole+=("$w")
  floor+=("$(awk -v s="$s" -v c="$ownCheck" 'BEGIN { printf "%.1f", s + c }')")
  if [ -x "$bench/bench_text_window" ]; then
    read -r s w _ < <(timed "$bench/bench_text_window")
    text+=("$s"); textWhole+=("$w")
  fi
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
a=$(median "${apart[@]}")
m=$(median "${minimal[@]}")
st=$(median "${start[@]}")
f=$(median "${floor[@]}")
echo "start to the main window:  median $st ms (${start[*]}); whole process $(median "${startWhole[@]}") ms"
echo "its own password check:    median $(median "${checks[@]}") ms (${checks[*]})"
echo "main thread's work during it: median $(median "${during[@]}") ms (${during[*]}):"
echo "  the log-in window shown again, the main window built, the alert badges' font"
echo "one-window Qt program:     median $m ms (${minimal[*]}); whole process $(median "${minimalWhole[@]}") ms"
if [ ${#text[@]} -gt 0 ]; then
  t=$(median "${text[@]}")
  echo "one window with its texts: median $t ms (${text[*]}); whole process $(median "${textWhole[@]}") ms"
fi
[ ${#server[@]} -eq 0 ] &&
  echo "password check alone:      median $("$bench/bench_startup" --password-check 2>/dev/null) ms (warm process)"
awk -v st="$st" -v f="$f" 'BEGIN { printf "what the clerk waits for: median %.0f ms = %.2fx the one-window program with the same check (%.0f ms)\n", st, st / f, f }'
awk -v a="$a" -v m="$m" 'BEGIN { printf "start apart from the wait for its password check: median %.0f ms = %.2fx the one-window program\n", a, a / m }'
if [ ${#text[@]} -gt 0 ]; then
  awk -v a="$a" -v t="$t" 'BEGIN { printf "                                     = %.2fx the one window with its texts\n", a / t }'
fi

#!/bin/bash
# The start as a clerk waits for it, beside a one-window Qt program: the processes in
# turn, RUNS times each (9 unless set), and their medians.
# bench_startup shows the log-in window, types the password into it as a fast typist
# would and presses Enter; it prints the moment the log-in window had painted, the
# moment Enter was pressed and the moment the main window had painted. What the clerk
# waits for is the launch to the painted log-in window plus Enter to the painted main
# window; the typing is the clerk's own time (the program builds its main window then,
# and the longest a key waited for the program is shown). The whole process (closing
# down included, the typing left out) is shown too. The start also prints how long its
# own password check took and how much the main thread worked meanwhile.
# The floor is the one-window program plus the start's own password check; on a
# server, the one-window program that first opens one bare connection of the same
# account to the same server and runs one trivial statement (the server's password
# check). A second yardstick, when built, runs in the same turns: a one-window program
# with the main window's texts in plain widgets (bench_text_window), for what fonts
# cost any program that draws text.
#   bash bench/startup.sh <folder of the bench programs>
# SERVER=1 starts on PostgreSQL instead: on a throwaway cluster that this script starts
# (scripts/pg-throwaway.sh), prepares with `bench_startup --prepare --server` and stops at
# its end, so that the program's own database name is never made on a server of other data.
set -euo pipefail
bench=${1:-build-rel/bench}
runs=${RUNS:-9}
server=()
if [ -n "${SERVER:-}" ]; then
  server=(--server)
  # shellcheck source=../scripts/pg-throwaway.sh
  source "$(dirname "$0")/../scripts/pg-throwaway.sh"
  pg_throwaway_start >/dev/null
  trap pg_throwaway_stop EXIT
  "$bench/bench_startup" --prepare --server
fi
waits=()
dialogs=()
afters=()
starts=()
wholes=()
keyWaits=()
checks=()
during=()
apart=()
floor=()
minimal=()
minimalWhole=()
text=()
textWhole=()
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (a - b) / 1e6 }'; }
# Milliseconds from launching a one-window program to the moment it printed last, and
# to its end.
timed() {
  local t0 out t1
  t0=$(date +%s%N)
  out=$("$@" 2>/dev/null)
  t1=$(date +%s%N)
  echo "$(ms "$(tail -n 1 <<<"$out")" "$t0") $(ms "$t1" "$t0")"
}
for _ in $(seq "$runs"); do
  t0=$(date +%s%N)
  out=$("$bench/bench_startup" "${server[@]}" 2>/dev/null)
  t1=$(date +%s%N)
  read -r c d < <(tail -n 3 <<<"$out" | head -n 1)
  read -r painted enter keyWait < <(tail -n 2 <<<"$out" | head -n 1)
  shown=$(tail -n 1 <<<"$out")
  dialog=$(ms "$painted" "$t0")
  after=$(ms "$shown" "$enter")
  typing=$(ms "$enter" "$painted")
  dialogs+=("$dialog"); afters+=("$after")
  waits+=("$(awk -v a="$dialog" -v b="$after" 'BEGIN { printf "%.1f", a + b }')")
  starts+=("$(awk -v s="$(ms "$shown" "$t0")" -v t="$typing" 'BEGIN { printf "%.1f", s - t }')")
  wholes+=("$(awk -v s="$(ms "$t1" "$t0")" -v t="$typing" 'BEGIN { printf "%.1f", s - t }')")
  keyWaits+=("$keyWait"); checks+=("$c"); during+=("$d")
  # Only the part of the check the main thread waited through is taken away.
  apart+=("$(awk -v s="${waits[-1]}" -v c="$c" -v d="$d" 'BEGIN { w = c - d; if (w < 0) w = 0; printf "%.1f", s - w }')")
  read -r s w < <(timed "$bench/bench_minimal_window")
  minimal+=("$s"); minimalWhole+=("$w")
  if [ ${#server[@]} -gt 0 ]; then
    read -r s _ < <(timed "$bench/bench_minimal_window" --server)
    floor+=("$s")
  else
    floor+=("$(awk -v s="$s" -v c="$c" 'BEGIN { printf "%.1f", s + c }')")
  fi
  if [ -x "$bench/bench_text_window" ]; then
    read -r s w < <(timed "$bench/bench_text_window")
    text+=("$s"); textWhole+=("$w")
  fi
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
wt=$(median "${waits[@]}")
f=$(median "${floor[@]}")
a=$(median "${apart[@]}")
m=$(median "${minimal[@]}")
echo "what the clerk waits for:  median $wt ms (${waits[*]})"
echo "  launch to the painted log-in window: median $(median "${dialogs[@]}") ms (${dialogs[*]})"
echo "  Enter to the painted main window:    median $(median "${afters[@]}") ms (${afters[*]})"
echo "launch to the main window, the typing left out: median $(median "${starts[@]}") ms; whole process $(median "${wholes[@]}") ms"
echo "longest a key waited while the clerk typed: median $(median "${keyWaits[@]}") ms (${keyWaits[*]})"
echo "its own password check:    median $(median "${checks[@]}") ms (${checks[*]})"
echo "main thread's work during it: median $(median "${during[@]}") ms (${during[*]}): the log-in window shown again"
echo "one-window Qt program:     median $m ms (${minimal[*]}); whole process $(median "${minimalWhole[@]}") ms"
if [ ${#server[@]} -gt 0 ]; then
  echo "one window after one bare connection to the server: median $f ms (${floor[*]})"
else
  echo "password check alone:      median $("$bench/bench_startup" --password-check 2>/dev/null) ms (warm process)"
fi
if [ ${#text[@]} -gt 0 ]; then
  t=$(median "${text[@]}")
  echo "one window with its texts: median $t ms (${text[*]}); whole process $(median "${textWhole[@]}") ms"
fi
if [ ${#server[@]} -gt 0 ]; then
  awk -v w="$wt" -v f="$f" 'BEGIN { printf "what the clerk waits for: median %.0f ms = %.2fx the one-window program after one bare connection (%.0f ms)\n", w, w / f, f }'
else
  awk -v w="$wt" -v f="$f" 'BEGIN { printf "what the clerk waits for: median %.0f ms = %.2fx the one-window program with the same check (%.0f ms)\n", w, w / f, f }'
fi
awk -v a="$a" -v m="$m" 'BEGIN { printf "the wait apart from the wait for its password check: median %.0f ms = %.2fx the one-window program\n", a, a / m }'
if [ ${#text[@]} -gt 0 ]; then
  awk -v a="$a" -v t="$t" 'BEGIN { printf "                                     = %.2fx the one window with its texts\n", a / t }'
fi

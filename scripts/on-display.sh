#!/usr/bin/env bash
# Runs a command on a virtual display of its own with a window manager, as a clerk's
# desktop: Xvfb (1366x768) picks a free display number, openbox manages the windows,
# and both stop when the command ends. Used by the main-road tests (tests/mainroad).
#
#   scripts/on-display.sh COMMAND [ARGS...]
set -euo pipefail

size=${MIRRANE_DISPLAY_SIZE:-1366x768}
work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
stop() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && wait "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT

# Xvfb writes the display number it took to the pipe once it accepts clients.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! read -r -t 30 number <"$work/displayfd"; then
  echo "on-display: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"

# openbox announces itself on the root window once it manages the screen.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
ready=""
for _ in $(seq 300); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    ready=1
    break
  fi
  kill -0 "$wm_pid" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$ready" ]; then
  echo "on-display: openbox did not start" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"

#!/usr/bin/env bash
# Sets up, builds and starts the program on the embedded database.
set -euo pipefail
cd "$(dirname "$0")/.."

# The program opens its windows through X (on a Wayland desktop, its X server XWayland)
# and cannot start without one: say so before anything is installed or built.
if [ -z "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "This Wayland session has no X server (WAYLAND_DISPLAY is set, DISPLAY is not), and the" >&2
  echo "program opens its windows through X. Turn on XWayland in your desktop (or log in to an" >&2
  echo "X11 session), then run this command again in a terminal of that session, as the user" >&2
  echo "who will use the program. Nothing was installed or built." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
  echo "No desktop session here (neither DISPLAY nor WAYLAND_DISPLAY is set), and the program" >&2
  echo "opens windows. Run this command in a terminal of your desktop session, as the user" >&2
  echo "who will use the program. Nothing was installed or built." >&2
  exit 1
fi

bash scripts/install-deps.sh

build=${MIRRANE_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
# Every program the README names: the client, the accounts tool and the sample-data tool.
cmake --build "$build" --target mirrane mirrane-accounts mirrane-sampledata
exec "$build/src/app/mirrane" "$@"

#!/usr/bin/env bash
# Sets up, builds and starts the program on the embedded database.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=${MIRRANE_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
# Every program the README names: the client, the accounts tool and the sample-data tool.
cmake --build "$build" --target mirrane mirrane-accounts mirrane-sampledata
exec "$build/src/app/mirrane" "$@"

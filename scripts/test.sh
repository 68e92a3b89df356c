#!/usr/bin/env bash
# Sets up, builds and runs every test. Database tests run on SQLite and on a throwaway
# PostgreSQL cluster that this script starts on a private port and stops at the end
# (unless MIRRANE_PG_TEST already names a server).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --tests
bash scripts/format.sh --check

build=${MIRRANE_BUILD_DIR:-build}
# The benchmarks are built too (not run), so that they keep compiling as the code moves.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRRANE_BUILD_TESTS=ON -DMIRRANE_BUILD_BENCH=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build"

if [ -z "${MIRRANE_PG_TEST:-}" ]; then
  source scripts/pg-throwaway.sh
  pg_throwaway_start
  trap pg_throwaway_stop EXIT
fi

ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

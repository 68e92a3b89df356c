#!/usr/bin/env bash
# Installs the system packages the project needs (Debian 12). Safe to run again: it only
# calls apt-get when a package is missing.
#
#   scripts/install-deps.sh           what the program needs to build and run
#   scripts/install-deps.sh --tests   that, and what the tests and the benchmarks need too
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql
  libgl-dev libsqlite3-dev
  libsodium-dev
  libjpeg-dev libxcb1-dev
  fonts-dejavu-core fonts-liberation
)

case "${1:-}" in
  "") ;;
  --tests)
    packages+=(
      ccache clang-format
      postgresql
      xvfb xauth openbox x11-utils
      libbenchmark-dev
      poppler-utils
    )
    ;;
  *)
    echo "usage: $0 [--tests]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the app need, when they are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev
  libhidapi-dev libusb-1.0-0-dev libusb-dev
  libplist-dev libssl-dev zlib1g-dev
  python3
  locales
)
if [[ "${ODM_WITH_SCREENSHOT:-0}" == 1 ]]; then
  packages+=(xvfb xauth imagemagick x11-utils qt6-qpa-plugins fonts-noto-cjk)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the app need, when they are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev
  libhidapi-dev libusb-1.0-0-dev libusb-dev
  libplist-dev libxml2-dev libssl-dev zlib1g-dev
  python3
  locales
  # The fuzz targets: Clang and its runtimes (libFuzzer, the sanitizers), which the compiler
  # package only recommends.
  clang-14 libclang-rt-14-dev
  # Fonts for the 13 languages (DejaVu for the Latin and Cyrillic scripts; Noto CJK for Japanese,
  # Korean and Chinese, which otherwise show as empty boxes), and the desktop entry's validator.
  fonts-dejavu-core fonts-noto-cjk
  desktop-file-utils
)
if [[ "${ODM_WITH_SCREENSHOT:-0}" == 1 ]]; then
  packages+=(xvfb xauth imagemagick x11-utils qt6-qpa-plugins)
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

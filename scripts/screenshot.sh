#!/usr/bin/env bash
# Writes a PNG screenshot of the application's window to the path given.
#
#   scripts/screenshot.sh OUTPUT.png
#       builds the application, starts it under Xvfb with an empty data directory (so it opens on
#       the device-selection page) and saves its window;
#   scripts/screenshot.sh OUTPUT.png OPTION...
#       builds the test program that runs the window over simulated units (build-shots/), runs it
#       with the options given (see `build-shots/tests/odm-sim-window --help`), and saves the
#       window once the recognition it was asked for has ended, for example
#       scripts/screenshot.sh shot.png --hid 3310 --recognize --language 4
set -euo pipefail
if [[ $# -lt 1 ]]; then
  echo "usage: $0 OUTPUT.png [SIMULATED-UNIT OPTIONS...]" >&2
  exit 2
fi
output="$(realpath -m "$1")"
shift
cd "$(dirname "$0")/.."
ODM_WITH_SCREENSHOT=1 bash scripts/install-deps.sh

data_home="$(mktemp -d)"
trap 'rm -rf "$data_home"' EXIT
export XDG_DATA_HOME="$data_home"

# Repeated builds go through the compiler cache when there is one.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

if [[ $# -gt 0 ]]; then
  cmake -S . -B build-shots -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DODM_BUILD_TESTS=ON \
    "${launcher[@]}" >/dev/null
  cmake --build build-shots --target odm-sim-window
  QT_QPA_PLATFORM=offscreen ./build-shots/tests/odm-sim-window "$@" --screenshot "$output"
  exit
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DODM_BUILD_TESTS=OFF "${launcher[@]}" \
  >/dev/null
cmake --build build --target ostrivane-device-manager
title="$(sed -n 's/^set(ODM_EDITION_TITLE "\([^"]*\)".*/\1/p' cmake/Edition.cmake)"
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  ./build/src/app/ostrivane-device-manager &
  app=$!
  for _ in $(seq 50); do
    sleep 0.2
    xwininfo -name "$2" >/dev/null 2>&1 && break
  done
  sleep 1
  import -window "$2" "$1"
  status=$?
  kill "$app"
  wait "$app" 2>/dev/null || true
  exit $status
' screenshot "$output" "$title"
echo "Screenshot written to $output"

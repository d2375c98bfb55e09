#!/usr/bin/env bash
# Builds the application, starts it under Xvfb with an empty data directory (so it opens on the
# device-selection page) and writes a PNG screenshot of its window to the path given.
set -euo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: $0 OUTPUT.png" >&2
  exit 2
fi
output="$(realpath -m "$1")"
cd "$(dirname "$0")/.."
ODM_WITH_SCREENSHOT=1 bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DODM_BUILD_TESTS=OFF >/dev/null
cmake --build build --target ostrivane-device-manager
title="$(sed -n 's/^set(ODM_EDITION_TITLE "\([^"]*\)".*/\1/p' cmake/Edition.cmake)"

data_home="$(mktemp -d)"
trap 'rm -rf "$data_home"' EXIT
export XDG_DATA_HOME="$data_home" QT_QPA_PLATFORM=xcb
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

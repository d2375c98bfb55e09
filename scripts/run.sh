#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DODM_BUILD_TESTS=OFF
cmake --build build --target ostrivane-device-manager
exec ./build/src/app/ostrivane-device-manager "$@"

#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DODM_SANITIZE=ON -DODM_BUILD_BENCHMARKS=ON
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j"$(nproc)"

# The fuzz targets need Clang's libFuzzer: built in their own tree and run briefly when it is there
# (ODM_FUZZ_SECONDS per target; run them longer by hand).
if command -v clang++-14 >/dev/null && command -v clang-14 >/dev/null; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DODM_BUILD_FUZZERS=ON -DODM_BUILD_APP=OFF -DODM_BUILD_TESTS=OFF
  cmake --build build-fuzz
  for target in build-fuzz/fuzz/*_fuzz; do
    corpus="$(mktemp -d)"
    ODM_FUZZ_SEED_DIR="$corpus" "$target" -max_total_time="${ODM_FUZZ_SECONDS:-5}" \
      -artifact_prefix="build-fuzz/" "$corpus"
    rm -rf "$corpus"
  done
fi

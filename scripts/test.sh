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

# The fuzz targets (libFuzzer, Clang 14), built in their own tree and each run from its seed inputs
# for ODM_FUZZ_SECONDS (run them longer by hand). A crash, a broken promise, a leak or one input
# taking longer than ODM_FUZZ_INPUT_SECONDS fails the script; the input is left in build-fuzz/.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DODM_BUILD_FUZZERS=ON -DODM_BUILD_APP=OFF -DODM_BUILD_TESTS=OFF
cmake --build build-fuzz
# The targets write their files into TMPDIR: memory-backed when there is one (their writes sync).
fuzz_tmp_root=/dev/shm
[[ -d $fuzz_tmp_root && -w $fuzz_tmp_root ]] || fuzz_tmp_root="${TMPDIR:-/tmp}"
fuzz_tmp="$(mktemp -d -p "$fuzz_tmp_root")"
trap 'rm -rf "$fuzz_tmp"' EXIT
for target in build-fuzz/fuzz/*_fuzz; do
  corpus="$fuzz_tmp/corpus-$(basename "$target")"
  TMPDIR="$fuzz_tmp" ODM_FUZZ_SEED_DIR="$corpus" "$target" -max_total_time="${ODM_FUZZ_SECONDS:-5}" \
    -timeout="${ODM_FUZZ_INPUT_SECONDS:-30}" -artifact_prefix=build-fuzz/ "$corpus"
done

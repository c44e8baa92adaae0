#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
# once as built, once under AddressSanitizer and UndefinedBehaviorSanitizer,
# then a short run of every fuzzer. Exits non-zero on the first failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

"$root/tools/install-deps.sh"

echo "== Build and test"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_BUILD_TESTS=ON -DCORVANE_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$root/build" -j"$jobs"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize" -j"$jobs"
# The sound server's tests and the key-to-pixels tests are real-time: they
# run in the build above. Under the sanitizers the program runs several times
# slower, so the stream's feeding falls behind and a frame comes due within a
# key's paint, which is no fault of either path.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tools/lsan-suppressions.txt" \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs" -E '^(SoundServer|KeyToPixels)'

echo "== Fuzz the file readers"
"$root/fuzz/run-fuzzers.sh" "${CORVANE_FUZZ_SECONDS:-15}"

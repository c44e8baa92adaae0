#!/bin/sh
# Builds the fuzzers with clang in build-fuzz and runs each for the given
# number of seconds (20 by default) on a fresh seed corpus. A finding fails
# the script, shows the end of the fuzzer's log and leaves the input in
# build-fuzz/fuzz-artifacts/; the full logs are in build-fuzz/fuzz-logs/.
set -eu

seconds=${1:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVANE_BUILD_FUZZERS=ON -DCORVANE_BUILD_UI=OFF -DCORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 \
  --target stage_file_fuzzer word_file_fuzzer score_file_fuzzer replay_file_fuzzer fuzz_seed_files

corpus=$(mktemp -d "${TMPDIR:-/tmp}/corvane-fuzz-XXXXXX")
trap 'rm -rf "$corpus"' EXIT
"$build/fuzz/fuzz_seed_files" "$corpus"
mkdir -p "$build/fuzz-artifacts" "$build/fuzz-logs"

run() {
  log="$build/fuzz-logs/$1.log"
  if ! "$build/fuzz/$1" -max_total_time="$seconds" -timeout=5 \
      -artifact_prefix="$build/fuzz-artifacts/$1-" "$corpus/$2" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$1: FOUND A FAULT (log: $log)"
    exit 1
  fi
  echo "$1: $(grep '^Done' "$log")"
}

run stage_file_fuzzer stage
run word_file_fuzzer words
run score_file_fuzzer score
run replay_file_fuzzer replay

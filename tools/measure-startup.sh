#!/usr/bin/env bash
# Compares the game's start-up with a bare Qt 6 window with a menu bar: the
# time from launch until the window is shown, and the resident memory once
# it is. Runs each program the given number of times (10 by default) on a
# private virtual display and prints the medians.
set -euo pipefail
runs="${1:-10}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${CORVANE_BUILD_DIR:-$root/build}"
for tool in Xvfb xdotool; do command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool)"; exit 1; }; done
cmake --build "$build" --target corvane bare_qt_window -j"$(nproc)" >/dev/null

display=":$((RANDOM % 500 + 100))"
Xvfb "$display" -screen 0 1600x1200x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY="$display"
workdir="$(mktemp -d)"
cd "$workdir"

measure() {  # program, window title -> "milliseconds kilobytes"
  local start end pid
  start=$(date +%s%N)
  "$1" >/dev/null 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --name "$2" >/dev/null
  end=$(date +%s%N)
  sleep 0.3
  echo "$(( (end - start) / 1000000 )) $(awk '/VmRSS/ {print $2}' "/proc/$pid/status")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

report() {  # label, program, title
  local samples
  samples="$(for _ in $(seq "$runs"); do measure "$2" "$3"; done)"
  printf '%-16s %6s ms %8s KiB\n' "$1" "$(cut -d' ' -f1 <<<"$samples" | median)" \
    "$(cut -d' ' -f2 <<<"$samples" | median)"
}

echo "median of $runs runs: time to a shown window, resident memory"
report "bare Qt window" "$build/bench/bare_qt_window" "Bare Qt window"
report "corvane" "$build/src/ui/corvane" "QEL's Corvane"
rm -rf "$workdir"

#!/usr/bin/env bash
# Compares the game's start-up with a bare Qt 6 window with a menu bar, both
# opened as large as the screen allows: the time from launch until the
# window has painted for the first time, the processor time until then and
# the resident memory at that moment. Each program reports its own first
# paint (CORVANE_REPORT_FIRST_PAINT), so nothing polls for the window. The
# two take turns, the given number of times each (10 by default), on a
# private virtual display with a window manager (CORVANE_DISPLAY names its
# number, CORVANE_SCREEN its size), with settings of their own; the medians
# are printed. CORVANE_ANCHOR names another build of the game (its
# corvane program) to take its turn beside them, for a comparison in one run.
set -euo pipefail
runs="${1:-10}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${CORVANE_BUILD_DIR:-$root/build}"
screen="${CORVANE_SCREEN:-1920x1080}"
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)"; exit 1; }
cmake --build "$build" --target corvane bare_qt_window -j"$(nproc)" >/dev/null

display="${CORVANE_DISPLAY:-:$((RANDOM % 500 + 100))}"
Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
else
  echo "(no openbox: the windows are not maximised)"
fi
workdir="$(mktemp -d)"
cd "$workdir"
# Each run starts as a first start, on the game's default settings.
export XDG_CONFIG_HOME="$workdir/config"

measure() {  # program and arguments -> "milliseconds cpu-milliseconds kibibytes size"
  local start report
  start=$(date +%s%N)
  report="$(CORVANE_REPORT_FIRST_PAINT=1 "$@" 2>/dev/null)"
  read -r painted cpu rss size <<<"$report"
  echo "$(( (painted - start) / 1000000 )) $cpu $rss $size"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

anchor="${CORVANE_ANCHOR:-}"
bare="" game="" anchored=""
for _ in $(seq "$runs"); do
  bare+="$(measure "$build/bench/bare_qt_window" --maximized)"$'\n'
  if [[ -n "$anchor" ]]; then anchored+="$(measure "$anchor")"$'\n'; fi
  game+="$(measure "$build/src/app/corvane")"$'\n'
done

report() {  # label, samples
  local samples="${2%$'\n'}"
  printf '%-16s %6s ms %6s ms %8s KiB   %s\n' "$1" "$(cut -d' ' -f1 <<<"$samples" | median)" \
    "$(cut -d' ' -f2 <<<"$samples" | median)" "$(cut -d' ' -f3 <<<"$samples" | median)" \
    "$(cut -d' ' -f4 <<<"$samples" | sort | uniq -c | sort -rn | head -1 | awk '{print $2}')"
}

echo "medians of $runs runs on a $screen screen: launch to first paint, processor time, resident memory, window"
report "bare Qt window" "$bare"
if [[ -n "$anchor" ]]; then report "anchor" "$anchored"; fi
report "corvane" "$game"
rm -rf "$workdir"

#!/usr/bin/env bash
# The processor time the game takes while the player waits and while words
# fall: first the first screen with no game running, then stage 1 of a new
# game on the built-in words and stages (the same game every time, by its
# seed), nothing typed, each for the given number of seconds, in per cent of
# one core (the game's user and system time from /proc). The game opens as
# on a first start, maximised on a private 1920 x 1080 virtual display with
# a window manager, with settings and data folders of its own.
# CORVANE_ANCHOR names another build's game to take its turn in each round,
# for a comparison in one run; the medians of the rounds are printed.
#
# Usage: tools/measure-play-cpu.sh [SECONDS] [ROUNDS]   (20 and 3 by default)
set -euo pipefail
seconds="${1:-20}"
rounds="${2:-3}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${CORVANE_BUILD_DIR:-$root/build}"
anchor="${CORVANE_ANCHOR:-}"
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb openbox xdotool)"; exit 1; }
done
cmake --build "$build" --target corvane -j"$(nproc)" >/dev/null

# shellcheck source=tools/private-desktop.sh
source "$root/tools/private-desktop.sh"
workdir="$(mktemp -d)"
trap 'kill "${desktop_pids[@]}" 2>/dev/null; rm -rf "$workdir"' EXIT
start_private_desktop 1920x1080

ticks_per_second="$(getconf CLK_TCK)"

# User and system time so far, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Per cent of one core the process takes over the measuring time.
cpu_share() {  # pid
  local before after
  before="$(cpu_ticks "$1")"
  sleep "$seconds"
  after="$(cpu_ticks "$1")"
  awk -v t="$((after - before))" -v hz="$ticks_per_second" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * t / hz / s}'
}

# "idle playing" for one program, on a first start.
measure() {  # program
  local pid id idle playing
  rm -rf "$workdir/home"
  mkdir -p "$workdir/home"
  # An older build reads its files in the folder it starts in.
  cd "$workdir/home"
  # The same words in the same places for every program and round.
  XDG_CONFIG_HOME="$workdir/home/config" XDG_DATA_HOME="$workdir/home/data" "$1" --seed 1 >/dev/null 2>&1 &
  pid=$!
  id="$(window_of "$pid")"
  sleep 3
  idle="$(cpu_share "$pid")"
  xdotool windowactivate --sync "$id" key F2 >/dev/null 2>&1
  sleep 0.5
  xdotool type --delay 20 Probe >/dev/null 2>&1
  xdotool key Return >/dev/null 2>&1
  sleep 0.5
  xdotool key Return >/dev/null 2>&1
  sleep 1
  playing="$(cpu_share "$pid")"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$idle $playing"
}

echo "per cent of one core over $seconds s, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %-8s %8s %8s\n' round program idle stage-1
game="" anchored=""
for round in $(seq "$rounds"); do
  if [ -n "$anchor" ]; then
    sample="$(measure "$anchor")"
    anchored+="$sample"$'\n'
    printf '%-6s %-8s %8s %8s\n' "$round" anchor $sample
  fi
  sample="$(measure "$build/src/app/corvane")"
  game+="$sample"$'\n'
  printf '%-6s %-8s %8s %8s\n' "$round" corvane $sample
done
if [ -n "$anchor" ]; then
  printf '%-6s %-8s %8s %8s\n' median anchor "$(cut -d' ' -f1 <<<"${anchored%$'\n'}" | median)" \
    "$(cut -d' ' -f2 <<<"${anchored%$'\n'}" | median)"
fi
printf '%-6s %-8s %8s %8s\n' median corvane "$(cut -d' ' -f1 <<<"${game%$'\n'}" | median)" \
  "$(cut -d' ' -f2 <<<"${game%$'\n'}" | median)"
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"

#!/usr/bin/env bash
# Compares the time from a key press to its letter on the screen in the game
# and in a bare Qt 6 window that shows a typed letter (bench/BareKeyEcho.cpp),
# both on a private virtual display with a window manager, at the same
# window size: at Zoom 1 and maximised on a 1920 x 1080 screen, with 10 and
# with 200 words on the game's field. The probe (tools/key-latency-probe.c)
# presses "1" through XTest and waits for the server to report the typed
# colour (43, 241, 254) in the window, then presses "x", which types nothing
# there, and waits until the colour has gone.
#
# The game plays a stage of its own (Stage.dat: gliders, a word every 10 ms
# up to the count) from a word list with one word that starts with
# "1" (a word's first letter may be shown as a capital, a digit stays as it
# is), and others that each start with a letter of their own (the game never
# shows two words with the same first letter) and never with "x", as many as
# the field is to show.
#
# Usage: tools/measure-key-latency.sh [PRESSES] [ROUNDS]   (50 and 1 by default)
# CORVANE_BUILD_DIR and CORVANE_DISPLAY as for tools/measure-startup.sh;
# CORVANE_GAME_BEFORE, another build's game, is measured in the same run,
# in turn with the two others.
set -euo pipefail
presses="${1:-50}"
rounds="${2:-1}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${CORVANE_BUILD_DIR:-$root/build}"
game="$build/src/app/corvane"
before="${CORVANE_GAME_BEFORE:-}"
for tool in Xvfb openbox xdotool gcc; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb openbox xdotool build-essential)"; exit 1; }
done
cmake --build "$build" --target corvane bare_key_echo -j"$(nproc)" >/dev/null
probe="$build/key-latency-probe"
gcc -O2 "$root/tools/key-latency-probe.c" -o "$probe" -lX11 -lXtst -lXdamage -lXfixes

# shellcheck source=tools/private-desktop.sh
source "$root/tools/private-desktop.sh"
workdir="$(mktemp -d)"
trap 'kill "${desktop_pids[@]}" 2>/dev/null; rm -rf "$workdir"' EXIT
start_private_desktop 1920x1080
export XDG_CONFIG_HOME="$workdir/config"
# The game reads its Stage.dat and 01.txt in its data folder (an older
# build, in the folder it starts in: the same one here) and keeps its
# history there, apart from the player's own.
export XDG_DATA_HOME="$workdir/data"
mkdir -p "$XDG_DATA_HOME/corvane"
cd "$XDG_DATA_HOME/corvane"

# One stage of the given number of words, gliders and fallers at 1 game
# pixel a tick, asked for every 10 ms: the gliders spread over the field's
# height and take 40 s to cross it, the fallers 23 s to fall; a word that
# would cover another of its kind is refused, so all 200 have come after
# about 22 s, and nearly all are still there.
write_stage() {  # words
  perl -e 'print pack("v*", 1, 0, 100, $ARGV[0], 100, 0, 0, 0, 10)' "$1" >Stage.dat
}

# "1orvane" and as many more words as the stage shows, each of a first
# letter of its own, in UTF-8: the stage shows every word of the list.
write_words() {  # words
  perl -CO -e 'my $left = $ARGV[0] - 1; print "1orvane\n";
    for my $c (0x21 .. 0x7E, 0xA1 .. 0xFF, 0x20AC, 0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E,
        0x0192, 0x2020, 0x2021, 0x2030, 0x2022, 0x2122, 0x2013) {
      next if $c == ord("x") || $c == ord("1") || $c == 0xAD;
      last if $left-- == 0;
      print chr($c), "orvane\n";
    }' "$1" >01.txt
}

# On a machine shared with builds, CORVANE_NICE=-10 (as root) runs both
# programs and the probe ahead of them, alike.
run_as="nice -n ${CORVANE_NICE:-0}"

# The bare window: medians of the presses.
measure_bare() {  # size
  local args=() pid id
  [ "$1" = maximised ] && args=(--maximized)
  $run_as "$build/bench/bare_key_echo" "${args[@]}" >/dev/null 2>&1 &
  pid=$!
  id="$(window_of "$pid")"
  sleep 0.5
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  $run_as "$probe" "$id" 1 x 43,241,254 "$presses" | median
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

# The game: a new game, its name prompt and the stage's message answered,
# the words given time to come, then the presses.
measure_game() {  # program size words
  local game="$1" args=(--seed 1) pid id
  shift
  [ "$1" = zoom1 ] && args+=(--zoom 1)
  write_stage "$2"
  write_words "$2"
  rm -rf "$XDG_CONFIG_HOME" score.dat
  $run_as "$game" "${args[@]}" >/dev/null 2>&1 &
  pid=$!
  id="$(window_of "$pid")"
  sleep 1
  xdotool windowactivate --sync "$id" key F2 >/dev/null 2>&1
  sleep 0.5
  xdotool type --delay 20 Probe >/dev/null 2>&1
  xdotool key Return >/dev/null 2>&1
  sleep 0.5
  xdotool key Return >/dev/null 2>&1
  xdotool windowactivate --sync "$id" key ctrl+m >/dev/null 2>&1
  sleep "$(awk -v n="$2" 'BEGIN {print n * 0.11}')"
  # The word typed is on the field once the probe sees its first letter.
  for _ in $(seq 10); do
    [ "$("$probe" "$id" 1 x 43,241,254 1)" != "-1.00" ] && break
  done
  $run_as "$probe" "$id" 1 x 43,241,254 "$presses" | median
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

echo "medians of $presses presses, key to pixels (ms), load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-10s %6s %6s %8s %6s %8s %6s\n' window words bare corvane ratio before ratio
for _ in $(seq "$rounds"); do
  for size in zoom1 maximised; do
    for words in 10 200; do
      bare="$(measure_bare "$size")"
      corvane="$(measure_game "$game" "$size" "$words")"
      earlier=- earlierRatio=-
      if [ -n "$before" ]; then
        earlier="$(measure_game "$before" "$size" "$words")"
        earlierRatio="$(awk -v a="$earlier" -v b="$bare" 'BEGIN {printf "%.2f", a / b}')"
      fi
      printf '%-10s %6s %6s %8s %6s %8s %6s\n' "$size" "$words" "$bare" "$corvane" \
        "$(awk -v a="$corvane" -v b="$bare" 'BEGIN {printf "%.2f", a / b}')" "$earlier" "$earlierRatio"
    done
  done
done
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"

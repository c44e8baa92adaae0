#!/bin/sh
# A command line the game cannot use ends it with exit code 2 and a message
# on the terminal, before it needs a display: run with none at all.
# Usage: command-line-without-display.sh PATH-TO-CORVANE
game=$1
failures=0

# expect CODE TEXT ARGUMENTS...: the game exits with CODE and prints TEXT.
expect() {
  code=$1
  text=$2
  shift 2
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" "$@" 2>&1)
  status=$?
  if [ "$status" -ne "$code" ] || ! printf '%s' "$output" | grep -qF -- "$text"; then
    echo "corvane $*: exit $status, printed: $output (wanted exit $code and \"$text\")"
    failures=$((failures + 1))
  fi
}

expect 2 "Unknown option 'bogus'." --bogus
expect 2 "Unknown option 'bogus'." -bogus
expect 2 'unexpected argument "stray"' stray
expect 2 'unexpected argument "01.txt"' --zoom 2 01.txt
expect 2 "--zoom takes 1, 2 or 3" --zoom=5
expect 2 "Missing value after '--seed'." --seed
expect 0 "QEL's Corvane 1.01" --zoom=3 --version
expect 0 "QEL's Corvane 1.01" -platform offscreen -style fusion --version
expect 0 "Usage: corvane" --help
expect 2 "Missing value after '--export-history'." --export-history

# The history exports without a display, from the player's data folder.
home=$(mktemp -d)
if ! env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$home" \
    "$game" --export-history "$home/out" || ! head -n 1 "$home/out/games.csv" | grep -q '^game,player,' ||
    ! head -n 1 "$home/out/keys.csv" | grep -q '^game,player,character,'; then
  echo "corvane --export-history: no games.csv and keys.csv with their headers"
  failures=$((failures + 1))
fi
rm -rf "$home"

exit "$failures"

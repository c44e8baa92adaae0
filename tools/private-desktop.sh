# Sourced by the measuring scripts that drive the game's window: a private
# virtual display with a window manager, the window a program shows, and
# the median of numbers, one a line.

# Started by start_private_desktop; the caller's exit trap stops them.
desktop_pids=()

start_private_desktop() {  # screen size, as 1920x1080
  local display="${CORVANE_DISPLAY:-:$((RANDOM % 500 + 100))}"
  Xvfb "$display" -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
  desktop_pids+=($!)
  export DISPLAY="$display"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  desktop_pids+=($!)
  sleep 1
}

window_of() {  # pid -> its visible window, once it shows
  for _ in $(seq 200); do
    local id
    id="$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1 || true)"
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.05
  done
  echo "no window for $1" >&2
  return 1
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

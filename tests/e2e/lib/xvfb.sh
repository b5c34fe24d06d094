# Sourced by the checks and measurements of the real game: an Xvfb display of their own, and the game's window.

game_title="Property game"

# make_work_dir: sets work to a new temporary directory. At exit the game (game_pid) and Xvfb (xvfb_pid), if
# started, are ended and the directory is removed.
make_work_dir() {
  work=$(mktemp -d)
  xvfb_pid=
  game_pid=
  trap remove_work_dir EXIT
}
remove_work_dir() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}

# start_xvfb DIR [WIDTHxHEIGHT]: starts Xvfb on a free display (its log in DIR) with a screen of the size
# (default 1280x1024), exports DISPLAY, waits until it answers. Sets xvfb_pid for the caller's cleanup.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  local _
  for _ in $(seq 100); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  [ -s "$1/display" ] || { echo "FAILED: Xvfb did not start"; cat "$1/xvfb.log"; return 1; }
  export DISPLAY=:$(head -n1 "$1/display") SDL_AUDIODRIVER=dummy
  unset WAYLAND_DISPLAY
  for _ in $(seq 100); do
    xdotool getmouselocation >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "FAILED: Xvfb on $DISPLAY does not answer"
  return 1
}

# game_window PID: prints the id of the game's window once it is shown. Fails when the process PID ends first,
# or after 30 s.
game_window() {
  local id _
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$game_title\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

#!/usr/bin/env bash
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${BUILD_DIR:-$root/build/dev}" && pwd)
game=$build/game
probe=$build/tests/e2e/png_probe
window_probe=$build/tests/e2e/window_probe

green=00AA00
yellow=FFFF55
frame_probes=(
  450,140=$green
  321,120=$yellow 320,120=$yellow 322,120=$yellow 319,120=$green 323,120=$green
  400,71=$yellow 400,100=$yellow 400,103=$green 505,120=$yellow 400,170=$yellow
)
blue=0000AA
board_probes=(
  "${frame_probes[@]}"
  50,28=$blue 114,98=$blue 62,16=$yellow 129,120=$green
)
new_game_keys=(2 1 6 Return 1 a n n Return 0 Return 0 Return)
play_keys=()
for _ in $(seq 20); do play_keys+=(n 1 Return); done

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok: $1"; }
fail() { failed=$((failed + 1)); echo "FAILED: $1"; }

source "$root/tests/e2e/lib/xvfb.sh"
make_work_dir

for tool in "$game" "$probe" "$window_probe"; do
  [ -x "$tool" ] || { echo "FAILED: $tool is not built"; exit 1; }
done

start_xvfb "$work" || exit 1

wait_for_file() {
  for _ in $(seq 100); do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

start_game() {
  local dir=$1
  (cd "$dir" && exec timeout 60 "$game" >"$dir/out.txt" 2>"$dir/err.txt") &
  game_pid=$!
  window=$(game_window "$game_pid")
  [ -n "$window" ] && xdotool windowfocus "$window" 2>/dev/null
  [ -n "$window" ]
}

finish_game() {
  wait "$game_pid"
  local code=$?
  game_pid=
  return $code
}

play=$work/play
mkdir -p "$play"
cp "$root/assets/STREETS.DAT" "$play/"

if start_game "$play"; then
  pass "the window opens"
  icon=$(xprop -id "$window" _NET_WM_ICON 2>&1 | head -c 300)
  if [[ $icon == *"Icon (64 x 64)"* || $icon == *"= 64, 64, "* ]]; then
    pass "the window has the game's icon, 64 x 64"
  else
    fail "the window has no icon of its own: $icon"
  fi
  xdotool key Print
  if wait_for_file "$play/screen0001.png"; then
    pass "PrintScreen saves screen0001.png"
    if "$probe" "$play/screen0001.png" "${frame_probes[@]}"; then
      pass "the screenshot shows the frame"
    else
      fail "the screenshot shows the frame"
    fi
  else
    fail "PrintScreen saved no screen0001.png"
  fi
  xdotool key "${new_game_keys[@]}" "${play_keys[@]}"
  shown=
  for n in $(seq 2 21); do
    xdotool key Print
    shot=$(printf '%s/screen%04d.png' "$play" "$n")
    wait_for_file "$shot" || break
    if "$probe" "$shot" "${board_probes[@]}" >"$work/board.txt"; then
      shown=$shot
      break
    fi
    sleep 0.3
  done
  if [ -n "$shown" ]; then
    pass "a new game shows its board ($(basename "$shown"), each PrintScreen under the next free name)"
  else
    fail "no screenshot showed the board; last differences: $(cat "$work/board.txt")"
  fi
  finish_game
  code=$?
  if [ $code -eq 0 ] && [ ! -s "$play/out.txt" ]; then
    pass "a one-player game ends after its first round with exit code 0"
  else
    fail "after a one-player round: exit code $code (expected 0), output: $(cat "$play/out.txt")"
  fi
else
  fail "no window titled \"$game_title\" within 30 s; stderr: $(cat "$play/err.txt")"
fi

# A PrintScreen that cannot be written (its temporary file's name is taken by a folder) is told on stderr
# and over the window's foot, white on red, which goes after a few seconds; the game goes on.
refused=$work/refused
mkdir -p "$refused/screen0001.png.tmp"
cp "$root/assets/STREETS.DAT" "$refused/"
foot() { "$window_probe" pixel "$window" 0.95 0.985; }
if start_game "$refused"; then
  for _ in $(seq 50); do
    before=$(foot)
    [ "$before" = $green ] && break
    sleep 0.05
  done
  xdotool key Print
  shown=
  for _ in $(seq 50); do
    [ "$(foot)" = AA0000 ] && shown=yes && break
    sleep 0.05
  done
  if [ -n "$shown" ] && grep -q "^Screenshot not saved: screen0001.png" "$refused/err.txt"; then
    pass "a failed PrintScreen is shown over the window's foot and on stderr"
  else
    fail "a failed PrintScreen: foot $(foot) (expected AA0000), stderr: $(cat "$refused/err.txt")"
  fi
  gone=
  for _ in $(seq 100); do
    [ "$(foot)" = "$before" ] && gone=yes && break
    sleep 0.1
  done
  [ -n "$gone" ] && pass "the notice goes by itself" || fail "the notice stays: foot $(foot), before $before"
  kill "$(pgrep -P "$game_pid")"
  finish_game
else
  fail "no window for the refused PrintScreen; stderr: $(cat "$refused/err.txt")"
fi

# Closing the window, SIGINT (Ctrl+C in the terminal that started it) and SIGTERM all end the game at once.
for way in close INT TERM; do
  stopped=$work/stop-$way
  mkdir -p "$stopped"
  cp "$root/assets/STREETS.DAT" "$stopped/"
  what="SIG$way"
  [ $way = close ] && what="closing the window"
  if start_game "$stopped"; then
    if [ $way = close ]; then "$window_probe" close "$window"; else kill -s "$way" "$(pgrep -P "$game_pid")"; fi
    finish_game
    code=$?
    files=$(ls "$stopped")
    if [ $code -eq 0 ] && [ ! -s "$stopped/out.txt" ] && [ "$files" = "$(printf 'STREETS.DAT\nerr.txt\nout.txt')" ]; then
      pass "$what exits 0 and writes nothing"
    else
      fail "after $what: exit code $code (expected 0), files: $files, output: $(cat "$stopped/out.txt")"
    fi
  else
    fail "no window for $what; stderr: $(cat "$stopped/err.txt")"
  fi
done

empty=$work/empty
mkdir -p "$empty"
(cd "$empty" && timeout 10 "$game" >"$work/missing.txt" 2>/dev/null)
code=$?
if [ $code -eq 2 ] && grep -q "^Runtime error 2 at " "$work/missing.txt"; then
  pass "without STREETS.DAT: Runtime error 2, exit code 2"
else
  fail "without STREETS.DAT: exit code $code (expected 2), output: $(cat "$work/missing.txt")"
fi

(cd "$play" && env -u DISPLAY timeout 10 "$game" >"$work/nodisplay.txt" 2>/dev/null)
code=$?
if [ $code -eq 1 ] && grep -q "^Graphics Error ! " "$work/nodisplay.txt"; then
  pass "without a display: Graphics Error, exit code 1"
else
  fail "without a display: exit code $code (expected 1), output: $(cat "$work/nodisplay.txt")"
fi

echo "game_startup: $passed passed, $failed failed"
[ $failed -eq 0 ]

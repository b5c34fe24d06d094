#!/usr/bin/env bash
# Measures the real game under Xvfb: the time from start to the window shown and to the first PrintScreen
# picture, and the CPU the game uses while it waits for a key.
# Usage: bench/measure_game.sh [runs] [idle seconds]   (defaults: 5 runs, 10 s)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=$(cd "${BUILD_DIR:-$root/build/dev}" && pwd)/game
runs=${1:-5}
idle=${2:-10}

source "$root/tests/e2e/lib/xvfb.sh"
make_work_dir

start_xvfb "$work" >&2

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Polls every 5 ms (xdotool's own --sync waits half a second between looks).
find_window() {
  for _ in $(seq 2000); do
    xdotool search --onlyvisible --name "^$game_title\$" 2>/dev/null | head -n1 | grep . && return 0
    sleep 0.005
  done
  return 1
}

start_game() {
  rm -rf "$work/play"
  mkdir -p "$work/play"
  cp "$root/assets/STREETS.DAT" "$work/play/"
  (cd "$work/play" && exec "$game" >/dev/null 2>&1) &
  game_pid=$!
}

stop_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}

echo "run  window shown (ms)  first screenshot (ms)"
for run in $(seq "$runs"); do
  start=$(now_ms)
  start_game
  window=$(find_window)
  shown=$(now_ms)
  xdotool windowfocus "$window" key Print
  for _ in $(seq 1000); do
    [ -e "$work/play/screen0001.png" ] && break
    sleep 0.005
  done
  pictured=$(now_ms)
  printf '%3d  %17d  %21d\n' "$run" $((shown - start)) $((pictured - start))
  stop_game
done

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
start_game
find_window >/dev/null
sleep 1
before=$(cpu_ticks "$game_pid")
sleep "$idle"
after=$(cpu_ticks "$game_pid")
stop_game
awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$idle" \
  'BEGIN { printf "CPU while waiting for a key: %.2f %% of a core (%d ticks of 1/%d s in %d s)\n", 100 * t / hz / s, t, hz, s }'

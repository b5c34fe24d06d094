#!/usr/bin/env bash
# Soak of the real game under Xvfb: random keys typed into its window for a few minutes (SOAK_SECONDS, 180 by
# default), then: its memory at the start and at the end, its CPU while it waits, and whether it still answers
# (a PrintScreen makes a PNG). 'x' is never typed, so only a winner ends a game; the game is then started
# again, and the memory is compared within each run of it. On demand; not part of CI.
#   bench/soak_game.sh   (BUILD_DIR=build/dev, SOAK_SECONDS=180, SOAK_SEED=1; SOAK_SHOT=FILE keeps the last PNG;
#                         SOAK_BURST=1 types five keys a second while the game is busy too)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/dev}
game=$build/game
seconds=${SOAK_SECONDS:-180}
RANDOM=${SOAK_SEED:-1}
[ -x "$game" ] || { echo "game is not built: $game" >&2; exit 1; }

# shellcheck source=../tests/e2e/lib/xvfb.sh
. "$root/tests/e2e/lib/xvfb.sh"
make_work_dir

start_xvfb "$work" || exit 1
cp "$root/assets/STREETS.DAT" "$work/"

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null; }
# User and system CPU of the process, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null; }
alive() { kill -0 "$game_pid" 2>/dev/null; }

runs=0
keys=0
worst_growth=0
start_rss=
start_game() {
  (cd "$work" && exec "$game" >>"$work/out.txt" 2>>"$work/err.txt") &
  game_pid=$!
  window=$(game_window "$game_pid") || { echo "no window; stderr: $(cat "$work/err.txt")" >&2; exit 1; }
  runs=$((runs + 1))
  # A new game on the full board for six players, so that it lasts, with one public token (each token's walk
  # is paced, and many of them make the rounds long).
  for answer in 2 16 6 Ann Bob Cy Dot Eve Fay 1 5; do
    xdotool type --window "$window" --delay 30 "$answer"
    [ "$answer" = 2 ] || [ "$answer" = 6 ] || xdotool key --window "$window" Return
  done
  sleep 1
  run_rss=$(rss_kb "$game_pid")
  [ -n "$start_rss" ] || start_rss=$run_rss
}

note_run_end() {
  local rss=$1
  [ -n "$rss" ] && [ -n "$run_rss" ] && [ $((rss - run_rss)) -gt $worst_growth ] && worst_growth=$((rss - run_rss))
}

keyset='0123456789yYnNyynn+-ABCDEFGHIJKLMNOPabcdefghijklmnop'
specials=(Return Return Return Return BackSpace Escape F1 Left Delete)
percent() { awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$2" 'BEGIN {printf "%.1f", 100 * t / hz / s}'; }

# The CPU of the game waiting at the setup menu, before any key.
(cd "$work" && exec "$game" >>"$work/out.txt" 2>>"$work/err.txt") &
game_pid=$!
game_window "$game_pid" >/dev/null || { echo "no window; stderr: $(cat "$work/err.txt")" >&2; exit 1; }
sleep 1
before=$(cpu_ticks "$game_pid")
sleep 5
after=$(cpu_ticks "$game_pid")
menu_cpu=$(percent $((after - before)) 5)
kill "$game_pid"
wait "$game_pid" 2>/dev/null

start_game
end=$((SECONDS + seconds))
while [ $SECONDS -lt $end ]; do
  if ! alive; then
    wait "$game_pid"
    echo "run $runs ended with exit code $?"
    note_run_end "$last_rss"
    start_game
  fi
  last_rss=$(rss_kb "$game_pid")
  # A key goes in whenever the game has been quiet for half a second (at a prompt, or in a pause), so that few
  # wait in its queue at the end; with SOAK_BURST=1 five a second whatever it does, which fills its queue.
  if [ -n "${SOAK_BURST:-}" ]; then
    sleep 0.2
  else
    before=$(cpu_ticks "$game_pid")
    sleep 0.5
    after=$(cpu_ticks "$game_pid")
    [ -n "$after" ] && [ $((after - before)) -gt 1 ] && continue
  fi
  if [ $((RANDOM % 10)) -lt 7 ]; then
    xdotool type --window "$window" "${keyset:$((RANDOM % ${#keyset})):1}" 2>/dev/null
  else
    xdotool key --window "$window" "${specials[$((RANDOM % ${#specials[@]}))]}" 2>/dev/null
  fi
  keys=$((keys + 1))
done
end_rss=$(rss_kb "$game_pid")
note_run_end "$end_rss"

# Idle: the keys typed ahead are worked off first (every throw and step of a token is paced), so the CPU is
# sampled over 2 s windows until the game waits for a key (four windows in a row below 2 %, longer than its
# longest pause; at most DRAIN_SECONDS, 120 by default), then over 5 s.
busy_cpu=n/a
idle_cpu="n/a (the game had ended)"
drained=
quiet=0
drain_end=$((SECONDS + ${DRAIN_SECONDS:-120}))
while alive && [ $SECONDS -lt $drain_end ]; do
  before=$(cpu_ticks "$game_pid")
  sleep 2
  after=$(cpu_ticks "$game_pid")
  [ -z "$after" ] && break
  [ "$busy_cpu" = n/a ] && busy_cpu=$(percent $((after - before)) 2)
  if [ "$(percent $((after - before)) 2 | cut -d. -f1)" -lt 2 ]; then
    quiet=$((quiet + 1))
  else
    quiet=0
  fi
  if [ $quiet -ge 4 ]; then
    drained=$SECONDS
    break
  fi
done
if alive && [ -n "$drained" ]; then
  before=$(cpu_ticks "$game_pid")
  sleep 5
  after=$(cpu_ticks "$game_pid")
  idle_cpu="$(percent $((after - before)) 5) %"
elif alive; then
  idle_cpu="n/a (still working off keys after ${DRAIN_SECONDS:-120} s)"
fi

answered=no
if alive; then
  shots_before=$(ls "$work"/screen*.png 2>/dev/null | wc -l)
  xdotool key --window "$window" Print
  for _ in $(seq 50); do
    if [ "$(ls "$work"/screen*.png 2>/dev/null | wc -l)" -gt "$shots_before" ]; then
      answered=yes
      [ -n "${SOAK_SHOT:-}" ] && cp "$(ls "$work"/screen*.png | tail -n1)" "$SOAK_SHOT"
      break
    fi
    sleep 0.1
  done
fi

echo "soak: ${seconds} s, $keys keys typed, $runs run(s) of the game"
echo "RSS at start: ${start_rss} kB, at end: ${end_rss:-n/a} kB, largest growth within one run: ${worst_growth} kB"
echo "CPU while working off the keys typed ahead: ${busy_cpu} % of a core"
echo "CPU of a core while waiting for a key: at the setup menu ${menu_cpu} %, after the soak ${idle_cpu}"
echo "window answered PrintScreen with a PNG at the end: $answered"
[ "$answered" = yes ]

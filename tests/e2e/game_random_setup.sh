#!/usr/bin/env bash
# A whole game in the real window under Xvfb: a random setup of two players on one block, the first with a
# loan it cannot carry, is played with a stream of answer keys until the first player is out and the second
# is announced the winner; the game then ends by itself with exit code 0. No key of the stream opens the exit
# menu, so ending at all means the winner was announced.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${GAME:-$root/build/dev/game}
[ -x "$game" ] || { echo "game_random_setup: no game binary at $game" >&2; exit 1; }

source "$root/tests/e2e/lib/xvfb.sh"
make_work_dir

start_xvfb "$work"

cp "$root/assets/STREETS.DAT" "$work/"
(cd "$work" && exec "$game" >"$work/game.out" 2>&1) &
game_pid=$!

window=$(game_window "$game_pid") || { echo "game_random_setup: no window" >&2; cat "$work/game.out" >&2; exit 1; }

keys() { xdotool type --window "$window" --delay 60 "$1"; }
enter() { xdotool key --window "$window" Return; }

sleep 0.5
# Random setup; one block; two players named Ann and Bo; no public tokens; cap level 0.
keys 4; keys 1; enter; keys 2; keys ann; enter; keys bo; enter; enter; enter
# Ann: no cash and a loan of 2000, whose interest the bank will not cover; Bo: 1000 and no loan.
keys 0; enter; keys 2000; enter; keys 1000; enter; enter

# Answers for whatever is asked: no to questions, the first of any choice, Enter to close a number.
deadline=$((SECONDS + 90))
while kill -0 "$game_pid" 2>/dev/null; do
  if [ "$SECONDS" -ge "$deadline" ]; then
    echo "game_random_setup: the game did not end within 90 s" >&2
    exit 1
  fi
  xdotool type --window "$window" --delay 100 "n1" 2>/dev/null || true
  xdotool key --window "$window" Return 2>/dev/null || true
  sleep 0.5
done
status=0
wait "$game_pid" || status=$?
game_pid=""
if [ "$status" -ne 0 ]; then
  echo "game_random_setup: exit code $status" >&2
  cat "$work/game.out" >&2
  exit 1
fi
if ls "$work"/GAME* >/dev/null 2>&1; then
  echo "game_random_setup: a game was saved" >&2
  exit 1
fi
echo "game_random_setup: 1 passed, 0 failed"

#!/usr/bin/env bash
# Saving and resuming in the real window under Xvfb. A first run sets up two players on one block, plays a
# round, saves it as game 7 with "Save-Cont", plays a second round and ends with "Done". A second run loads
# game 7, plays its next round and saves it as game 8 with "Save-End". Nobody buys anything; the questions
# on the way are recognised on PrintScreen pictures and answered when they are shown.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game_timeout=90
source "$root/tests/e2e/lib/window_game.sh"

# Checks the saved record against the game set up here: size, header, names.
check_record() {
  local file=$1 round=$2
  local size
  size=$(stat -c %s "$file")
  [ "$size" -eq 439 ] || { echo "size $size"; return 1; }
  # playerCount 2, squareCount 4, publicCount 0, capLevel 0, roundNumber little-endian
  [ "$(bytes "$file" 0 6)" = "2 4 0 0 $round 0" ] || { echo "header $(bytes "$file" 0 6)"; return 1; }
  [ "$(bytes "$file" 376 1)" = 8 ] && [ "$(text "$file" 377 8)" = "The Bank" ] || { echo "bank's name"; return 1; }
  [ "$(bytes "$file" 385 1)" = 3 ] && [ "$(text "$file" 386 3)" = "Ann" ] || { echo "first name"; return 1; }
  [ "$(bytes "$file" 394 1)" = 2 ] && [ "$(text "$file" 395 2)" = "Bo" ] || { echo "second name"; return 1; }
  # Both players own nothing and stand on the board, or are off it in jail after a lucky dip.
  local p position owners
  for p in 1 2; do
    position=$(bytes "$file" $((39 + p)) 1)
    if [ "$position" -eq 0 ]; then
      [ "$(bytes "$file" $((46 + p)) 1)" -gt 0 ] || { echo "player $p off the board and free"; return 1; }
    else
      [ "$position" -le 4 ] || { echo "player $p on square $position"; return 1; }
    fi
  done
  owners=$(bytes "$file" 182 4)
  [ "$owners" = "0 0 0 0" ] || { echo "owners $owners"; return 1; }
}

# Pixels of "Lottery Win!!" and of the game's name in the header.
lottery_win=(266,214=$yellow 329,210=$yellow 335,210=$yellow 335,214=$yellow 357,211=$yellow 363,211=$yellow)
name_new=(255,86=$green 268,83=$yellow)
name_7=(255,86=$yellow 256,86=$yellow 268,83=$green 285,80=$green)

# Plays on until the round's closing prompt, answering no to "Buying ?" and to the lucky dip's
# "Buy Property ?"; nobody ever owns a street, so nothing else is asked. A lottery win, shown for two
# seconds, sets lottery_seen: its prize is the one gain of cash that is not a pass of the end.
lottery_seen=0
to_closing_prompt() {
  local deadline=$((SECONDS + 60))
  while [ $SECONDS -lt $deadline ]; do
    shows "${closing[@]}" && return 0
    if shows "${buying[@]}"; then
      answer_no "${buying[@]}" || return 1
    elif shows "${buy_property[@]}"; then
      answer_no "${buy_property[@]}" || return 1
    elif shows "${lottery_win[@]}"; then
      lottery_seen=1
    else
      sleep 0.2
    fi
  done
  return 1
}
# Answers the closing prompt with the keys given and waits until the prompt is gone.
close_round() {
  keys "$1"
  for _ in $(seq 100); do
    shows "${closing[@]}" || return 0
    sleep 0.1
  done
  return 1
}

if start_game; then
  # New game: one block, two players Ann and Bo, no public tokens, cap level 0.
  keys 2; keys 1; enter; keys 2; keys ann; enter; keys bo; enter; enter; enter
  if to_closing_prompt; then
    if shows "${name_new[@]}"; then pass "a new game's header shows New"; else fail "the header does not show New"; fi
    # "x", an ignored key, Save-Cont as game 7; one more round; "x", Done.
    close_round x9 && keys 2 && keys 7 && enter
    to_closing_prompt && close_round x1
  fi
  finish_game
  code=$?
  if [ $code -eq 0 ]; then pass "the first run ends with Done, exit code 0"; else fail "first run: exit code $code, $(cat "$play/out.txt")"; fi
  if [ -e "$play/GAME7.pty" ] && why=$(check_record "$play/GAME7.pty" 1); then
    pass "GAME7.pty holds 439 bytes of round 1 with both players"
  else
    fail "GAME7.pty: ${why:-missing}"
  fi
else
  fail "no window for the first run; $(cat "$play/err.txt")"
fi

if [ -e "$play/GAME7.pty" ] && start_game; then
  # Saved game 7, after a name that finds no file; one round; Save-End as game 8.
  lottery_seen=0
  keys 1; keys 5; enter; keys 7; enter
  if to_closing_prompt; then
    if shows "${name_7[@]}"; then pass "the loaded game's header shows its name 7"; else fail "the header does not show 7"; fi
    close_round x && keys 3 && keys 8 && enter
  fi
  finish_game
  code=$?
  if [ $code -eq 0 ]; then pass "the second run ends with Save-End, exit code 0"; else fail "second run: exit code $code, $(cat "$play/out.txt")"; fi
  if [ -e "$play/GAME8.pty" ] && why=$(check_record "$play/GAME8.pty" 2); then
    pass "the loaded game went on with round 2 and saved it as GAME8.pty"
  else
    fail "GAME8.pty: ${why:-missing}"
  fi
  # Loans come back as saved; cash only grows, by 80 for each pass of the end and by a lottery prize.
  sound=1
  [ "$(bytes "$play/GAME7.pty" 60 28)" = "$(bytes "$play/GAME8.pty" 60 28)" ] || sound=0
  for p in 1 2; do
    gain=$(($(int32 "$play/GAME8.pty" $((88 + 4 * p))) - $(int32 "$play/GAME7.pty" $((88 + 4 * p)))))
    [ $gain -ge 0 ] && { [ $((gain % 80)) -eq 0 ] || [ $lottery_seen -eq 1 ]; } || sound=0
  done
  if [ $sound -eq 1 ]; then pass "loans and cash came back from the file"; else fail "loans or cash did not come back (cash $(int32 "$play/GAME7.pty" 92) $(int32 "$play/GAME7.pty" 96) then $(int32 "$play/GAME8.pty" 92) $(int32 "$play/GAME8.pty" 96), lottery seen: $lottery_seen)"; fi
fi

echo "game_save_load: $passed passed, $failed failed"
[ $failed -eq 0 ]

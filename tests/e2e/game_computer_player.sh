#!/usr/bin/env bash
# A person against a computer player in the real window under Xvfb, on a board of two blocks. The computer
# is player 1, "[cpu"; the person is player 2, "Ann", who never buys. The script types only at Ann's
# questions (while her status line is white) and at the round's end: a computer question left unanswered
# would stop the round. After three rounds Save-Cont saves game 5, one more round, Done. A second run loads
# game 5, plays a round with the computer in it and ends with Save-End as game 6.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game_timeout=240
source "$root/tests/e2e/lib/window_game.sh"

# The "$" of Ann's status line, white while she plays.
anns_turn=(234,117=$white 236,117=$white)

# Plays on to the round's closing prompt, answering no to Ann's "Buying ?" and "Buy Property ?" only.
to_closing_prompt() {
  local deadline=$((SECONDS + 90))
  while [ $SECONDS -lt $deadline ]; do
    shows "${closing[@]}" && return 0
    if shows "${buying[@]}" "${anns_turn[@]}"; then
      answer_no "${buying[@]}" || return 1
    elif shows "${buy_property[@]}" "${anns_turn[@]}"; then
      answer_no "${buy_property[@]}" || return 1
    else
      sleep 0.2
    fi
  done
  return 1
}
close_round() {
  keys "$1"
  for _ in $(seq 100); do
    shows "${closing[@]}" || return 0
    sleep 0.1
  done
  return 1
}
# The record keeps the computer's "[" name and Ann's, and Ann owns nothing: record FILE ROUND
check_record() {
  local file=$1 round=$2 owners
  [ "$(stat -c %s "$file")" -eq 439 ] || { echo "size $(stat -c %s "$file")"; return 1; }
  [ "$(bytes "$file" 0 6)" = "2 8 0 0 $round 0" ] || { echo "header $(bytes "$file" 0 6)"; return 1; }
  [ "$(bytes "$file" 385 1)" = 4 ] && [ "$(text "$file" 386 4)" = "[cpu" ] || { echo "first name"; return 1; }
  [ "$(bytes "$file" 394 1)" = 3 ] && [ "$(text "$file" 395 3)" = "Ann" ] || { echo "second name"; return 1; }
  owners=$(bytes "$file" 182 8)
  [[ " $owners " != *" 2 "* ]] || { echo "Ann owns a street: $owners"; return 1; }
}

rounds_played=0
if start_game; then
  # New game: two blocks, two players "[cpu" and Ann, no public tokens, cap level 0.
  keys 2; keys 2; enter; keys 2; keys "[cpu"; enter; keys ann; enter; enter; enter
  while [ $rounds_played -lt 3 ] && to_closing_prompt && close_round z; do
    rounds_played=$((rounds_played + 1))
  done
  if [ $rounds_played -eq 3 ]; then
    pass "three rounds against the computer, keys typed only at Ann's questions and the round's end"
    to_closing_prompt && close_round x && keys 2 && keys 5 && enter
    to_closing_prompt && close_round x1
  else
    fail "round $((rounds_played + 1)) did not come to its end"
  fi
  finish_game
  code=$?
  if [ $code -eq 0 ]; then pass "the first run ends with Done, exit code 0"; else fail "first run: exit code $code"; fi
  if [ -e "$play/GAME5.pty" ] && why=$(check_record "$play/GAME5.pty" 4); then
    owners=$(bytes "$play/GAME5.pty" 182 8)
    if [[ " $owners " == *" 1 "* ]]; then
      pass "GAME5.pty keeps the name [cpu, and the computer bought streets ($owners)"
    else
      fail "the computer bought nothing in four rounds: owners $owners"
    fi
  else
    fail "GAME5.pty: ${why:-missing}"
  fi
else
  fail "no window for the first run; $(cat "$play/err.txt")"
fi

if [ -e "$play/GAME5.pty" ] && start_game; then
  keys 1; keys 5; enter
  if to_closing_prompt; then
    pass "the loaded game plays a round with the computer in it"
    close_round x && keys 3 && keys 6 && enter
  else
    fail "the loaded game's round did not come to its end"
  fi
  finish_game
  code=$?
  if [ $code -eq 0 ]; then pass "the second run ends with Save-End, exit code 0"; else fail "second run: exit code $code"; fi
  if [ -e "$play/GAME6.pty" ] && why=$(check_record "$play/GAME6.pty" 5); then
    # A turn moves the computer, or passes the end (a throw of 8 on 8 squares), or counts its jail term down.
    computer() { echo "$(bytes "$1" 40 1) $(bytes "$1" 47 1) $(bytes "$1" 92 4)"; }
    if [ "$(computer "$play/GAME5.pty")" != "$(computer "$play/GAME6.pty")" ]; then
      pass "GAME6.pty: round 5 saved, and the computer played its turn in it"
    else
      fail "the computer's position, jail term and cash did not change in round 5: $(computer "$play/GAME6.pty")"
    fi
  else
    fail "GAME6.pty: ${why:-missing}"
  fi
fi

echo "game_computer_player: $passed passed, $failed failed"
[ $failed -eq 0 ]

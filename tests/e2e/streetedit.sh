#!/usr/bin/env bash
# The real streetedit in a tmux pane: a street renamed with a code page 437 character, Q first on a longer
# file, Ctrl+C after a rename, a terminal too small, a missing STREETS.DAT. Every wait is bounded; the tmux server is ours alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
editor=${STREETEDIT:-$root/build/dev/streetedit}
[ -x "$editor" ] || { echo "streetedit not built: $editor" >&2; exit 1; }
command -v tmux >/dev/null || { echo "tmux is missing" >&2; exit 1; }

export LC_ALL=C.UTF-8
unset TMUX
work=$(mktemp -d)
socket="streetedit-e2e-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
printf 'set -g status off\n' >"$work/tmux.conf"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# start NAME COLUMNS ROWS TERM DIR: the editor in its own session; "exit N" follows when it ends, then
# "tty" and the terminal's line modes (isig icanon echo when it is given back), and the pane stays until the
# server is killed.
start() {
  local cmd
  printf -v cmd 'cd %q && TERM=%q %q; echo "exit $?"; echo "tty $(stty -a | tr " ;" "\n\n" | grep -xE -- "-?(isig|icanon|echo)" | xargs)"; sleep 600' "$5" "$4" "$editor"
  tmux -L "$socket" -f "$work/tmux.conf" new-session -d -s "$1" -x "$2" -y "$3" "$cmd"
}

screen_of() { tmux -L "$socket" capture-pane -p -t "$1"; }

# wait_for NAME TEXT: up to 10 s for the text to show in the pane.
wait_for() {
  local i
  for ((i = 0; i < 100; i++)); do
    screen_of "$1" | grep -qF -- "$2" && return 0
    sleep 0.1
  done
  fail "$1: no \"$2\" on the screen within 10 s; it shows:"
  screen_of "$1" >&2
  return 1
}

keys() { tmux -L "$socket" send-keys -t "$1" "${@:2}"; }

# line NAME ROW: the row (1-based) of the pane, trailing blanks cut.
line() { screen_of "$1" | sed -n "${2}p"; }

# A street of block D renamed, with a character beyond ASCII.
rename_street() {
  mkdir "$work/rename"
  cp "$root/assets/STREETS.DAT" "$work/rename/"
  cp "$root/assets/STREETS.DAT" "$work/old.dat"
  old_name=$(dd if="$work/old.dat" bs=1 skip=183 count="$(od -An -tu1 -j182 -N1 "$work/old.dat")" 2>/dev/null)
  start rename 80 25 xterm-256color "$work/rename"
  if wait_for rename "First Letter"; then
    keys rename d
    wait_for rename "Select 1 - 4" || true
    [ "$(line rename 14)" = "$(printf '%33s2) %s' '' "$old_name")" ] || fail "block D does not list \"$old_name\" second at column 34"
    colours=$(tmux -L "$socket" capture-pane -e -p -t rename | head -4)
    [[ $colours == *$'\e['*44m* && $colours == *$'\e['*93m* ]] || fail "the banner is not bright yellow on blue: $(printf %q "$colours")"
    keys rename 2
    wait_for rename "Name" || true
    keys rename -l "Dürer Weg"
    keys rename Enter
    wait_for rename "2) Dürer Weg" || true
    [ "$(line rename 14)" = "$(printf '%33s2) Dürer Weg' '')" ] || fail "the new name is not listed at column 34"
    keys rename q
    wait_for rename "exit 0" || true
  fi
  size=$(stat -c %s "$work/rename/STREETS.DAT")
  [ "$size" -eq 845 ] || fail "STREETS.DAT has $size bytes after the rename"
  # Only slot 14 (bytes 182..194) may differ: its length byte and the first characters of the name.
  while read -r offset _ _; do
    [ "$offset" -ge 183 ] && [ "$offset" -le 192 ] || fail "byte $offset changed, outside street 14's name"
  done < <(cmp -l "$work/old.dat" "$work/rename/STREETS.DAT" || true)
  slot=$(od -An -tx1 -j182 -N10 "$work/rename/STREETS.DAT" | tr -d ' \n')
  [ "$slot" = "09448172657220576567" ] || fail "street 14 holds $slot, not 9 bytes of \"D\\x81rer Weg\""
}

# Q first on a file longer than its record, on a terminal of 8 colours: nothing written.
quit_first() {
  mkdir "$work/quit"
  { cat "$root/assets/STREETS.DAT"; printf 'trailing bytes'; } >"$work/quit/STREETS.DAT"
  cp "$work/quit/STREETS.DAT" "$work/quit.dat"
  start quit 80 25 screen "$work/quit"
  if wait_for quit "First Letter"; then
    colours=$(tmux -L "$socket" capture-pane -e -p -t quit | head -4)
    [[ $colours == *$'\e['*44m* && $colours == *$'\e[1m'* ]] || fail "8 colours: the banner is not bold yellow on blue: $(printf %q "$colours")"
    keys quit q
    wait_for quit "exit 0" || true
  fi
  cmp -s "$work/quit.dat" "$work/quit/STREETS.DAT" || fail "Q first changed STREETS.DAT"
}

# Ctrl+C after a rename: exit status 0 like Q, nothing written, the terminal given back.
interrupt() {
  mkdir "$work/interrupt"
  cp "$root/assets/STREETS.DAT" "$work/interrupt/"
  start interrupt 80 25 xterm-256color "$work/interrupt"
  if wait_for interrupt "First Letter"; then
    keys interrupt d
    wait_for interrupt "Select 1 - 4" || true
    keys interrupt 2
    wait_for interrupt "Name" || true
    keys interrupt -l "Dock Lane"
    keys interrupt Enter
    wait_for interrupt "2) Dock Lane" || true
    keys interrupt C-c
    wait_for interrupt "exit 0" || true
    wait_for interrupt "tty isig icanon echo" || true
    [ "$(tmux -L "$socket" display-message -p -t interrupt '#{alternate_on}')" = 0 ] ||
      fail "Ctrl+C left the terminal on the alternate screen"
  fi
  cmp -s "$root/assets/STREETS.DAT" "$work/interrupt/STREETS.DAT" || fail "Ctrl+C wrote STREETS.DAT"
}

# A terminal smaller than 80 x 25.
small_terminal() {
  mkdir "$work/small"
  cp "$root/assets/STREETS.DAT" "$work/small/"
  start small 79 25 xterm-256color "$work/small"
  wait_for small "exit 1" || true
  screen_of small | grep -qF "needs a terminal of at least 80 x 25" || fail "no message for a terminal of 79 x 25"
  cmp -s "$root/assets/STREETS.DAT" "$work/small/STREETS.DAT" || fail "the small terminal changed STREETS.DAT"
}

# No STREETS.DAT: the run-time error stays readable after the program has ended.
missing_file() {
  mkdir "$work/missing"
  start missing 80 25 xterm-256color "$work/missing"
  wait_for missing "exit 2" || true
  screen_of missing | grep -qF "Runtime error 2 at reading STREETS.DAT" || fail "no run-time error 2 after the end"
}

passed=0
failed=0
for scenario in rename_street quit_first interrupt small_terminal missing_file; do
  before=$failures
  $scenario
  if [ "$failures" -eq "$before" ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
echo "streetedit end to end: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

# Sourced by the checks that play the real game in its window under Xvfb, after they set root and
# game_timeout (seconds a run of the game may take): the built game and png_probe, the counts of checks, a
# work directory with a play directory holding the delivered STREETS.DAT, the display, and the game's
# start, keys and end; the pixels of the questions on its PrintScreen pictures, and helpers to read a saved
# record's bytes.
build=${BUILD_DIR:-$root/build/dev}
game=$build/game
probe=$build/tests/e2e/png_probe
for tool in "$game" "$probe"; do
  [ -x "$tool" ] || { echo "FAILED: $tool is not built"; exit 1; }
done

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok: $1"; }
fail() { failed=$((failed + 1)); echo "FAILED: $1"; }

source "$root/tests/e2e/lib/xvfb.sh"
make_work_dir

start_xvfb "$work" || exit 1

play=$work/play
mkdir -p "$play"
cp "$root/assets/STREETS.DAT" "$play/"

# Starts the game in the play directory and waits for its window.
start_game() {
  (cd "$play" && exec timeout "$game_timeout" "$game" >"$play/out.txt" 2>"$play/err.txt") &
  game_pid=$!
  window=$(game_window "$game_pid") || return 1
  sleep 0.5
}
# The last key may end the game before its release reaches the window: X errors are not shown.
keys() { xdotool type --window "$window" --delay 50 "$1" 2>/dev/null; }
enter() { xdotool key --window "$window" Return 2>/dev/null; }
finish_game() {
  wait "$game_pid"
  local code=$?
  game_pid=
  return $code
}
# Bytes of a file as decimal numbers: bytes FILE OFFSET COUNT
bytes() { od -An -v -tu1 -j "$2" -N "$3" "$1" | xargs; }
# A signed 32-bit little-endian number: int32 FILE OFFSET
int32() { od -An -v -td4 --endian=little -j "$2" -N 4 "$1" | xargs; }
text() { dd if="$1" bs=1 skip="$2" count="$3" 2>/dev/null; }

white=FFFFFF
yellow=FFFF55
green=00AA00
# Pixels of texts in the 8 x 8 font: the round's closing prompt, "Buying ?", the lucky dip's "Buy Property ?".
closing=(359,124=$yellow 391,124=$yellow 406,124=$yellow 439,124=$yellow 455,124=$yellow 473,124=$yellow)
buying=(329,109=$yellow 344,109=$yellow 368,109=$yellow 387,109=$yellow)
buy_property=(266,213=$yellow 298,213=$yellow 329,213=$yellow 372,213=$yellow)

# True when a screenshot taken now shows every pixel given.
shows() {
  rm -f "$play/screen0001.png"
  xdotool key --window "$window" Print 2>/dev/null || return 1
  for _ in $(seq 100); do
    [ -e "$play/screen0001.png" ] && break
    sleep 0.02
  done
  [ -e "$play/screen0001.png" ] && "$probe" "$play/screen0001.png" "$@" >/dev/null
}
# Answers no to the question shown and waits until it is gone.
answer_no() {
  keys n
  for _ in $(seq 100); do
    shows "$@" || return 0
    sleep 0.1
  done
  return 1
}

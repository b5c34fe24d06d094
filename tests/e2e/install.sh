#!/usr/bin/env bash
# The installation as a user gets it: cmake --install into a temporary prefix, the menu entry, the metainfo
# and the manual pages validated, the programs' arguments and the scripts', the installed game started under
# Xvfb from an empty directory with a fresh $HOME (its window at the largest 4:3 size on a 1024 x 768
# screen, its play directory made with STREETS.DAT, not a word on the terminal without a sound device), the
# installed editor under tmux with XDG_DATA_HOME set, the Debian package through lintian, and a build of the
# programs alone without GoogleTest and Google Benchmark.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/setup.sh" build test packaging || exit 1
build=$(cd "${BUILD_DIR:-$root/build/dev}" && pwd) || exit 1
window_probe=$build/tests/e2e/window_probe

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok: $1"; }
fail() { failed=$((failed + 1)); echo "FAILED: $1"; }
check() { # check WHAT COMMAND...: passes when the command succeeds; shows its output when it fails
  local what=$1 out
  shift
  if out=$("$@" 2>&1); then pass "$what"; else fail "$what: $out"; fi
}

work=$(mktemp -d)
socket="install-e2e-$$"
xvfb_pid=
game_pid=
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cmake --build "$build" --target game streetedit icons docs >/dev/null || { echo "FAILED: the build"; exit 1; }
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --strip >"$work/install.txt" || {
  echo "FAILED: cmake --install: $(cat "$work/install.txt")"
  exit 1
}
game=$prefix/games/propertygame
editor=$prefix/games/propertygame-streetedit
delivered=$prefix/share/games/propertygame/STREETS.DAT
missing=
for file in "$game" "$editor" "$delivered" "$prefix"/share/applications/*.desktop "$prefix"/share/metainfo/*.xml \
  "$prefix"/share/man/man6/propertygame{,-streetedit}.6.gz \
  "$prefix"/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/propertygame.png \
  "$prefix"/share/doc/propertygame/{copyright,changelog.gz}; do
  [ -s "$file" ] || missing+=" $file"
done
if [ -z "$missing" ]; then pass "cmake --install puts every file in place"; else fail "not installed:$missing"; fi

# Every font file the build reads is named in the copyright file: the inputs of the generated fonts (from the
# build's rules) and the sibling files the font tool opens by itself (from its source).
fonts=$({
  grep -ohE '/usr/share/[^ ]+\.(jhf|psf\.gz)' "$build/build.ninja"
  grep -ohE '"[[:alnum:]_-]+\.(jhf|psf\.gz)"' "$root"/tools/*
} | sed 's|.*/||; s/"//g' | sort -u)
unnamed=
for font in $fonts; do
  grep -qE "(^| )usr/share/[^ ]+/$font( |\$)" "$prefix/share/doc/propertygame/copyright" || unnamed+=" $font"
done
if [ -n "$fonts" ] && [ -z "$unnamed" ]; then
  pass "the copyright file names all $(wc -w <<<"$fonts") font files the build reads"
else
  fail "the copyright file does not name these font files the build reads:${unnamed:- (none found in $build/build.ninja)}"
fi

check "desktop-file-validate passes" desktop-file-validate "$prefix"/share/applications/*.desktop
check "appstreamcli validate --no-net passes" appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml
for page in propertygame propertygame-streetedit; do
  if MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/$page.6.gz" >"$work/man.txt" 2>"$work/man.err" &&
    [ ! -s "$work/man.err" ] && grep -q "^NAME" "$work/man.txt" && grep -Eq "^ +$page +- " "$work/man.txt"; then
    pass "man -l renders $page(6) without a warning"
  else
    fail "man -l $page(6): $(cat "$work/man.err")"
  fi
done

# arguments PROGRAM NAME [VERSION-NAME]: --help and --version on standard output with exit code 0; a wrong
# argument refused on standard error with the usage and exit code 2.
arguments() {
  local out err code
  out=$("$1" --help 2>"$work/err")
  code=$?
  if [ $code -eq 0 ] && [[ $out == "Usage: $2 "* ]] && [ ! -s "$work/err" ]; then
    pass "$2 --help"
  else
    fail "$2 --help: exit code $code, output: $out $(cat "$work/err")"
  fi
  out=$("$1" --version 2>&1)
  code=$?
  if [ $code -eq 0 ] && [[ $out == "${3:-$2} "[0-9]* ]] && [[ $out == *GPL-2.0-or-later* ]]; then
    pass "$2 --version names the version and the licence"
  else
    fail "$2 --version: exit code $code, output: $out"
  fi
  out=$("$1" --bogus 2>"$work/err")
  code=$?
  err=$(cat "$work/err")
  if [ $code -eq 2 ] && [ -z "$out" ] && [[ $err == *"Usage: "* ]]; then
    pass "$2 refuses a wrong argument with exit code 2"
  else
    fail "$2 --bogus: exit code $code (expected 2), stdout: $out, stderr: $err"
  fi
}
arguments "$game" propertygame
arguments "$editor" propertygame-streetedit
arguments "$root/run.sh" ./run.sh propertygame
# What run.sh and setup.sh do not know is refused before anything is built or installed, in every mode.
refused() { # refused SCRIPT ARGUMENT...
  "$root/$1" "${@:2}" >/dev/null 2>"$work/err"
  local code=$?
  if [ $code -eq 2 ] && [ -s "$work/err" ]; then
    pass "$* is refused with exit code 2"
  else
    fail "$*: exit code $code (expected 2), stderr: $(cat "$work/err")"
  fi
}
refused run.sh --web --bogus
refused run.sh --web somewhere
refused run.sh --port 9000
refused run.sh --web --port 0
refused scripts/setup.sh build --web

source "$root/tests/e2e/lib/xvfb.sh"
start_xvfb "$work" 1024x768 || exit 1
unset SDL_AUDIODRIVER XDG_DATA_HOME

home=$work/home
empty=$work/empty
mkdir -p "$home" "$empty"
(cd "$empty" && HOME=$home exec timeout 60 "$game" >"$work/game.out" 2>"$work/game.err") &
game_pid=$!
play=$home/.local/share/propertygame
if window=$(game_window "$game_pid"); then
  pass "the installed game shows its window"
  geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
  if [ "$geometry" = "1024x768" ]; then
    pass "on a 1024 x 768 screen the window opens at 1024 x 768"
  else
    fail "on a 1024 x 768 screen the window is $geometry"
  fi
  if cmp -s "$play/STREETS.DAT" "$delivered" && [ "$(stat -c %a "$play")" = 700 ] && [ -z "$(ls -A "$empty")" ]; then
    pass "started from an empty directory, it plays in ~/.local/share/propertygame with the delivered STREETS.DAT"
  else
    fail "play directory: $(ls -la "$play" 2>&1); the empty directory holds: $(ls -A "$empty")"
  fi
  xdotool windowfocus "$window" 2>/dev/null
  xdotool key Print 1 x Return # a screenshot, then a saved game that is not there: "No file found" and a beep
  for _ in $(seq 50); do
    [ -e "$play/screen0001.png" ] && break
    sleep 0.1
  done
  if [ -e "$play/screen0001.png" ]; then pass "the screenshot goes into the play directory"; else fail "no screenshot in $play"; fi
  sleep 1.5
  "$window_probe" close "$window"
  wait "$game_pid"
  code=$?
  game_pid=
  if [ $code -eq 0 ] && [ ! -s "$work/game.out" ] && [ ! -s "$work/game.err" ]; then
    pass "without a sound device the game beeps silently and prints nothing"
  else
    fail "exit code $code (expected 0); stdout: $(cat "$work/game.out"); stderr: $(cat "$work/game.err")"
  fi
else
  fail "the installed game shows no window; stderr: $(cat "$work/game.err")"
fi

# Without a display: the Graphics Error on standard output, exit code 1, and nothing from the libraries.
(cd "$empty" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR HOME="$home" timeout 10 "$game" \
  >"$work/nodisplay.out" 2>"$work/nodisplay.err")
code=$?
if [ $code -eq 1 ] && grep -q "^Graphics Error ! " "$work/nodisplay.out" && [ ! -s "$work/nodisplay.err" ]; then
  pass "without a display: Graphics Error, exit code 1, nothing on standard error"
else
  fail "without a display: exit code $code; stdout: $(cat "$work/nodisplay.out"); stderr: $(cat "$work/nodisplay.err")"
fi

# The installed editor, started elsewhere with XDG_DATA_HOME set, edits the STREETS.DAT of its play directory.
xdg=$work/xdg
printf -v command 'cd %q && HOME=%q XDG_DATA_HOME=%q TERM=xterm %q; echo "exit $?"; sleep 600' \
  "$empty" "$work/home2" "$xdg" "$editor"
printf 'set -g status off\n' >"$work/tmux.conf"
if TMUX= tmux -L "$socket" -f "$work/tmux.conf" new-session -d -s editor -x 80 -y 25 "$command"; then
  for _ in $(seq 100); do
    tmux -L "$socket" capture-pane -p -t editor | grep -q "First Letter" && break
    sleep 0.1
  done
  tmux -L "$socket" send-keys -t editor q
  for _ in $(seq 100); do
    tmux -L "$socket" capture-pane -p -t editor | grep -q "^exit " && break
    sleep 0.1
  done
  shown=$(tmux -L "$socket" capture-pane -p -t editor)
  tmux -L "$socket" kill-server 2>/dev/null
  if [[ $shown == *"exit 0"* ]] && cmp -s "$xdg/propertygame/STREETS.DAT" "$delivered" && [ ! -e "$work/home2" ]; then
    pass "the installed editor plays in \$XDG_DATA_HOME/propertygame"
  else
    fail "the installed editor: $(ls -la "$xdg/propertygame" 2>&1); its pane: $shown"
  fi
else
  fail "tmux does not start"
fi

# The Debian package: its Depends found from the programs' libraries, lintian without errors.
if (cd "$build" && cpack -G DEB -B "$work/deb" >"$work/cpack.txt" 2>&1); then
  deb=$(ls "$work"/deb/*.deb)
  depends=$(dpkg-deb -f "$deb" Depends)
  if [[ $depends == *libsdl2* && $depends == *libncursesw6* ]]; then
    pass "cpack -G DEB: Depends: $depends"
  else
    fail "cpack -G DEB: the Depends miss a library: $depends"
  fi
  # The long description in paragraphs: each line behind the summary starts with one blank, none with two
  # (package tools would show those as preformatted text), and " ." parts the paragraphs.
  if dpkg-deb -f "$deb" Description | tail -n +2 | grep -qvE '^ [^ ]'; then
    fail "the long description has lines that are not plain paragraphs: $(dpkg-deb -f "$deb" Description)"
  else
    pass "the long description is written in plain paragraphs"
  fi
  # Unpacked elsewhere, the package's game still finds its STREETS.DAT beside its own directory.
  dpkg-deb -x "$deb" "$work/unpacked"
  (cd "$empty" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR HOME="$work/home3" timeout 10 \
    "$work/unpacked/usr/games/propertygame" >/dev/null 2>&1)
  if cmp -s "$work/home3/.local/share/propertygame/STREETS.DAT" "$delivered"; then
    pass "the package's game, unpacked under another prefix, gives a new play directory its STREETS.DAT"
  else
    fail "the unpacked package's game made no play directory with STREETS.DAT"
  fi
  if lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1; then
    pass "lintian passes the package ($(grep -c '^W:' "$work/lintian.txt") warnings)"
  else
    fail "lintian: $(cat "$work/lintian.txt")"
  fi
else
  fail "cpack -G DEB: $(cat "$work/cpack.txt")"
fi

# The programs alone, as a user builds them: neither GoogleTest nor Google Benchmark looked for.
if cmake -S "$root" -B "$work/alone" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$work/alone.txt" 2>&1 &&
  cmake --build "$work/alone" >>"$work/alone.txt" 2>&1 && [ -x "$work/alone/game" ] && [ -x "$work/alone/streetedit" ]; then
  pass "-DBUILD_TESTING=OFF configures and builds both programs without GoogleTest and Google Benchmark"
else
  fail "the build without tests: $(tail -20 "$work/alone.txt")"
fi

echo "install: $passed passed, $failed failed"
[ $failed -eq 0 ]

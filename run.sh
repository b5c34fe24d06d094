#!/usr/bin/env bash
# Installs what building and running need, builds the programs and starts the game (or the street editor)
# in the play directory (default: ./play), which gets the delivered STREETS.DAT when it has none; an
# existing one is never overwritten. The build is the play preset's: no tests, warnings do not stop it.
# --web builds the game as a web page instead (the web preset) and serves it on http://127.0.0.1:8000/
# (--port N: on port N), with the relay for online play beside it (relay/local.js: nats-server, its store
# in build/relay/PORT, and the gateway, whose address the page finds in relay.json); Ctrl+C stops all of it.
# Anything else is refused with exit code 2.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

usage() {
  echo "Usage: ./run.sh [--editor] [DIRECTORY] | --web [--port N] | -h | --help | --version"
}

refuse() {
  echo "run.sh: $1" >&2
  usage >&2
  exit 2
}

program=game
playdir=
web=
port=
while [ $# -gt 0 ]; do
  case $1 in
    --help | -h)
      usage
      echo "Builds and starts the game in DIRECTORY (default: ./play), or with --editor the street editor."
      echo "The directory is made and given the delivered STREETS.DAT when it has none."
      echo "--web builds the game as a web page and serves it on http://127.0.0.1:8000/ (--port N: on port N),"
      echo "with the relay for online play beside it; Ctrl+C stops all of it."
      exit 0 ;;
    --version)
      sed -n 's/^project(propertygame VERSION \([^ ]*\).*/propertygame \1/p' "$root/CMakeLists.txt"
      echo "License GPL-2.0-or-later: GNU GPL version 2 or later <https://www.gnu.org/licenses/>."
      exit 0 ;;
    --editor) program=streetedit ;;
    --web) web=yes ;;
    --port)
      [ $# -gt 1 ] || refuse "--port needs a port number"
      port=$2
      shift ;;
    -*) refuse "unknown option '$1'" ;;
    *)
      [ -z "$playdir" ] || refuse "one directory only"
      playdir=$1 ;;
  esac
  shift
done

if [ -n "$web" ]; then
  [ "$program" = game ] || refuse "--web serves both pages (the game's links to the editor's): leave out --editor"
  [ -z "$playdir" ] || refuse "--web takes no directory: the page keeps its files in the browser"
  port=${port:-8000}
  [[ $port =~ ^[0-9]+$ ]] && [ "$port" -ge 1 ] && [ "$port" -le 65535 ] ||
    refuse "--port takes a port number from 1 to 65535, not '$port'"
  "$root/scripts/setup.sh" build web
  (cd "$root" && cmake --preset web >/dev/null && cmake --build --preset web)
  [ "$root/relay/node_modules/.package-lock.json" -nt "$root/relay/package-lock.json" ] ||
    (cd "$root/relay" && npm ci --no-audit --no-fund --loglevel=error)
  exec node "$root/relay/local.js" "$root/build/web" "$port" "$root/build/relay/$port"
fi
[ -z "$port" ] || refuse "--port goes with --web"
playdir=${playdir:-$root/play}

"$root/scripts/setup.sh" build
(cd "$root" && cmake --preset play >/dev/null && cmake --build --preset play)
mkdir -p -- "$playdir"
[ -e "$playdir/STREETS.DAT" ] || cp -- "$root/assets/STREETS.DAT" "$playdir/STREETS.DAT"
cd -- "$playdir"
exec "$root/build/play/$program"

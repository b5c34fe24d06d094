#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in the play directory (default: ./play);
# --web builds the web page instead and serves it on http://127.0.0.1:8000/.
# The directory gets the delivered STREETS.DAT when it has none; an existing one is never overwritten.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
program=game
if [ "${1:-}" = "--web" ]; then
  "$root/scripts/setup.sh" build web
  (cd "$root" && cmake --preset web >/dev/null && cmake --build --preset web)
  exec node "$root/scripts/serve_web.mjs" "$root/build/web" 8000
fi
if [ "${1:-}" = "--editor" ]; then program=streetedit; shift; fi
playdir=${1:-$root/play}
"$root/scripts/setup.sh" build
(cd "$root" && cmake --preset dev >/dev/null && cmake --build --preset dev --target game streetedit)
mkdir -p "$playdir"
[ -e "$playdir/STREETS.DAT" ] || cp "$root/assets/STREETS.DAT" "$playdir/STREETS.DAT"
cd "$playdir"
exec "$root/build/dev/$program"

#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in the play directory (default: ./play).
# The directory gets the delivered STREETS.DAT when it has none; an existing one is never overwritten.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
program=game
if [ "${1:-}" = "--editor" ]; then program=streetedit; shift; fi
playdir=${1:-$root/play}
"$root/scripts/setup.sh" build
(cd "$root" && cmake --preset dev >/dev/null && cmake --build --preset dev --target game streetedit)
mkdir -p "$playdir"
[ -e "$playdir/STREETS.DAT" ] || cp "$root/assets/STREETS.DAT" "$playdir/STREETS.DAT"
cd "$playdir"
exec "$root/build/dev/$program"

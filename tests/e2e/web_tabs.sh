#!/usr/bin/env bash
# The game's page in two tabs of one headless Chromium (tests/web/web_tabs_test.js): each tab's own resume
# point against simultaneous round ends and a refused write, a save finding another tab's file, the
# closed tabs' games offered to the next ones.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/setup.sh" build test web
(cd "$root/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
(cd "$root" && cmake --preset web >/dev/null && cmake --build --preset web)
exec timeout 300 node "$root/tests/web/web_tabs_test.js" "$root/build/web"

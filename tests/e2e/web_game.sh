#!/usr/bin/env bash
# The game's web page in Debian's headless Chromium: installs the web build's packages and the browser
# test's puppeteer-core, builds the web preset and runs the scenarios of tests/web/web_game_test.js.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/setup.sh" build test web
(cd "$root/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
(cd "$root" && cmake --preset web >/dev/null && cmake --build --preset web)
exec timeout 300 node "$root/tests/web/web_game_test.js" "$root/build/web"

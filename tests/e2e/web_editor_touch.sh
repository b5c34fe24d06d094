#!/usr/bin/env bash
# The street editor's page on phones and a tablet in Debian's headless Chromium
# (tests/web/web_editor_touch_test.js): the keypad at each prompt and its layouts, a street renamed by taps
# and read by the game's page, Ctrl+C left to the browser.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/setup.sh" build test web
(cd "$root/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
(cd "$root" && cmake --preset web >/dev/null && cmake --build --preset web)
exec timeout 300 node "$root/tests/web/web_editor_touch_test.js" "$root/build/web"

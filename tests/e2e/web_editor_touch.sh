#!/usr/bin/env bash
# The street editor's page on phones and a tablet in Debian's headless Chromium
# (tests/web/web_editor_touch_test.js): the keypad at each prompt and its layouts, a street renamed by taps
# and read by the game's page, Ctrl+C left to the browser.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/lib/web_build.sh"
prepare_web
exec timeout 300 node "$root/tests/web/web_editor_touch_test.js" "$root/build/web"

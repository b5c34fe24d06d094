#!/usr/bin/env bash
# The game's page on a phone in Debian's headless Chromium (tests/web/web_touch_test.js): the keypad and
# the name field, the layouts, the page kept offline, the game resumed after its tab was closed, a new
# build reaching the next visit; then (tests/web/web_layout_test.js) the layouts of four phones and
# tablets, the keypad's keys at each question, the focus of the name field, full screen and the zoom.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/lib/web_build.sh"
prepare_web
status=0
timeout 300 node "$root/tests/web/web_touch_test.js" "$root/build/web" || status=1
timeout 300 node "$root/tests/web/web_layout_test.js" "$root/build/web" || status=1
exit $status

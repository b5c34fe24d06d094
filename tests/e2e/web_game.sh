#!/usr/bin/env bash
# The game's web page in Debian's headless Chromium: installs the web build's packages and the browser
# test's puppeteer-core, builds the web preset and runs the scenarios of tests/web/web_game_test.js.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/lib/web_build.sh"
prepare_web
exec timeout 300 node "$root/tests/web/web_game_test.js" "$root/build/web"

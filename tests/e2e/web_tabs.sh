#!/usr/bin/env bash
# The game's page in two tabs of one headless Chromium (tests/web/web_tabs_test.js): each tab's own resume
# point against simultaneous round ends and a refused write, a save finding another tab's file, the
# closed tabs' games offered to the next ones.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/lib/web_build.sh"
prepare_web
exec timeout 300 node "$root/tests/web/web_tabs_test.js" "$root/build/web"

#!/usr/bin/env bash
# The game's page for a screen reader in Debian's headless Chromium (tests/web/web_reader_test.js): the
# screen in words at a few questions, and a whole game against a computer player played by those words.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/lib/web_build.sh"
prepare_web
exec timeout 300 node "$root/tests/web/web_reader_test.js" "$root/build/web"

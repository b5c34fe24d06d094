#!/usr/bin/env bash
# The street editor's page and the Files part of the game's page in headless Chromium
# (tests/web/web_files_test.js): the web build against the native build's helpers (BUILD_DIR, build/dev).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native=${BUILD_DIR:-$root/build/dev}
for helper in board_label native_save; do
  [ -x "$native/tests/e2e/$helper" ] || { echo "FAILED: $native/tests/e2e/$helper is not built"; exit 1; }
done
cd "$root"
scripts/setup.sh web
cmake --preset web >/dev/null
cmake --build --preset web
[ -d tests/web/node_modules/puppeteer-core ] || (cd tests/web && npm ci --no-audit --no-fund)
node tests/web/web_files_test.js "$native" "$root/build/web"

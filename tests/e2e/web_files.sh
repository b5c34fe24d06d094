#!/usr/bin/env bash
# The street editor's page and the Files part of the game's page in Debian's headless Chromium
# (tests/web/web_files_test.js): the web build against the native build's helpers (BUILD_DIR, build/dev,
# which ./test.sh builds).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native=${BUILD_DIR:-$root/build/dev}
for helper in board_label native_save; do
  [ -x "$native/tests/e2e/$helper" ] || { echo "FAILED: $native/tests/e2e/$helper is not built"; exit 1; }
done
"$root/scripts/setup.sh" build test web
(cd "$root/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
(cd "$root" && cmake --preset web >/dev/null && cmake --build --preset web)
exec timeout 300 node "$root/tests/web/web_files_test.js" "$native" "$root/build/web"

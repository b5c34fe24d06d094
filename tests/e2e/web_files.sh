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
source "$root/tests/e2e/lib/web_build.sh"
prepare_web
exec timeout 300 node "$root/tests/web/web_files_test.js" "$native" "$root/build/web"

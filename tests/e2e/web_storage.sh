#!/usr/bin/env bash
# What the pages keep in the browser, under odd entries, two tabs, failures and hostile names, in Debian's
# headless Chromium (tests/web/web_storage_test.js): the web build against the native build's helper
# native_save (BUILD_DIR, build/dev, which ./test.sh builds).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native=${BUILD_DIR:-$root/build/dev}
[ -x "$native/tests/e2e/native_save" ] || { echo "FAILED: $native/tests/e2e/native_save is not built"; exit 1; }
source "$root/tests/e2e/lib/web_build.sh"
prepare_web
exec timeout 300 node "$root/tests/web/web_storage_test.js" "$native" "$root/build/web"

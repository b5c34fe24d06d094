#!/usr/bin/env bash
# The QR code of a room's link in the game page's "Online" dialog, in Debian's headless Chromium
# (tests/web/web_qr_test.js): the library's modules of exactly the link shown, crisp at the device's pixel
# ratio, black on white in both colour schemes, inside a 360 px phone's dialog; a page alone never fetches
# the library; a library that does not load leaves the dialog working without it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/lib/web_build.sh"
prepare_web
exec timeout 300 node "$root/tests/web/web_qr_test.js" "$root/build/web"

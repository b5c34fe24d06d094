#!/usr/bin/env bash
# Two browsers playing one game in a room (tests/web/web_room_test.js): the web build's packages and
# puppeteer-core, nats-server and the relay's packages, the web preset built; the test starts its own
# nats-server and gateway on free ports of 127.0.0.1.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/lib/web_build.sh"
prepare_web
(cd "$root/relay" && npm ci --no-audit --no-fund --loglevel=error)
exec timeout 400 node "$root/tests/web/web_room_test.js" "$root/build/web"

#!/usr/bin/env bash
# Browsers playing one game in a room: a whole game through a gateway's and a nats-server's restart and an
# attacker's frames (tests/web/web_room_test.js), a device gone for good taken over and a device out of step
# (tests/web/web_room_recovery_test.js), then a game on the three-node cluster while nodes are killed
# (tests/web/web_room_cluster_test.js). The web build's packages and puppeteer-core, nats-server and the
# relay's packages, the web preset built; each test starts its own nats-servers and gateways on free ports of
# 127.0.0.1. All run; the status is the first failure's.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/lib/web_build.sh"
prepare_web
(cd "$root/relay" && npm ci --no-audit --no-fund --loglevel=error)
status=0
for test in web_room:600 web_room_recovery:400 web_room_cluster:400; do
  rc=0
  timeout "${test#*:}" node "$root/tests/web/${test%:*}_test.js" "$root/build/web" || rc=$?
  if [ "$status" -eq 0 ]; then status=$rc; fi
done
exit "$status"

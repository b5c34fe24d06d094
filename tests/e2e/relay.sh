#!/usr/bin/env bash
# Online play's relay against a real nats-server: installs nats-server (scripts/setup.sh web) and the
# relay's packages (npm ci in relay/), then runs tests/relay/*.test.mjs, each starting its own nats-server
# (one node, or three) and gateways on free ports of 127.0.0.1.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/setup.sh" web
(cd "$root/relay" && npm ci --no-audit --no-fund --loglevel=error)
exec timeout 600 node --test "$root"/tests/relay/*.test.mjs

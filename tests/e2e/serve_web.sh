#!/usr/bin/env bash
# The development server under malformed requests and foreign Host names (tests/web/serve_web_test.js).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
exec timeout 60 node "$root/tests/web/serve_web_test.js"

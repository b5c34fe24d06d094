#!/usr/bin/env bash
# Measures the game's web page on a repeat visit, from its service worker (bench/measure_web_repeat.mjs).
# Installs what it needs as tests/e2e/web_game.sh does. Usage: bench/measure_web_repeat.sh [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" build web
(cd "$root/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
(cd "$root" && cmake --preset web >/dev/null && cmake --build --preset web >/dev/null)
exec node "$root/bench/measure_web_repeat.mjs" "$@"

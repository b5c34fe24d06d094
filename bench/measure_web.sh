#!/usr/bin/env bash
# Measures the game's web page in headless Chromium beside a bare emscripten page built here from
# bench/bare_page (into build/web-bare): transfer size, navigation to the first frame, CPU while waiting
# for a key (bench/measure_web.mjs). Installs what it needs as tests/e2e/web_game.sh does.
# Usage: bench/measure_web.sh [runs] [idle seconds] [page]   (defaults: 3 runs, 10 s, index.html;
# editor.html measures the street editor's page)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" build web
(cd "$root/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
(cd "$root" && cmake --preset web >/dev/null && cmake --build --preset web >/dev/null)
mkdir -p "$root/build/web-bare"
NODE_PATH=/usr/share/nodejs emcc -O3 -sASYNCIFY -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=addRunDependency,removeRunDependency \
  "$root/bench/bare_page/bare_page.c" -o "$root/build/web-bare/bare_page.js"
cp "$root/bench/bare_page/index.html" "$root/bench/bare_page/storage.html" "$root/build/web-bare/"
exec node "$root/bench/measure_web.mjs" "$@"

# The web page's tests' common start, for the scripts that source it with $root set: the web build's
# Debian packages, the browser tests' puppeteer-core (never a browser of its own), the web preset built.
prepare_web() {
  "$root/scripts/setup.sh" build test web
  (cd "$root/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  (cd "$root" && cmake --preset web >/dev/null && cmake --build --preset web)
}

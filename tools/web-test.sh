#!/usr/bin/env bash
# Runs the browser tests (tests/web/, node's test runner) against a built page folder, in
# Debian's headless Chromium driven through the DevTools protocol by playwright-core from the
# npm registry (no browser download: it drives /usr/bin/chromium, or $CHROMIUM).
#   tools/web-test.sh [BUILD-WEB] [figures]
# With "figures" it prints the page's figures instead (bench/web-figures.mjs).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$(cd "${1:-$root/build-web}" && pwd)"
"$here/install-web-deps.sh"

playwright=1.66.1
mods="${FUMEWICK_WEB_CACHE:-$HOME/.cache/fumewick-web}/node-playwright-$playwright"
if [ ! -f "$mods/node_modules/playwright-core/package.json" ]; then
  mkdir -p "$mods"
  (cd "$mods" && npm install --no-save --no-package-lock --no-audit --no-fund --loglevel=error \
     "playwright-core@$playwright" >&2)
fi
export FUMEWICK_NODE_MODULES="$mods/node_modules"
export FUMEWICK_WEB_BUILD="$build"
export FUMEWICK_TEST_OUT="$build/test-output"
mkdir -p "$FUMEWICK_TEST_OUT"
if [ "${2:-}" = figures ]; then
  exec node "$root/bench/web-figures.mjs"
fi
exec node --test --test-concurrency=1 --test-timeout=1200000 "$root"/tests/web/*.test.mjs

#!/usr/bin/env bash
# `make web-test`: the browser build in Debian's headless chromium (tests/web/web_test.mjs).
# puppeteer-core comes from npm as pinned in tests/web/package-lock.json, installed under
# build/web-test/ (it downloads no browser); the test serves build/web/ on 127.0.0.1 itself.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/web-test
mkdir -p "$out"
if ! cmp -s tests/web/package-lock.json "$out/package-lock.json" || [[ ! -d $out/node_modules ]]; then
    cp tests/web/package.json tests/web/package-lock.json "$out/"
    (cd "$out" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
cp tests/web/*.mjs "$out/"
node "$out/web_test.mjs" build/web "$out/shots" build/release/last-barricade

#!/usr/bin/env bash
# `make web`: the game for the browser in build/web/ (index.html, last-barricade.js/.wasm/.data).
# Needs the desktop build's baked assets (build/release/assets); the libraries are built once from
# Debian's sources into build/web-deps/ and reused.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-4}
root=$PWD

# Debian's emscripten looks for its node modules (acorn) in Debian's module folder, which a node
# that is not Debian's own does not search.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
export EMCC_CORES=$jobs
# Debian ships emscripten's own libraries prebuilt in its (frozen) cache: nothing is built there.

bash scripts/web-deps.sh build/web-deps "$jobs"
[[ -d build/release/assets ]] || { echo "web: build/release/assets is missing (run make build)" >&2; exit 1; }

emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DLB_WEB_PREFIX="$root/build/web-deps/prefix" \
    -DLB_WEB_OUT="$root/build/web" ${CI:+-DLB_WERROR=ON} >/dev/null
cmake --build build/web-build -j "$jobs" --target last-barricade
# The baked assets as one package the page fetches before the game starts (/assets).
python3 "$(em-config EMSCRIPTEN_ROOT)/tools/file_packager.py" build/web/assets.data \
    --preload "$root/build/release/assets@/assets" --exclude '*.cmake' '*/CMakeFiles' '*/CMakeFiles/*' '*/sound_wav' '*/sound_wav/*' \
    --js-output=build/web/assets.js >/dev/null
echo "web: build/web/ is ready (serve it with: python3 -m http.server -d build/web)"

#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run.
# Checks each one with dpkg first, so a machine that has everything is left alone.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev
  libssl-dev openssl libpugixml-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  librsvg2-bin sox libsox-fmt-all
  fonts-bebas-neue fonts-roboto-unhinted fonts-dejavu-core
  desktop-file-utils appstream
)
# clang and its runtime are only needed for the fuzz target, the Debian tools for the package;
# the browser build needs emscripten, apt-get source (dpkg-dev) with perl for OpenSSL's
# configure, and chromium with node and npm for its tests (Xvfb for the desktop's frame rate)
case "${1:-}" in
  --fuzz) PACKAGES+=(clang libclang-rt-14-dev) ;;
  --package) PACKAGES+=(dpkg-dev fakeroot lintian) ;;
  --web)
    PACKAGES+=(emscripten binaryen dpkg-dev perl chromium xvfb xauth)
    command -v node >/dev/null 2>&1 || PACKAGES+=(nodejs)
    command -v npm >/dev/null 2>&1 || PACKAGES+=(npm)
    ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "error: these packages are missing and you are not root and sudo is not available:" >&2
  echo "  ${missing[*]}" >&2
  echo "Ask an administrator to run: apt-get install ${missing[*]}" >&2
  exit 1
fi

if ! "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq \
   || ! "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; then
  echo "error: apt-get could not install: ${missing[*]}" >&2
  echo "Check the network and the package sources, then run: apt-get install ${missing[*]}" >&2
  exit 1
fi

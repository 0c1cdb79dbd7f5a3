#!/usr/bin/env bash
# `cmake --install` of a build into a scratch prefix, then the checks of an installed game.
# Usage: install-tree.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
# No file may point into the build tree; the font links point into the font packages.
if grep -rlF "$(cd "$1" && pwd)" "$prefix/share" >/dev/null 2>&1; then
  echo "install-tree: installed files name the build folder" >&2; exit 1
fi
for font in "$prefix"/share/last-barricade/fonts/*; do
  [[ -e $font ]] || { echo "install-tree: $font points nowhere" >&2; exit 1; }
done
bash "$here/check-installed.sh" "$prefix"

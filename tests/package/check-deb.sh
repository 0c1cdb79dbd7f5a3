#!/usr/bin/env bash
# The package as a player's machine gets it: unpacked into a scratch root with dpkg -x, the game
# run from there, and lintian without errors.
# Usage: check-deb.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
debs=("$1"/last-barricade_*.deb)
[[ -f ${debs[0]} ]] || { echo "check-deb: no package in $1 (run make package)" >&2; exit 1; }
deb=${debs[-1]}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
# The font links point at the font packages the package depends on: this root shares them.
mkdir -p "$root/usr/share"
ln -s /usr/share/fonts "$root/usr/share/fonts"
bash "$here/check-installed.sh" "$root/usr" games
lintian --fail-on error --suppress-tags-from-file /dev/null "$deb"
echo "lintian: no errors"

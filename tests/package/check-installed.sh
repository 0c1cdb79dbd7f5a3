#!/usr/bin/env bash
# Checks an installed game under PREFIX as a desktop sees it: the menu entry and metainfo pass
# their validators, every icon size is there at its size, the manual page lists exactly the
# options of --help, and the game runs from there alone (its assets found beside its bin/).
# Usage: check-installed.sh PREFIX [BINDIR]   (BINDIR: bin, or games for the Debian package)
set -euo pipefail
prefix=$1
fail() { echo "check-installed: $*" >&2; exit 1; }

game=$prefix/${2:-bin}/last-barricade
[[ -x $game ]] || fail "no executable at $game"

desktop=$prefix/share/applications/org.example.LastBarricade.desktop
metainfo=$prefix/share/metainfo/org.example.LastBarricade.metainfo.xml
[[ -f $desktop ]] || fail "no menu entry at $desktop"
[[ -f $metainfo ]] || fail "no metainfo at $metainfo"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused $desktop"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli refused $metainfo"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/last-barricade.png
  [[ -f $icon ]] || fail "no ${size} px icon"
  [[ $(png_size "$icon") == "${size}x${size}" ]] || fail "$icon is $(png_size "$icon"), not ${size}x${size}"
done

man=$prefix/share/man/man6/last-barricade.6.gz
[[ -f $man ]] || fail "no manual page at $man"
# Option names: the first word of each help line, and the word after each .TP's .B (roff's \- is -).
help_opts=$("$game" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p' | sort)
man_opts=$(gzip -dc "$man" | sed 's/\\-/-/g' | sed -n '/^\.TP/{n;s/^\.B \(--[a-z-]*\).*/\1/p}' | sort)
[[ -n $help_opts ]] || fail "--help lists no options"
[[ $help_opts == "$man_opts" ]] || fail "the manual page's options differ from --help:
$(diff <(echo "$help_opts") <(echo "$man_opts") || true)"

# The installed game on its own: no asset folder from the environment, a scratch data folder.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset LB_ASSET_DIR
out=$("$game" --check-content) || fail "--check-content failed: $out"
[[ $out == "content ok"* ]] || fail "--check-content said: $out"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data-dir "$scratch/data" --frames 1 \
  --screenshot "$scratch/shot.png" || fail "a one-frame screenshot failed"
[[ $(png_size "$scratch/shot.png") == "1280x720" ]] || fail "the screenshot is $(png_size "$scratch/shot.png")"
echo "installed game under $prefix: ok"

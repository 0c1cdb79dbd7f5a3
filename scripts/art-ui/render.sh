#!/usr/bin/env bash
# Renders every SVG of the UI, icon and title atlases to PNG under a scratch folder so the art
# can be looked at before the bake pipeline packs it. Usage: render.sh [out-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-/tmp/lbart/png}"
for atlas in ui icons title; do
  mkdir -p "$out/$atlas"
  for f in "$root/assets/art/$atlas"/*.svg "$root/assets/art/$atlas"/*/*.svg; do
    [[ -f "$f" ]] || continue
    n="$(basename "$f" .svg)"
    if [[ ! -f "$out/$atlas/$n.png" || "$f" -nt "$out/$atlas/$n.png" ]]; then
      rsvg-convert "$f" -o "$out/$atlas/$n.png" &
      while (( $(jobs -r | wc -l) >= 8 )); do wait -n; done
    fi
  done
done
wait

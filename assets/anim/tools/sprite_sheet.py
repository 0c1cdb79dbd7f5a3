#!/usr/bin/env python3
"""Lays SVG sprites out on a grid with their names and pivots, for checking art by eye.

  sprite_sheet.py -o /tmp/sheet.png [--zoom 2] [--cols 6] assets/art/soldier/*.svg
"""
import argparse
import base64
import os
import re
import subprocess


def size_and_pivot(path):
    with open(path, encoding="utf-8") as f:
        tag = re.search(r"<svg\b[^>]*>", f.read(2000), re.S).group(0)
    w = float(re.search(r'\bwidth="([\d.]+)', tag).group(1))
    h = float(re.search(r'\bheight="([\d.]+)', tag).group(1))
    m = re.search(r'data-pivot="([-\d.]+)\s+([-\d.]+)"', tag)
    return w, h, (float(m.group(1)), float(m.group(2))) if m else (0.5, 0.5)


_uri_cache = {}


def data_uri(path):
    """rsvg-convert only loads files beside the document, so sprites are embedded."""
    if path not in _uri_cache:
        with open(path, "rb") as f:
            _uri_cache[path] = "data:image/svg+xml;base64," + base64.b64encode(f.read()).decode()
    return _uri_cache[path]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("-o", "--out", required=True)
    ap.add_argument("--zoom", type=float, default=1.0)
    ap.add_argument("--cols", type=int, default=6)
    ap.add_argument("files", nargs="+")
    a = ap.parse_args()
    infos = [(f, *size_and_pivot(f)) for f in a.files]
    cw = max(i[1] for i in infos) + 20
    ch = max(i[2] for i in infos) + 34
    out = []
    for n, (f, w, h, (px, py)) in enumerate(infos):
        x0 = (n % a.cols) * cw + 10
        y0 = (n // a.cols) * ch + 10
        out.append(f'<rect x="{x0 - 2}" y="{y0 - 2}" width="{w + 4}" height="{h + 4}" fill="#c9c4b8"/>')
        out.append(f'<image href="{data_uri(f)}" x="{x0}" y="{y0}" width="{w}" height="{h}"/>')
        cx, cy = x0 + px * w, y0 + (1 - py) * h
        out.append(f'<path d="M{cx - 4} {cy} H{cx + 4} M{cx} {cy - 4} V{cy + 4}" stroke="#e0147a" stroke-width="1.5"/>')
        name = os.path.splitext(os.path.basename(f))[0]
        out.append(f'<text x="{x0}" y="{y0 + h + 14}" font-size="10" fill="#222">{name} {w:g}x{h:g}</text>')
    rows = (len(infos) + a.cols - 1) // a.cols
    W, H = cw * min(a.cols, len(infos)) + 10, ch * rows + 10
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * a.zoom:.0f}" height="{H * a.zoom:.0f}" '
           f'viewBox="0 0 {W} {H}"><rect width="{W}" height="{H}" fill="#efece4"/>' + "".join(out) + "</svg>")
    tmp = a.out + ".svg"
    with open(tmp, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", tmp, "-o", a.out], check=True)
    os.remove(tmp)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Contact sheet of rendered sprites for a quick look.

Usage: sheet.py PNG_DIR OUT.svg [filter] [max-size]  -> then rsvg-convert OUT.svg
PNG_DIR holds <atlas>/<name>.png as written by render.sh; OUT.svg must lie in PNG_DIR's parent
or PNG_DIR itself so the image references stay local.
"""
import os
import struct
import sys


def png_size(p):
    with open(p, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def main():
    src, out = sys.argv[1], sys.argv[2]
    flt = sys.argv[3] if len(sys.argv) > 3 else ""
    maxs = float(sys.argv[4]) if len(sys.argv) > 4 else 420
    items = []
    for atlas in sorted(os.listdir(src)):
        d = os.path.join(src, atlas)
        if not os.path.isdir(d):
            continue
        for f in sorted(os.listdir(d)):
            if f.endswith(".png") and any(x in atlas + "/" + f for x in flt.split(",")):
                w, h = png_size(os.path.join(d, f))
                items.append((atlas + "/" + f, w, h))
    W = 1900
    x = y = 10
    row_h = 0
    body = ""
    rel = os.path.relpath(src, os.path.dirname(os.path.abspath(out)))
    for name, w, h in items:
        s = min(1.0, maxs / max(w, h))
        dw, dh = w * s, h * s
        cell_w = max(dw, 150) + 14
        if x + cell_w > W:
            x = 10
            y += row_h + 34
            row_h = 0
        body += '<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="#555" stroke-dasharray="4 4"/>' % (x, y, dw, dh)
        body += '<image x="%g" y="%g" width="%g" height="%g" xlink:href="%s/%s"/>' % (x, y, dw, dh, rel, name)
        label = name.split("/", 1)[1][:-4] + ("" if s == 1 else " (%d%%)" % (s * 100))
        body += ('<text x="%g" y="%g" font-family="DejaVu Sans" font-size="13" fill="#eee">%s %dx%d</text>'
                 % (x, y + dh + 15, label, w, h))
        x += cell_w
        row_h = max(row_h, dh)
    H = y + row_h + 40
    with open(out, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                'width="%d" height="%d"><rect width="100%%" height="100%%" fill="#3b4a52"/>%s</svg>' % (W, H, body))


if __name__ == "__main__":
    main()

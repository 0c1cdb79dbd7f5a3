#!/usr/bin/env python3
"""Joins PNG previews into one image: montage.py -o out.png [--cols 4] a.png b.png ..."""
import argparse
import base64
import struct
import subprocess


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("-o", "--out", required=True)
    ap.add_argument("--cols", type=int, default=4)
    ap.add_argument("files", nargs="+")
    a = ap.parse_args()
    sizes = [png_size(f) for f in a.files]
    cw, ch = max(s[0] for s in sizes), max(s[1] for s in sizes)
    parts = []
    for i, f in enumerate(a.files):
        with open(f, "rb") as fh:
            uri = "data:image/png;base64," + base64.b64encode(fh.read()).decode()
        x, y = (i % a.cols) * cw, (i // a.cols) * ch
        parts.append(f'<image href="{uri}" x="{x}" y="{y}" width="{sizes[i][0]}" height="{sizes[i][1]}"/>')
    rows = (len(a.files) + a.cols - 1) // a.cols
    W, H = cw * min(a.cols, len(a.files)), ch * rows
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">' + "".join(parts) + "</svg>"
    with open(a.out + ".svg", "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", a.out + ".svg", "-o", a.out], check=True)


if __name__ == "__main__":
    main()

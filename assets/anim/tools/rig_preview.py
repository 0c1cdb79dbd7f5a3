#!/usr/bin/env python3
"""Renders poses of a cut-out rig to a PNG, for checking art and clips by eye.

  rig_preview.py RIG.json -c move -t 0,0.2,0.4,0.6 -o /tmp/move.png
      [--attach hand_mount=gun_ak47.json:ready@20] [--equip slot_hat=equipment/Hat_Viking]
      [--anchors] [--zoom 1.5]

Each time becomes one frame, side by side, with the ground line (y = 0) and a 1-unit grid.
The pose maths is the rig format's: pos/rot/scale per part relative to the parent, sprites
placed by their pivot, 108 px per world unit. Needs only python3 and rsvg-convert.
"""
import argparse
import base64
import json
import math
import os
import re
import subprocess
import sys

PPU = 108.0
HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "art"))
ANIM = os.path.normpath(os.path.join(HERE, ".."))

_sprite_cache = {}


def sprite_info(name):
    """(path, width px, height px, pivot x, pivot y) of an atlas sprite."""
    if name not in _sprite_cache:
        path = os.path.join(ART, name + ".svg")
        with open(path, encoding="utf-8") as f:
            head = f.read(2000)
        tag = re.search(r"<svg\b[^>]*>", head, re.S).group(0)
        w = float(re.search(r'\bwidth="([\d.]+)', tag).group(1))
        h = float(re.search(r'\bheight="([\d.]+)', tag).group(1))
        m = re.search(r'data-pivot="([-\d.]+)\s+([-\d.]+)"', tag)
        px, py = (float(m.group(1)), float(m.group(2))) if m else (0.5, 0.5)
        _sprite_cache[name] = (path, w, h, px, py)
    return _sprite_cache[name]


def mat_mul(a, b):
    # 2D affine matrices as (a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def local_matrix(pos, rot, scale):
    r = math.radians(rot)
    c, s = math.cos(r), math.sin(r)
    return (c * scale[0], s * scale[0], -s * scale[1], c * scale[1], pos[0], pos[1])


def sample(keys, t, step=False):
    if t <= keys[0][0] or len(keys) == 1:
        return keys[0][1:]
    for k0, k1 in zip(keys, keys[1:]):
        if t < k1[0]:
            if step:
                return k0[1:]
            span = k1[0] - k0[0]
            u = 0.0 if span <= 0 else (t - k0[0]) / span
            return [a + (b - a) * u for a, b in zip(k0[1:], k1[1:])]
    return keys[-1][1:]


def pose(rig, clip_name, t):
    """Local pose of every part: {name: dict(pos, rot, scale, sprite, color)}."""
    out = {}
    for p in rig["parts"]:
        out[p["name"]] = {"pos": list(p.get("pos", [0, 0])), "rot": p.get("rot", 0),
                          "scale": list(p.get("scale", [1, 1])), "sprite": p.get("sprite"),
                          "color": [1, 1, 1, 1]}
    if clip_name:
        clip = rig["clips"][clip_name]
        length = clip["length"]
        tt = math.fmod(t, length) if clip["loop"] else min(t, length)
        for part, track in clip["tracks"].items():
            for ch, keys in track.items():
                step = ch == "sprite"
                v = sample(keys, tt, step)
                out[part][ch] = v[0] if ch in ("rot", "sprite") else v
    return out


def world(rig, local, root):
    mats = {}
    for p in rig["parts"]:
        parent = mats[p["parent"]] if p["parent"] else root
        l = local[p["name"]]
        mats[p["name"]] = mat_mul(parent, local_matrix(l["pos"], l["rot"], l["scale"]))
    return mats


def draw_items(rig, clip, t, root, attach, equip, base_order=0):
    """List of (order, index, svg) for every sprite, anchors as (name, x, y)."""
    local = pose(rig, clip, t)
    mats = world(rig, local, root)
    items, anchors = [], []
    for i, p in enumerate(rig["parts"]):
        name = p["name"]
        order = base_order + p.get("order", 0)
        l = local[name]
        m = mats[name]
        if l["sprite"]:
            items.append((order, len(items), image_svg(l["sprite"], m, l["color"])))
        else:
            anchors.append((name, m[4], m[5]))
        if name in equip:
            items.append((order, len(items), image_svg(equip[name], m, [1, 1, 1, 1])))
        if name in attach:
            sub_rig, sub_clip, sub_t, extra = attach[name]
            sub_root = mat_mul(m, local_matrix([0, 0], extra, [1, 1]))
            sub_items, sub_anchors = draw_items(sub_rig, sub_clip, sub_t if sub_t is not None else t,
                                                sub_root, {}, equip, base_order)
            items += [(o, len(items) + k, s) for k, (o, _, s) in enumerate(sub_items)]
            anchors += sub_anchors
    return items, anchors


def image_svg(sprite, m, color):
    path, w, h, px, py = sprite_info(sprite)
    wu, hu = w / PPU, h / PPU
    place = mat_mul(m, (1 / PPU, 0, 0, -1 / PPU, -px * wu, (1 - py) * hu))
    opacity = "" if color[3] >= 1 else f' opacity="{color[3]:.3f}"'
    return (f'<g transform="matrix({place[0]:.6f} {place[1]:.6f} {place[2]:.6f} {place[3]:.6f} '
            f'{place[4]:.5f} {place[5]:.5f})"{opacity}>'
            f'<image href="{data_uri(path)}" width="{w}" height="{h}"/></g>')


def load_attach(spec):
    mount, rest = spec.split("=", 1)
    extra = 0.0
    if "@" in rest:
        rest, extra = rest.split("@")
        extra = float(extra)
    sub_t = None
    rig_file, _, clip = rest.partition(":")
    if "+" in clip:
        clip, sub_t = clip.split("+")
        sub_t = float(sub_t)
    if not os.path.isabs(rig_file) and not os.path.exists(rig_file):
        rig_file = os.path.join(ANIM, rig_file)
    with open(rig_file) as f:
        return mount, (json.load(f), clip or None, sub_t, extra)


_uri_cache = {}


def data_uri(path):
    """rsvg-convert only loads files beside the document, so sprites are embedded."""
    if path not in _uri_cache:
        with open(path, "rb") as f:
            _uri_cache[path] = "data:image/svg+xml;base64," + base64.b64encode(f.read()).decode()
    return _uri_cache[path]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("rig")
    ap.add_argument("-c", "--clip")
    ap.add_argument("-t", "--times", default="0")
    ap.add_argument("-o", "--out", required=True)
    ap.add_argument("--attach", action="append", default=[],
                    help="PART=RIG.json[:CLIP[+TIME]][@DEGREES] draws another rig at a part")
    ap.add_argument("--equip", action="append", default=[], help="PART=atlas/sprite at a slot")
    ap.add_argument("--anchors", action="store_true", help="mark empty parts")
    ap.add_argument("--zoom", type=float, default=1.0)
    ap.add_argument("--box", default="-1.5,-0.3,1.5,2.5", help="xmin,ymin,xmax,ymax per frame")
    a = ap.parse_args()

    rig_file = a.rig if os.path.exists(a.rig) else os.path.join(ANIM, a.rig)
    with open(rig_file) as f:
        rig = json.load(f)
    attach = dict(load_attach(s) for s in a.attach)
    equip = dict(s.split("=", 1) for s in a.equip)
    times = [float(x) for x in a.times.split(",")]
    x0, y0, x1, y1 = (float(v) for v in a.box.split(","))
    fw, fh = (x1 - x0) * PPU, (y1 - y0) * PPU
    body = []
    for i, t in enumerate(times):
        # frame i: world (x, y) -> svg (i*fw + (x-x0)*PPU, (y1-y)*PPU)
        root = (PPU, 0, 0, -PPU, i * fw - x0 * PPU, y1 * PPU)
        items, anchors = draw_items(rig, a.clip, t, root, attach, equip)
        body.append(f'<rect x="{i * fw}" y="0" width="{fw}" height="{fh}" fill="#c9c4b8" stroke="#888"/>')
        for gx in range(math.ceil(x0), math.floor(x1) + 1):
            X = i * fw + (gx - x0) * PPU
            body.append(f'<line x1="{X}" y1="0" x2="{X}" y2="{fh}" stroke="#b0aa9c"/>')
        for gy in range(math.ceil(y0), math.floor(y1) + 1):
            Y = (y1 - gy) * PPU
            col = "#6a6458" if gy == 0 else "#b0aa9c"
            body.append(f'<line x1="{i * fw}" y1="{Y}" x2="{(i + 1) * fw}" y2="{Y}" stroke="{col}"/>')
        body += [s for _, _, s in sorted(items, key=lambda it: (it[0], it[1]))]
        if a.anchors:
            for name, x, y in anchors:
                body.append(f'<circle cx="{x}" cy="{y}" r="4" fill="none" stroke="#e0147a" stroke-width="2"/>'
                            f'<text x="{x + 5}" y="{y - 4}" font-size="10" fill="#e0147a">{name}</text>')
        body.append(f'<text x="{i * fw + 4}" y="14" font-size="12" fill="#333">{a.clip or "rest"} t={t:g}</text>')
    W, H = fw * len(times), fh
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * a.zoom:.0f}" height="{H * a.zoom:.0f}" '
           f'viewBox="0 0 {W} {H}">' + "".join(body) + "</svg>")
    tmp = a.out + ".svg"
    with open(tmp, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", tmp, "-o", a.out], check=True)
    os.remove(tmp)


if __name__ == "__main__":
    sys.exit(main())

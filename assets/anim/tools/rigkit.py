"""Helpers for authoring cut-out rigs in code: parts, sampled tracks, two-bone arms, and a
JSON writer that keeps one part or one track per line so diffs stay readable."""
import json
import math

PPU = 108.0  # pixels per world unit at 1080p


def rnd(v, places=4):
    v = round(float(v), places)
    return 0.0 if v == 0 else v


def px(x, y, pivot_x, pivot_y):
    """Offset in world units of SVG pixel (x, y) from a pivot pixel (y grows down in SVG)."""
    return ((x - pivot_x) / PPU, (pivot_y - y) / PPU)


def times(length, steps):
    return [length * i / steps for i in range(steps + 1)]


def wave(t, length, cycles=1.0, phase=0.0):
    """sin over the clip, phase in turns."""
    return math.sin(2 * math.pi * (cycles * t / length + phase))


def keys1(ts, fn):
    return [[rnd(t), rnd(fn(t), 3)] for t in ts]


def keys2(ts, fn):
    out = []
    for t in ts:
        x, y = fn(t)
        out.append([rnd(t), rnd(x), rnd(y)])
    return out


def lerp_keys(keys, t):
    """Value of a sorted key list [[t, v...], ...] at time t (held outside the range)."""
    if t <= keys[0][0]:
        return keys[0][1:]
    for a, b in zip(keys, keys[1:]):
        if t <= b[0]:
            u = 0 if b[0] == a[0] else (t - a[0]) / (b[0] - a[0])
            return [x + (y - x) * u for x, y in zip(a[1:], b[1:])]
    return keys[-1][1:]


def rotate(v, deg):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def two_bone(shoulder, target, l1, l2, bend=-1):
    """Upper-arm angle (absolute) and forearm angle (relative to the upper arm), degrees, so the
    wrist end reaches target; bend -1 puts the elbow below the shoulder-target line."""
    dx, dy = target[0] - shoulder[0], target[1] - shoulder[1]
    d = max(1e-6, min(math.hypot(dx, dy), l1 + l2 - 1e-6))
    a = math.atan2(dy, dx)
    cos_b = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    b = math.acos(max(-1.0, min(1.0, cos_b)))
    upper = a + bend * b
    ex, ey = shoulder[0] + l1 * math.cos(upper), shoulder[1] + l1 * math.sin(upper)
    fore = math.atan2(target[1] - ey, target[0] - ex) - upper
    fore = (fore + math.pi) % (2 * math.pi) - math.pi
    return math.degrees(upper), math.degrees(fore)


def unwrap(keys):
    """Keeps consecutive rotation keys within 180 degrees of each other, so interpolation
    turns the short way."""
    for a, b in zip(keys, keys[1:]):
        while b[1] - a[1] > 180:
            b[1] -= 360
        while b[1] - a[1] < -180:
            b[1] += 360
    return keys


class Rig:
    def __init__(self):
        self.parts = []
        self.clips = {}
        self.states = []
        self.default = None
        self._names = {}

    def part(self, name, parent="", sprite=None, pos=(0, 0), rot=0.0, scale=None, order=None):
        assert name not in self._names, name
        assert parent == "" or parent in self._names, parent
        p = {"name": name, "parent": parent}
        if sprite:
            p["sprite"] = sprite
        p["pos"] = [rnd(pos[0]), rnd(pos[1])]
        if rot:
            p["rot"] = rnd(rot, 2)
        if scale is not None:
            p["scale"] = [rnd(scale[0]), rnd(scale[1])]
        if order is not None:
            p["order"] = int(order)
        self.parts.append(p)
        self._names[name] = p
        return p

    def rest(self, name):
        p = self._names[name]
        return p["pos"], p.get("rot", 0.0), p.get("scale", [1, 1])

    def clip(self, name, length, loop, tracks):
        for part in tracks:
            assert part in self._names, (name, part)
        self.clips[name] = {"length": rnd(length), "loop": loop, "tracks": tracks}

    def state(self, param, equals, clip):
        self.states.append({"param": param, "equals": equals, "clip": clip})

    def dumps(self):
        lines = ["{", '  "parts": [']
        lines += ["    " + json.dumps(p) + ("," if i < len(self.parts) - 1 else "")
                  for i, p in enumerate(self.parts)]
        lines.append("  ],")
        lines.append('  "clips": {')
        names = list(self.clips)
        for ci, cname in enumerate(names):
            c = self.clips[cname]
            lines.append(f'    {json.dumps(cname)}: {{"length": {c["length"]}, "loop": {json.dumps(c["loop"])}, "tracks": {{')
            parts = list(c["tracks"])
            for pi, part in enumerate(parts):
                chans = c["tracks"][part]
                body = ", ".join(f"{json.dumps(ch)}: {json.dumps(keys)}" for ch, keys in chans.items())
                lines.append(f"      {json.dumps(part)}: {{{body}}}" + ("," if pi < len(parts) - 1 else ""))
            lines.append("    }}" + ("," if ci < len(names) - 1 else ""))
        tail = []
        if self.states:
            tail.append('  "states": [\n' + ",\n".join("    " + json.dumps(s) for s in self.states) + "\n  ]")
        if self.default:
            tail.append(f'  "default": {json.dumps(self.default)}')
        lines.append("  }" + ("," if tail else ""))
        lines += [t + ("," if i < len(tail) - 1 else "") for i, t in enumerate(tail)]
        lines.append("}")
        text = "\n".join(lines) + "\n"
        json.loads(text)  # the writer must always produce valid JSON
        return text


ART = __import__("os").path.normpath(__import__("os").path.join(__import__("os").path.dirname(__file__), "..", "..", "art"))
_pivots = {}


def sprite_pivot(sprite):
    """Pivot of an atlas sprite in its drawing's pixels (x right, y down), read from its file."""
    import re
    if sprite not in _pivots:
        with open(f"{ART}/{sprite}.svg", encoding="utf-8") as f:
            head = f.read(3000)
        tag = re.search(r"<svg\b[^>]*>", head, re.S).group(0)
        w = float(re.search(r'\bwidth="([\d.]+)', tag).group(1))
        h = float(re.search(r'\bheight="([\d.]+)', tag).group(1))
        m = re.search(r'data-pivot="([-\d.]+)\s+([-\d.]+)"', tag)
        fx, fy = (float(m.group(1)), float(m.group(2))) if m else (0.5, 0.5)
        # the drawing sits in a padded canvas; joints are given in the drawing's own pixels
        pad = re.search(r'<g id="art" transform="translate\(([\d.]+) ([\d.]+)\)"', head)
        dx, dy = (float(pad.group(1)), float(pad.group(2))) if pad else (0.0, 0.0)
        _pivots[sprite] = (fx * w - dx, (1 - fy) * h - dy)
    return _pivots[sprite]


def at(sprite, x, y):
    """Local position (world units) of SVG pixel (x, y) of a sprite, relative to its pivot."""
    p = sprite_pivot(sprite)
    return px(x, y, p[0], p[1])

"""Shared palette and drawing helpers for the UI, icon and title sprites.

Every sprite is written as a small standalone SVG. The look: flat cartoon shapes, a dark
outline about 4 px thick, one shadow tone per colour (about 25 % darker) and a small highlight.
"""

import glob
import os


def svg_path(root, atlas, name):
    """Where sprite atlas/name lives: assets/art/<atlas>/<name>.svg, or in one of the atlas's
    page-group subfolders (assets/art/<atlas>/<group>/<name>.svg). A new sprite goes to the atlas
    folder itself."""
    folder = os.path.join(root, "assets", "art", atlas)
    found = glob.glob(os.path.join(folder, name + ".svg")) + glob.glob(os.path.join(folder, "*", name + ".svg"))
    return found[0] if found else os.path.join(folder, name + ".svg")


def svg_names(root, atlas):
    """Every sprite name of an atlas, its page groups included, sorted."""
    folder = os.path.join(root, "assets", "art", atlas)
    files = glob.glob(os.path.join(folder, "*.svg")) + glob.glob(os.path.join(folder, "*", "*.svg"))
    return sorted(os.path.basename(f)[:-4] for f in files)


OUT = "#1d1a24"          # outline colour used everywhere
OW = 4                   # outline width at 1080p

PLANK = "#8a5a2b"
PLANK_EDGE = "#5b3a1a"
PARCH = "#f2dfb4"
CREAM = "#fff6e0"        # glyphs on buttons
GOLD = "#ffd23f"
GEM = "#3fe0ff"
BLOOD = "#9b1b1b"
BLOOD_DARK = "#5a0e0e"
FIRE = "#ffb02e"
FIRE_DARK = "#ff6a1a"
ICE = "#a8e6ff"
ICE_DARK = "#5cc8f5"
POISON = "#8fe04a"
POISON_DARK = "#4d8f1f"
ZOMBIE = "#8fbf6a"
ZOMBIE_DARK = "#6f9a52"
STEEL = "#8e979e"
GUNMETAL = "#4a4f57"

# face, shadow, highlight of the button colours
GREEN = ("#5cb83a", "#43892a", "#9ae074")
RED = ("#d9412e", "#a33022", "#f2806b")
YELLOW = ("#f7bd2e", "#c18b12", "#ffe27a")
GREY = ("#9b9b9b", "#737373", "#c8c8c8")
WOOD = (PLANK, "#68431f", "#b07a45")
BLUE = ("#3f8fd9", "#2e6aa3", "#86c3f2")
PURPLE = ("#8a4fc4", "#663a93", "#b68be3")


def _clamp(v):
    return max(0, min(255, int(round(v))))


def rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % (_clamp(r), _clamp(g), _clamp(b))


def shade(h, f=0.75):
    """The colour's shadow tone: multiply towards black."""
    r, g, b = rgb(h)
    return hexc(r * f, g * f, b * f)


def light(h, f=0.35):
    """A highlight: mix towards white by f."""
    r, g, b = rgb(h)
    return hexc(r + (255 - r) * f, g + (255 - g) * f, b + (255 - b) * f)


def svg(w, h, body, pivot=None, border=None, defs=""):
    attrs = ""
    if pivot is not None:
        attrs += ' data-pivot="%g %g"' % pivot
    if border is not None:
        attrs += ' data-border="%d %d %d %d"' % border
    d = "<defs>%s</defs>\n" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="0 0 %d %d"%s>\n%s%s\n</svg>\n'
            % (w, h, w, h, attrs, d, body))


def st(fill, stroke=OUT, sw=OW, extra=""):
    """Fill + outline attributes with round joins."""
    s = 'fill="%s"' % fill
    if stroke:
        s += ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (stroke, sw)
    if extra:
        s += " " + extra
    return s


def rect(x, y, w, h, fill, r=0, stroke=OUT, sw=OW, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>' % (x, y, w, h, r, st(fill, stroke, sw, extra))


def circle(cx, cy, r, fill, stroke=OUT, sw=OW, extra=""):
    return '<circle cx="%g" cy="%g" r="%g" %s/>' % (cx, cy, r, st(fill, stroke, sw, extra))


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=OW, extra=""):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" %s/>' % (cx, cy, rx, ry, st(fill, stroke, sw, extra))


def path(d, fill, stroke=OUT, sw=OW, extra=""):
    return '<path d="%s" %s/>' % (d, st(fill, stroke, sw, extra))


def poly(points, fill, stroke=OUT, sw=OW, extra=""):
    pts = " ".join("%g,%g" % p for p in points)
    return '<polygon points="%s" %s/>' % (pts, st(fill, stroke, sw, extra))


def line(x1, y1, x2, y2, stroke=OUT, sw=OW, extra=""):
    return ('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round" %s/>'
            % (x1, y1, x2, y2, stroke, sw, extra))


def g(body, transform=None, extra=""):
    t = ' transform="%s"' % transform if transform else ""
    e = " " + extra if extra else ""
    return "<g%s%s>%s</g>" % (t, e, body)


def outlined(body, sw=2 * OW + 2, colour=OUT):
    """Draws `body` twice: a fat dark copy behind (every fill and stroke turned to the outline
    colour, strokes widened), then the shapes. Gives glyphs a clean outline outside the shape."""
    import re
    back = re.sub(r'(fill|stroke)="(?!none)[^"]*"', lambda m: '%s="%s"' % (m.group(1), colour), body)
    back = re.sub(r'stroke-width="([0-9.]+)"', lambda m: 'stroke-width="%g"' % (float(m.group(1)) + sw), back)
    return ('<g stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round">%s</g>%s'
            % (colour, sw, back, body))


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return pts


def star(cx, cy, ro, fill=GOLD, ri_f=0.5, stroke=OUT, sw=OW, highlight=True):
    """A five-pointed cartoon star with its shadow tone on the lower half and a small highlight."""
    pts = star_points(cx, cy, ro, ro * ri_f)
    body = poly(pts, fill, stroke, sw)
    if highlight:
        # shadow: lower right arms
        lower = star_points(cx, cy, ro * 0.999, ro * ri_f)
        sh = [lower[2], lower[3], lower[4], lower[5], lower[6], (cx, cy)]
        body += poly(sh, "#f0a31c" if fill == GOLD else shade(fill), None)
        body += poly(pts, "none", stroke, sw)
        body += ellipse(cx - ro * 0.22, cy - ro * 0.3, ro * 0.16, ro * 0.09, light(fill, 0.6), None,
                        extra='transform="rotate(-30 %g %g)"' % (cx - ro * 0.22, cy - ro * 0.3))
    return body


def gem_shape(cx, cy, s, fill=GEM, stroke=OUT, sw=OW):
    """A cut gem, s = half width."""
    top = cy - s * 0.55
    mid = cy - s * 0.15
    bot = cy + s * 0.85
    outline = [(cx - s * 0.55, top), (cx + s * 0.55, top), (cx + s, mid), (cx, bot), (cx - s, mid)]
    body = poly(outline, fill, stroke, sw)
    body += poly([(cx - s * 0.55, top), (cx - s * 0.2, mid), (cx - s, mid)], light(fill, 0.45), None)
    body += poly([(cx + s * 0.55, top), (cx + s * 0.2, mid), (cx + s, mid)], shade(fill, 0.85), None)
    body += poly([(cx - s * 0.2, mid), (cx + s * 0.2, mid), (cx, bot)], light(fill, 0.25), None)
    body += poly([(cx + s * 0.2, mid), (cx + s, mid), (cx, bot)], shade(fill, 0.72), None)
    body += poly([(cx - s * 0.55, top), (cx + s * 0.55, top), (cx + s * 0.2, mid), (cx - s * 0.2, mid)],
                 light(fill, 0.6), None)
    body += poly(outline, "none", stroke, sw)
    body += path("M%g %gL%g %gL%g %gL%g %g" % (cx - s, mid, cx + s, mid, cx + s * 0.2, mid, cx, bot),
                 "none", stroke, sw * 0.5)
    body += path("M%g %gL%g %g M%g %gL%g %gL%g %g" % (cx - s * 0.2, mid, cx, bot, cx - s * 0.55, top,
                                                     cx - s * 0.2, mid, cx - s * 0.2, mid),
                 "none", stroke, sw * 0.5)
    body += path("M%g %gL%g %g" % (cx + s * 0.55, top, cx + s * 0.2, mid), "none", stroke, sw * 0.5)
    return body


GREY_FILTER = ('<filter id="grey" color-interpolation-filters="sRGB">'
               '<feColorMatrix type="matrix" values="'
               '0.2126 0.7152 0.0722 0 0  0.2126 0.7152 0.0722 0 0  0.2126 0.7152 0.0722 0 0  0 0 0 1 0"/>'
               '<feComponentTransfer><feFuncR type="linear" slope="0.62" intercept="0.08"/>'
               '<feFuncG type="linear" slope="0.62" intercept="0.08"/>'
               '<feFuncB type="linear" slope="0.62" intercept="0.09"/></feComponentTransfer></filter>')


def greyed(w, h, body, pivot=None, border=None, defs=""):
    """The locked twin of a sprite: the same drawing, desaturated and dimmed."""
    return svg(w, h, '<g filter="url(#grey)">%s</g>' % body, pivot, border, defs + GREY_FILTER)


def nail(cx, cy, r=6):
    return (circle(cx, cy, r, "#9aa3a8", OUT, 2.5) + circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, "#e6ecef", None))


def wood_grain(x, y, w, h, seed=1, colour=None, count=3):
    """A few short grain strokes inside a plank."""
    import random
    rnd = random.Random(seed)
    colour = colour or shade(PLANK, 0.82)
    out = ""
    for _ in range(count):
        gx = x + rnd.uniform(0.05, 0.6) * w
        gy = y + rnd.uniform(0.25, 0.75) * h
        gl = rnd.uniform(0.15, 0.35) * w
        out += line(gx, gy, gx + gl, gy + rnd.uniform(-2, 2), colour, 3, 'opacity="0.8"')
    return out

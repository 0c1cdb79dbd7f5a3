"""Title screen art: logo, dusk backdrop with the zombie line, loading bar, play button, and the
game's own advert art (full-screen poster and the rewarded-video frame and picture)."""
import math
import random
from common import *
from ui_hud import bar_fill, capsule, TROUGH

FONT = "font-family=\"Bebas Neue\" font-weight=\"bold\""
SIL = "#140f1a"           # silhouettes in the front


# ------------------------------------------------------------------ logo
def logo_body(x0=0, y0=0):
    """LAST BARRICADE: bone-yellow letters with a dark outline on two nailed planks, blood drips."""
    b = ""
    # planks behind the words, slightly crooked
    b += g(rect(80, 196, 1040, 150, "#8a5a2b", 10, OUT, 6) +
           line(96, 212, 1104, 212, "#a9763f", 5) + line(96, 332, 1104, 332, "#68431f", 7) +
           nail(110, 271, 9) + nail(1090, 271, 9), "rotate(-1.5 600 271)")
    b += g(rect(330, 40, 540, 140, "#68431f", 10, OUT, 6) +
           line(346, 56, 854, 56, "#8a5a2b", 5) + nail(356, 110, 8) + nail(844, 110, 8),
           "rotate(2 600 110)")
    # crossed boards at the ends
    b += g(rect(40, 250, 180, 40, "#5b3a1a", 6, OUT, 5), "rotate(-28 130 270)")
    b += g(rect(980, 250, 180, 40, "#5b3a1a", 6, OUT, 5), "rotate(28 1070 270)")

    def words(text, x, y, size, spacing):
        t = '<text x="%g" y="%g" text-anchor="middle" %s font-size="%g" letter-spacing="%g"' % (x, y, FONT, size, spacing)
        out = t + ' fill="none" stroke="%s" stroke-width="26" stroke-linejoin="round">%s</text>' % (OUT, text)
        out += t + ' fill="#f7c948">%s</text>' % text
        # the shadow tone on the lower part of the letters
        out += '<g clip-path="url(#low_%s)">' % text + t + ' fill="#d9902a">%s</text></g>' % text
        out += t + ' fill="none" stroke="%s" stroke-width="5" stroke-linejoin="round">%s</text>' % (OUT, text)
        return out

    b += path("M140 230 l60 40 M1000 300 l50 -30 M380 70 l40 20", "none", "#3a2614", 4)
    # blood running from under the big word
    rnd = random.Random(4)
    for x in (200, 318, 470, 626, 742, 900, 1004):
        l = rnd.uniform(60, 100)
        b += path("M%g 320 h16 v%g q0 5 4 10 a12 12 0 1 1 -24 0 q4 -5 4 -10 z" % (x, l - 12), BLOOD, OUT, 4)
        b += line(x + 5, 340, x + 5, 320 + l - 6, "#c8423a", 3)
    b += words("LAST", 600, 168, 150, 14)
    b += words("BARRICADE", 600, 352, 210, 8)
    defs = ('<clipPath id="low_LAST"><rect x="0" y="118" width="1200" height="60"/></clipPath>'
            '<clipPath id="low_BARRICADE"><rect x="0" y="282" width="1200" height="80"/></clipPath>')
    return b, defs


def logo():
    b, defs = logo_body()
    return svg(1200, 460, b, defs=defs)


# ------------------------------------------------------------------ silhouettes
def zombie_silhouette(x, base, h, rnd, fill=SIL, eyes=False, facing=-1):
    """One shambling figure, feet at (x, base), height h, arms reaching towards `facing`."""
    s = h / 100.0
    lean = rnd.uniform(4, 14) * facing * -1
    fat = rnd.uniform(0.85, 1.35)
    t = "translate(%g %g) scale(%g %g)" % (x, base, s * facing * -1, s)
    # drawn facing left (negative x) in a 100-high box with the feet at 0
    stride = rnd.uniform(8, 18)
    b = path("M0 -46 L%g -20 L%g 0" % (-stride * 0.6, -stride), "none", fill, 11)
    b += path("M2 -46 L%g -22 L%g 0" % (stride * 0.5, stride * 0.8), "none", fill, 11)
    body = "M%g -80 Q%g -84 %g -74 L%g -42 Q0 -38 %g -44 Z" % (-12 * fat, 0, 12 * fat, 14 * fat, -14 * fat)
    b += '<g transform="rotate(%g 0 -46)">' % lean
    b += path(body, fill, None)
    # ragged hem
    b += path("M%g -44 l4 8 l4 -6 l5 9 l4 -8 l6 6 l2 -9 z" % (-14 * fat), fill, None)
    arm_y = -74
    a1 = rnd.uniform(-10, 14)
    a2 = rnd.uniform(-6, 20)
    b += path("M-4 %g L-34 %g L-44 %g" % (arm_y, arm_y + a1, arm_y + a1 + 9), "none", fill, 7)
    b += path("M6 %g L-24 %g L-34 %g" % (arm_y + 4, arm_y + 4 + a2, arm_y + a2 + 14), "none", fill, 7)
    hx = -6 + rnd.uniform(-3, 3)
    b += circle(hx, -90, 11, fill, None)
    if eyes:
        b += circle(hx - 6, -91, 2.2, "#ff5a3a", None) + circle(hx + 1, -92, 1.8, "#ff5a3a", None)
    b += "</g>"
    return g(b, t, 'stroke-linecap="round" stroke-linejoin="round"')


def zombie_line(y, n, hmin, hmax, seed, fill=SIL, x0=-40, x1=1960, eyes=False, facing=-1):
    rnd = random.Random(seed)
    xs = sorted(rnd.uniform(x0, x1) for _ in range(n))
    return "".join(zombie_silhouette(x, y + rnd.uniform(-6, 6), rnd.uniform(hmin, hmax), rnd, fill, eyes, facing)
                   for x in xs)


# ------------------------------------------------------------------ ruined city
def ruined_skyline(y, seed, colour, hmin, hmax, wmin, wmax, lit=0.0, x0=-20, x1=1960):
    """A row of broken buildings standing on y: jagged tops, empty windows, a few lit."""
    rnd = random.Random(seed)
    b = ""
    x = x0
    while x < x1:
        w = rnd.uniform(wmin, wmax)
        h = rnd.uniform(hmin, hmax)
        top = y - h
        # jagged broken top
        pts = [(x, y), (x, top + rnd.uniform(0, 30))]
        steps = rnd.randint(2, 5)
        for i in range(1, steps):
            px = x + w * i / steps
            pts.append((px, top + rnd.uniform(-10, 50)))
        pts.append((x + w, top + rnd.uniform(0, 40)))
        pts.append((x + w, y))
        b += poly(pts, colour, None)
        # rebar spikes and antenna now and then
        if rnd.random() < 0.35:
            ax = x + rnd.uniform(0.2, 0.8) * w
            b += line(ax, top + 20, ax + rnd.uniform(-8, 8), top - rnd.uniform(20, 60), colour, 4)
        if lit > 0:
            cols = max(1, int(w / 34))
            rows = max(1, int((h - 50) / 44))
            for r in range(rows):
                for c in range(cols):
                    if rnd.random() < 0.55:
                        wx = x + 12 + c * (w - 24) / cols
                        wy = top + 50 + r * 44
                        lit_here = rnd.random() < lit
                        fill = "#ffb347" if lit_here else shade(colour, 0.7)
                        b += rect(wx, wy, 14, 20, fill, 1, None, 0, 'opacity="%g"' % (0.9 if lit_here else 0.8))
        x += w + rnd.uniform(-10, 24)
    return b


def smoke(x, y, h, seed, colour="#3a2a3a", op=0.45):
    rnd = random.Random(seed)
    b = ""
    for i in range(9):
        t = i / 8.0
        cx = x + math.sin(t * 3 + seed) * 30 + t * 120
        cy = y - t * h
        r = 30 + t * 70
        b += circle(cx, cy, r * rnd.uniform(0.8, 1.1), colour, None, 0, 'opacity="%g"' % (op * (1 - t * 0.6)))
    return b


def dusk_sky(W, H, horizon, defs_id="sky", top="#231634", mid="#7a2f4f", low="#f08a3c", glow="#ffd27a",
             below="#3a2440"):
    defs = ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.45" stop-color="%s"/>'
            '<stop offset="0.8" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (defs_id, top, mid, low, glow))
    b = '<rect width="%d" height="%d" fill="url(#%s)"/>' % (W, horizon, defs_id)
    b += '<rect y="%d" width="%d" height="%d" fill="%s"/>' % (horizon - 1, W, H - horizon + 1, below)
    return b, defs


def backdrop_body(W=1920, H=1080):
    horizon = 860
    sky, defs = dusk_sky(W, H, horizon + 10)
    defs += ('<radialGradient id="sun" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff1b8"/>'
             '<stop offset="0.35" stop-color="#ffc56b"/><stop offset="1" stop-color="#ff8a3c" stop-opacity="0"/>'
             '</radialGradient>')
    b = sky
    b += '<circle cx="1380" cy="760" r="420" fill="url(#sun)" opacity="0.8"/>'
    b += circle(1380, 760, 120, "#ffd27a", None) + circle(1380, 760, 120, "#ffe7a8", None, 0, 'opacity="0.6"')
    # clouds in bands
    for (cx, cy, w, op) in ((300, 240, 520, 0.35), (1500, 180, 640, 0.3), (900, 420, 700, 0.25), (1700, 520, 420, 0.3)):
        b += ellipse(cx, cy, w / 2, 22, "#b04a5a", None, 0, 'opacity="%g"' % op)
        b += ellipse(cx + 60, cy - 16, w / 3, 16, "#c45a62", None, 0, 'opacity="%g"' % op)
    # far, mid and near ruins
    b += ruined_skyline(horizon, 3, "#8a4a62", 160, 330, 70, 150)
    b += smoke(520, 700, 420, 2, "#4a2a44", 0.35) + smoke(1620, 690, 380, 5, "#4a2a44", 0.3)
    b += ruined_skyline(horizon + 30, 8, "#55304a", 120, 280, 90, 200, 0.12)
    # a broken bridge across the middle distance
    b += path("M860 760 H1130 L1150 790 L1136 800 L1118 786 H900 L880 800 L866 790 Z", "#3e2438", None)
    for x in (900, 980, 1060):
        b += rect(x, 790, 18, 130, "#3e2438", 0, None)
    b += ruined_skyline(horizon + 70, 13, "#2c1b30", 70, 220, 110, 240, 0.06)
    # ground
    b += rect(0, horizon + 60, W, H - horizon - 60, "#1f1622", 0, None)
    b += path("M0 940 Q480 910 960 935 T1920 925 V1080 H0 Z", "#17111b", None)
    # debris, a wrecked car and a tilted street lamp
    b += path("M160 930 h170 l-16 -40 h-60 l-26 -28 h-50 l-18 30 h-30 z", SIL, None)
    b += circle(200, 932, 18, SIL, None) + circle(300, 932, 18, SIL, None)
    b += path("M1700 930 L1740 720 Q1746 700 1770 706 L1800 716", "none", SIL, 10)
    b += path("M1792 714 l22 8 l-6 16 l-22 -8 z", "#ffd27a", None, 0, 'opacity="0.9"')
    # the zombie line
    b += zombie_line(955, 16, 70, 110, 21, "#1a131f")
    b += zombie_line(1020, 12, 120, 170, 34, SIL, eyes=True)
    return b, defs


def backdrop():
    b, defs = backdrop_body()
    return svg(1920, 1080, b, defs=defs)


# ------------------------------------------------------------------ loading bar and play button
def loading_back():
    W, H = 900, 64
    b = capsule(2, 2, W - 4, H - 4, PLANK)
    b += line(30, 10, W - 30, 10, "#a9763f", 4)
    b += capsule(14, 14, W - 28, H - 28, TROUGH, OUT, 3)
    b += nail(16, 32, 6) + nail(W - 16, 32, 6)
    return svg(W, H, b)


def play_big():
    S = 240
    face, sh, hi = GREEN
    b = circle(120, 126, 110, OUT, None)
    b += circle(120, 124, 106, "#f7c948", None) + circle(120, 124, 92, OUT, None)
    b += circle(120, 126, 88, sh, None) + circle(120, 120, 84, face, None)
    b += ellipse(88, 76, 34, 14, hi, None, 0, 'transform="rotate(-30 88 76)" opacity="0.9"')
    b += outlined(path("M96 76 L170 122 L96 168 Z", CREAM, CREAM, 10), 12)
    return svg(S, S, b)


# ------------------------------------------------------------------ house advert art
def soldier_silhouette(x, base, h, fill=SIL):
    """Soldier aiming a rifle to the right, feet at (x, base)."""
    s = h / 200.0
    b = ""
    b += path("M-20 -96 L-34 -46 L-44 0 M10 -96 L24 -50 L40 0", "none", fill, 26)
    b += path("M-30 -180 Q-6 -196 22 -178 L24 -100 Q0 -90 -26 -98 Z", fill, None)
    b += path("M-22 -186 Q-4 -230 24 -204 Q34 -196 32 -186 Z", fill, None)      # helmet
    b += circle(2, -196, 18, fill, None)
    b += path("M30 -190 H44", "none", fill, 6)                               # helmet brim
    # arms and rifle
    b += path("M8 -160 L60 -150 L90 -152", "none", fill, 18)
    b += path("M-10 -150 L30 -138 L62 -146", "none", fill, 16)
    b += path("M-6 -150 H170", "none", fill, 14)
    b += path("M90 -152 L100 -120 L116 -118 L106 -152 Z", fill, None)          # magazine
    b += path("M-8 -158 L-30 -140 L-26 -128 L-4 -142 Z", fill, None)          # stock
    return g(b, "translate(%g %g) scale(%g)" % (x, base, s), 'stroke-linecap="round" stroke-linejoin="round"')


def muzzle_flash(cx, cy, r):
    pts = star_points(cx, cy, r, r * 0.42, 7, 0)
    b = poly(pts, FIRE, OUT, 4)
    b += poly(star_points(cx, cy, r * 0.55, r * 0.25, 7, 12), "#fff1a8", None)
    return b


def barricade_front(x, y, w, h, seed=2):
    """The foreground barricade of the poster: planks and beams in colour."""
    rnd = random.Random(seed)
    b = ""
    for i in range(4):
        py = y + i * h / 4
        b += g(rect(x - 10, py, w + 20, h / 4 - 6, "#8a5a2b", 6, OUT, 6) +
               line(x, py + 10, x + w, py + 10, "#a9763f", 5) + nail(x + 20, py + h / 8, 8) + nail(x + w - 20, py + h / 8, 8),
               "rotate(%g %g %g)" % (rnd.uniform(-3, 3), x + w / 2, py))
    b += path("M%g %g L%g %g" % (x, y + 10, x + w, y + h - 10), "none", OUT, 40)
    b += path("M%g %g L%g %g" % (x, y + 10, x + w, y + h - 10), "none", "#5b3a1a", 28)
    # sandbags
    for row, yy in enumerate((y + h - 30, y + h - 70)):
        for k in range(int(w / 90) + 1):
            cx = x + 30 + k * 90 + (45 if row else 0)
            if cx < x + w:
                b += ellipse(cx, yy, 52, 28, "#c9b07a", OUT, 5)
                b += path("M%g %g q30 10 60 0" % (cx - 30, yy + 6), "none", "#a08a58", 4)
    return b


def interstitial():
    """Full-screen house advert: the soldier holds the barricade against the horde at dusk."""
    W, H = 1920, 1080
    sky, defs = dusk_sky(W, H, 900, "psky", "#1e1030", "#8a2a3a", "#ff7a2a", "#ffd27a")
    b = sky
    # burst of light behind the logo
    for i in range(18):
        a0 = math.radians(i * 20)
        a1 = math.radians(i * 20 + 8)
        b += poly([(960, 330), (960 + 1600 * math.cos(a0), 330 + 1600 * math.sin(a0)),
                   (960 + 1600 * math.cos(a1), 330 + 1600 * math.sin(a1))], "#ffd27a", None, 0, 'opacity="0.12"')
    b += ruined_skyline(900, 41, "#6a2e48", 180, 380, 80, 170)
    b += ruined_skyline(930, 42, "#3a1c34", 100, 260, 110, 230, 0.1)
    b += rect(0, 900, W, 180, "#1d1220", 0, None)
    b += path("M0 960 Q960 920 1920 960 V1080 H0 Z", "#140c17", None)
    # the horde from the right, glowing eyes
    b += zombie_line(960, 14, 120, 170, 51, "#241829", 760, 1960, True)
    b += zombie_line(1040, 10, 200, 290, 52, SIL, 900, 1980, True)
    # tracer lines
    for (y2, x2) in ((730, 1400), (790, 1620), (850, 1250)):
        b += line(580, 750, x2, y2, "#fff1a8", 4, 'opacity="0.8"')
    b += soldier_silhouette(400, 960, 330)
    b += muzzle_flash(600, 760, 54)
    b += barricade_front(160, 800, 520, 280)
    lb, ldefs = logo_body()
    b += g(lb, "translate(360 40)")
    return svg(W, H, b, defs=defs + ldefs)


def video_frame():
    """Frame around the house advert's rewarded video: a dark screen bezel with corner screws and
    a red recording lamp; the centre is left open for the picture."""
    W = H = 240
    d = "M0 0 H%d V%d H0 Z M56 56 V%d H%d V56 Z" % (W, H, H - 56, W - 56)
    b = '<path d="%s" fill="#2a2f38" fill-rule="evenodd"/>' % d
    b += rect(3, 3, W - 6, H - 6, "none", 24, OUT, 6) + rect(54, 54, W - 108, H - 108, "none", 6, OUT, 6)
    b += rect(14, 14, W - 28, H - 28, "none", 16, "#434a56", 4)
    for (x, y) in ((28, 28), (W - 28, 28), (28, H - 28), (W - 28, H - 28)):
        b += circle(x, y, 8, "#7e8a91", OUT, 3) + line(x - 4, y - 4, x + 4, y + 4, OUT, 2)
    b += circle(W - 28, 120, 0, "none", None)
    return svg(W, H, b, border=(64, 64, 64, 64))


def video_scene():
    """The picture of the house advert's rewarded video: night battle at the barricade, a big
    explosion among the zombies, gems flying out as the reward."""
    W, H = 1600, 900
    sky, defs = dusk_sky(W, H, 700, "vsky", "#0f1426", "#2a2a4a", "#6a3a52", "#c86a4a")
    b = sky
    b += circle(260, 160, 60, "#e8e4d0", None)
    b += circle(240, 150, 12, "#cfc9b0", None) + circle(280, 180, 8, "#cfc9b0", None) + circle(286, 140, 6, "#cfc9b0", None)
    for i in range(40):
        rnd = random.Random(i)
        b += circle(rnd.uniform(0, W), rnd.uniform(0, 380), rnd.uniform(1.5, 3), "#ffffff", None, 0, 'opacity="0.7"')
    b += ruined_skyline(700, 61, "#2e2440", 140, 300, 80, 170, 0.1, -20, 1620)
    b += rect(0, 700, W, 200, "#3a3038", 0, None)
    b += path("M0 760 Q800 730 1600 760 V900 H0 Z", "#2a2228", None)
    # zombies still coming, behind the blast
    b += zombie_line(790, 5, 130, 170, 72, "#1f1826", 1250, 1640, True)
    # explosion: glow, smoke ring, fire star and flying debris
    defs += ('<radialGradient id="boom" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff1b8"/>'
             '<stop offset="0.4" stop-color="#ffb02e"/><stop offset="0.75" stop-color="#ff6a1a" stop-opacity="0.8"/>'
             '<stop offset="1" stop-color="#ff6a1a" stop-opacity="0"/></radialGradient>')
    b += '<circle cx="1000" cy="640" r="320" fill="url(#boom)"/>'
    rnd = random.Random(9)
    for i in range(14):
        a = math.radians(i * 360 / 14 + rnd.uniform(-8, 8))
        r = rnd.uniform(170, 210)
        b += circle(1000 + r * math.cos(a), 640 + r * 0.7 * math.sin(a), rnd.uniform(40, 64), "#4a3a44", OUT, 4,
                    'opacity="0.95"')
    b += poly(star_points(1000, 640, 210, 120, 11, 0), FIRE, OUT, 6)
    b += poly(star_points(1000, 640, 150, 90, 11, 16), FIRE_DARK, None)
    b += poly(star_points(1000, 640, 100, 60, 9, 10), "#fff1a8", None)
    for (x, y, a) in ((820, 430, 20), (1190, 470, -30), (760, 560, 60), (1260, 380, 10)):
        b += g(rect(-16, -8, 32, 16, "#5b3a1a", 3, OUT, 3), "translate(%g %g) rotate(%g)" % (x, y, a))
    # a zombie thrown into the air
    b += g(zombie_silhouette(0, 0, 150, random.Random(3), SIL, True), "translate(1240 330) rotate(-50)")
    b += zombie_line(800, 3, 150, 190, 71, SIL, 560, 760, True)
    # the reward: gems flying out
    for (x, y, r) in ((880, 300, 34), (1120, 250, 44), (1010, 180, 30), (1360, 420, 28), (780, 380, 26)):
        b += gem_shape(x, y, r) + path("M%g %g l%g %g" % (x - r * 0.5, y - r * 0.7, -r * 0.6, -r * 0.6), "none", "#ffffff", 4)
    for (x, y) in ((940, 220), (1200, 190), (1320, 330)):
        b += path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
            x, y - 16, x, y, x + 16, y, x, y, x, y + 16, x, y, x - 16, y, x, y, x, y - 16), "#ffffff", OUT, 2)
    b += soldier_silhouette(250, 760, 260)
    b += barricade_front(40, 600, 420, 300, 7)
    b += muzzle_flash(410, 600, 40)
    return svg(W, H, b, defs=defs)


def logo_small():
    """Half-size logo for popups drawn 1:1 (the about popup's `sprLogoPNG`)."""
    b, defs = logo_body()
    return svg(600, 230, g(b, "scale(0.5)"), defs=defs)


SPRITES = {
    "logo": logo,
    "backdrop": backdrop,
    "loading_back": loading_back,
    "loading_fill": lambda: bar_fill(872, 36, YELLOW, True),
    "play": play_big,
    "ad_interstitial": interstitial,
    "ad_video_frame": video_frame,
    "ad_video_scene": video_scene,
}

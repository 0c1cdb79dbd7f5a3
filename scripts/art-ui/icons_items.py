"""Defense, support, reward, gem-pack and small icons."""
import math
import random
from common import *

WOODC = ("#a3612f", "#7a4621", "#cf8a50")
SAND = ("#c9b07a", "#a08a58", "#e6d3a4")
STEEL3 = ("#9aa4ac", "#737c84", "#ccd4da")


# ---------------------------------------------------------------- defenses, 160x160
def home_drawing():
    """The home barricade: planks on posts with a cross brace, sandbags at the foot."""
    b = ""
    for x in (30, 118):
        b += rect(x, 20, 14, 116, "#6b4423", 3, OUT, OW)
    for i, y in enumerate((30, 62, 94)):
        b += rect(16, y, 128, 28, WOODC[0], 4, OUT, OW)
        b += line(22, y + 6, 138, y + 6, WOODC[2], 3) + line(22, y + 22, 138, y + 22, WOODC[1], 3)
        b += nail(37, y + 14, 4) + nail(125, y + 14, 4)
    b += path("M26 40 L134 108", "none", OUT, 18) + path("M26 40 L134 108", "none", "#8a5a2b", 10)
    for i, x in enumerate((28, 64, 100, 136)):
        b += ellipse(x, 130, 24, 14, SAND[0], OUT, OW)
        b += path("M%g 134 q%g 6 %g 0" % (x - 16, 16, 32), "none", SAND[1], 3)
    for x in (46, 82, 118):
        b += ellipse(x, 116, 22, 12, SAND[0], OUT, OW)
        b += line(x - 10, 114, x + 10, 114, SAND[2], 3)
    return b


def metal_drawing():
    """Metal barrier: a riveted steel plate with hazard stripes along its top."""
    b = rect(14, 26, 132, 112, STEEL3[0], 8, OUT, OW)
    b += rect(18, 92, 124, 42, STEEL3[1], 4, None)
    b += rect(14, 26, 132, 112, "none", 8, OUT, OW)
    defs_clip = ""
    stripes = ""
    for x in range(0, 170, 24):
        stripes += path("M%g 30 h12 l-18 20 h-12 z" % (x + 8), OUT, None)
    b += rect(18, 30, 124, 20, "#ffd23f", 2, None) + g(stripes, extra='clip-path="url(#mc)"')
    b += line(14, 52, 146, 52, OUT, 4) + line(14, 90, 146, 90, OUT, 3)
    for y in (62, 80, 104, 124):
        for x in (26, 134):
            b += circle(x, y, 4, STEEL3[2], OUT, 2)
    b += path("M60 64 l8 8 l10 -4", "none", "#5e666d", 3)  # dent
    b += rect(24, 134, 20, 10, "#4a4f57", 2, OUT, 3) + rect(116, 134, 20, 10, "#4a4f57", 2, OUT, 3)
    return b


def thorn_drawing():
    """Thorn barrier: sharpened stakes crossed in X shapes, wrapped in barbed wire."""
    b = ""
    for x in (40, 80, 120):
        b += path("M%g 136 L%g 34 L%g 20 L%g 34 L%g 136 Z" % (x - 30, x + 26, x + 34, x + 38, x - 18),
                  WOODC[0], OUT, OW)
        b += path("M%g 136 L%g 34 L%g 20 L%g 34 L%g 136 Z" % (x + 30, x - 26, x - 34, x - 38, x + 18),
                  WOODC[1], OUT, OW)
    b += rect(8, 118, 144, 20, "#6b4423", 4, OUT, OW)
    # barbed wire coil
    for i in range(6):
        cx = 20 + i * 24
        b += ellipse(cx, 78, 16, 22, "none", OUT, 5) + ellipse(cx, 78, 16, 22, "none", "#c8ced3", 2)
    for i in range(12):
        x = 14 + i * 12
        y = 60 if i % 2 else 96
        b += path("M%g %g l6 -6 M%g %g l-6 -6" % (x, y, x + 6, y), "none", OUT, 3)
    return b


DEF = {"home": home_drawing, "metal": metal_drawing, "thorn": thorn_drawing}
METAL_CLIP = '<clipPath id="mc"><rect x="18" y="30" width="124" height="20"/></clipPath>'


# ---------------------------------------------------------------- supports, 128x128
def grenade_drawing(s=1.0):
    b = ""
    b += ellipse(64, 76, 38, 42, "#6f7d3c", OUT, OW)
    b += path("M30 88 Q36 116 64 118 Q40 108 34 86 Z", "#55612c", None)
    for y in (58, 76, 94):
        b += path("M30 %g Q64 %g 98 %g" % (y, y + 8, y), "none", "#55612c", 4)
    for x in (50, 64, 78):
        b += path("M%g 38 Q%g 76 %g 116" % (x, x - (64 - x) * 0.3, x), "none", "#55612c", 3)
    b += ellipse(64, 76, 38, 42, "none", OUT, OW)
    b += ellipse(50, 56, 8, 5, "#98a85c", None, 0, 'transform="rotate(-35 50 56)"')
    # lever and pin
    b += rect(52, 22, 26, 18, "#8e979e", 3, OUT, OW)
    b += path("M78 26 Q100 30 98 62", "none", OUT, 10) + path("M78 26 Q100 30 98 62", "none", "#b4bcc2", 4)
    b += circle(46, 22, 10, "none", OUT, 7) + circle(46, 22, 10, "none", "#e0b040", 3)
    return b


def freeze_drawing():
    """Freeze canister: an icy blue cylinder with a snowflake and frost caps."""
    b = rect(34, 30, 60, 86, "#5cc8f5", 14, OUT, OW)
    b += rect(74, 36, 14, 74, "#3fa3d1", 6, None)
    b += rect(40, 36, 10, 70, "#a8e6ff", 5, None)
    b += rect(34, 30, 60, 86, "none", 14, OUT, OW)
    b += rect(40, 16, 48, 18, "#8e979e", 4, OUT, OW) + rect(54, 8, 20, 10, "#5e666d", 3, OUT, 3)
    b += snowflake(64, 74, 22)
    # frost drips
    b += path("M34 44 q8 10 14 0 q6 12 12 0 q6 8 12 0 q8 10 22 0", "none", "#e8f8ff", 5)
    return b


def snowflake(cx, cy, r):
    arms = ""
    for i in range(3):
        a = i * 60
        arms += ('<g transform="rotate(%d %g %g)"><path d="M%g %g V%g M%g %g l%g %g l%g %g M%g %g l%g %g l%g %g"/></g>'
                 % (a, cx, cy, cx, cy - r, cy + r, cx - r * 0.3, cy - r * 0.75, r * 0.3, r * 0.25, r * 0.3,
                    -r * 0.25, cx - r * 0.3, cy + r * 0.75, r * 0.3, -r * 0.25, r * 0.3, r * 0.25))
    return ('<g fill="none" stroke="%s" stroke-width="9" stroke-linecap="round" stroke-linejoin="round">%s</g>'
            '<g fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round">%s</g>'
            % (OUT, arms, arms))


def poison_drawing():
    """Poison flask: a round glass bottle of bubbling green with a cork and a skull label."""
    b = path("M50 20 H78 V46 Q108 58 106 88 Q104 118 64 120 Q24 118 22 88 Q20 58 50 46 Z", "#d8efe4", OUT, OW)
    b += path("M26 80 Q28 116 64 116 Q100 116 102 80 Q64 92 26 80 Z", "#8fe04a", None)
    b += path("M32 104 Q40 114 64 116 Q54 110 40 96 Z", "#4d8f1f", None)
    b += path("M50 20 H78 V46 Q108 58 106 88 Q104 118 64 120 Q24 118 22 88 Q20 58 50 46 Z", "none", OUT, OW)
    b += circle(44, 96, 5, "#c4f59a", OUT, 2) + circle(72, 104, 4, "#c4f59a", OUT, 2) + circle(86, 88, 3, "#c4f59a", OUT, 2)
    b += circle(60, 66, 6, "#c4f59a", OUT, 2) + circle(70, 54, 4, "#c4f59a", OUT, 2)
    b += rect(46, 10, 36, 16, "#a3612f", 4, OUT, OW)
    b += path("M36 62 Q40 52 48 50", "none", "#ffffff", 4)
    # skull label
    b += rect(48, 72, 32, 26, "#f2dfb4", 4, OUT, 3)
    b += circle(64, 82, 7, "#1d1a24", None) + rect(60, 86, 8, 6, "#1d1a24", 1, None)
    b += circle(61, 81, 2, "#f2dfb4", None) + circle(67, 81, 2, "#f2dfb4", None)
    return b


def big_bomb_drawing():
    """The big bomb dropped from the sky: a fat aerial bomb with fins, nose down-right."""
    b = '<g transform="translate(64 64) scale(0.8) rotate(40) translate(-64 -60)">'
    b += path("M50 14 L40 0 H88 L78 14 Z", "#5e666d", OUT, OW)
    b += path("M64 18 L64 4", "none", OUT, 4)
    b += path("M64 10 L44 2 M64 10 L84 2", "none", OUT, 3)
    b += ellipse(64, 66, 30, 52, "#3d4147", OUT, OW)
    b += path("M78 24 Q96 66 78 112 Q92 66 78 24 Z", "#2c2f33", None)
    b += path("M44 40 Q40 66 46 90", "none", "#6a717a", 6)
    b += rect(34, 56, 60, 12, "#ffd23f", 2, OUT, 3)
    b += ellipse(64, 66, 30, 52, "none", OUT, OW)
    b += path("M54 112 Q64 126 74 112", "#c9473a", OUT, 3)
    b += '</g>'
    return b


SUP = {"grenade": grenade_drawing, "freeze": freeze_drawing, "poison": poison_drawing,
       "big_bomb": big_bomb_drawing}


# ---------------------------------------------------------------- rewards, 160x160
def gem_big():
    b = gem_shape(80, 78, 60, GEM, OUT, 5)
    b += path("M64 46 l8 -8", "none", "#ffffff", 5)
    b += sparkle(134, 30, 12) + sparkle(26, 120, 9)
    return b


def sparkle(cx, cy, r, fill="#ffffff"):
    return path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
        cx, cy - r, cx, cy, cx + r, cy, cx, cy, cx, cy + r, cx, cy, cx - r, cy, cx, cy, cx, cy - r),
        fill, OUT, 2)


def gem_pile(cx, base, n, spread, seed=3, size=22):
    """A heap of gems: rows packed from the bottom, fewer in each row."""
    rnd = random.Random(seed)
    b = ""
    rows = []
    left = n
    row_n = max(1, int(spread * 2 / (size * 1.5)))
    y = base
    while left > 0 and row_n > 0:
        k = min(left, row_n)
        rows.append((y, k))
        left -= k
        row_n -= 1
        y -= size * 0.9
    for y, k in rows:
        w = (k - 1) * size * 1.5
        for i in range(k):
            x = cx - w / 2 + i * size * 1.5 + rnd.uniform(-3, 3)
            col = rnd.choice([GEM, GEM, "#5fe8ff", "#2cc4e8"])
            b += gem_shape(x, y + rnd.uniform(-3, 3), size * rnd.uniform(0.9, 1.1), col, OUT, 3)
    return b


def gift_box():
    b = rect(26, 66, 108, 76, "#d9412e", 6, OUT, OW)
    b += rect(26, 110, 108, 32, "#a33022", 4, None) + rect(26, 66, 108, 76, "none", 6, OUT, OW)
    b += rect(18, 48, 124, 26, "#e86552", 6, OUT, OW)
    b += rect(70, 48, 20, 94, "#ffd23f", 2, OUT, OW)
    b += path("M80 48 Q50 14 38 32 Q30 48 80 48 Z", "#ffd23f", OUT, OW)
    b += path("M80 48 Q110 14 122 32 Q130 48 80 48 Z", "#ffd23f", OUT, OW)
    b += circle(80, 46, 9, "#f0b020", OUT, 3)
    b += sparkle(138, 26, 10)
    return b


def unlock_drawing():
    """Reward notice for something newly unlocked: an opened padlock with sparkles."""
    b = path("M46 70 V44 A26 26 0 0 1 98 44 V50", "none", OUT, 22)
    b += path("M46 70 V44 A26 26 0 0 1 98 44 V50", "none", "#b4bcc2", 12)
    b += rect(30, 68, 84, 70, "#e0a92e", 12, OUT, OW)
    b += rect(36, 112, 72, 20, "#b8861c", 6, None)
    b += rect(30, 68, 84, 70, "none", 12, OUT, OW)
    b += rect(38, 76, 28, 10, "#ffe27a", 5, None)
    b += circle(72, 98, 9, OUT, None) + rect(68, 98, 8, 18, OUT, 2, None)
    b += sparkle(126, 40, 14) + sparkle(132, 96, 9) + sparkle(24, 40, 9)
    return b


def weapon_crate():
    """Weapon unlock: an opened army crate with a rifle sticking out and a glow."""
    b = '<circle cx="80" cy="78" r="60" fill="#fff3b0" opacity="0.6"/>'
    # rifle (simplified silhouette) leaning out of the crate
    b += '<g transform="rotate(-28 80 70)">'
    b += rect(36, 58, 96, 14, "#4a4f57", 3, OUT, OW) + rect(12, 60, 30, 20, "#a3612f", 4, OUT, OW)
    b += path("M84 70 H98 Q100 86 110 96 L100 102 Q88 88 84 70 Z", "#b5652b", OUT, 3)
    b += rect(128, 62, 24, 6, "#4a4f57", 2, OUT, 3)
    b += "</g>"
    b += path("M20 92 L32 78 H128 L140 92 Z", "#5b6b33", OUT, OW)
    b += rect(20, 90, 120, 56, "#6f7d3c", 6, OUT, OW)
    b += rect(24, 118, 112, 24, "#55612c", 4, None) + rect(20, 90, 120, 56, "none", 6, OUT, OW)
    b += line(20, 106, 140, 106, OUT, 3) + line(20, 128, 140, 128, OUT, 3)
    b += star(80, 117, 14, "#f2dfb4", 0.45, OUT, 3, False)
    return b


def chest(cx, base, w, h, open_=True, gems=0, seed=5):
    """A wooden treasure chest with iron bands; open with gems spilling over when asked."""
    x = cx - w / 2
    y = base - h
    b = ""
    if open_:
        # lid thrown back
        b += path("M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (x + 4, y + 2, x + 10, y - h * 0.55, cx, y - h * 0.8,
                                                         x + w - 10, y - h * 0.55, x + w - 4, y + 2),
                  "#7a4621", OUT, OW)
        b += path("M%g %g L%g %g" % (x + 14, y - h * 0.45, x + w - 14, y - h * 0.45), "none", "#5b3a1a", 3)
        b += gem_pile(cx, y + 4, gems, w * 0.45, seed, max(12, w * 0.12))
    b += rect(x, y, w, h, "#a3612f", 6, OUT, OW)
    b += rect(x + 3, y + h * 0.6, w - 6, h * 0.4 - 3, "#7a4621", 3, None)
    b += rect(x, y, w, h, "none", 6, OUT, OW)
    for bx in (x + w * 0.18, x + w * 0.82):
        b += rect(bx - 6, y, 12, h, "#6b7078", 2, OUT, 3)
    b += rect(cx - 10, y + 4, 20, 24, "#e0b040", 4, OUT, 3) + circle(cx, y + 14, 3, OUT, None)
    if not open_:
        b += path("M%g %g Q%g %g %g %g" % (x, y, cx, y - h * 0.6, x + w, y), "#a3612f", OUT, OW)
    return b


def pouch(cx, base, s):
    """A leather pouch of gems."""
    b = path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
        cx - 30 * s, base - 64 * s, cx - 60 * s, base - 20 * s, cx - 40 * s, base,
        cx, base + 4 * s, cx + 40 * s, base, cx + 60 * s, base - 20 * s, cx + 30 * s, base - 64 * s),
        "#9a6a3a", OUT, OW)
    b += path("M%g %g Q%g %g %g %g" % (cx - 40 * s, base - 12 * s, cx, base + 2 * s, cx + 40 * s, base - 12 * s),
              "none", "#74502a", 6)
    b += gem_pile(cx, base - 62 * s, 6, 34 * s, 7, 14 * s)
    b += rect(cx - 34 * s, base - 70 * s, 68 * s, 12 * s, "#74502a", 5, OUT, 3)
    return b


def pack(n):
    """pack_1 .. pack_6: from a few gems to an overflowing chest."""
    if n == 1:
        return gem_pile(100, 140, 3, 56, 1, 36)
    if n == 2:
        return gem_pile(100, 156, 7, 84, 2, 32)
    if n == 3:
        return pouch(100, 168, 1.25)
    if n == 4:
        return chest(100, 176, 140, 70, True, 6, 4)
    if n == 5:
        return chest(100, 178, 156, 78, True, 10, 5) + gem_pile(36, 184, 2, 20, 9, 14) + gem_pile(166, 184, 2, 20, 8, 14)
    return (chest(100, 180, 172, 86, True, 15, 6) + gem_pile(30, 190, 3, 30, 10, 15) +
            gem_pile(170, 190, 3, 30, 11, 15) + sparkle(178, 34, 14) + sparkle(22, 50, 10))


def watch_ad_drawing():
    """Free gem for watching an advert: a gem in front of a film screen with a play mark."""
    b = rect(26, 30, 148, 104, "#2f3a48", 12, OUT, OW)
    b += rect(38, 42, 124, 80, "#5cc8f5", 6, OUT, 3)
    b += rect(38, 42, 124, 22, "#a8e6ff", 6, None, 0, 'opacity="0.7"')
    b += outlined(path("M86 60 L118 82 L86 104 Z", CREAM, CREAM, 5), 8)
    b += gem_shape(148, 142, 34)
    b += sparkle(40, 158, 10)
    return b


def video_camera():
    b = rect(8, 26, 60, 46, "#3d4147", 8, OUT, OW)
    b += path("M68 40 L90 28 V70 L68 58 Z", "#3d4147", OUT, OW)
    b += circle(24, 18, 11, "#5e666d", OUT, 3) + circle(48, 18, 11, "#5e666d", OUT, 3)
    b += circle(26, 48, 9, "#d9412e", OUT, 3) + rect(40, 38, 22, 8, "#5cc8f5", 3, None)
    return b


SPRITES = {}
for _k, _f in DEF.items():
    SPRITES["defense_" + _k] = (lambda f: lambda: svg(160, 160, f(), defs=METAL_CLIP))(_f)
    SPRITES["defense_%s_grey" % _k] = (lambda f: lambda: greyed(160, 160, f(), defs=METAL_CLIP))(_f)
for _k, _f in SUP.items():
    SPRITES["support_" + _k] = (lambda f: lambda: svg(128, 128, f()))(_f)
    SPRITES["support_%s_grey" % _k] = (lambda f: lambda: greyed(128, 128, f()))(_f)
SPRITES.update({
    "reward_gem": lambda: svg(160, 160, gem_big()),
    "reward_gem_pile": lambda: svg(160, 160, gem_pile(80, 128, 10, 78, 4, 27)),
    "reward_gift": lambda: svg(160, 160, gift_box()),
    "reward_unlock": lambda: svg(160, 160, unlock_drawing()),
    "reward_weapon": lambda: svg(160, 160, weapon_crate()),
    "watch_ad_to_free_gem": lambda: svg(200, 200, watch_ad_drawing()),
    "gem": lambda: svg(72, 72, gem_shape(36, 34, 30)),
    "star": lambda: svg(72, 72, star(36, 38, 32)),
    "video": lambda: svg(96, 84, video_camera()),
})
for _n in range(1, 7):
    SPRITES["pack_%d" % _n] = (lambda n: lambda: svg(200, 200, pack(n)))(_n)


def gift_pack(n):
    """Advert gift packs 1-4: a gift box with the supports it holds standing in front of it."""
    contents = {1: ["grenade"], 2: ["poison", "freeze"], 3: ["big_bomb", "poison", "grenade"],
                4: ["grenade", "freeze", "poison", "big_bomb"]}[n]
    box = 0.8 + 0.04 * n
    b = g(gift_box(), "translate(80 %g) scale(%g) translate(-80 -80)" % (84 - 2 * n, box))
    k = len(contents)
    size = {1: 74, 2: 66, 3: 60, 4: 54}[n]
    for i, sup in enumerate(contents):
        x = 80 + (i - (k - 1) / 2) * (size * 0.78)
        y = 160 - size / 2 - 2
        s = size / 128
        b += g(SUP[sup](), "translate(%g %g) scale(%g) translate(-64 -64)" % (x, y, s))
    return b


for _n in range(1, 5):
    SPRITES["gift_pack_%d" % _n] = (lambda n: lambda: svg(160, 160, gift_pack(n)))(_n)

"""Buttons: long nine-slice buttons in the four colours and the round icon buttons."""
import math
from common import *

COLOURS = {"green": GREEN, "red": RED, "yellow": YELLOW, "grey": GREY}


def long_button(c):
    """A chunky button with a darker lip underneath and a highlight band on top."""
    face, sh, hi = c
    W, H = 240, 104
    b = rect(3, 8, W - 6, H - 11, sh, 26, OUT, OW)           # lip
    b += rect(3, 3, W - 6, H - 17, face, 26, OUT, OW)          # face
    b += rect(16, 11, W - 32, 18, hi, 9, None, 0, 'opacity="0.85"')
    b += path("M14 %g H%g" % (H - 22, W - 14), "none", shade(face, 0.88), 4, 'opacity="0.8"')
    return svg(W, H, b, border=(44, 44, 44, 44))


# Glyphs are drawn in a 100x100 box (centre 50,50) as shapes without strokes, then outlined.
def glyph_pause():
    return rect(27, 22, 17, 56, CREAM, 4, None) + rect(56, 22, 17, 56, CREAM, 4, None)


def glyph_play():
    return path("M34 20 L80 50 L34 80 Z", CREAM, CREAM, 6)


def glyph_close():
    return (rect(18, 41, 64, 18, CREAM, 5, None, 0, 'transform="rotate(45 50 50)"') +
            rect(18, 41, 64, 18, CREAM, 5, None, 0, 'transform="rotate(-45 50 50)"'))


def glyph_back():
    # curved return arrow
    return (path("M36 22 L12 44 L36 66 Z", CREAM, CREAM, 6) +
            path("M30 44 H60 Q84 44 84 66 Q84 82 64 82 H50", "none", CREAM, 16))


def glyph_next():
    return path("M36 18 L70 50 L36 82", "none", CREAM, 18)


def glyph_prev():
    return path("M64 18 L30 50 L64 82", "none", CREAM, 18)


def glyph_gear():
    teeth = []
    for i in range(8):
        a = i * 45
        teeth.append(rect(42, 10, 16, 20, CREAM, 3, None, 0, 'transform="rotate(%d 50 50)"' % a))
    ring = '<path d="M50 22 a28 28 0 1 0 0.01 0 Z M50 38 a12 12 0 1 1 -0.01 0 Z" fill="%s" fill-rule="evenodd"/>' % CREAM
    return "".join(teeth) + ring


def speaker():
    return path("M14 38 H30 L52 18 V82 L30 62 H14 Z", CREAM, CREAM, 4)


def glyph_sound_on():
    return (speaker() + path("M62 36 Q72 50 62 64", "none", CREAM, 8) +
            path("M72 26 Q88 50 72 74", "none", CREAM, 8))


def off_slash():
    # a red slash with the outline of its own drawn on top of the outlined glyph
    return (line(14, 86, 86, 14, OUT, 20) + line(14, 86, 86, 14, "#e2412b", 10))


def glyph_sound_off():
    return glyph_sound_on()


def note_shape():
    return (path("M38 20 L80 12 V66", "none", CREAM, 10) +
            path("M38 20 V74", "none", CREAM, 10) +
            ellipse(28, 74, 13, 10, CREAM, None) + ellipse(70, 66, 13, 10, CREAM, None) +
            path("M38 22 L80 14 V28 L38 36 Z", CREAM, CREAM, 4))


def glyph_reload():
    # circular arrow
    return (path("M72.5 39 A26 26 0 1 1 50 26", "none", CREAM, 13) +
            path("M46 10 L68 26 L46 42 Z", CREAM, CREAM, 5))


def glyph_shop():
    # shopping cart
    return (path("M10 22 H24 L34 64 H78 L86 34 H28", "none", CREAM, 9) +
            path("M30 36 H84 L78 60 H35 Z", CREAM, None) +
            circle(40, 78, 8, CREAM, None) + circle(72, 78, 8, CREAM, None))


def glyph_video():
    return (rect(10, 30, 56, 42, CREAM, 8, None) + path("M66 44 L90 30 V72 L66 58 Z", CREAM, CREAM, 4))


def glyph_upgrade():
    return path("M50 12 L84 50 H64 V86 H36 V50 H16 Z", CREAM, CREAM, 5)


def glyph_bug():
    legs = ""
    for y in (44, 58, 72):
        legs += line(30, y, 14, y - 6, CREAM, 6) + line(70, y, 86, y - 6, CREAM, 6)
    return (legs + ellipse(50, 60, 22, 28, CREAM, None) + circle(50, 28, 13, CREAM, None) +
            line(43, 18, 34, 8, CREAM, 5) + line(57, 18, 66, 8, CREAM, 5))


def bug_detail():
    return line(50, 36, 50, 86, OUT, 4) + circle(44, 26, 3, OUT, None) + circle(56, 26, 3, OUT, None)


def glyph_leaderboard():
    return (rect(12, 50, 24, 36, CREAM, 3, None) + rect(38, 28, 24, 58, CREAM, 3, None) +
            rect(64, 42, 24, 44, CREAM, 3, None))


def leaderboard_detail():
    return star(50, 14, 11, GOLD, 0.5, OUT, 3, False)


def glyph_share():
    return (line(30, 50, 70, 26, CREAM, 9) + line(30, 50, 70, 74, CREAM, 9) +
            circle(28, 50, 14, CREAM, None) + circle(72, 24, 14, CREAM, None) + circle(72, 76, 14, CREAM, None))


def glyph_home():
    return (path("M50 12 L90 48 H78 V86 H58 V62 H42 V86 H22 V48 H10 Z", CREAM, CREAM, 4))


def glyph_gem():
    return ""


def round_button(c, glyph, detail="", size=120):
    face, sh, hi = c
    S = size
    r = S / 2 - 4
    cx = S / 2
    b = circle(cx, cx + 3, r, sh, OUT, OW)
    b += circle(cx, cx - 1, r - 5, face, None)
    b += path("M%g %g A%g %g 0 0 0 %g %g" % (cx - r + 10, cx + 8, r - 10, r - 10, cx + r - 10, cx + 8),
              "none", shade(face, 0.88), 5, 'opacity="0.8"')
    b += ellipse(cx - r * 0.28, cx - r * 0.55, r * 0.32, r * 0.14, hi, None, 0,
                 'transform="rotate(-25 %g %g)" opacity="0.9"' % (cx - r * 0.28, cx - r * 0.55))
    scale = (S * 0.56) / 100
    off = (S - 100 * scale) / 2
    b += g(outlined(glyph) + detail, "translate(%g %g) scale(%g)" % (off, off - 2, scale))
    return svg(S, S, b)


def gem_video_detail():
    return g(gem_shape(50, 46, 30), "translate(0 0)")


ROUND = {
    "pause": (WOOD, glyph_pause, ""),
    "play": (GREEN, glyph_play, ""),
    "close": (RED, glyph_close, ""),
    "back": (RED, glyph_back, ""),
    "next": (GREEN, glyph_next, ""),
    "prev": (GREEN, glyph_prev, ""),
    "settings": (WOOD, glyph_gear, ""),
    "sound_on": (WOOD, glyph_sound_on, ""),
    "sound_off": (WOOD, glyph_sound_off, "off"),
    "music_on": (WOOD, note_shape, ""),
    "music_off": (WOOD, note_shape, "off"),
    "reload": (WOOD, glyph_reload, ""),
    "shop": (YELLOW, glyph_shop, ""),
    "upgrade": (GREEN, glyph_upgrade, ""),
    "bug": (WOOD, glyph_bug, "bug"),
    "leaderboard": (WOOD, glyph_leaderboard, "lb"),
    "share": (WOOD, glyph_share, ""),
    "home": (RED, glyph_home, ""),
    "video": (GREEN, glyph_video, ""),
}


def make_round(name):
    c, gl, det = ROUND[name]
    detail = {"": "", "off": off_slash(), "bug": bug_detail(), "lb": leaderboard_detail()}[det]
    return lambda: round_button(c, gl(), detail)


def free_gem_button():
    """Free gem video button: green, a camera glyph and a gem badge."""
    face, sh, hi = GREEN
    S = 120
    body = round_button(GREEN, glyph_video(), "")
    # the outer svg of round_button is rebuilt here to add the gem badge
    inner = body.split(">", 1)[1].rsplit("</svg>", 1)[0]
    inner += gem_shape(92, 92, 22)
    return svg(S, S, inner)


def panel_switch():
    """The 1/2 panel switch in battle: a wooden square plate; the label is engine text."""
    W = H = 120
    b = rect(4, 8, W - 8, H - 10, WOOD[1], 20, OUT, OW)
    b += rect(4, 4, W - 8, H - 14, WOOD[0], 20, OUT, OW)
    b += rect(16, 12, W - 32, 12, WOOD[2], 6, None, 0, 'opacity="0.8"')
    # two arrows at the bottom corners that hint a swap
    b += path("M22 92 h20 l-8 -8 M98 92 h-20 l8 8", "none", shade(WOOD[0], 0.7), 5)
    return svg(W, H, b)


def make_long(k):
    return lambda: long_button(COLOURS[k])


SPRITES = {"button_" + k: make_long(k) for k in COLOURS}
SPRITES.update({"btn_" + k: make_round(k) for k in ROUND})
SPRITES["btn_free_gem"] = free_gem_button
SPRITES["btn_panel_switch"] = panel_switch


# blank round faces for labels the engine draws (x2, counts)
for _k, _c in (("green", GREEN), ("red", RED), ("yellow", YELLOW), ("wood", WOOD), ("grey", GREY)):
    SPRITES["btn_round_" + _k] = (lambda c: lambda: round_button(c, ""))(_c)

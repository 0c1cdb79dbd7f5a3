"""Weapon icons, 300x150, side view with the muzzle to the right; each has a grey twin."""
from common import *

W, H = 300, 150
METAL = ("#4a4f57", "#33373d", "#7a828c")
BLACK = ("#33363b", "#232529", "#5d636b")
STEELC = ("#a7b0b8", "#7d858c", "#d9e0e5")
WOODC = ("#a3612f", "#7a4621", "#cf8a50")
OLIVE = ("#6f7d3c", "#55612c", "#98a85c")
BAKE = ("#b5652b", "#8a4a1e", "#dc8c4c")


def part(d, c, sw=OW):
    """A filled outlined shape from path data."""
    return path(d, c[0], OUT, sw)


def box(x, y, w, h, c, r=3, sw=OW):
    """Rectangle with its shadow band along the bottom and a highlight line on top."""
    b = rect(x, y, w, h, c[0], r, OUT, sw)
    if h > 10:
        b += rect(x + 2, y + h * 0.62, w - 4, h * 0.38 - 2, c[1], min(r, 2), None)
        b += line(x + 4, y + 4, x + w - 4, y + 4, c[2], 2.5)
        b += rect(x, y, w, h, "none", r, OUT, sw)
    return b


def grain(x1, y1, x2, y2):
    return line(x1, y1, x2, y2, WOODC[1], 2.5, 'opacity="0.8"')


def colt_python():
    b = ""
    # grip
    b += part("M84 80 L118 90 L112 134 Q104 146 80 146 Q56 144 58 128 L68 92 Z", WOODC)
    b += path("M70 106 L106 116 M66 122 L104 132", "none", WOODC[1], 3)
    b += rect(80, 108, 12, 12, "#d9c27a", 6, OUT, 2)
    # barrel with vent rib and full under-lug
    b += box(132, 44, 140, 18, METAL)
    b += box(132, 60, 136, 14, METAL)
    b += rect(136, 36, 134, 9, METAL[1], 2, OUT, 3)
    for x in range(146, 266, 14):
        b += rect(x, 38, 7, 5, METAL[2], 1, None)
    b += part("M258 36 L262 26 L270 26 L270 36 Z", METAL, 3)
    # frame
    b += part("M84 44 L134 38 L134 88 L118 98 L98 98 L84 84 Z", METAL)
    b += path("M88 86 L100 96 H116", "none", METAL[1], 4)
    # cylinder
    b += box(96, 46, 40, 38, STEELC, 8)
    b += path("M104 52 V78 M116 52 V78 M128 52 V78", "none", STEELC[1], 4)
    # hammer and trigger
    b += part("M86 46 L72 30 L80 24 L96 42 Z", METAL, 3)
    b += path("M100 98 Q104 122 126 110 L124 98", "none", OUT, 9)
    b += path("M100 98 Q104 122 126 110 L124 98", "none", METAL[0], 4)
    b += part("M110 98 Q110 108 116 112 L118 98 Z", METAL, 2.5)
    b += rect(266, 48, 8, 22, METAL[1], 2, OUT, 3)
    return b


def shotgun():
    b = ""
    b += part("M8 64 L84 56 L90 84 L70 92 L18 112 Q8 112 6 102 Z", WOODC)
    b += grain(22, 76, 64, 70) + grain(18, 92, 54, 84)
    b += rect(2, 62, 12, 50, "#3a2a22", 4, OUT, 3)
    b += box(82, 48, 74, 36, METAL, 4)
    b += rect(96, 56, 40, 6, METAL[1], 2, None)
    b += box(154, 50, 140, 12, METAL, 2)
    b += box(154, 62, 116, 12, METAL, 2)
    b += rect(288, 44, 6, 8, METAL[2], 1, OUT, 2.5)
    # pump forend
    b += box(172, 60, 68, 24, WOODC, 8)
    for x in range(182, 236, 10):
        b += line(x, 64, x, 80, WOODC[1], 3)
    # trigger guard
    b += path("M100 84 Q104 108 128 100 L128 84", "none", OUT, 9)
    b += path("M100 84 Q104 108 128 100 L128 84", "none", METAL[0], 4)
    b += part("M112 84 Q112 94 118 98 L120 84 Z", METAL, 2.5)
    return b


def shotgun2barrel():
    b = ""
    b += part("M8 62 L82 58 Q92 68 90 82 L20 114 Q8 114 6 104 Z", WOODC)
    b += grain(20, 78, 60, 70) + grain(22, 96, 56, 88)
    b += rect(2, 60, 12, 54, "#3a2a22", 4, OUT, 3)
    # silver action with engraving
    b += part("M80 50 H134 V84 H100 Q86 84 80 74 Z", STEELC)
    b += path("M94 60 q8 -6 16 0 t16 0 M94 70 q8 -6 16 0 t16 0", "none", STEELC[1], 2.5)
    b += circle(126, 78, 4, STEELC[1], OUT, 2)
    # two barrels stacked in side view
    b += box(132, 44, 162, 14, METAL, 3)
    b += box(132, 58, 162, 14, METAL, 3)
    b += line(134, 58, 292, 58, OUT, 3)
    b += rect(280, 38, 6, 7, METAL[2], 1, OUT, 2)
    # forend
    b += part("M140 70 H214 L208 86 H146 Z", WOODC)
    # double triggers
    b += path("M98 84 Q102 108 126 100 L126 84", "none", OUT, 9)
    b += path("M98 84 Q102 108 126 100 L126 84", "none", STEELC[0], 4)
    b += part("M106 84 Q106 92 110 96 L112 84 Z", METAL, 2.5) + part("M116 84 Q116 92 120 96 L122 84 Z", METAL, 2.5)
    return b


def fn_p90():
    b = ""
    # body: rounded butt at the back, trigger grip at the front with the thumb hole cut through
    body = ("M24 74 Q24 54 42 54 H232 L256 66 V86 H214 L200 116 Q196 124 186 122 L172 118 L180 98 "
            "H126 L112 120 H54 Q26 120 24 98 Z")
    hole = "M200 70 H236 Q242 70 240 76 L236 84 H204 Q198 84 198 78 Z"
    b += '<path d="%s %s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
        body, hole, BLACK[0], OUT, OW)
    b += path("M32 98 Q36 112 54 112 H106", "none", BLACK[1], 6)
    b += line(36, 60, 226, 60, BLACK[2], 3)
    b += path("M204 88 Q206 96 212 96", "none", METAL[1], 4)
    # see-through magazine on top
    b += rect(40, 34, 194, 20, "#c9d2c6", 4, OUT, 3, 'opacity="0.95"')
    for x in range(46, 228, 9):
        b += rect(x, 38, 6, 12, BRASS, 1, OUT, 1.5)
    b += rect(42, 36, 190, 4, "#ffffff", 2, None, 0, 'opacity="0.5"')
    # optic and barrel
    b += box(180, 22, 44, 14, BLACK, 3)
    b += circle(222, 29, 5, "#5cc8f5", OUT, 2)
    b += box(252, 68, 38, 10, METAL, 2)
    b += rect(286, 66, 8, 14, METAL[1], 2, OUT, 2.5)
    return b


BRASS = "#e0b040"


def ak47():
    b = ""
    b += part("M8 66 L84 58 L88 80 L16 106 Q6 106 6 96 Z", WOODC)
    b += grain(20, 80, 66, 70) + grain(20, 94, 56, 84)
    b += rect(2, 64, 10, 42, "#3a2a22", 3, OUT, 3)
    b += box(82, 52, 92, 26, METAL, 3)
    b += rect(100, 48, 50, 6, METAL[1], 2, OUT, 2.5)
    # pistol grip
    b += part("M98 76 H118 L110 114 Q100 118 92 112 Z", WOODC)
    # curved magazine
    b += part("M126 76 H152 Q156 104 180 126 L158 140 Q132 112 126 76 Z", BAKE)
    b += path("M136 84 Q142 110 162 132 M146 80 Q150 104 170 124", "none", BAKE[1], 3)
    # handguards
    b += box(172, 60, 56, 20, WOODC, 4)
    b += box(172, 48, 50, 12, WOODC, 4)
    b += rect(222, 50, 30, 7, METAL[0], 2, OUT, 3)
    b += box(226, 60, 60, 9, METAL, 2)
    b += part("M266 60 L268 42 L276 42 L278 60 Z", METAL, 3)
    b += rect(282, 57, 14, 14, METAL[1], 3, OUT, 3)
    # trigger guard
    b += path("M116 78 Q118 96 132 92", "none", OUT, 8) + path("M116 78 Q118 96 132 92", "none", METAL[0], 3)
    return b


def m16():
    b = ""
    b += part("M8 56 L82 58 L82 80 L16 98 Q8 98 6 90 Z", BLACK)
    b += rect(2, 54, 10, 46, "#1f2125", 3, OUT, 3)
    b += line(20, 74, 76, 70, BLACK[2], 3)
    b += box(80, 50, 94, 28, BLACK, 3)
    # carry handle
    b += part("M92 50 V34 H164 V50 H154 V42 H102 V50 Z", BLACK, 3)
    b += rect(152, 28, 10, 8, BLACK[1], 2, OUT, 2.5)
    # grip and magazine
    b += part("M100 76 H120 L114 114 Q104 118 96 112 Z", BLACK)
    b += part("M128 78 H152 L158 124 Q144 128 134 126 Z", METAL)
    b += line(136, 88, 140, 120, METAL[1], 3) + line(146, 88, 150, 120, METAL[1], 3)
    # round handguard with vents
    b += box(172, 52, 70, 24, BLACK, 8)
    for x in range(182, 236, 10):
        b += rect(x, 56, 4, 14, "#1d1a24", 2, None)
    b += part("M236 52 L244 28 L252 28 L256 62 L240 62 Z", BLACK, 3)
    b += box(240, 60, 48, 8, METAL, 2)
    b += rect(282, 57, 14, 14, BLACK[1], 3, OUT, 3)
    b += path("M118 78 Q120 96 134 92", "none", OUT, 8) + path("M118 78 Q120 96 134 92", "none", BLACK[0], 3)
    return b


def m134():
    b = ""
    # ammo feed chute with rounds
    b += path("M112 88 Q100 128 54 142", "none", OUT, 22)
    b += path("M112 88 Q100 128 54 142", "none", "#5a6068", 14)
    for (x, y) in ((104, 104), (96, 118), (84, 130), (70, 138)):
        b += rect(x - 5, y - 5, 10, 10, BRASS, 2, OUT, 2)
    # spade grips at the back
    b += path("M44 40 V96", "none", OUT, 14) + path("M44 40 V96", "none", METAL[0], 7)
    b += path("M44 48 H72 M44 88 H72", "none", OUT, 12) + path("M44 48 H72 M44 88 H72", "none", METAL[0], 5)
    b += rect(34, 56, 16, 26, "#2b2e33", 4, OUT, 3)
    # motor housing
    b += box(70, 36, 94, 56, METAL, 10)
    for y in (48, 58, 68):
        b += line(84, y, 150, y, METAL[1], 3)
    b += part("M96 36 V24 H140 V36", ("#2b2e33",) * 3, 3)
    # barrel cluster
    for y, c in ((44, METAL), (66, METAL), (55, STEELC)):
        b += box(162, y, 122, 10, c, 3)
    for x in (198, 250):
        b += rect(x, 40, 10, 38, "#2b2e33", 3, OUT, 3)
    b += rect(278, 38, 16, 42, METAL[1], 4, OUT, 3)
    for y in (46, 57, 68):
        b += circle(290, y + 2, 3, "#1d1a24", None)
    return b


def firegun():
    b = ""
    # stock frame
    b += path("M10 58 H78 M14 58 L26 100 H78", "none", OUT, 12) + path("M10 58 H78 M14 58 L26 100 H78", "none", METAL[0], 5)
    b += rect(4, 52, 12, 52, "#2b2e33", 4, OUT, 3)
    # fuel tank under the barrel
    b += box(122, 72, 112, 34, ("#c0392b", "#8e2a20", "#ef7f6e"), 16)
    b += rect(150, 70, 8, 38, "#6b6f75", 2, OUT, 2.5) + rect(200, 70, 8, 38, "#6b6f75", 2, OUT, 2.5)
    b += path("M226 88 Q246 88 248 70", "none", OUT, 9) + path("M226 88 Q246 88 248 70", "none", "#6b6f75", 4)
    # body and grips
    b += box(76, 46, 78, 28, OLIVE, 6)
    b += part("M92 72 H112 L106 110 Q96 114 88 108 Z", BLACK)
    b += part("M176 72 H190 L186 100 H172 Z", BLACK, 3)
    # nozzle
    b += box(152, 52, 118, 14, STEELC, 3)
    for x in range(168, 260, 14):
        b += line(x, 53, x, 65, STEELC[1], 3)
    b += part("M266 46 H288 L292 72 H266 Z", METAL, 3)
    # pilot flame
    b += path("M292 60 Q300 52 298 42 Q294 50 290 50 Q294 40 288 32 Q284 46 286 56 Z", FIRE, OUT, 2.5)
    b += path("M110 72 Q112 90 126 86", "none", OUT, 8) + path("M110 72 Q112 90 126 86", "none", METAL[0], 3)
    return b


def bazoka():
    b = ""
    b += part("M4 44 L28 52 V84 L4 92 Z", OLIVE, 3)
    b += box(24, 50, 248, 36, OLIVE, 8)
    for x in (60, 200, 256):
        b += rect(x, 48, 10, 40, OLIVE[1], 2, OUT, 3)
    # shoulder pad
    b += rect(84, 84, 44, 12, "#3a2a22", 5, OUT, 3)
    # grips
    b += part("M140 86 H160 L154 120 Q144 124 136 118 Z", BLACK)
    b += part("M206 86 H222 L218 112 H204 Z", BLACK, 3)
    b += path("M158 86 Q160 104 176 100", "none", OUT, 8) + path("M158 86 Q160 104 176 100", "none", METAL[0], 3)
    # sight
    b += rect(150, 30, 28, 20, METAL[0], 3, OUT, 3)
    b += rect(156, 34, 16, 12, "#5cc8f5", 2, OUT, 2)
    # warhead peeking out
    b += path("M270 54 L286 58 Q298 68 286 78 L270 82 Z", "#c9473a", OUT, 3)
    return b


def stun_gun():
    b = ""
    ELEC = ("#2f3a48", "#222a35", "#4d5c70")
    b += part("M40 56 Q40 44 54 44 H206 Q222 44 224 58 V80 H54 Q40 80 40 68 Z", ELEC)
    b += line(54, 50, 204, 50, ELEC[2], 3)
    b += part("M76 78 H100 L92 120 Q80 124 70 116 Z", ELEC)
    b += path("M98 80 Q102 98 118 94", "none", OUT, 8) + path("M98 80 Q102 98 118 94", "none", ELEC[0], 3)
    # glowing cell on top
    b += rect(100, 28, 70, 18, "#5cc8f5", 6, OUT, 3)
    b += rect(106, 31, 58, 5, "#a8e6ff", 3, None)
    # copper coils
    for x in (232, 248, 264):
        b += rect(x, 48, 10, 36, "#c87f3a", 4, OUT, 3)
        b += line(x + 3, 52, x + 3, 80, "#efb070", 2)
    b += rect(222, 60, 56, 12, METAL[0], 2, OUT, 3)
    # prongs and the arc between them
    b += path("M276 54 H294 M276 78 H294", "none", OUT, 9) + path("M276 54 H294 M276 78 H294", "none", STEELC[0], 4)
    b += path("M292 56 L286 62 L294 66 L286 72 L292 76", "none", "#a8e6ff", 4)
    b += circle(160, 66, 8, "#ffe36b", OUT, 3)
    return b


GUNS = {
    "colt_python": colt_python,
    "shotgun": shotgun,
    "shotgun2barrel": shotgun2barrel,
    "fn_p90": fn_p90,
    "ak47": ak47,
    "m16": m16,
    "m134": m134,
    "firegun": firegun,
    "bazoka": bazoka,
    "stun_gun": stun_gun,
}

# nudges that centre each drawing in its box
OFFSET = {"colt_python": (-18, -4)}


def drawing(k):
    dx, dy = OFFSET.get(k, (0, 0))
    return g(GUNS[k](), "translate(%g %g)" % (dx, dy)) if (dx or dy) else GUNS[k]()


SPRITES = {}
for _k in GUNS:
    SPRITES["weapon_" + _k] = (lambda k: lambda: svg(W, H, drawing(k)))(_k)
    SPRITES["weapon_%s_grey" % _k] = (lambda k: lambda: greyed(W, H, drawing(k)))(_k)

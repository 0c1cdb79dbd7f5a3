"""Stars, level faces, ray burst, check-in slots, marks, pips, stat bars, difficulty buttons,
equip faces and slots."""
import math
from common import *
from ui_hud import skull, capsule, TROUGH, bar_fill

SLOT = "#3a2614"         # dark recess colour


def star_slot(cx, cy, ro, sw=OW):
    """An empty star: a dark recess in the shape of the star."""
    pts = star_points(cx, cy, ro, ro * 0.5)
    b = poly(pts, SLOT, OUT, sw)
    inner = star_points(cx, cy + ro * 0.06, ro * 0.8, ro * 0.4)
    b += poly(inner, "#4e3520", None)
    return b


def sparkle(cx, cy, r, fill="#ffffff"):
    return path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
        cx, cy - r, cx, cy, cx + r, cy, cx, cy, cx, cy + r, cx, cy, cx - r, cy, cx, cy, cx, cy - r),
        fill, OUT, 2)


def star_gold():
    return svg(76, 76, star(38, 40, 34))


def star_empty():
    return svg(76, 76, star_slot(38, 40, 34))


def star_big():
    b = star(110, 116, 96, GOLD, 0.5, OUT, 7)
    b += sparkle(190, 40, 14) + sparkle(34, 190, 10)
    return svg(220, 220, b)


def star_big_empty():
    return svg(220, 220, star_slot(110, 116, 96, 7))


def stars_strip(n):
    """Three stars in an arc, the middle one raised and larger; the first n are gold."""
    W, H = 260, 110
    spots = [(48, 66, 38), (130, 50, 46), (212, 66, 38)]
    order = [0, 2, 1]      # draw the middle one last so it overlaps
    b = ""
    for i in order:
        x, y, r = spots[i]
        b += star(x, y, r) if i < n else star_slot(x, y, r)
    return svg(W, H, b)


# ---- level buttons: 160x170, number drawn by the engine in the upper middle ----
LW, LH = 160, 170


def level_face(stars=-1, locked=False):
    """Level button: a plate for the engine-drawn number, three star spots on the rim below."""
    face = "#5f6569" if locked else PLANK
    rim = "#3f4447" if locked else PLANK_EDGE
    b = rect(6, 12, LW - 12, LH - 16, shade(rim, 0.8), 26, OUT, OW)
    b += rect(6, 6, LW - 12, LH - 16, rim, 26, OUT, OW)
    b += rect(20, 18, LW - 40, 98, face, 16, OUT, 3)
    b += line(34, 26, LW - 34, 26, light(face, 0.25), 4)
    b += line(30, 108, LW - 30, 108, shade(face, 0.8), 5)
    if locked:
        # cracks on the stone and a padlock on the rim
        b += path("M30 40 l14 12 l-4 14 M128 96 l-12 -10 l4 -12", "none", "#4a4f52", 3)
        b += padlock(80, 136, 0.55)
    else:
        sp = [(44, 140, 17), (80, 136, 20), (116, 140, 17)]
        for i, (x, y, r) in enumerate([sp[0], sp[2], sp[1]]):
            idx = [0, 2, 1][i]
            b += star(x, y, r, GOLD, 0.5, OUT, 3) if idx < stars else star_slot(x, y, r, 3)
    return svg(LW, LH, b)


def padlock(cx, cy, s=1.0, body="#e0a92e"):
    """A padlock centred on (cx, cy); s = 1 is 64 px wide."""
    t = "translate(%g %g) scale(%g)" % (cx, cy, s)
    b = path("M-20 -4 V-22 A20 20 0 0 1 20 -22 V-4", "none", OUT, 20)
    b += path("M-20 -4 V-22 A20 20 0 0 1 20 -22 V-4", "none", "#a9b2b8", 10)
    b += rect(-32, -8, 64, 50, body, 10, OUT, OW)
    b += rect(-26, 22, 52, 14, shade(body, 0.78), 6, None)
    b += rect(-24, -2, 20, 8, light(body, 0.5), 4, None)
    b += circle(0, 12, 7, OUT, None) + rect(-3, 12, 6, 14, OUT, 2, None)
    return g(b, t)


def lock_icon():
    return svg(76, 92, padlock(38, 44, 1.0))


def ray():
    """Rotating light burst behind the next level, rewards and the victory star."""
    S = 480
    c = S / 2
    defs = ('<radialGradient id="f" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#fff6c4" stop-opacity="0.95"/>'
            '<stop offset="0.55" stop-color="#ffe27a" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#ffd23f" stop-opacity="0"/></radialGradient>')
    b = ""
    n = 16
    for i in range(n):
        a0 = math.radians(i * 360 / n - 5)
        a1 = math.radians(i * 360 / n + 5)
        b += "M%g %g L%g %g L%g %g Z " % (c, c, c + c * math.cos(a0), c + c * math.sin(a0),
                                         c + c * math.cos(a1), c + c * math.sin(a1))
    body = '<path d="%s" fill="url(#f)"/>' % b
    body += '<circle cx="%g" cy="%g" r="%g" fill="url(#f)" opacity="0.8"/>' % (c, c, c * 0.3)
    return svg(S, S, body, defs=defs)


# ---- daily check-in day slots, 220x270 ----
CW, CH = 220, 270


def checkin_day(kind):
    rim = {"normal": PLANK, "claimable": "#f7bd2e", "claimed": "#6b6b6b"}[kind]
    face = {"normal": PARCH, "claimable": "#fff0c4", "claimed": "#cfc3a4"}[kind]
    b = rect(4, 10, CW - 8, CH - 14, shade(rim, 0.75), 20, OUT, OW)
    b += rect(4, 4, CW - 8, CH - 14, rim, 20, OUT, OW)
    b += rect(16, 58, CW - 32, CH - 86, face, 12, OUT, 3)
    # header band for "Day N"
    b += rect(16, 14, CW - 32, 38, shade(rim, 0.8), 10, OUT, 3)
    if kind == "claimable":
        b += rect(0, 0, CW, CH, "none", 22, "#fff3a0", 5, 'opacity="0.9"')
        b += sparkle(CW - 22, 20, 14) + sparkle(22, CH - 30, 10)
    if kind == "claimed":
        b += rect(16, 58, CW - 32, CH - 86, "#1d1a24", 12, None, 0, 'opacity="0.18"')
    return svg(CW, CH, b)


def claimed_tick():
    """Stamp laid over the reward icon of a day already taken."""
    S = 100
    b = circle(50, 52, 44, GREEN[1], OUT, OW) + circle(50, 49, 40, GREEN[0], None)
    b += circle(50, 49, 32, "none", light(GREEN[0], 0.4), 3)
    b += outlined(path("M30 50 L44 64 L70 34", "none", CREAM, 10), 8)
    return svg(S, S, b)


def check_shape():
    return outlined(path("M10 42 L32 64 L70 16", "none", "#5cb83a", 16), 10)


def check():
    return svg(84, 84, g(check_shape(), "translate(2 2)"))


def cross():
    b = outlined(path("M16 16 L68 68 M68 16 L16 68", "none", RED[0], 16), 10)
    return svg(84, 84, b)


def note_marker():
    """Claim marker on the day to take: a red badge with an exclamation mark."""
    S = 72
    b = circle(36, 38, 30, RED[1], OUT, OW) + circle(36, 35, 26, RED[0], None)
    b += outlined(rect(31, 14, 10, 28, CREAM, 4, None) + circle(36, 52, 6, CREAM, None), 7)
    return svg(S, S, b)


def pip(on):
    return svg(32, 32, circle(16, 16, 12, GOLD if on else SLOT, OUT, 3) +
               (circle(12, 12, 4, "#fff3b0", None) if on else ""))


def level_badge(n):
    """Weapon/defense level: seven small stars, the first n gold."""
    W, H = 252, 44
    b = ""
    for i in range(7):
        x = 20 + i * 35
        b += star(x, 23, 17, GOLD, 0.5, OUT, 3, i < n) if i < n else star_slot(x, 23, 17, 3)
    return svg(W, H, b)


def bar_stat_back():
    W, H = 432, 40
    b = capsule(2, 2, W - 4, H - 4, PLANK_EDGE)
    b += capsule(8, 8, W - 16, H - 16, TROUGH, OUT, 2)
    return svg(W, H, b)


def bar_stat_fill(c):
    """Segmented fill: ten cells with dark gaps, so the bar reads as steps."""
    W, H = 416, 24
    face, sh, hi = c
    b = ""
    n = 10
    cw = W / n
    for i in range(n):
        x = i * cw + 2
        b += rect(x, 2, cw - 4, H - 4, face, 4, None)
        b += rect(x, H * 0.6, cw - 4, H * 0.4 - 2, sh, 2, None)
        b += rect(x + 3, 5, cw - 10, 4, hi, 2, None)
    return svg(W, H, b)


DIFF = {
    "easy": (GREEN, 1),
    "normal": (("#f08a24", "#b8661a", "#ffc07a"), 2),
    "nightmare": (PURPLE, 3),
}


def difficulty_button(kind, locked=False):
    c, n = DIFF[kind]
    if locked:
        c = GREY
    face, sh, hi = c
    W, H = 320, 110
    b = rect(3, 9, W - 6, H - 12, sh, 26, OUT, OW)
    b += rect(3, 3, W - 6, H - 18, face, 26, OUT, OW)
    b += rect(18, 11, W - 36, 16, hi, 8, None, 0, 'opacity="0.8"')
    # emblem: skulls for the difficulty on the left
    b += circle(58, 48, 38, shade(face, 0.7), OUT, 3)
    offs = {1: [(0, 0)], 2: [(-12, 4), (12, -4)], 3: [(-16, 8), (16, 8), (0, -8)]}[n]
    sc = {1: 0.9, 2: 0.62, 3: 0.5}[n]
    for dx, dy in offs:
        b += skull(58 + dx, 50 + dy, sc)
    if locked:
        b += padlock(58, 56, 0.66)
    return svg(W, H, b, border=(110, 40, 60, 40))


def select_frame():
    """Marker put on the chosen difficulty button: a gold frame with corner arrows."""
    W, H = 344, 134
    b = rect(6, 6, W - 12, H - 12, "none", 32, OUT, 12) + rect(6, 6, W - 12, H - 12, "none", 32, GOLD, 6)
    for x, d in ((0, 1), (W, -1)):
        b += poly([(x + d * 2, H / 2 - 16), (x + d * 24, H / 2), (x + d * 2, H / 2 + 16)], GOLD, OUT, 3)
    return svg(W, H, b)


def select_ring():
    S = 170
    b = circle(85, 85, 76, "none", OUT, 14) + circle(85, 85, 76, GOLD, None, 0, 'fill-opacity="0"')
    b += circle(85, 85, 76, "none", GOLD, 8) + circle(85, 85, 76, "none", "#fff3b0", 2,
                                                     'stroke-dasharray="20 30"')
    return svg(S, S, b)


def equip_face(on):
    """Equip button on an armory row: grey with an empty box, green with a tick when equipped."""
    c = GREEN if on else GREY
    face, sh, hi = c
    W, H = 132, 76
    b = rect(3, 7, W - 6, H - 10, sh, 18, OUT, OW)
    b += rect(3, 3, W - 6, H - 16, face, 18, OUT, OW)
    b += rect(14, 9, W - 28, 9, hi, 5, None, 0, 'opacity="0.8"')
    b += rect(46, 16, 40, 38, "#f4efe2", 6, OUT, OW)
    if on:
        b += outlined(path("M52 34 L64 46 L88 14", "none", "#5cb83a", 9), 8)
    return svg(W, H, b)


def slot_weapon():
    """Equipped-weapon slot in the armory: a dark recess in a wooden frame."""
    W, H = 240, 150
    b = rect(4, 6, W - 8, H - 8, "#68431f", 18, OUT, OW)
    b += rect(4, 4, W - 8, H - 10, PLANK, 18, OUT, OW)
    b += rect(16, 16, W - 32, H - 34, SLOT, 10, OUT, 3)
    b += rect(22, 22, W - 44, 8, "#2a1b0f", 4, None)
    return svg(W, H, b, border=(30, 30, 30, 30))


def slot_empty():
    """Face of an empty defense slot: the recess with a faint plus."""
    S = 140
    b = rect(4, 6, S - 8, S - 8, "#68431f", 18, OUT, OW)
    b += rect(4, 4, S - 8, S - 10, PLANK, 18, OUT, OW)
    b += rect(16, 16, S - 32, S - 34, SLOT, 10, OUT, 3)
    b += rect(60, 38, 20, 60, "#5a4330", 4, None) + rect(40, 58, 60, 20, "#5a4330", 4, None)
    return svg(S, S, b)


def slot_close():
    """Small red remove mark on an equipped slot."""
    S = 52
    b = circle(26, 28, 22, RED[1], OUT, OW) + circle(26, 25, 18, RED[0], None)
    b += outlined(path("M18 17 L34 33 M34 17 L18 33", "none", CREAM, 6), 7)
    return svg(S, S, b)


def preview_frame():
    """Frame around the level preview in the difficulty popup; transparent inside."""
    W, H = 480, 280
    d = ("M0 0 H%g V%g H0 Z M26 26 V%g H%g V26 Z" % (W, H, H - 26, W - 26))
    b = '<path d="%s" fill="%s" fill-rule="evenodd"/>' % (d, PLANK_EDGE)
    b += rect(2, 2, W - 4, H - 4, "none", 12, OUT, OW) + rect(24, 24, W - 48, H - 48, "none", 4, OUT, OW)
    b += rect(9, 9, W - 18, H - 18, "none", 8, "#7d5128", 3)
    b += nail(13, 13, 5) + nail(W - 13, 13, 5) + nail(13, H - 13, 5) + nail(W - 13, H - 13, 5)
    return svg(W, H, b, border=(30, 30, 30, 30))


def price_tag():
    """Gem price plate on buy buttons and rows: a dark pill with a gem at the left."""
    W, H = 180, 60
    b = capsule(14, 8, W - 18, H - 16, "#2a1d16") + gem_shape(28, 30, 24)
    return svg(W, H, b, border=(60, 0, 30, 0))


SPRITES = {
    "star_gold": star_gold,
    "star_empty": star_empty,
    "star_big": star_big,
    "star_big_empty": star_big_empty,
    "level_open": lambda: level_face(0),
    "level_locked": lambda: level_face(locked=True),
    "level_star1": lambda: level_face(1),
    "level_star2": lambda: level_face(2),
    "level_star3": lambda: level_face(3),
    "lock": lock_icon,
    "ray": ray,
    "checkin_day": lambda: checkin_day("normal"),
    "checkin_day_claimable": lambda: checkin_day("claimable"),
    "checkin_day_claimed": lambda: checkin_day("claimed"),
    "checkin_note": note_marker,
    "checkin_tick": claimed_tick,
    "check": check,
    "cross": cross,
    "pip_on": lambda: pip(True),
    "pip_off": lambda: pip(False),
    "bar_stat_back": bar_stat_back,
    "bar_stat_damage": lambda: bar_stat_fill(("#e4572e", "#ab3f20", "#f5a08a")),
    "bar_stat_next": lambda: bar_stat_fill(("#9ae074", "#6fb34f", "#d4f5c0")),
    "bar_stat_rate": lambda: bar_stat_fill(YELLOW),
    "bar_stat_defense": lambda: bar_stat_fill(BLUE),
    "difficulty_easy": lambda: difficulty_button("easy"),
    "difficulty_normal": lambda: difficulty_button("normal"),
    "difficulty_normal_lock": lambda: difficulty_button("normal", True),
    "difficulty_nightmare": lambda: difficulty_button("nightmare"),
    "difficulty_nightmare_lock": lambda: difficulty_button("nightmare", True),
    "select_frame": select_frame,
    "select_ring": select_ring,
    "equip_off": lambda: equip_face(False),
    "equip_on": lambda: equip_face(True),
    "slot_weapon": slot_weapon,
    "slot_empty": slot_empty,
    "slot_close": slot_close,
    "preview_frame": preview_frame,
    "price_tag": price_tag,
}
for _n in range(4):
    SPRITES["stars_%d" % _n] = (lambda n: lambda: stars_strip(n))(_n)
for _n in range(1, 8):
    SPRITES["level_badge_%d" % _n] = (lambda n: lambda: level_badge(n))(_n)


def tutorial_hand():
    """Pointing hand of the tutorial steps; the fingertip is the pivot."""
    W, H = 140, 170
    b = path("M52 12 Q64 0 76 12 V74 Q92 64 104 76 Q118 70 126 86 Q140 84 138 104 V124 Q138 160 100 166 "
             "H70 Q46 164 34 140 L12 100 Q6 86 20 82 Q30 80 40 94 L52 110 Z", "#ffe0bd", OUT, OW)
    b += path("M76 74 V100 M104 76 V104 M126 86 V106", "none", "#e0b48e", 4)
    b += path("M36 142 Q50 160 70 160 H98 Q126 158 132 130", "none", "#e8c09a", 6)
    b += rect(60, 160, 64, 10, "#5cc8f5", 3, OUT, 3)
    b += ellipse(60, 22, 5, 8, "#fff3e4", None)
    return svg(W, H, b, pivot=(0.457, 1.0))


def tutorial_spot():
    """Pulsing highlight drawn under the spot a tutorial step waits for."""
    S = 220
    defs = ('<radialGradient id="s" cx="0.5" cy="0.5" r="0.5"><stop offset="0.55" stop-color="#fff3a0" stop-opacity="0"/>'
            '<stop offset="0.8" stop-color="#fff3a0" stop-opacity="0.7"/><stop offset="1" stop-color="#ffd23f" stop-opacity="0"/>'
            '</radialGradient>')
    b = '<circle cx="110" cy="110" r="108" fill="url(#s)"/>'
    b += circle(110, 110, 84, "none", GOLD, 6, 'stroke-dasharray="26 14"')
    return svg(S, S, b, defs=defs)


SPRITES["tutorial_hand"] = tutorial_hand
SPRITES["tutorial_spot"] = tutorial_spot

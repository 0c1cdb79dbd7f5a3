"""Battle HUD: bars, wave slider, magazine displays, last-wave banner, slots and badges.

Bars come in two sprites: a back that carries the frame and a fill that is exactly the size of
the back's trough, placed at the inset given in README-ui.md, so a horizontal fill amount of
0.5 shows half of the trough.
"""
from common import *

TROUGH = "#2a1d16"


def capsule(x, y, w, h, fill, stroke=OUT, sw=OW):
    return rect(x, y, w, h, fill, h / 2, stroke, sw)


def bar_fill(w, h, c, stripes=False):
    face, sh, hi = c
    b = rect(0, 0, w, h, face, h / 2, None)
    b += rect(0, h * 0.62, w, h * 0.38, sh, 0, None, 0, 'clip-path="url(#c)"')
    b += rect(h * 0.4, h * 0.16, w - h * 0.8, h * 0.2, hi, h * 0.1, None, 0, 'opacity="0.9"')
    if stripes:
        for x in range(-20, w + 20, 36):
            b += path("M%g %g l14 0 l-%g %g l-14 0 z" % (x + h, 0, h, h), "#ffffff", None, 0,
                      'opacity="0.12" clip-path="url(#c)"')
    defs = '<clipPath id="c"><rect width="%g" height="%g" rx="%g"/></clipPath>' % (w, h, h / 2)
    return svg(w, h, b, defs=defs)


def bar_defense_back():
    W, H = 560, 56
    b = capsule(2, 2, W - 4, H - 4, PLANK)
    b += line(20, 8, W - 20, 8, "#a9763f", 3)
    b += capsule(10, 10, W - 20, H - 20, TROUGH, OUT, 3)
    return svg(W, H, b)


def bar_boss_back():
    """Boss bar with a skull medallion on its left end."""
    W, H = 720, 84
    b = capsule(46, 18, W - 50, 48, "#3b2a33")
    b += line(70, 24, W - 24, 24, "#5b4652", 3)
    b += capsule(82, 26, W - 96, 32, TROUGH, OUT, 3)
    # medallion
    b += circle(42, 42, 38, "#5b4652", OUT, OW)
    b += circle(42, 42, 30, "#7a5d6e", None)
    b += skull(42, 44, 1.0)
    return svg(W, H, b)


def skull(cx, cy, s, fill="#efe6d2"):
    b = path("M%g %g c0 -26 44 -26 44 0 c0 10 -6 14 -8 18 v8 h-28 v-8 c-2 -4 -8 -8 -8 -18 z"
             % (cx - 22 * s, cy - 2 * s), fill, OUT, 3, 'transform="translate(%g %g) scale(%g) translate(%g %g)"'
             % (cx, cy, s, -cx, -cy))
    b += circle(cx - 8 * s, cy - 2 * s, 6 * s, OUT, None) + circle(cx + 8 * s, cy - 2 * s, 6 * s, OUT, None)
    b += path("M%g %g l3 -6 l3 6 z" % (cx - 3 * s, cy + 9 * s), OUT, None)
    b += line(cx - 6 * s, cy + 20 * s, cx - 6 * s, cy + 24 * s, OUT, 2) + line(cx, cy + 20 * s, cx, cy + 24 * s, OUT, 2)
    b += line(cx + 6 * s, cy + 20 * s, cx + 6 * s, cy + 24 * s, OUT, 2)
    return b


def slider_wave_back():
    W, H = 640, 40
    b = capsule(2, 2, W - 4, H - 4, "#3a3f3a")
    b += capsule(8, 8, W - 16, H - 16, TROUGH, OUT, 3)
    for i in range(1, 10):
        x = 8 + (W - 16) * i / 10
        b += line(x, 10, x, 14, "#6c6253", 2)
    return svg(W, H, b)


def zombie_head(S=80):
    """The wave slider's handle: a zombie head seen from the front."""
    return svg(S, S, g(zombie_head_shapes(), "scale(%g)" % (S / 80)))


def zombie_head_shapes():
    """A zombie head drawn in an 80x80 box."""
    b = path("M14 36 Q12 8 40 8 Q68 8 66 36 Q66 60 52 70 Q40 76 28 70 Q14 60 14 36 Z", ZOMBIE, OUT, OW)
    b += path("M18 44 Q22 64 34 70 Q22 70 16 56 Z", ZOMBIE_DARK, None)
    # torn ear and hair tufts
    b += path("M14 34 Q6 34 8 44 Q12 48 15 46", ZOMBIE, OUT, 3)
    b += path("M22 14 L26 4 L32 12 L38 2 L44 11 L52 4 L56 14", "#3d4a36", OUT, 3)
    # eyes: one big, one small
    b += circle(30, 36, 9, "#f3f0c8", OUT, 3) + circle(31, 37, 3.5, "#9b1b1b", None)
    b += circle(52, 38, 6.5, "#f3f0c8", OUT, 3) + circle(52, 39, 2.5, "#9b1b1b", None)
    b += path("M22 26 L36 30 M46 31 L58 28", "none", OUT, 3)
    # mouth with teeth
    b += path("M28 56 Q40 50 54 56 Q50 64 40 64 Q32 64 28 56 Z", "#4a1a1a", OUT, 3)
    b += path("M32 55 l3 5 l3 -6 l3 6 l3 -6 l3 5", "none", "#efe6d2", 2.5)
    b += path("M56 22 q4 6 0 10", "none", "#9b1b1b", 3)
    return b


def slider_back():
    W, H = 400, 32
    b = capsule(2, 2, W - 4, H - 4, PLANK_EDGE)
    b += capsule(8, 8, W - 16, H - 16, TROUGH, OUT, 2)
    return svg(W, H, b)


def slider_handle():
    S = 56
    b = circle(28, 30, 24, "#68431f", OUT, OW) + circle(28, 27, 19, PLANK, None)
    b += ellipse(22, 20, 7, 4, "#b07a45", None) + nail(28, 28, 6)
    return svg(S, S, b)


def toggle(on):
    W, H = 148, 68
    face = GREEN if on else GREY
    b = capsule(2, 4, W - 4, H - 6, face[1])
    b += capsule(2, 2, W - 4, H - 10, face[0])
    b += rect(18, 8, W - 36, 10, face[2], 5, None, 0, 'opacity="0.8"')
    kx = W - 34 if on else 34
    b += circle(kx, 31, 24, "#e9e2d0", OUT, OW) + circle(kx - 6, 24, 7, "#ffffff", None)
    if on:
        b += outlined(path("M26 32 l10 10 l18 -20", "none", CREAM, 7), 8)
    else:
        b += outlined(path("M96 22 l20 20 M116 22 l-20 20", "none", CREAM, 7), 8)
    return svg(W, H, b)


# ---- magazine displays: one per WEAPON member, contents spanning the width. Drawn on a 320x88
# grid and scaled to 264x72 so the display and its plate stay inside the left strip (x < 312 px)
# where touches never aim.
MW, MH = 320, 88
SHELL_SCALE = 264 / 320


def shell_svg(w, h, body, defs=""):
    return svg(264, 72, g(body, "scale(%g)" % SHELL_SCALE), defs=defs)
BRASS = ("#e0b040", "#a97f22", "#fbe08c")
LEAD = "#8a8f96"
SHELL_RED = ("#c8342a", "#952418", "#ee7b6c")


def cartridge(x, y, w, h, tip=LEAD, body=BRASS):
    """An upright cartridge: brass case, rounded bullet on top."""
    th = h * 0.36
    b = path("M%g %g Q%g %g %g %g Z" % (x, y + th, x + w / 2, y - th * 0.5, x + w, y + th), tip, OUT, 3)
    b += rect(x, y + th, w, h - th, body[0], 2, OUT, 3)
    b += rect(x + w * 0.6, y + th + 2, w * 0.3, h - th - 6, body[1], 1, None)
    b += rect(x + w * 0.15, y + th + 3, w * 0.15, h - th - 8, body[2], 1, None)
    b += rect(x - 2, y + h - 6, w + 4, 6, body[1], 1, OUT, 2.5)
    return b


def shell_colt_python():
    b = ""
    for i in range(6):
        b += cartridge(14 + i * 50, 10, 42, 70)
    return shell_svg(MW, MH, b)


def shotgun_shell_up(x, y, w, h):
    b = rect(x, y, w, h * 0.72, SHELL_RED[0], 4, OUT, 3)
    b += rect(x + w * 0.62, y + 3, w * 0.26, h * 0.72 - 6, SHELL_RED[1], 2, None)
    b += rect(x + w * 0.14, y + 4, w * 0.14, h * 0.72 - 8, SHELL_RED[2], 2, None)
    b += line(x + 4, y + 8, x + w - 4, y + 8, SHELL_RED[1], 2)
    b += rect(x - 1, y + h * 0.72, w + 2, h * 0.28, BRASS[0], 2, OUT, 3)
    b += line(x + 2, y + h * 0.86, x + w - 2, y + h * 0.86, BRASS[1], 3)
    return b


def shell_shotgun():
    b = ""
    for i in range(6):
        b += shotgun_shell_up(12 + i * 50, 8, 44, 74)
    return shell_svg(MW, MH, b)


def shotgun_shell_side(x, y, w, h):
    """A big shell lying down, brass head on the left."""
    b = rect(x + w * 0.26, y, w * 0.74, h, SHELL_RED[0], 6, OUT, OW)
    b += rect(x + w * 0.3, y + h * 0.62, w * 0.66, h * 0.26, SHELL_RED[1], 3, None)
    b += rect(x + w * 0.3, y + h * 0.14, w * 0.66, h * 0.14, SHELL_RED[2], 3, None)
    for k in range(1, 4):
        xx = x + w * (0.35 + 0.17 * k)
        b += line(xx, y + 6, xx, y + h - 6, SHELL_RED[1], 2, 'opacity="0.7"')
    b += rect(x + w * 0.04, y - 3, w * 0.24, h + 6, BRASS[0], 4, OUT, OW)
    b += rect(x, y - 6, w * 0.08, h + 12, BRASS[1], 3, OUT, 3)
    b += line(x + w * 0.12, y + 6, x + w * 0.12, y + h - 6, BRASS[2], 4)
    return b


def shell_shotgun2barrel():
    return shell_svg(MW, MH, shotgun_shell_side(10, 18, 145, 52) + shotgun_shell_side(165, 18, 145, 52))


def shell_fn_p90():
    """The P90's see-through top magazine: a long box with the rounds lying across inside."""
    b = rect(6, 18, 308, 56, "#a9a48e", 10, OUT, OW)
    b += rect(14, 26, 292, 40, "#cfd6cf", 6, OUT, 3, 'opacity="0.9"')
    for i in range(24):
        x = 18 + i * 12
        b += rect(x, 30, 8, 22, BRASS[0], 2, OUT, 2)
        b += rect(x, 50, 8, 12, "#9aa0a6", 2, OUT, 2)
    b += rect(14, 26, 292, 10, "#ffffff", 5, None, 0, 'opacity="0.35"')
    b += rect(2, 12, 24, 68, "#6f6b5c", 6, OUT, OW) + rect(294, 12, 24, 68, "#6f6b5c", 6, OUT, OW)
    return shell_svg(MW, MH, b)


def shell_ak47():
    """The AK's curved magazine lying on its side, ribbed, with rounds at the lips."""
    body = "M14 22 Q160 10 306 40 L298 78 Q160 50 10 60 Z"
    b = path(body, "#b5652b", OUT, OW)
    b += path("M16 50 Q160 40 300 66 L298 78 Q160 50 10 60 Z", "#8a4a1e", None)
    for i in range(1, 8):
        x = 14 + i * 37
        b += path("M%g %g L%g %g" % (x, 20 - i * 0.3 + (i * i) * 0.2, x - 4, 58 - i * 0.4 + (i * i) * 0.15),
                  "none", "#7a3f18", 4)
    b += path("M20 25 Q160 14 300 43", "none", "#dc8c4c", 4)
    # steel feed lips at the left end and the base plate at the right
    b += path("M6 18 L22 16 L20 62 L4 62 Z", "#6b7078", OUT, 3)
    b += path("M300 36 L314 40 L304 82 L292 78 Z", "#6b7078", OUT, 3)
    return shell_svg(MW, MH, b)


def cartridge_side(x, y, w, h):
    b = rect(x, y, w * 0.68, h, BRASS[0], 2, OUT, 2.5)
    b += path("M%g %g Q%g %g %g %g Z" % (x + w * 0.68, y, x + w * 1.05, y + h / 2, x + w * 0.68, y + h),
              LEAD, OUT, 2.5)
    return b


def shell_m16():
    """A straight STANAG magazine lying down, with its base plate on the right."""
    b = path("M10 24 L290 30 L290 74 L10 66 Z", "#3d4147", OUT, OW)
    b += path("M12 50 L290 56 L290 74 L10 66 Z", "#2c2f33", None)
    for i in range(1, 7):
        x = 10 + i * 40
        b += line(x, 28 + i * 0.8, x, 62 + i * 1.2, "#555b62", 3)
    b += rect(286, 22, 28, 60, "#24272b", 5, OUT, OW)
    b += path("M14 28 L286 33", "none", "#6a717a", 3)
    # the top round sitting in the feed lips
    b += cartridge_side(12, 10, 46, 16)
    b += path("M8 22 L60 23", "none", OUT, 3)
    return shell_svg(MW, MH, b)


def shell_m134():
    """Minigun belt: a long strip of links with many rounds."""
    b = ""
    for i in range(19):
        x = 8 + i * 16
        b += rect(x, 12, 12, 34, BRASS[0], 2, OUT, 2.5)
        b += path("M%g 12 Q%g 2 %g 12 Z" % (x, x + 6, x + 12), LEAD, OUT, 2.5)
        b += rect(x + 7, 14, 3, 30, BRASS[1], 1, None)
    b += rect(4, 44, 312, 30, "#4b5058", 5, OUT, OW)
    for i in range(19):
        b += circle(16 + i * 16, 59, 5, "#2b2e33", None)
    b += line(10, 49, 310, 49, "#6e757e", 3)
    return shell_svg(MW, MH, b)


def shell_firegun():
    """Flamethrower fuel tank lying down, with a gauge window and a flame badge."""
    b = rect(8, 14, 304, 62, "#c0392b", 31, OUT, OW)
    b += path("M20 60 H300", "none", "#8e2a20", 10)
    b += rect(40, 20, 240, 10, "#ef7f6e", 5, None)
    for x in (70, 160, 250):
        b += line(x, 16, x, 74, "#8e2a20", 4)
    b += rect(2, 30, 14, 30, "#6b6f75", 4, OUT, 3) + rect(304, 30, 14, 30, "#6b6f75", 4, OUT, 3)
    b += path("M160 22 Q176 40 168 58 Q162 70 150 64 Q140 56 148 44 Q150 52 156 50 Q150 38 160 22 Z",
              FIRE, OUT, 3)
    b += path("M156 46 Q164 54 158 62 Q150 60 152 54 Z", FIRE_DARK, None)
    return shell_svg(MW, MH, b)


def rocket_up(x, y, w, h):
    b = path("M%g %g L%g %g L%g %g Z" % (x, y + h, x - w * 0.28, y + h, x, y + h * 0.72), "#6b7d3a", OUT, 3)
    b += path("M%g %g L%g %g L%g %g Z" % (x + w, y + h, x + w * 1.28, y + h, x + w, y + h * 0.72), "#6b7d3a", OUT, 3)
    b += rect(x, y + h * 0.3, w, h * 0.66, "#7f9443", 3, OUT, 3)
    b += path("M%g %g Q%g %g %g %g Z" % (x, y + h * 0.32, x + w / 2, y - h * 0.05, x + w, y + h * 0.32),
              "#c9473a", OUT, 3)
    b += rect(x + w * 0.62, y + h * 0.34, w * 0.24, h * 0.58, "#61732f", 2, None)
    b += line(x + 2, y + h * 0.5, x + w - 2, y + h * 0.5, "#4f5e27", 3)
    b += rect(x + w * 0.2, y + h * 0.96, w * 0.6, h * 0.06, "#3a3a3a", 1, OUT, 2)
    return b


def shell_bazoka():
    b = ""
    for i in range(4):
        b += rocket_up(28 + i * 76, 6, 38, 74)
    return shell_svg(MW, MH, b)


def shell_stun_gun():
    """A battery pack with five charge cells."""
    b = rect(6, 14, 296, 62, "#2f3a48", 10, OUT, OW)
    b += rect(302, 32, 14, 26, "#8d99a6", 3, OUT, 3)
    for i in range(5):
        b += rect(16 + i * 57, 22, 48, 46, "#5cc8f5", 5, OUT, 3)
        b += rect(20 + i * 57, 26, 40, 10, "#a8e6ff", 4, None)
    b += outlined(path("M160 18 L140 50 H156 L148 74 L176 38 H160 L170 18 Z", "#ffe36b", None), 6)
    return shell_svg(MW, MH, b)


def magazine_panel():
    """Wooden plate behind the magazine display in the left HUD strip."""
    W, H = 296, 100
    b = rect(3, 3, W - 6, H - 6, PLANK, 14, OUT, OW)
    b += rect(12, 12, W - 24, H - 24, "#3a2614", 8, OUT, 3)
    b += nail(12, 12, 4.5) + nail(W - 12, 12, 4.5) + nail(12, H - 12, 4.5) + nail(W - 12, H - 12, 4.5)
    return svg(W, H, b, border=(24, 24, 24, 24))


def banner_last_wave():
    """Last-wave banner: a black and red cloth with hazard stripes and a skull at each end;
    the words are engine text laid over the middle."""
    W, H = 960, 190
    b = path("M40 30 H920 L900 95 L920 160 H40 L60 95 Z", "#2a1518", OUT, OW)
    b += rect(80, 46, 800, 98, "#9b1b1b", 8, OUT, OW)
    b += line(92, 58, 868, 58, "#c8423a", 5)
    b += line(92, 132, 868, 132, "#5a0e0e", 6)
    # hazard stripes top and bottom
    defs = '<clipPath id="top"><rect x="60" y="30" width="840" height="16"/></clipPath>' \
           '<clipPath id="bot"><rect x="60" y="144" width="840" height="16"/></clipPath>'
    stripes = ""
    for x in range(40, 940, 32):
        stripes += path("M%g 30 h16 l-16 130 h-16 z" % x, "#ffd23f", None)
    b += g(stripes, extra='clip-path="url(#top)"') + g(stripes, extra='clip-path="url(#bot)"')
    b += line(60, 46, 900, 46, OUT, 3) + line(60, 144, 900, 144, OUT, 3)
    for cx in (128, 832):
        b += circle(cx, 95, 40, "#2a1518", OUT, OW)
        b += skull(cx, 97, 1.05)
    # blood drips
    for x, l in ((240, 22), (420, 34), (610, 18), (700, 28)):
        b += path("M%g 142 v%g a5 5 0 0 0 10 0 v-%g z" % (x, l, l), "#9b1b1b", OUT, 2.5)
    return svg(W, H, b, defs=defs)


def hud_slot(selected=False):
    """Square slot for weapon and support buttons in the left strip."""
    S = 132
    b = rect(4, 6, S - 8, S - 8, "#68431f", 18, OUT, OW)
    b += rect(4, 4, S - 8, S - 12, PLANK, 18, OUT, OW)
    b += rect(14, 14, S - 28, S - 32, "#3a2614", 10, OUT, 3)
    if selected:
        b += rect(2, 2, S - 4, S - 8, "none", 20, GOLD, 6)
    return svg(S, S, b)


def count_badge():
    S = 56
    b = circle(28, 28, 24, "#2a1d16", OUT, OW) + circle(28, 28, 19, "none", "#e9e2d0", 3)
    return svg(S, S, b)


SPRITES = {
    "bar_defense_back": bar_defense_back,
    "bar_defense_fill": lambda: bar_fill(536, 32, GREEN),
    "bar_boss_back": bar_boss_back,
    "bar_boss_fill": lambda: bar_fill(624, 32, RED, True),
    "slider_wave_back": slider_wave_back,
    "slider_wave_fill": lambda: bar_fill(624, 24, (ZOMBIE, ZOMBIE_DARK, "#c4e3a8")),
    "slider_wave_handle": zombie_head,
    "slider_back": slider_back,
    "slider_fill": lambda: bar_fill(384, 16, YELLOW),
    "slider_handle": slider_handle,
    "toggle_on": lambda: toggle(True),
    "toggle_off": lambda: toggle(False),
    "shell_colt_python": shell_colt_python,
    "shell_shotgun": shell_shotgun,
    "shell_shotgun2barrel": shell_shotgun2barrel,
    "shell_fn_p90": shell_fn_p90,
    "shell_ak47": shell_ak47,
    "shell_m16": shell_m16,
    "shell_m134": shell_m134,
    "shell_firegun": shell_firegun,
    "shell_bazoka": shell_bazoka,
    "shell_stun_gun": shell_stun_gun,
    "magazine_panel": magazine_panel,
    "banner_last_wave": banner_last_wave,
    "hud_slot": hud_slot,
    "hud_slot_selected": lambda: hud_slot(True),
    "count_badge": count_badge,
}

"""Boards, parchment, popup frames, ribbons, rows and tabs (mostly nine-slice)."""
import random
from common import *

EDGE_HI = "#7d5128"      # highlight on the dark edge beams
PLANK_HI = "#a9763f"     # plank highlight
PLANK_SH = shade(PLANK, 0.8)


def beam_frame(x, y, w, h, t, r=14, seed=3):
    """A frame of dark edge beams, thickness t, grain running along each beam so that
    nine-slice stretching only lengthens it."""
    rnd = random.Random(seed)
    b = rect(x, y, w, h, PLANK_EDGE, r, OUT, OW)
    # bevel: light along the outer top/left, dark along the inner bottom/right
    b += path("M%g %g H%g" % (x + r, y + 5, x + w - r), "none", EDGE_HI, 3)
    b += path("M%g %g V%g" % (x + 5, y + r, y + h - r), "none", EDGE_HI, 3)
    for i in range(3):
        gy = y + t * (0.35 + 0.2 * i)
        b += line(x + t + 6, gy, x + w - t - 6, gy, shade(PLANK_EDGE, 0.75), 2, 'opacity="0.7"')
        gyb = y + h - t * (0.35 + 0.2 * i)
        b += line(x + t + 6, gyb, x + w - t - 6, gyb, shade(PLANK_EDGE, 0.75), 2, 'opacity="0.7"')
        gx = x + t * (0.35 + 0.2 * i)
        b += line(gx, y + t + 6, gx, y + h - t - 6, shade(PLANK_EDGE, 0.75), 2, 'opacity="0.7"')
        gxr = x + w - t * (0.35 + 0.2 * i)
        b += line(gxr, y + t + 6, gxr, y + h - t - 6, shade(PLANK_EDGE, 0.75), 2, 'opacity="0.7"')
    # mitre joints at the corners
    for (cx, cy, dx, dy) in ((x, y, 1, 1), (x + w, y, -1, 1), (x, y + h, 1, -1), (x + w, y + h, -1, -1)):
        b += line(cx + dx * 6, cy + dy * 6, cx + dx * t, cy + dy * t, shade(PLANK_EDGE, 0.7), 3)
    return b


def corner_nails(x, y, w, h, inset, r=7):
    return "".join(nail(cx, cy, r) for cx, cy in ((x + inset, y + inset), (x + w - inset, y + inset),
                                                  (x + inset, y + h - inset), (x + w - inset, y + h - inset)))


def board_panel():
    """Wooden board: dark beam frame, nails, flat plank centre (stretches cleanly)."""
    W = H = 256
    t = 30
    b = beam_frame(2, 2, W - 4, H - 4, t)
    b += rect(2 + t, 2 + t, W - 4 - 2 * t, H - 4 - 2 * t, PLANK, 6, OUT, 3)
    # inner shadow under the top beam and a light line over the bottom one
    b += path("M%g %g H%g" % (2 + t + 8, 2 + t + 6, W - 2 - t - 8), "none", PLANK_SH, 6)
    b += path("M%g %g V%g" % (2 + t + 6, 2 + t + 10, H - 2 - t - 10), "none", PLANK_SH, 4)
    b += path("M%g %g H%g" % (2 + t + 8, H - 2 - t - 5, W - 2 - t - 8), "none", PLANK_HI, 3)
    b += corner_nails(2, 2, W - 4, H - 4, t / 2 + 1)
    return svg(W, H, b, border=(56, 56, 56, 56))


def plank_row(x, y, w, h, seed, fill=PLANK):
    rnd = random.Random(seed)
    b = rect(x, y, w, h, fill, 4, OUT, 3)
    b += line(x + 6, y + 5, x + w - 6, y + 5, light(fill, 0.25), 3)
    b += line(x + 6, y + h - 5, x + w - 6, y + h - 5, shade(fill, 0.82), 4)
    for _ in range(int(w / 160) + 2):
        gx = x + rnd.uniform(0.03, 0.85) * w
        gy = y + rnd.uniform(0.3, 0.7) * h
        gl = rnd.uniform(50, 160)
        gl = min(gl, x + w - 10 - gx)
        if gl > 20:
            b += path("M%g %g q%g %g %g 0" % (gx, gy, gl / 2, rnd.uniform(-4, 4), gl), "none",
                      shade(fill, 0.8), 3)
    # a knot now and then
    if rnd.random() < 0.7:
        kx = x + rnd.uniform(0.15, 0.85) * w
        ky = y + h * 0.5
        b += ellipse(kx, ky, 14, 6, shade(fill, 0.78), shade(fill, 0.65), 2)
    return b


def board_large():
    """Big planked board for the main screens (level board, armory back): real planks, not sliced."""
    W, H = 1440, 840
    t = 40
    b = beam_frame(2, 2, W - 4, H - 4, t, 20)
    n = 8
    ih = (H - 4 - 2 * t) / n
    for i in range(n):
        b += plank_row(2 + t, 2 + t + i * ih, W - 4 - 2 * t, ih, 11 + i)
        # nails where the planks cross the frame
        y = 2 + t + i * ih + ih / 2
        b += nail(2 + t + 16, y, 6) + nail(W - 2 - t - 16, y, 6)
    b += path("M%g %g H%g" % (2 + t, 2 + t + 5, W - 2 - t), "none", shade(PLANK, 0.6), 8, 'opacity="0.6"')
    b += corner_nails(2, 2, W - 4, H - 4, t / 2 + 1, 9)
    return svg(W, H, b)


def parchment(x, y, w, h, seed=5, r=10):
    """Parchment sheet with a darker rim; edges wobble only along their own direction."""
    rim = "#dcc48e"
    b = rect(x, y, w, h, PARCH, r, OUT, OW)
    b += rect(x + 5, y + 5, w - 10, h - 10, "none", r - 3, rim, 5, 'opacity="0.9"')
    b += path("M%g %g H%g" % (x + r + 6, y + 11, x + w - r - 6), "none", "#fff3d6", 3)
    return b


def parchment_panel():
    W = H = 160
    b = parchment(2, 2, W - 4, H - 4)
    # curled corners
    for (cx, cy, sx, sy) in ((2, 2, 1, 1), (W - 2, 2, -1, 1), (2, H - 2, 1, -1), (W - 2, H - 2, -1, -1)):
        b += path("M%g %g l%g 0 l%g %g z" % (cx + sx * 4, cy + sy * 18, sx * 14, -sx * 14 + sx * 14, -sy * 14),
                  "#e6cd98", None)
    return svg(W, H, b, border=(36, 36, 36, 36))


def popup_frame():
    """Popup: wood beam frame with brackets at the corners around a parchment field."""
    W = H = 256
    t = 40
    b = beam_frame(2, 2, W - 4, H - 4, t, 18)
    b += parchment(2 + t - 2, 2 + t - 2, W - 2 * t, H - 2 * t, r=8)
    # steel corner brackets
    for (cx, cy, sx, sy) in ((2, 2, 1, 1), (W - 2, 2, -1, 1), (2, H - 2, 1, -1), (W - 2, H - 2, -1, -1)):
        d = "M%g %g h%g v%g h%g v%g h%g z" % (cx + sx * 2, cy + sy * 2, sx * 46, sy * 14, -sx * 32,
                                               sy * 32, -sx * 14)
        b += path(d, "#7e8a91", OUT, 3)
        b += nail(cx + sx * 10, cy + sy * 10, 5)
    return svg(W, H, b, border=(72, 72, 72, 72))


def note_panel():
    """Message note: a parchment sheet nailed to a short plank at the top, torn bottom edge."""
    W, H = 240, 240
    rim = "#dcc48e"
    # torn bottom: small regular teeth so horizontal stretching only widens them
    teeth = ""
    x = 226
    while x > 14:
        teeth += " L%g %g L%g %g" % (x - 6, 228, x - 12, 222)
        x -= 12
    d = "M14 40 H226 V222" + teeth + " L14 222 Z"
    b = path(d, PARCH, OUT, OW)
    b += path("M22 48 H218", "none", "#fff3d6", 3)
    b += path("M21 48 V214 M219 48 V214", "none", rim, 5)
    # plank across the top with two nails
    b += rect(4, 14, 232, 40, PLANK, 6, OUT, OW)
    b += line(12, 22, 228, 22, PLANK_HI, 3) + line(12, 46, 228, 46, PLANK_SH, 4)
    b += nail(24, 34, 6) + nail(216, 34, 6)
    return svg(W, H, b, border=(48, 70, 48, 70))


def title_ribbon():
    """Red ribbon banner for popup titles; the middle band stretches sideways."""
    W, H = 560, 124
    red, red_sh = "#c0392b", "#8e2a20"
    b = ""
    # tails behind, with a V notch
    b += path("M8 40 H96 V112 H8 L34 76 Z", red_sh, OUT, OW)
    b += path("M552 40 H464 V112 H552 L526 76 Z", red_sh, OUT, OW)
    # fold shadows
    b += path("M72 96 L96 112 V96 Z", shade(red_sh, 0.7), OUT, 3)
    b += path("M488 96 L464 112 V96 Z", shade(red_sh, 0.7), OUT, 3)
    # main band
    b += rect(72, 14, 416, 82, red, 6, OUT, OW)
    b += line(82, 24, 478, 24, light(red, 0.35), 4)
    b += line(82, 86, 478, 86, shade(red, 0.8), 5)
    # stitching
    b += line(84, 32, 476, 32, "#f0b4a8", 2, 'stroke-dasharray="10 8" opacity="0.8"')
    b += line(84, 78, 476, 78, "#f0b4a8", 2, 'stroke-dasharray="10 8" opacity="0.8"')
    return svg(W, H, b, border=(120, 0, 120, 0))


def track_row():
    """Armory list row: one light plank with nails at its ends (tinted grey when not shown)."""
    W, H = 520, 128
    fill = "#b27a43"
    b = rect(3, 3, W - 6, H - 6, fill, 14, OUT, OW)
    b += line(18, 12, W - 18, 12, light(fill, 0.3), 4)
    b += line(18, H - 12, W - 18, H - 12, shade(fill, 0.78), 6)
    b += path("M12 20 V%g M%g 20 V%g" % (H - 20, W - 12, H - 20), "none", shade(fill, 0.85), 3)
    b += nail(22, 24, 6) + nail(22, H - 24, 6) + nail(W - 22, 24, 6) + nail(W - 22, H - 24, 6)
    return svg(W, H, b, border=(40, 40, 40, 40))


def tab(selected):
    W, H = 300, 100
    face = PARCH if selected else "#a8743f"
    rim = "#dcc48e" if selected else shade("#a8743f", 0.8)
    d = "M4 %g V30 Q4 6 28 6 H%g Q%g 6 %g 30 V%g Z" % (H, W - 28, W - 4, W - 4, H)
    b = path(d, face, OUT, OW)
    b += path("M14 %g V34 Q14 16 32 16 H%g Q%g 16 %g 34 V%g" % (H, W - 32, W - 14, W - 14, H),
              "none", rim, 5)
    if not selected:
        b += line(20, H - 4, W - 20, H - 4, shade(face, 0.7), 6)
    return svg(W, H, b, border=(40, 0, 40, 44))


def gem_board():
    """Gem counter plaque: a wooden sign with a gem on the left and a green + on the right;
    the count is drawn by the engine in the middle."""
    W, H = 320, 88
    b = rect(22, 12, W - 44, H - 24, "#3a2614", 30, OUT, OW)
    b += rect(30, 20, W - 60, H - 40, "none", 22, "#5b3a1a", 3)
    b += gem_shape(44, 46, 34)
    # plus badge
    b += circle(W - 38, 44, 28, GREEN[0], OUT, OW)
    b += outlined(rect(W - 52, 40, 28, 9, CREAM, 2, None) + rect(W - 42.5, 30, 9, 28, CREAM, 2, None), 7)
    return svg(W, H, b)


def star_board():
    """Star counter plaque (total stars, star budget)."""
    W, H = 280, 88
    b = rect(22, 12, W - 44, H - 24, "#3a2614", 30, OUT, OW)
    b += rect(30, 20, W - 60, H - 40, "none", 22, "#5b3a1a", 3)
    b += star(44, 46, 38)
    return svg(W, H, b)


def hud_board():
    """Small wooden sign behind the wave counter."""
    W, H = 380, 84
    b = rect(4, 8, W - 8, H - 16, PLANK, 12, OUT, OW)
    b += line(16, 16, W - 16, 16, PLANK_HI, 3) + line(16, H - 16, W - 16, H - 16, PLANK_SH, 5)
    b += nail(20, H / 2, 6) + nail(W - 20, H / 2, 6)
    return svg(W, H, b, border=(40, 30, 40, 30))


def dim():
    """A white 8x8 square: tinted by the engine for covers, dimming and flat fills."""
    return svg(8, 8, '<rect width="8" height="8" fill="#ffffff"/>', border=(2, 2, 2, 2))


SPRITES = {
    "board_panel": board_panel,
    "board_large": board_large,
    "parchment_panel": parchment_panel,
    "popup_frame": popup_frame,
    "note_panel": note_panel,
    "title_ribbon": title_ribbon,
    "track_row": track_row,
    "tab_on": lambda: tab(True),
    "tab_off": lambda: tab(False),
    "gem_board": gem_board,
    "star_board": star_board,
    "hud_board": hud_board,
    "white": dim,
}

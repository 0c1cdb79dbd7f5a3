#!/usr/bin/env python3
"""Mock-up screens: places rendered sprites on a 1920x1080 canvas the way a screen would
(nine-slice stretching, horizontal fill amounts, tints, engine-drawn text), to judge the art as
a whole. Usage: mockup.py PNG_DIR OUT_DIR   (then rsvg-convert each OUT_DIR/*.svg);
PNG_DIR must lie inside OUT_DIR: librsvg only loads images beside or below the SVG.
"""
import os
import re
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import svg_path  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


class Screen:
    def __init__(self, png_dir, out_dir, bg="#4b5a52"):
        self.png = png_dir
        self.rel = os.path.relpath(png_dir, out_dir)
        self.body = ['<rect width="1920" height="1080" fill="%s"/>' % bg]
        self.defs = ('<filter id="black"><feColorMatrix type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0"/></filter>'
                     '<filter id="tgrey"><feColorMatrix type="matrix" values="0.63 0 0 0 0  0 0.63 0 0 0  0 0 0.63 0 0  0 0 0 1 0"/></filter>')

    def size(self, name):
        with open(os.path.join(self.png, name + ".png"), "rb") as f:
            return struct.unpack(">II", f.read(24)[16:24])

    def border(self, name):
        atlas, sprite = name.split("/", 1)
        src = open(svg_path(ROOT, atlas, sprite)).read(600)
        m = re.search(r'data-border="([0-9 ]+)"', src)
        return [int(v) for v in m.group(1).split()] if m else None

    def href(self, name):
        return "%s/%s.png" % (self.rel, name)

    def img(self, name, x, y, w=None, h=None, anchor="tl", filt=None, opacity=1, rot=0):
        """Places a sprite; with w/h and a nine-slice border the sprite is sliced; otherwise scaled."""
        sw, sh = self.size(name)
        w = sw if w is None else w
        h = sh if h is None else h
        if anchor == "c":
            x, y = x - w / 2, y - h / 2
        attrs = ""
        if filt:
            attrs += ' filter="url(#%s)"' % filt
        if opacity != 1:
            attrs += ' opacity="%g"' % opacity
        if rot:
            attrs += ' transform="rotate(%g %g %g)"' % (rot, x + w / 2, y + h / 2)
        bd = self.border(name)
        if bd and (w != sw or h != sh):
            l, b, r, t = bd
            xs = [(0, l, 0, l), (l, sw - r, l, w - r), (sw - r, sw, w - r, w)]
            ys = [(0, t, 0, t), (t, sh - b, t, h - b), (sh - b, sh, h - b, h)]
            parts = ""
            for sx0, sx1, dx0, dx1 in xs:
                for sy0, sy1, dy0, dy1 in ys:
                    if sx1 <= sx0 or sy1 <= sy0 or dx1 <= dx0 or dy1 <= dy0:
                        continue
                    parts += ('<svg x="%g" y="%g" width="%g" height="%g" viewBox="%g %g %g %g" preserveAspectRatio="none">'
                              '<image width="%d" height="%d" xlink:href="%s"/></svg>'
                              % (x + dx0, y + dy0, dx1 - dx0, dy1 - dy0, sx0, sy0, sx1 - sx0, sy1 - sy0, sw, sh, self.href(name)))
            if filt:
                parts = parts.replace("<image ", '<image filter="url(#%s)" ' % filt)
                attrs = attrs.replace(' filter="url(#%s)"' % filt, "")
            self.body.append("<g%s>%s</g>" % (attrs, parts))
        else:
            self.body.append('<image x="%g" y="%g" width="%g" height="%g" xlink:href="%s"%s/>'
                             % (x, y, w, h, self.href(name), attrs))

    def fill(self, name, x, y, amount, anchor="tl", filt=None):
        """A horizontally filled image: only the left `amount` of the sprite shows."""
        sw, sh = self.size(name)
        if anchor == "c":
            x, y = x - sw / 2, y - sh / 2
        f = ' filter="url(#%s)"' % filt if filt else ""
        self.body.append('<svg x="%g" y="%g" width="%g" height="%g" viewBox="0 0 %g %g" preserveAspectRatio="none"%s>'
                         '<image width="%d" height="%d" xlink:href="%s"/></svg>'
                         % (x, y, sw * amount, sh, sw * amount, sh, f, sw, sh, self.href(name)))

    def text(self, x, y, s, size=48, font="title", colour="#ffffff", anchor="middle", outline=None):
        fam = 'font-family="Bebas Neue Regular"' if font == "title" else 'font-family="DejaVu Sans" font-weight="bold"'
        o = ""
        if outline:
            o = ' stroke="%s" stroke-width="%g" paint-order="stroke" stroke-linejoin="round"' % outline
        self.body.append('<text x="%g" y="%g" %s font-size="%g" fill="%s" text-anchor="%s"%s>%s</text>'
                         % (x, y, fam, size, colour, anchor, o, s))

    def rect(self, x, y, w, h, colour, opacity=1):
        self.body.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" opacity="%g"/>' % (x, y, w, h, colour, opacity))

    def save(self, path):
        with open(path, "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                    'width="1920" height="1080"><defs>%s</defs>%s</svg>' % (self.defs, "".join(self.body)))


def top_bar(s):
    s.img("ui/gem_board", 1180, 24)
    s.text(1350, 84, "1250", 52)
    s.img("ui/star_board", 900, 24)
    s.text(1050, 84, "17", 52)


def level_selection(png, out):
    s = Screen(png, out)
    s.img("title/backdrop", 0, 0, filt=None)
    s.rect(0, 0, 1920, 1080, "#000000", 0.35)
    s.img("ui/board_large", 960, 590, anchor="c")
    s.img("ui/title_ribbon", 960, 170, 620, 124, anchor="c")
    s.text(960, 192, "SELECT LEVEL", 64, outline=("#1d1a24", 6))
    stars = [3, 3, 2, 3, 1, 2, 3, 1, 0, -1, -1, -1, -1, -1, -1]
    for i, st in enumerate(stars):
        cx = 960 + (i % 5 - 2) * 230
        cy = 380 + (i // 5) * 230
        if st == 0:
            s.img("ui/ray", cx, cy, 360, 360, anchor="c", rot=20)
        face = {-1: "ui/level_locked", 0: "ui/level_open"}.get(st, "ui/level_star%d" % max(st, 1))
        s.img(face, cx, cy, anchor="c")
        col = "#ffffff" if st >= 0 else "#bfbfbf"
        s.text(cx, cy + 12, str(i + 1), 76, colour=col, outline=("#1d1a24", 5) if st >= 0 else None)
    s.img("ui/btn_prev", 150, 590, anchor="c")
    s.img("ui/btn_next", 1770, 590, anchor="c")
    s.text(960, 1050, "1/4", 48, outline=("#1d1a24", 5))
    top_bar(s)
    for i, b in enumerate(("btn_shop", "btn_free_gem", "btn_settings")):
        s.img("ui/" + b, 1540 + i * 126, 20)
    s.img("ui/btn_upgrade", 30, 940)
    s.img("ui/btn_bug", 30, 20)
    s.save(os.path.join(out, "level_selection.svg"))


def difficulty_popup(png, out):
    s = Screen(png, out)
    s.img("title/backdrop", 0, 0)
    s.rect(0, 0, 1920, 1080, "#000000", 0.6)
    s.img("ui/popup_frame", 460, 140, 1000, 820)
    s.img("ui/title_ribbon", 960, 150, 560, 124, anchor="c")
    s.text(960, 172, "LEVEL 3", 64, outline=("#1d1a24", 6))
    s.img("title/backdrop", 720, 240, 480, 270)
    s.img("ui/preview_frame", 720, 240)
    s.img("ui/stars_1", 960, 570, anchor="c")
    for i, (name, lab) in enumerate((("difficulty_easy", "EASY"), ("difficulty_normal", "NORMAL"),
                                     ("difficulty_nightmare_lock", "NIGHTMARE"))):
        x = 960 + (i - 1) * 330
        s.img("ui/" + name, x, 700, anchor="c")
        s.text(x + 40, 718, lab, 50, colour="#ffffff", outline=("#1d1a24", 5))
    s.img("ui/select_frame", 960, 700, anchor="c")
    s.img("ui/button_green", 960, 850, 300, 104, anchor="c")
    s.text(960, 868, "START", 60, outline=("#1d1a24", 5))
    s.img("ui/btn_close", 1440, 160, anchor="c")
    s.save(os.path.join(out, "difficulty.svg"))


def armory(png, out):
    s = Screen(png, out, "#2c2520")
    s.img("title/backdrop", 0, 0)
    s.rect(0, 0, 1920, 1080, "#000000", 0.45)
    s.img("ui/board_panel", 40, 140, 1840, 780)
    # tabs
    for i, lab in enumerate(("WEAPONS", "DEFENSES", "EXPLOSIVES")):
        on = i == 0
        s.img("ui/tab_on" if on else "ui/tab_off", 90 + i * 310, 64 if on else 80, 300, 100,
              filt=None if on else "tgrey")
        s.text(240 + i * 310, 130 if on else 146, lab, 52, colour="#3a2614" if on else "#f2dfb4")
    # list rows
    rows = [("colt_python", True, True), ("shotgun", True, True), ("ak47", True, False),
            ("m16", False, False), ("m134", False, False)]
    for i, (wname, unlocked, eq) in enumerate(rows):
        y = 180 + i * 140
        s.img("ui/track_row", 90, y, 640, 128, filt=None if i == 0 else "tgrey")
        s.img("icons/weapon_%s%s" % (wname, "" if unlocked else "_grey"), 110, y + 4, 240, 120)
        s.text(470, y + 80, wname.upper().replace("_", " "), 44, colour="#ffffff", outline=("#1d1a24", 4))
        if unlocked:
            s.img("ui/equip_on" if eq else "ui/equip_off", 580, y + 26)
        else:
            s.img("ui/lock", 620, y + 18)
    # detail panel
    s.img("ui/parchment_panel", 780, 180, 1060, 560)
    s.img("icons/weapon_colt_python", 820, 200, 480, 240)
    s.text(1560, 260, "COLT PYTHON", 72, colour="#3a2614")
    s.text(1560, 310, "STATE: UNLOCKED", 28, "body", "#5b3a1a")
    s.img("ui/level_badge_3", 1434, 330)
    for j, (lab, fills) in enumerate((("DAMAGE", ("bar_stat_next", 0.48, "bar_stat_damage", 0.38)),
                                       ("RATE OF FIRE", (None, 0, "bar_stat_rate", 0.6)))):
        y = 480 + j * 80
        s.text(830, y + 30, lab, 40, colour="#3a2614", anchor="start")
        s.img("ui/bar_stat_back", 1040, y)
        if fills[0]:
            s.fill("ui/" + fills[0], 1048, y + 8, fills[1])
        s.fill("ui/" + fills[2], 1048, y + 8, fills[3])
    s.img("ui/button_yellow", 850, 640, 300, 96)
    s.text(1000, 704, "UPGRADE", 54, outline=("#1d1a24", 4))
    s.img("ui/price_tag", 1160, 658)
    s.text(1270, 700, "120", 44)
    s.img("ui/button_yellow", 1420, 640, 300, 96)
    s.text(1570, 704, "BUY AMMO", 54, outline=("#1d1a24", 4))
    # equipped slots
    for i, w in enumerate(("colt_python", "shotgun", None, None)):
        x = 800 + i * 260
        s.img("ui/slot_weapon", x, 770)
        if w:
            s.img("icons/weapon_" + w, x + 20, 790, 200, 100)
            if w != "colt_python":
                s.img("ui/slot_close", x + 200, 760)
                s.text(x + 120, 906, "60", 36)
    s.img("ui/btn_back", 30, 940)
    s.img("ui/button_green", 1580, 950, 300, 104)
    s.text(1730, 1018, "START", 60, outline=("#1d1a24", 5))
    top_bar(s)
    s.save(os.path.join(out, "armory.svg"))


def victory(png, out):
    s = Screen(png, out)
    s.img("title/backdrop", 0, 0)
    s.rect(0, 0, 1920, 1080, "#000000", 0.6)
    s.img("ui/ray", 960, 420, 900, 900, anchor="c", rot=10)
    s.img("ui/popup_frame", 560, 200, 800, 700)
    s.img("ui/title_ribbon", 960, 210, 640, 124, anchor="c")
    s.text(960, 234, "VICTORY", 72, outline=("#1d1a24", 6))
    s.img("ui/star_big", 730, 420, 190, 190, anchor="c", rot=-12)
    s.img("ui/star_big", 960, 380, anchor="c")
    s.img("ui/star_big_empty", 1190, 420, 190, 190, anchor="c", rot=12)
    s.text(960, 600, "LEVEL 5", 64, colour="#3a2614")
    s.img("ui/button_green", 960, 780, 320, 104, anchor="c")
    s.text(960, 800, "CONTINUE", 60, outline=("#1d1a24", 5))
    s.img("ui/btn_leaderboard", 690, 780, anchor="c")
    s.img("ui/btn_share", 1230, 780, anchor="c")
    s.save(os.path.join(out, "victory.svg"))


def reward(png, out):
    s = Screen(png, out)
    s.img("title/backdrop", 0, 0)
    s.rect(0, 0, 1920, 1080, "#000000", 0.6)
    s.img("ui/popup_frame", 610, 220, 700, 640)
    s.img("ui/title_ribbon", 960, 230, 560, 124, anchor="c")
    s.text(960, 252, "REWARD", 64, outline=("#1d1a24", 6))
    s.img("ui/ray", 960, 460, 420, 420, anchor="c")
    s.img("icons/reward_gem_pile", 960, 460, 220, 220, anchor="c")
    s.text(960, 640, "+30 GEMS", 40, "body", "#3a2614")
    s.img("ui/button_green", 820, 760, 240, 104, anchor="c")
    s.text(820, 780, "RECEIVE", 54, outline=("#1d1a24", 5))
    s.img("ui/button_yellow", 1100, 760, 240, 104, anchor="c")
    s.img("icons/video", 1020, 760, 72, 63, anchor="c")
    s.text(1130, 780, "X2", 60, outline=("#1d1a24", 5))
    s.save(os.path.join(out, "reward.svg"))


def battle_hud(png, out):
    s = Screen(png, out, "#6f8a6a")
    s.rect(0, 0, 1920, 300, "#8aa7b4")
    # top centre: wave counter, boss bar, zombie progress
    s.img("ui/hud_board", 960, 54, anchor="c")
    s.text(960, 74, "WAVE: 5/5", 56, outline=("#1d1a24", 5))
    s.img("ui/bar_boss_back", 960, 140, anchor="c")
    s.fill("ui/bar_boss_fill", 960 - 360 + 82, 140 - 42 + 26, 0.7)
    s.img("ui/slider_wave_back", 1280, 1030, anchor="c")
    s.fill("ui/slider_wave_fill", 1280 - 320 + 8, 1030 - 20 + 8, 0.62)
    s.img("ui/slider_wave_handle", 1280 - 312 + 624 * 0.62, 1030, anchor="c")
    # top left: defense bar with its icon and points
    s.img("ui/bar_defense_back", 220, 30)
    s.fill("ui/bar_defense_fill", 232, 42, 0.72)
    s.text(500, 70, "1080/1500", 40, outline=("#1d1a24", 4))
    s.img("icons/defense_home", 140, 20, 80, 80)
    # left strip
    s.img("ui/btn_pause", 20, 20)
    for i, (w, ammo) in enumerate((("colt_python", ""), ("ak47", "120"), ("m134", "300"))):
        y = 170 + i * 140
        s.img("ui/hud_slot_selected" if i == 1 else "ui/hud_slot", 20, y)
        s.img("icons/weapon_" + w, 26, y + 20, 120, 60)
        if ammo:
            s.text(86, y + 118, ammo, 34, outline=("#1d1a24", 4))
    s.img("ui/btn_panel_switch", 30, 600)
    s.text(90, 680, "1/2", 50, colour="#f2dfb4")
    s.img("ui/btn_reload", 30, 740)
    s.img("ui/magazine_panel", 10, 900)
    s.img("ui/shell_ak47", 26, 914, filt="black", opacity=0.55)
    s.fill("ui/shell_ak47", 26, 914, 0.6)
    s.rect(311, 0, 2, 1080, "#ff0000", 0.6)
    # support panel (second page), shown beside for the look
    for i, sp in enumerate(("grenade", "freeze", "poison", "big_bomb")):
        x = 420 + i * 150
        s.img("ui/hud_slot", x, 860)
        s.img("icons/support_" + sp, x + 6, 862, 120, 120)
        s.img("ui/count_badge", x + 84, 940)
        s.text(x + 112, 982, str(3 + i), 36)
    s.img("ui/banner_last_wave", 960, 420, anchor="c")
    s.text(960, 452, "LAST WAVE", 96, outline=("#1d1a24", 6))
    # every magazine display, for comparison
    names = ["colt_python", "shotgun", "shotgun2barrel", "fn_p90", "ak47", "m16", "m134", "firegun", "bazoka", "stun_gun"]
    for i, n in enumerate(names):
        x = 1130 + (i % 2) * 380
        y = 560 + (i // 2) * 90
        s.img("ui/shell_" + n, x, y, filt="black", opacity=0.55)
        s.fill("ui/shell_" + n, x, y, 0.5)
    s.save(os.path.join(out, "battle_hud.svg"))


def checkin(png, out):
    s = Screen(png, out)
    s.img("title/backdrop", 0, 0)
    s.rect(0, 0, 1920, 1080, "#000000", 0.6)
    s.img("ui/popup_frame", 360, 200, 1200, 700)
    s.img("ui/title_ribbon", 960, 210, 640, 124, anchor="c")
    s.text(960, 234, "DAILY REWARD", 64, outline=("#1d1a24", 6))
    kinds = ["checkin_day_claimed", "checkin_day_claimed", "checkin_day_claimable", "checkin_day"]
    icons = ["reward_gem", "reward_gem", "support_grenade", "reward_gem"]
    for i in range(4):
        x = 520 + i * 260
        if i == 2:
            s.img("ui/ray", x + 110, 520, 380, 380, anchor="c")
        s.img("ui/" + kinds[i], x, 390)
        s.text(x + 110, 440, "Day %d" % (i + 1), 30, "body", "#ffffff")
        s.img("icons/" + icons[i], x + 110, 530, 120, 120, anchor="c")
        s.text(x + 110, 636, "+%d" % (5 * (i + 1)), 40)
        if i == 2:
            s.img("ui/checkin_note", x + 180, 380)
    s.img("ui/btn_prev", 460, 520, anchor="c")
    s.img("ui/btn_next", 1460, 520, anchor="c")
    s.text(960, 760, "1/9", 48, colour="#3a2614")
    s.img("ui/btn_close", 1540, 220, anchor="c")
    s.save(os.path.join(out, "checkin.svg"))


def upgrades(png, out):
    s = Screen(png, out)
    s.img("title/backdrop", 0, 0)
    s.rect(0, 0, 1920, 1080, "#000000", 0.45)
    s.img("ui/board_large", 60, 140, 1100, 880)
    sys.path.insert(0, os.path.dirname(__file__))
    import icons_upgrades
    names = list(icons_upgrades.UPGRADES)
    active = {"zombie_all_speed10", "freeze_time50", "home_defense15", "weapon_damage5"}
    for i, n in enumerate(names):
        cx = 190 + (i % 5) * 210
        cy = 260 + (i // 5) * 200
        s.img("icons/upgrade_%s%s" % (n, "" if n in active else "_grey"), cx, cy, anchor="c")
        s.img("ui/star_gold", cx - 24, cy + 80, 40, 40, anchor="c")
        s.text(cx + 14, cy + 96, str(1 + i % 4), 36, outline=("#1d1a24", 4))
        if n == "zombie_all_speed10":
            s.img("ui/select_ring", cx, cy, anchor="c")
    s.img("ui/note_panel", 1200, 140, 660, 740)
    s.img("icons/upgrade_zombie_all_speed10", 1530, 340, 200, 200, anchor="c")
    s.text(1530, 520, "ZOMBIE SPEED -10%", 56, colour="#3a2614")
    s.img("ui/button_green", 1380, 760, 220, 104, anchor="c")
    s.text(1380, 780, "UPGRADE", 50, outline=("#1d1a24", 4))
    s.img("ui/button_red", 1680, 760, 220, 104, anchor="c", filt="tgrey")
    s.text(1680, 780, "RESET", 50, outline=("#1d1a24", 4))
    s.img("ui/star_board", 900, 24)
    s.text(1050, 84, "5/17", 52)
    s.img("ui/btn_back", 30, 20)
    s.save(os.path.join(out, "upgrades.svg"))


def title_screen(png, out):
    s = Screen(png, out)
    s.img("title/backdrop", 0, 0)
    s.img("title/logo", 960, 300, anchor="c")
    s.img("title/loading_back", 960, 900, anchor="c")
    s.fill("title/loading_fill", 960 - 436, 900 - 18, 0.65)
    s.img("title/play", 960, 720, anchor="c")
    s.img("ui/btn_settings", 1770, 30)
    s.img("ui/btn_leaderboard", 1640, 30)
    s.save(os.path.join(out, "title.svg"))


def settings_popup(png, out):
    s = Screen(png, out)
    s.img("title/backdrop", 0, 0)
    s.rect(0, 0, 1920, 1080, "#000000", 0.6)
    s.img("ui/popup_frame", 560, 200, 800, 680)
    s.img("ui/title_ribbon", 960, 210, 560, 124, anchor="c")
    s.text(960, 232, "SETTINGS", 64, outline=("#1d1a24", 6))
    s.img("ui/btn_music_on", 760, 400, anchor="c")
    s.img("ui/toggle_on", 900, 400, anchor="c")
    s.img("ui/btn_sound_off", 1080, 400, anchor="c")
    s.img("ui/toggle_off", 1220, 400, anchor="c")
    for i, b in enumerate(("btn_share", "btn_bug", "btn_leaderboard", "btn_home")):
        s.img("ui/" + b, 740 + i * 146, 580, anchor="c")
    s.img("ui/note_panel", 1400, 300, 420, 300)
    s.text(1610, 450, "You don't have enough gems.", 20, "body", "#3a2614")
    s.img("ui/btn_close", 1340, 220, anchor="c")
    s.img("ui/slider_back", 960, 720, anchor="c")
    s.fill("ui/slider_fill", 960 - 192, 720 - 8, 0.6)
    s.img("ui/slider_handle", 960 - 192 + 384 * 0.6, 720, anchor="c")
    s.save(os.path.join(out, "settings.svg"))


def shop(png, out):
    s = Screen(png, out)
    s.img("title/backdrop", 0, 0)
    s.rect(0, 0, 1920, 1080, "#000000", 0.6)
    s.img("ui/popup_frame", 260, 160, 1400, 800)
    s.img("ui/title_ribbon", 960, 170, 560, 124, anchor="c")
    s.text(960, 192, "SHOP", 64, outline=("#1d1a24", 6))
    for i in range(6):
        x = 480 + (i % 3) * 330
        y = 330 + (i // 3) * 300
        s.img("ui/parchment_panel", x - 140, y - 110, 280, 280)
        s.img("icons/pack_%d" % (i + 1), x, y - 10, anchor="c")
        s.img("ui/button_yellow", x, y + 130, 220, 90, anchor="c")
        s.text(x, y + 146, "$%.2f" % (0.99 * (i + 1)), 44, outline=("#1d1a24", 4))
    s.img("ui/parchment_panel", 1330, 220, 280, 580)
    s.img("icons/watch_ad_to_free_gem", 1470, 430, anchor="c")
    s.img("ui/button_green", 1470, 620, 220, 90, anchor="c")
    s.text(1470, 636, "FREE", 44, outline=("#1d1a24", 4))
    s.img("ui/btn_close", 1640, 180, anchor="c")
    s.save(os.path.join(out, "shop.svg"))


def video_ad(png, out):
    s = Screen(png, out, "#000000")
    s.img("title/ad_video_scene", 160, 90)
    s.img("title/ad_video_frame", 104, 34, 1712, 1012)
    s.img("ui/btn_close", 1790, 70, anchor="c")
    s.img("ui/count_badge", 1700, 42)
    s.text(1728, 84, "5", 40)
    s.save(os.path.join(out, "video_ad.svg"))


def interstitial_ad(png, out):
    s = Screen(png, out, "#000000")
    s.img("title/ad_interstitial", 0, 0)
    s.img("ui/button_green", 1500, 980, 420, 120, anchor="c")
    s.text(1500, 1004, "PLAY NOW", 72, outline=("#1d1a24", 6))
    s.img("ui/btn_close", 1840, 80, anchor="c")
    s.save(os.path.join(out, "interstitial_ad.svg"))


SCREENS = [video_ad, interstitial_ad, level_selection, difficulty_popup, armory, victory, reward, battle_hud, checkin, upgrades,
           title_screen, settings_popup, shop]

if __name__ == "__main__":
    png, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    only = sys.argv[3] if len(sys.argv) > 3 else ""
    for f in SCREENS:
        if only in f.__name__:
            f(png, out)

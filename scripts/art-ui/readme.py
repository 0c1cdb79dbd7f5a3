#!/usr/bin/env python3
"""Writes assets/art/README-ui.md from the SVGs of the ui, icons and title atlases: one line per
sprite with what it is, its size and its nine-slice borders. Fails when a sprite has no line."""
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

WEAPONS = ["colt_python", "shotgun", "shotgun2barrel", "fn_p90", "ak47", "m16", "m134", "firegun", "bazoka",
           "stun_gun"]

D = {
    # ---- ui: panels
    "ui/board_panel": "wooden board: dark beam frame with nails, flat plank centre that stretches cleanly",
    "ui/board_large": "big planked board for the main screens (level board, upgrade board); not sliced",
    "ui/parchment_panel": "parchment sheet (#f2dfb4) with a darker rim, for detail panels and cards",
    "ui/popup_frame": "popup: wood beam frame with steel corner brackets around a parchment field",
    "ui/note_panel": "message note (note popup, tutorial text): parchment nailed under a plank, torn bottom edge",
    "ui/title_ribbon": "red ribbon for popup and screen titles; only the middle band stretches",
    "ui/track_row": "armory list row: a light plank with nails; tint white when shown, grey (0.5) otherwise",
    "ui/tab_on": "armory tab, selected: parchment face",
    "ui/tab_off": "armory tab, not selected: wooden face",
    "ui/gem_board": "gem counter (`Board`): dark plaque with a gem at the left and a green + at the right; count text in the middle (x 90-250)",
    "ui/star_board": "star counter (total stars, upgrade star budget): dark plaque with a star at the left",
    "ui/hud_board": "small wooden sign behind the battle's wave counter",
    "ui/white": "plain white square: tint it for the black loading cover, popup dimming and flat fills",
    # ---- ui: buttons
    "ui/button_green": "long button, green: forward (start, continue, receive, yes)",
    "ui/button_red": "long button, red: back, close, no, reset",
    "ui/button_yellow": "long button, yellow: buy (upgrade, ammunition, unlock, gem packs)",
    "ui/button_grey": "long button, grey: disabled or locked",
    "ui/btn_pause": "round button, wood: pause (battle)",
    "ui/btn_play": "round button, green: play / resume",
    "ui/btn_close": "round button, red: close X",
    "ui/btn_back": "round button, red: back arrow",
    "ui/btn_next": "round button, green: next page",
    "ui/btn_prev": "round button, green: previous page",
    "ui/btn_settings": "round button, wood: settings gear",
    "ui/btn_sound_on": "round button, wood: sound on",
    "ui/btn_sound_off": "round button, wood: sound off (red slash)",
    "ui/btn_music_on": "round button, wood: music on",
    "ui/btn_music_off": "round button, wood: music off (red slash)",
    "ui/btn_reload": "round button, wood: reload (battle, `buResetGun`)",
    "ui/btn_shop": "round button, yellow: shop cart",
    "ui/btn_video": "round button, green: watch a video (gift packs, x2 gems)",
    "ui/btn_free_gem": "round button, green: free gem video (camera with a gem badge)",
    "ui/btn_upgrade": "round button, green: upgrade screen (up arrow)",
    "ui/btn_bug": "round button, wood: bug report",
    "ui/btn_leaderboard": "round button, wood: leaderboard",
    "ui/btn_share": "round button, wood: share",
    "ui/btn_home": "round button, red: home / level selection",
    "ui/btn_round_green": "blank round face, green, for engine-drawn labels",
    "ui/btn_round_red": "blank round face, red",
    "ui/btn_round_yellow": "blank round face, yellow",
    "ui/btn_round_wood": "blank round face, wood",
    "ui/btn_round_grey": "blank round face, grey (disabled)",
    "ui/btn_panel_switch": "battle weapon/support panel switch: wooden plate; its label \"1/2\" / \"2/2\" is engine text",
    # ---- ui: HUD
    "ui/bar_defense_back": "defense bar back (wood capsule, dark trough)",
    "ui/bar_defense_fill": "defense bar fill (green); sits at (12, 12) in the back",
    "ui/bar_boss_back": "boss bar back with a skull medallion on its left end",
    "ui/bar_boss_fill": "boss bar fill (red, striped); sits at (82, 26) in the back",
    "ui/slider_wave_back": "zombie wave-progress slider back with tenth ticks",
    "ui/slider_wave_fill": "zombie wave-progress fill (sickly green); sits at (8, 8) in the back",
    "ui/slider_wave_handle": "zombie wave-progress handle: a zombie head, centre pivot",
    "ui/slider_back": "generic slider back",
    "ui/slider_fill": "generic slider fill (yellow); sits at (8, 8) in the back",
    "ui/slider_handle": "generic slider knob (wood with a nail)",
    "ui/toggle_on": "toggle switch, on (green, tick)",
    "ui/toggle_off": "toggle switch, off (grey, cross)",
    "ui/magazine_panel": "wooden plate behind the magazine display in the battle's left strip; a shell sprite (264x72) fits at (16, 14)",
    "ui/banner_last_wave": "last-wave banner (`objLastWave`): red cloth, hazard stripes, skulls; the words are engine text over the middle",
    "ui/hud_slot": "battle slot for a weapon-choice or support button (icon inside, count/ammo text below)",
    "ui/hud_slot_selected": "the same slot with a gold rim",
    "ui/count_badge": "small dark disc behind a support count",
    # ---- ui: stars, levels
    "ui/star_gold": "star, gold",
    "ui/star_empty": "star slot, empty (dark recess)",
    "ui/star_big": "victory star, gold with sparkles",
    "ui/star_big_empty": "victory star slot, empty",
    "ui/stars_0": "three-star display, none won (`SPRITE_OF_ZERO_STAR` of the difficulty popup)",
    "ui/stars_1": "three-star display, one star (`LIST_STAR_SPRITE` element 0)",
    "ui/stars_2": "three-star display, two stars (element 1)",
    "ui/stars_3": "three-star display, three stars (element 2)",
    "ui/level_open": "level button face, open and not won (`sprCurrentLevelSprite`); number text on the upper plate",
    "ui/level_locked": "level button face, locked, stone with a padlock (`sprLockedLevelSprite`)",
    "ui/level_star1": "level button face, won with 1 star (`SPRITE_OF_LEVEL` element 0)",
    "ui/level_star2": "level button face, won with 2 stars (element 1)",
    "ui/level_star3": "level button face, won with 3 stars (element 2)",
    "ui/ray": "turning light burst (next level's `tranRay`, reward and victory rays, claimable check-in day); centre pivot",
    "ui/lock": "padlock mark (`imaLock` of armory rows)",
    "ui/difficulty_easy": "difficulty popup button, easy (green, one skull); label engine text right of the emblem",
    "ui/difficulty_normal": "difficulty button, normal (`sprButton_Normal`, orange, two skulls)",
    "ui/difficulty_normal_lock": "difficulty button, normal locked (`sprButton_Normal_lock`, grey, padlock)",
    "ui/difficulty_nightmare": "difficulty button, nightmare (`sprButton_Nightmare`, purple, three skulls)",
    "ui/difficulty_nightmare_lock": "difficulty button, nightmare locked (`sprButton_Nightmare_lock`)",
    "ui/select_frame": "marker on the chosen difficulty (`m_tranOfButtonChoose`): gold frame with side arrows",
    "ui/select_ring": "gold ring on the selected upgrade button (`tranOfYellowCirle`)",
    "ui/preview_frame": "frame over the level preview in the difficulty popup; open in the middle",
    # ---- ui: check-in
    "ui/checkin_day": "check-in day slot: header band for \"Day N\", parchment field for icon and \"+N\"",
    "ui/checkin_day_claimable": "check-in day slot, the day to claim: gold rim and sparkles",
    "ui/checkin_day_claimed": "check-in day slot, already taken: dimmed",
    "ui/checkin_tick": "stamp laid over the icon of a taken day",
    "ui/checkin_note": "claim marker (`objNote`): red badge with an exclamation mark",
    # ---- ui: marks, armory details
    "ui/check": "tick mark, green",
    "ui/cross": "cross mark, red",
    "ui/pip_on": "level pip, lit",
    "ui/pip_off": "level pip, unlit",
    "ui/bar_stat_back": "detail-panel stat bar back (damage, rate of fire, defense)",
    "ui/bar_stat_damage": "segmented fill, damage now (red-orange); sits at (8, 8) in the back",
    "ui/bar_stat_next": "segmented fill, damage or defense at the next level (pale green), drawn under the current fill",
    "ui/bar_stat_rate": "segmented fill, rate of fire (yellow)",
    "ui/bar_stat_defense": "segmented fill, defense value (blue)",
    "ui/equip_off": "equip button face on an armory row, not equipped (`sprButtonGray`)",
    "ui/equip_on": "equip button face, equipped (`sprButtonEquiped`)",
    "ui/slot_weapon": "equipped-weapon slot in the armory (icon inside, ammo text at the bottom)",
    "ui/slot_empty": "face of an empty equipped-defense slot (`sprEmpty`)",
    "ui/slot_close": "remove mark (\"Close\" child) on an equipped slot",
    "ui/price_tag": "price plate: dark pill with a gem; price text right of the gem",
    "ui/tutorial_hand": "tutorial pointing hand; pivot at the fingertip",
    "ui/tutorial_spot": "tutorial highlight under the spot to press",
    # ---- icons
    "icons/defense_home": "defense icon: the home barricade (planks, brace, sandbags)",
    "icons/defense_metal": "defense icon: metal barrier (riveted plate, hazard stripes)",
    "icons/defense_thorn": "defense icon: thorn barrier (sharpened stakes, barbed wire)",
    "icons/support_grenade": "support icon: grenade (also the reward icon for grenades)",
    "icons/support_freeze": "support icon: freeze canister (also the reward icon for freezes)",
    "icons/support_poison": "support icon: poison flask (also the reward icon for poisons)",
    "icons/support_big_bomb": "support icon: big bomb (also the reward icon for big bombs)",
    "icons/reward_gem": "reward icon: one big gem",
    "icons/reward_gem_pile": "reward icon: a pile of gems (victory gems, check-in gems)",
    "icons/reward_gift": "reward icon: gift box (advert gift packs)",
    "icons/reward_unlock": "reward icon: opened padlock (something unlocked)",
    "icons/reward_weapon": "reward icon: opened weapon crate (weapon unlocked)",
    "ui/logo": "the logo at half size (600x230) for popups drawn 1:1, e.g. the about popup's `sprLogoPNG`",
    "icons/gift_pack_1": "advert gift pack 1 (`ads_gift_pack_1`): gift box with a grenade",
    "icons/gift_pack_2": "advert gift pack 2: gift box with a poison and a freeze",
    "icons/gift_pack_3": "advert gift pack 3: gift box with a big bomb, a poison and a grenade",
    "icons/gift_pack_4": "advert gift pack 4: big gift box with one of every support",
    "icons/pack_1": "gem pack 1: three gems",
    "icons/pack_2": "gem pack 2: a handful of gems",
    "icons/pack_3": "gem pack 3: a pouch of gems",
    "icons/pack_4": "gem pack 4: small open chest",
    "icons/pack_5": "gem pack 5: open chest, gems spilling",
    "icons/pack_6": "gem pack 6: big overflowing chest",
    "icons/watch_ad_to_free_gem": "free gem for an advert: gem in front of a screen with a play mark",
    "icons/gem": "gem, small",
    "icons/star": "star, small",
    "icons/video": "video camera, small",
    # ---- title
    "title/logo": "the logo \"LAST BARRICADE\" on nailed planks with blood drips (text is Bebas Neue Bold SVG text)",
    "title/backdrop": "title backdrop: ruined city at dusk, smoke, the zombie silhouette line along the bottom",
    "title/loading_back": "title loading bar back",
    "title/loading_fill": "title loading bar fill (`imaLoadingRender`); sits at (14, 14) in the back",
    "title/play": "title play button (`buPlay`): big green round with a gold ring",
    "title/ad_interstitial": "house advert, full-screen poster: the soldier holds the barricade against the horde, logo on top",
    "title/ad_video_frame": "house advert, rewarded-video frame: dark screen bezel, open in the middle",
    "title/ad_video_scene": "house advert, rewarded-video picture: night battle, explosion among the zombies, gems flying",
}
for w in WEAPONS:
    D["icons/weapon_" + w] = "weapon icon `%s` (`sprIcon`), side view, muzzle right" % w
    D["icons/weapon_%s_grey" % w] = "weapon icon `%s`, greyed for locked (`sprIcon_gray`)" % w
    D["ui/shell_" + w] = ("magazine display of `%s` (`spriteOfWeaponShell`): the same sprite serves the black "
                          "background (tint it dark) and the filled image" % w)
for k in ("home", "metal", "thorn"):
    D["icons/defense_%s_grey" % k] = "defense icon `%s`, greyed for locked" % k
for k in ("grenade", "freeze", "poison", "big_bomb"):
    D["icons/support_%s_grey" % k] = "support icon `%s`, greyed (none left)" % k
for n in range(1, 8):
    D["ui/level_badge_%d" % n] = "level badge, `level_%d`: seven small stars, %d gold (`LIST_STAR_SPRITE_FOR_WEAPON_LEVEL` element %d)" % (n, n, n - 1)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import icons_upgrades  # noqa: E402
from common import svg_names, svg_path  # noqa: E402

MODS = {"time": "clock: effect time", "range": "rings: range", "damage": "burst: damage", "defense": "shield: defense points",
        "speed": "snail: zombie speed", "claw": "claws: zombie damage"}
for m, (subj, mod, n, up) in icons_upgrades.UPGRADES.items():
    D["icons/upgrade_" + m] = "upgrade `%s` (`sprIcon`): %s badge, %s, %d %s chevron%s" % (
        m, subj, MODS[mod], n, "gold up" if up else "red down", "s" if n > 1 else "")
    D["icons/upgrade_%s_grey" % m] = "upgrade `%s`, inactive (`sprIcon_gray`)" % m

HEAD = """# UI, icon and title sprites

Three atlases, baked from the SVGs in `assets/art/ui/`, `assets/art/icons/` and `assets/art/title/`
(their subfolders are page groups: `ui/hud`, `ui/screens`, `icons/locked`, `icons/upgrades`,
`title/widgets`, `title/ad_poster`, `title/ad_video`; `make.py` keeps a sprite where it lies).
Sizes are pixels at the 1920x1080 reference; UI sprites are drawn 1:1. Borders are the nine-slice
`data-border` (left bottom right top); a dash means the sprite does not stretch. Every pivot is the
centre unless noted.

Conventions:

- Colours follow the look: wooden boards (planks #8a5a2b, edges #5b3a1a, nail heads) holding
  parchment (#f2dfb4); green buttons go forward, red go back or close, yellow buy; grey is locked.
- No words are baked in except the logo: labels, numbers and titles are engine text (Bebas Neue for
  titles, numbers and buttons; Roboto Condensed Bold for body text) laid over the sprites.
- Bars: a back and a fill. The fill is exactly the size of the back's trough and sits at the inset
  given below, so a horizontal fill amount of 0.5 shows half the trough.
- Locked twins end in `_grey` and are the same drawing desaturated and dimmed.
- The SVGs are written by `scripts/art-ui/make.py` (Python 3, no packages); edit the drawing code
  there and run it again. `scripts/art-ui/render.sh` renders them to PNG for a look,
  `scripts/art-ui/sheet.py` makes a contact sheet and `scripts/art-ui/mockup.py` composes mock-up
  screens (level selection, difficulty, armory, victory, reward, battle HUD, check-in, upgrades,
  title, settings, shop). `scripts/art-ui/readme.py` writes this file.
"""


def main():
    out = [HEAD]
    missing = []
    for atlas in ("ui", "icons", "title"):
        names = svg_names(ROOT, atlas)
        out.append("\n## %s (%d sprites)\n\n| sprite | size | borders | what |\n|---|---|---|---|\n" % (atlas, len(names)))
        for n in names:
            src = open(svg_path(ROOT, atlas, n)).read(700)
            w = re.search(r'width="(\d+)"', src).group(1)
            h = re.search(r'height="(\d+)"', src).group(1)
            bm = re.search(r'data-border="([0-9 ]+)"', src)
            pm = re.search(r'data-pivot="([0-9. ]+)"', src)
            key = "%s/%s" % (atlas, n)
            if key not in D:
                missing.append(key)
                continue
            what = D[key] + ("; pivot %s" % pm.group(1) if pm else "")
            out.append("| `%s` | %sx%s | %s | %s |\n" % (key, w, h, bm.group(1) if bm else "-", what))
    if missing:
        sys.exit("no description for: " + ", ".join(missing))
    with open(os.path.join(ROOT, "assets", "art", "README-ui.md"), "w") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main()

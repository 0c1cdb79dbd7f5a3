"""Upgrade icons, one per KIND_OF_UPGRADE member, 128x128, each with a grey twin.

A round badge in the subject's colour holds the subject (a support, the guns, a defense or the
zombies), a small modifier disc at the lower right says what changes (time, range, damage,
defense, speed) and chevrons at the upper right say how much: up and gold for the player's
gains, down and red for what the zombies lose.
"""
from common import *
import icons_items as it
from ui_hud import zombie_head_shapes

S = 128


def badge(colour):
    b = circle(64, 66, 58, shade(colour, 0.7), OUT, OW)
    b += circle(64, 62, 54, colour, None)
    b += circle(64, 64, 44, shade(colour, 0.82), None)
    b += path("M22 50 A44 44 0 0 1 86 22", "none", light(colour, 0.4), 5, 'opacity="0.8"')
    return b


def place(drawing, box, cx, cy, size):
    """Scales a drawing made in a box x box square so that it is `size` wide centred at cx, cy."""
    s = size / box
    return g(drawing, "translate(%g %g) scale(%g) translate(%g %g)" % (cx, cy, s, -box / 2, -box / 2))


# ---- modifiers, drawn around (0, 0) in a disc of radius 22
def mod_disc(inner):
    return g(circle(0, 0, 22, "#2a1d16", OUT, OW) + inner, "translate(98 98)")


def m_time():
    return mod_disc(circle(0, 0, 14, CREAM, OUT, 2.5) + path("M0 -9 V0 L7 4", "none", OUT, 3.5))


def m_range():
    return mod_disc(circle(0, 0, 15, "none", CREAM, 3.5) + circle(0, 0, 8.5, "none", CREAM, 3.5) +
                    circle(0, 0, 3, CREAM, None) + path("M-19 0 H-12 M19 0 H12 M0 -19 V-12 M0 19 V12", "none", CREAM, 3))


def m_damage():
    pts = star_points(0, 0, 17, 8, 8, -90)
    return mod_disc(poly(pts, FIRE, OUT, 2.5) + poly(star_points(0, 0, 9, 4, 8, -68), "#fff1a8", None))


def m_defense():
    sh = "M0 -16 L14 -10 V0 Q14 12 0 18 Q-14 12 -14 0 V-10 Z"
    return mod_disc(path(sh, "#5cc8f5", OUT, 2.5) + path("M0 -8 V8 M-8 0 H8", "none", CREAM, 4))


def m_speed():
    # a snail: zombies slowed down
    b = path("M-16 10 H12 Q18 10 18 4", "none", "#c8d97a", 5)
    b += circle(-2, -1, 11, "#e0a95a", OUT, 2.5)
    b += path("M-2 -1 m0 -6 a6 6 0 1 1 -5 8 a3 3 0 1 1 4 -3", "none", OUT, 2)
    b += path("M14 4 L16 -8 M18 4 L21 -6", "none", CREAM, 2.5)
    return mod_disc(g(b, "scale(0.82) translate(0 2)"))


def m_claw():
    return mod_disc(path("M-12 -14 L-4 14 M-2 -16 L6 12 M8 -14 L14 8", "none", "#ff6b5b", 5))


MODS = {"time": m_time, "range": m_range, "damage": m_damage, "defense": m_defense, "speed": m_speed,
        "claw": m_claw}


def chevrons(n, up=True):
    colour = GOLD if up else "#ff5a4a"
    b = ""
    for i in range(n):
        y = 30 - i * 12 if up else 10 + i * 12
        d = "M92 %g L104 %g L116 %g" % (y + 8, y, y + 8) if up else "M92 %g L104 %g L116 %g" % (y, y + 8, y)
        b += path(d, "none", OUT, 11) + path(d, "none", colour, 5)
    return b


# ---- subjects
def bullet():
    b = '<g transform="rotate(35 64 64)">'
    b += path("M48 34 Q64 -6 80 34 Z", "#9aa0a6", OUT, OW)
    b += rect(48, 34, 32, 64, "#e0b040", 3, OUT, OW)
    b += rect(66, 38, 10, 56, "#a97f22", 2, None)
    b += rect(52, 38, 6, 54, "#fbe08c", 2, None)
    b += rect(44, 94, 40, 12, "#a97f22", 2, OUT, 3)
    b += "</g>"
    return b


def flyer():
    """A zombie fly: the flying kind."""
    b = ellipse(34, 44, 28, 16, "#d8efe4", OUT, 3, 'transform="rotate(-25 34 44)" opacity="0.95"')
    b += ellipse(90, 44, 28, 16, "#d8efe4", OUT, 3, 'transform="rotate(25 90 44)" opacity="0.95"')
    b += ellipse(62, 76, 26, 32, ZOMBIE, OUT, OW)
    b += path("M40 86 Q50 106 62 108 Q46 96 42 80 Z", ZOMBIE_DARK, None)
    for y in (78, 92):
        b += path("M40 %g Q62 %g 84 %g" % (y, y + 6, y), "none", ZOMBIE_DARK, 3)
    b += circle(50, 54, 11, "#c9473a", OUT, 3) + circle(74, 54, 11, "#c9473a", OUT, 3)
    b += circle(47, 51, 3, "#ffb3a8", None) + circle(71, 51, 3, "#ffb3a8", None)
    b += path("M56 66 L52 78 M68 66 L72 78", "none", OUT, 3)
    return b


def zombie_head(size=76, cx=58, cy=62):
    return place(zombie_head_shapes(), 80, cx, cy, size)


def subject(kind):
    if kind == "freeze":
        return place(it.freeze_drawing(), 128, 56, 62, 84)
    if kind == "poison":
        return place(it.poison_drawing(), 128, 56, 62, 84)
    if kind == "grenade":
        return place(it.grenade_drawing(), 128, 56, 62, 84)
    if kind == "bigbomb":
        return place(it.big_bomb_drawing(), 128, 56, 62, 90)
    if kind == "weapon":
        return place(bullet(), 128, 56, 62, 88)
    if kind in ("home", "metal", "thorn"):
        return place(it.DEF[kind](), 160, 56, 62, 80)
    if kind == "zombie":
        return zombie_head()
    if kind == "fly":
        return place(flyer(), 128, 56, 62, 84)
    if kind == "all":
        return place(flyer(), 128, 40, 42, 52) + zombie_head(68, 62, 70)
    raise KeyError(kind)


COLOURS = {
    "freeze": "#3f8fd9", "poison": "#5a9e2a", "grenade": "#8a8a3a", "bigbomb": "#5e6670",
    "weapon": "#d9822e", "home": "#a0672f", "metal": "#6e7c88", "thorn": "#7a5a2a",
    "zombie": "#7d5a8c", "fly": "#7d5a8c", "all": "#7d5a8c",
}

# member: (subject, modifier, chevrons, up)
UPGRADES = {
    "freeze_time50": ("freeze", "time", 3, True),
    "freeze_range25": ("freeze", "range", 2, True),
    "posion_damage50": ("poison", "damage", 3, True),
    "posion_range25": ("poison", "range", 2, True),
    "poision_time25": ("poison", "time", 2, True),
    "grenade_damage25": ("grenade", "damage", 2, True),
    "grenade_range25": ("grenade", "range", 2, True),
    "bigbom_damage25": ("bigbomb", "damage", 2, True),
    "weapon_damage5": ("weapon", "damage", 1, True),
    "weapon_damage_10": ("weapon", "damage", 2, True),
    "home_defense25": ("home", "defense", 2, True),
    "home_defense15": ("home", "defense", 1, True),
    "metal_defense25": ("metal", "defense", 2, True),
    "metal_defense15": ("metal", "defense", 1, True),
    "thorn_defense25": ("thorn", "defense", 2, True),
    "thorn_defense15": ("thorn", "defense", 1, True),
    "zombie_all_speed10": ("all", "speed", 1, False),
    "zombie_infantry_speed20": ("zombie", "speed", 2, False),
    "zombie_airforce_speed20": ("fly", "speed", 2, False),
    "zombie_damage20": ("zombie", "claw", 2, False),
}


def upgrade_icon(member):
    subj, mod, n, up = UPGRADES[member]
    return badge(COLOURS[subj]) + subject(subj) + MODS[mod]() + chevrons(n, up)


SPRITES = {}
for _m in UPGRADES:
    SPRITES["upgrade_" + _m] = (lambda m: lambda: svg(S, S, upgrade_icon(m), defs=it.METAL_CLIP))(_m)
    SPRITES["upgrade_%s_grey" % _m] = (lambda m: lambda: greyed(S, S, upgrade_icon(m), defs=it.METAL_CLIP))(_m)

"""Walking zombies: one skeleton, each kind with its own sprites, proportions and gait.
They face left (they walk towards the defense line)."""
import math

from rigkit import Rig, at, rnd, times, wave, keys1, keys2

# Order offsets: far arm behind everything, equipment between the body and the near arm.
ORDER = {"arm_back": 0, "leg_back": 1, "leg_front": 2, "body": 3, "head": 4, "slot_hat": 5,
         "slot_shield": 6, "slot_weapon": 7, "arm_front": 8}


def walker(k):
    """k: the kind's geometry, in SVG pixels of its own sprites (see WALKERS)."""
    z = "zombies/" + k["name"]
    body, head, arm_f, arm_b = z + "_body", z + "_head", z + "_arm_front", z + "_arm_back"
    r = Rig()
    hip = k["hip"]
    r.part("hips", "", pos=(0, hip))
    r.part("leg_back", "hips", z + "_leg_back", pos=k.get("leg_back", (0.06, 0.01)), order=ORDER["leg_back"])
    r.part("leg_front", "hips", z + "_leg_front", pos=k.get("leg_front", (-0.04, 0)), order=ORDER["leg_front"])
    r.part("body", "hips", body, pos=(0, 0), rot=k.get("lean", 0), order=ORDER["body"])
    r.part("head", "body", head, pos=at(body, *k["neck"]), rot=k.get("head_rot", 0), order=ORDER["head"])
    r.part("arm_back", "body", arm_b, pos=at(body, *k["shoulder_back"]), rot=k["arm_rest"][1], order=ORDER["arm_back"])
    r.part("arm_front", "body", arm_f, pos=at(body, *k["shoulder_front"]), rot=k["arm_rest"][0], order=ORDER["arm_front"])
    r.part("slot_hat", "head", pos=at(head, *k["crown"]), rot=k.get("hat_rot", 0),
           scale=(k["hat_scale"],) * 2, order=ORDER["slot_hat"])
    r.part("slot_weapon", "arm_front", pos=at(arm_f, *k["hand"]), rot=k.get("weapon_rot", 15),
           scale=(k.get("weapon_scale", 1),) * 2, order=ORDER["slot_weapon"])
    r.part("slot_shield", "arm_back", pos=at(arm_b, *k["shield"]), rot=-k["arm_rest"][1],
           scale=(k.get("shield_scale", 1),) * 2, order=ORDER["slot_shield"])
    r.part("center", "body", pos=at(body, *k["center"]))
    r.part("freeze", "", pos=(0, k["height"] * 0.5))
    r.part("healthbar", "", pos=(0, k["height"] + 0.18))

    lean = k.get("lean", 0)
    head_rot = k.get("head_rot", 0)
    af, ab = k["arm_rest"]
    g = k.get("gait", {})
    leg_amp, arm_amp = g.get("legs", 25), g.get("arms", 15)
    limp = g.get("limp", 1.0)      # <1 drags the far leg
    sway = g.get("sway", 3)

    # move: legs +-25, arms +-15, body bob 0.05; the head nods out of step
    L = g.get("length", 0.8)
    ts = times(L, 16)
    bob = lambda t: -0.025 + 0.025 * math.cos(4 * math.pi * t / L)
    r.clip("move", L, True, {
        "hips": {"pos": keys2(ts, lambda t: (0, hip + bob(t)))},
        "leg_front": {"rot": keys1(ts, lambda t: leg_amp * wave(t, L))},
        "leg_back": {"rot": keys1(ts, lambda t: -leg_amp * limp * wave(t, L))},
        "body": {"rot": keys1(ts, lambda t: lean + sway * wave(t, L, 1, 0.25))},
        "head": {"rot": keys1(ts, lambda t: head_rot + 5 * wave(t, L, 2, 0.1))},
        "arm_front": {"rot": keys1(ts, lambda t: af - arm_amp * wave(t, L))},
        "arm_back": {"rot": keys1(ts, lambda t: ab + arm_amp * wave(t, L))},
    })

    # attack: wind up, lunge and claw (or swing the weapon) down, recover
    r.clip("attack", 0.6, True, {
        "hips": {"pos": [[0, 0, hip], [0.2, 0.03, hip - 0.01], [0.32, -0.05, hip - 0.03], [0.6, 0, hip]]},
        "body": {"rot": [[0, lean], [0.2, lean - 7], [0.32, lean + 12], [0.45, lean + 6], [0.6, lean]]},
        "head": {"rot": [[0, head_rot], [0.2, head_rot - 6], [0.32, head_rot + 12], [0.6, head_rot]]},
        "arm_front": {"rot": [[0, af], [0.2, af - 75], [0.32, af + 25], [0.45, af + 12], [0.6, af]]},
        "arm_back": {"rot": [[0, ab], [0.25, ab - 55], [0.37, ab + 20], [0.6, ab]]},
        "leg_front": {"rot": [[0, 0], [0.2, 4], [0.32, -10], [0.6, 0]]},
        "leg_back": {"rot": [[0, 0], [0.2, -4], [0.32, 8], [0.6, 0]]},
    })

    # die: knees buckle, falls on its back (head to the right), limbs flop; code fades it
    lie = k.get("lie", 0.3)
    r.clip("die", 0.5, False, {
        "hips": {"pos": [[0, 0, hip], [0.12, 0.04, hip * 0.85], [0.38, 0.22, lie - 0.02], [0.44, 0.24, lie + 0.02],
                         [0.5, 0.25, lie]],
                 "rot": [[0, 0], [0.12, -12], [0.38, -84], [0.44, -80], [0.5, -85]]},
        "body": {"rot": [[0, lean], [0.5, 0]]},
        "head": {"rot": [[0, head_rot], [0.25, -15], [0.44, 18], [0.5, 14]]},
        "leg_front": {"rot": [[0, 0], [0.12, 25], [0.38, 18], [0.5, 12]]},
        "leg_back": {"rot": [[0, 0], [0.12, -5], [0.38, 22], [0.5, 20]]},
        "arm_front": {"rot": [[0, af], [0.25, af - 60], [0.44, af - 100], [0.5, af - 95]]},
        "arm_back": {"rot": [[0, ab], [0.25, ab - 40], [0.44, ab - 80], [0.5, ab - 75]]},
    })
    r.default = "move"
    return r


WALKERS = [
    # civilian: drags the far leg
    dict(name="zombie_1", hip=0.80, height=1.86, neck=(28, 6), shoulder_front=(30, 18), shoulder_back=(38, 16),
         crown=(30, 7), hat_scale=1.0, hand=(14, 16), shield=(40, 16), center=(32, 34), arm_rest=(12, -2),
         head_rot=-4, gait=dict(limp=0.7)),
    # worker: broad, steady
    dict(name="zombie_2", hip=0.80, height=1.88, neck=(32, 7), shoulder_front=(34, 18), shoulder_back=(46, 16),
         crown=(32, 6), hat_scale=1.0, hand=(14, 18), shield=(44, 18), center=(38, 38), arm_rest=(14, 0),
         gait=dict(sway=2)),
    # fat: short legs wide apart, waddles
    dict(name="zombie_3", hip=0.54, height=1.72, neck=(50, 10), shoulder_front=(52, 26), shoulder_back=(66, 22),
         crown=(32, 5), hat_scale=0.95, hand=(14, 20), shield=(40, 20), center=(50, 50), arm_rest=(22, 8),
         leg_back=(0.14, 0.01), leg_front=(-0.12, 0), lie=0.5, gait=dict(legs=18, sway=6)),
    # skinny runner: hunched forward, long strides
    dict(name="zombie_4", hip=0.93, height=1.9, neck=(20, 6), shoulder_front=(24, 14), shoulder_back=(32, 12),
         crown=(30, 6), hat_scale=0.95, hand=(12, 13), shield=(50, 13), center=(27, 34), arm_rest=(4, -10),
         lean=16, head_rot=-14, lie=0.22, gait=dict(legs=30, arms=20, sway=2)),
    # soldier: stiff march
    dict(name="zombie_5", hip=0.80, height=1.86, neck=(30, 6), shoulder_front=(32, 18), shoulder_back=(42, 16),
         crown=(30, 6), hat_scale=1.0, hand=(14, 16), shield=(44, 16), center=(34, 36), arm_rest=(8, -4),
         gait=dict(sway=1.5)),
    # brute: hunched, long arms hanging, heavy steps
    dict(name="zombie_6", hip=0.70, height=1.98, neck=(36, 20), shoulder_front=(50, 32), shoulder_back=(74, 26),
         crown=(27, 6), hat_scale=0.85, hand=(18, 26), shield=(60, 26), center=(62, 56), arm_rest=(55, 42),
         weapon_rot=-40, weapon_scale=1.25, shield_scale=1.15, lean=8, head_rot=-6, leg_back=(0.16, 0.02), leg_front=(-0.1, 0), lie=0.45,
         gait=dict(legs=18, arms=10, sway=4)),
]


def all_rigs():
    return {k["name"]: walker(k) for k in WALKERS}

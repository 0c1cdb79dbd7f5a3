"""The three bosses. They face left; walk, idle and attack are played by name (the attack once at
the start of a burst: its shots leave the muzzle from 0.3 s on, so the clips put the release there)."""
import math

from rigkit import Rig, at, rnd, times, wave, keys1, keys2, two_bone, unwrap

ORDER = {"arm_back": 0, "pack": 0, "leg_back": 1, "leg_front": 2, "body": 3, "head": 5, "held": 6,
         "arm_upper": 7, "arm_fore": 8, "launcher": 9, "arm_over": 10, "arm_over_fore": 11}


def _anchors(r, body, center, height):
    r.part("center", "body", pos=at(body, *center))
    r.part("freeze", "", pos=(0, height * 0.45))
    r.part("healthbar", "", pos=(0, height + 0.25))


def boss_mug():
    z = "zombies/boss_mug"
    body, upper, fore, mug = z + "_body", z + "_arm_upper", z + "_arm_fore", z + "_mug"
    r = Rig()
    hip = 1.315
    r.part("hips", "", pos=(0, hip))
    r.part("leg_back", "hips", z + "_leg_back", pos=(0.22, 0.02), order=ORDER["leg_back"])
    r.part("leg_front", "hips", z + "_leg_front", pos=(-0.14, 0), order=ORDER["leg_front"])
    r.part("body", "hips", body, pos=(0, 0), order=ORDER["body"])
    r.part("head", "body", z + "_head", pos=at(body, 84, 22), rot=-4, order=ORDER["head"])
    r.part("arm_back", "body", z + "_arm_back", pos=at(body, 146, 46), rot=58, order=ORDER["arm_back"])
    up_rest, fore_rest = 62, -78
    r.part("arm_upper", "body", upper, pos=at(body, 92, 54), rot=up_rest, order=ORDER["arm_upper"])
    r.part("arm_fore", "arm_upper", fore, pos=at(upper, 26, 45), rot=fore_rest, order=ORDER["arm_fore"])
    r.part("mug", "arm_fore", mug, pos=at(fore, 26, 43), rot=-(up_rest + fore_rest), order=ORDER["held"])
    r.part("muzzle", "mug", pos=at(mug, 78, 28))
    _anchors(r, body, (110, 110), 4.2)
    mug_rest = -(up_rest + fore_rest)

    # walk: heavy stomping, the mug sloshing
    L = 1.2
    ts = times(L, 16)
    r.clip("walk", L, True, {
        "hips": {"pos": keys2(ts, lambda t: (0, hip - 0.04 + 0.04 * math.cos(4 * math.pi * t / L)))},
        "leg_front": {"rot": keys1(ts, lambda t: 20 * wave(t, L))},
        "leg_back": {"rot": keys1(ts, lambda t: -20 * wave(t, L))},
        "body": {"rot": keys1(ts, lambda t: 3 * wave(t, L, 1, 0.25))},
        "head": {"rot": keys1(ts, lambda t: -4 + 3 * wave(t, L, 2, 0.1))},
        "arm_back": {"rot": keys1(ts, lambda t: 58 + 12 * wave(t, L))},
        "arm_upper": {"rot": keys1(ts, lambda t: up_rest - 8 * wave(t, L))},
        "mug": {"rot": keys1(ts, lambda t: mug_rest + 8 * wave(t, L) + 4 * wave(t, L, 2))},
    })
    # idle: heaving breaths, swirling the mug
    L = 1.6
    ts = times(L, 8)
    r.clip("idle", L, True, {
        "hips": {"pos": keys2(ts, lambda t: (0, hip - 0.02 + 0.02 * math.cos(2 * math.pi * t / L)))},
        "body": {"rot": keys1(ts, lambda t: 1.5 * wave(t, L))},
        "head": {"rot": keys1(ts, lambda t: -4 + 3 * wave(t, L, 1, 0.3))},
        "arm_back": {"rot": keys1(ts, lambda t: 58 + 3 * wave(t, L))},
        "arm_fore": {"rot": keys1(ts, lambda t: fore_rest + 5 * wave(t, L))},
        "mug": {"rot": keys1(ts, lambda t: mug_rest - 5 * wave(t, L) + 6 * wave(t, L, 2))},
    })
    # attack: heaves the mug back over his shoulder, then flings its foam forward (shots at 0.3 and 0.4 s)
    r.clip("attack", 0.9, False, {
        "hips": {"pos": [[0, 0, hip], [0.25, 0.08, hip - 0.03], [0.32, -0.12, hip - 0.06], [0.5, -0.08, hip - 0.04], [0.9, 0, hip]]},
        "body": {"rot": [[0, 0], [0.25, -10], [0.32, 10], [0.5, 8], [0.9, 0]]},
        "head": {"rot": [[0, -4], [0.25, -12], [0.32, 8], [0.9, -4]]},
        "arm_upper": {"rot": [[0, up_rest], [0.25, -40], [0.32, 20], [0.5, 26], [0.9, up_rest]]},
        "arm_fore": {"rot": [[0, fore_rest], [0.25, -50], [0.32, -20], [0.5, -24], [0.9, fore_rest]]},
        "mug": {"rot": [[0, mug_rest], [0.25, 80], [0.32, 60], [0.45, 70], [0.9, mug_rest]]},
        "arm_back": {"rot": [[0, 58], [0.25, 30], [0.32, 70], [0.9, 58]]},
        "leg_front": {"rot": [[0, 0], [0.32, -12], [0.9, 0]]},
        "leg_back": {"rot": [[0, 0], [0.32, 10], [0.9, 0]]},
    })
    r.default = "walk"
    return r


def _left_arm(shoulder, target, l1, l2):
    """Rotations for arm sprites that point left at rotation 0, elbow kept low."""
    up, fore = two_bone(shoulder, target, l1, l2, bend=1)
    return up - 180.0, fore


def boss_soldier():
    z = "zombies/boss_soldier"
    body, launcher = z + "_body", z + "_launcher"
    r = Rig()
    hip = 1.24
    sh_front, sh_back = at(body, 84, 48), at(body, 132, 42)
    L1, L2 = 86 / 108, 92 / 108
    rest_pos, rest_rot = (sh_front[0] - 0.05, sh_front[1] + 0.12), -2.0
    rear_grip, front_grip = at(launcher, 172, 80), at(launcher, 92, 78)

    r.part("hips", "", pos=(0, hip))
    r.part("leg_back", "hips", z + "_leg_back", pos=(0.2, 0.02), order=ORDER["leg_back"])
    r.part("leg_front", "hips", z + "_leg_front", pos=(-0.14, 0), order=ORDER["leg_front"])
    r.part("body", "hips", body, pos=(0, 0), order=ORDER["body"])
    r.part("pack", "body", z + "_pack", pos=at(body, 176, 70), order=ORDER["pack"])
    r.part("head", "body", z + "_head", pos=at(body, 78, 18), rot=-8, order=ORDER["head"])
    r.part("arm_upper_back", "body", z + "_arm_upper_back", pos=sh_back, order=ORDER["arm_back"])
    r.part("arm_fore_back", "arm_upper_back", z + "_arm_fore_back", pos=(-L1, 0), order=ORDER["arm_back"] + 1)
    r.part("arm_upper", "body", z + "_arm_upper", pos=sh_front, order=ORDER["arm_upper"])
    r.part("launcher", "body", launcher, pos=rest_pos, rot=rest_rot, order=ORDER["arm_fore"])
    r.part("arm_fore", "arm_upper", z + "_arm_fore", pos=(-L1, 0), order=ORDER["launcher"] + 1)
    r.part("muzzle", "launcher", pos=at(launcher, 4, 38))
    _anchors(r, body, (100, 100), 4.0)

    def grip(pos, rot, off):
        c, s_ = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        return (pos[0] + off[0] * c - off[1] * s_, pos[1] + off[0] * s_ + off[1] * c)

    def arms(lpos, lrot, ts):
        """Both arms solved onto the launcher's grips at every sample time."""
        from rigkit import lerp_keys
        out = {k: [] for k in ("arm_upper", "arm_fore", "arm_upper_back", "arm_fore_back")}
        for t in ts:
            p, a = lerp_keys(lpos, t), lerp_keys(lrot, t)[0]
            uf, ff = _left_arm(sh_front, grip(p, a, rear_grip), L1, L2)
            ub, fb = _left_arm(sh_back, grip(p, a, front_grip), L1, L2)
            for k, v in (("arm_upper", uf), ("arm_fore", ff), ("arm_upper_back", ub), ("arm_fore_back", fb)):
                out[k].append([rnd(t), rnd(v, 2)])
        return {k: {"rot": unwrap(v)} for k, v in out.items()}

    rest_arms = arms([[0, *rest_pos]], [[0, rest_rot]], [0])
    for k, tr in rest_arms.items():
        r._names[k]["rot"] = tr["rot"][0][1]

    # walk: heavy march with the launcher on the shoulder
    L = 1.2
    ts = times(L, 16)
    lpos = keys2(ts, lambda t: (rest_pos[0], rest_pos[1] + 0.02 * wave(t, L, 2)))
    lrot = keys1(ts, lambda t: rest_rot + 2 * wave(t, L))
    tracks = {
        "hips": {"pos": keys2(ts, lambda t: (0, hip - 0.04 + 0.04 * math.cos(4 * math.pi * t / L)))},
        "leg_front": {"rot": keys1(ts, lambda t: 22 * wave(t, L))},
        "leg_back": {"rot": keys1(ts, lambda t: -22 * wave(t, L))},
        "body": {"rot": keys1(ts, lambda t: 2 * wave(t, L, 1, 0.25))},
        "head": {"rot": keys1(ts, lambda t: -8 + 3 * wave(t, L, 2, 0.1))},
        "pack": {"rot": keys1(ts, lambda t: 3 * wave(t, L, 2, 0.3))},
        "launcher": {"pos": lpos, "rot": lrot},
    }
    tracks.update(arms(lpos, lrot, ts))
    r.clip("walk", L, True, tracks)

    # idle: breathing, scanning the line with the launcher
    L = 2.0
    ts = times(L, 10)
    lpos = keys2(ts, lambda t: (rest_pos[0], rest_pos[1] + 0.015 * wave(t, L)))
    lrot = keys1(ts, lambda t: rest_rot - 3 * wave(t, L, 1, 0.25) + 3 * wave(0, L, 1, 0.25))
    tracks = {
        "hips": {"pos": keys2(ts, lambda t: (0, hip - 0.015 + 0.015 * math.cos(2 * math.pi * t / L)))},
        "head": {"rot": keys1(ts, lambda t: -8 + 5 * wave(t, L, 1, 0.1) - 5 * wave(0, L, 1, 0.1))},
        "launcher": {"pos": lpos, "rot": lrot},
    }
    tracks.update(arms(lpos, lrot, ts))
    r.clip("idle", L, True, tracks)

    # attack: raises the launcher, fires at 0.3 s (it kicks back on his shoulder), settles
    kick = (rest_pos[0] + 0.16, rest_pos[1] + 0.04)
    lpos = [[0, *rest_pos], [0.25, rest_pos[0], rest_pos[1] + 0.02], [0.3, *kick], [0.45, rest_pos[0] + 0.05, rest_pos[1] + 0.02],
            [0.9, *rest_pos]]
    lpos = [[rnd(v) for v in k] for k in lpos]
    lrot = [[0, rest_rot], [0.25, rest_rot - 3], [0.3, rest_rot - 9], [0.45, rest_rot - 4], [0.9, rest_rot]]
    ts = sorted(set([k[0] for k in lpos] + [rnd(t) for t in times(0.9, 18)]))
    tracks = {
        "hips": {"pos": [[0, 0, hip], [0.25, -0.02, hip], [0.3, 0.08, hip - 0.03], [0.5, 0.03, hip - 0.01], [0.9, 0, hip]]},
        "body": {"rot": [[0, 0], [0.25, 1], [0.3, -3], [0.5, -1], [0.9, 0]]},
        "head": {"rot": [[0, -8], [0.25, -2], [0.3, -12], [0.9, -8]]},
        "leg_front": {"rot": [[0, 0], [0.25, -6], [0.3, 4], [0.9, 0]]},
        "leg_back": {"rot": [[0, 0], [0.25, 6], [0.3, -4], [0.9, 0]]},
        "launcher": {"pos": lpos, "rot": lrot},
    }
    tracks.update(arms(lpos, lrot, ts))
    r.clip("attack", 0.9, False, tracks)
    r.default = "walk"
    return r


def boss_frog():
    z = "zombies/boss_frog"
    body, jaw = z + "_body", z + "_jaw"
    eye, eye_shut = z + "_eye", z + "_eye_closed"
    r = Rig()
    y0 = 0.06
    S = 1.15   # drawn a little small; the whole frog is scaled up from its body
    r.part("body", "", body, pos=(0, y0), scale=(S, S), order=3)
    r.part("eye_far", "body", eye, pos=at(body, 156, 48), rot=-8, scale=(0.9, 0.9), order=1)
    r.part("leg_back_far", "body", z + "_leg_back_far", pos=at(body, 330, 168), scale=(0.74, 0.74), order=1)
    r.part("leg_front_far", "body", z + "_leg_front_far", pos=at(body, 150, 190), rot=14, scale=(0.72, 0.72), order=2)
    r.part("jaw", "body", jaw, pos=at(body, 222, 158), order=5)
    r.part("throat", "jaw", z + "_throat", pos=at(jaw, 120, 104), order=4)
    r.part("eye_near", "body", eye, pos=at(body, 96, 66), rot=6, order=6)
    r.part("leg_back_near", "body", z + "_leg_back_near", pos=at(body, 306, 186), scale=(0.74, 0.74), order=6)
    r.part("leg_front_near", "body", z + "_leg_front_near", pos=at(body, 124, 204), rot=16, scale=(0.72, 0.72), order=7)
    r.part("muzzle", "body", pos=at(body, 16, 152))
    _anchors(r, body, (200, 170), 3.6)

    # walk: a heavy hop, the code slides it along
    L = 1.0
    r.clip("walk", L, True, {
        "body": {"pos": [[0, 0, y0], [0.18, 0, y0 - 0.12], [0.32, -0.05, y0 + 0.45], [0.5, -0.08, y0 + 0.7],
                         [0.7, -0.04, y0 + 0.3], [0.82, 0, y0 - 0.1], [1.0, 0, y0]],
                 "rot": [[0, 0], [0.18, 3], [0.32, -8], [0.5, -4], [0.7, 4], [0.82, 2], [1.0, 0]],
                 "scale": [[t, rnd(S * x), rnd(S * y)] for t, x, y in
                           [[0, 1, 1], [0.18, 1.05, 0.93], [0.32, 0.96, 1.05], [0.7, 1, 1], [0.82, 1.06, 0.92], [1.0, 1, 1]]]},
        "leg_back_near": {"rot": [[0, 0], [0.18, 6], [0.32, -35], [0.5, -40], [0.7, -10], [0.82, 4], [1.0, 0]]},
        "leg_back_far": {"rot": [[0, 0], [0.18, 6], [0.34, -32], [0.52, -38], [0.72, -8], [0.84, 4], [1.0, 0]]},
        "leg_front_near": {"rot": [[0, 16], [0.32, 40], [0.5, 30], [0.7, -10], [0.82, 10], [1.0, 16]]},
        "leg_front_far": {"rot": [[0, 14], [0.34, 38], [0.52, 28], [0.72, -12], [0.84, 8], [1.0, 14]]},
        "jaw": {"rot": [[0, 0], [0.5, 4], [0.82, 0], [1.0, 0]]},
    })
    # idle: the throat sac swells and empties, a slow blink
    L = 1.6
    ts = times(L, 16)
    r.clip("idle", L, True, {
        "throat": {"scale": keys2(ts, lambda t: (1 + 0.18 * max(0.0, wave(t, L, 2)), 1 + 0.4 * max(0.0, wave(t, L, 2))))},
        "body": {"scale": keys2(ts, lambda t: (S * (1 + 0.01 * wave(t, L, 2, 0.25)), S * (1 - 0.015 * wave(t, L, 2, 0.25))))},
        "eye_near": {"sprite": [[0, eye], [1.2, eye_shut], [1.32, eye]]},
        "eye_far": {"sprite": [[0, eye], [1.22, eye_shut], [1.34, eye]]},
        "jaw": {"rot": keys1(ts, lambda t: 1.5 * max(0.0, wave(t, L, 2)))},
    })
    # attack: rears back with a full throat, gapes and spits three stones (0.3, 0.4, 0.5 s), shuts
    r.clip("attack", 0.9, False, {
        "body": {"pos": [[0, 0, y0], [0.22, 0.06, y0 + 0.02], [0.3, -0.12, y0], [0.55, -0.08, y0], [0.9, 0, y0]],
                 "rot": [[0, 0], [0.22, -6], [0.3, 6], [0.4, 3], [0.5, 6], [0.6, 3], [0.9, 0]]},
        "jaw": {"rot": [[0, 0], [0.22, 4], [0.29, 34], [0.35, 24], [0.4, 34], [0.45, 24], [0.5, 34], [0.62, 20], [0.75, 0], [0.9, 0]]},
        "throat": {"scale": [[0, 1, 1], [0.22, 1.25, 1.6], [0.3, 1.15, 1.3], [0.4, 1.08, 1.15], [0.5, 1, 1], [0.9, 1, 1]]},
        "eye_near": {"rot": [[0, 6], [0.22, 12], [0.3, 0], [0.9, 6]]},
        "leg_front_near": {"rot": [[0, 16], [0.22, 22], [0.3, 6], [0.9, 16]]},
        "leg_front_far": {"rot": [[0, 14], [0.22, 20], [0.3, 4], [0.9, 14]]},
    })
    r.default = "walk"
    return r


def all_rigs():
    return {"boss_mug": boss_mug(), "boss_soldier": boss_soldier(), "boss_frog": boss_frog()}

"""The soldier's body, his throwing arm and one hand rig per weapon."""
import math

from rigkit import Rig, px, rnd, times, wave, keys1, keys2, lerp_keys, rotate, two_bone, unwrap

# The loadout parents every hand to the body at this fixed local position, so the body part's
# origin is placed to put that point exactly on the front shoulder.
HAND_MOUNT = (-0.847, 1.696)
HIP = (0.0, 0.889)                       # hip joint; the legs are 0.889 long, hip to sole
SHOULDER = (0.0185, 1.352)               # front shoulder, from the torso sprite
BODY = (SHOULDER[0] - HAND_MOUNT[0], SHOULDER[1] - HAND_MOUNT[1])

# Arm bones (from the arm sprites): near arm 0.296 + 0.315, far arm 0.370 + 0.389.
NEAR = (32 / 108, 34 / 108)
FAR = (40 / 108, 42 / 108)
BACK_SHOULDER = (-0.04, 0.03)            # far shoulder, relative to the front one

# Order offsets shared by the body and the hand and throw rigs (same base order).
ORDER = {"far_arm": 0, "far_fore": 1, "leg_back": 1, "leg_front": 2, "torso": 3, "head": 4,
         "gun": 6, "near_arm": 7, "near_fore": 8, "item": 8, "throw_fore": 9}


def soldier():
    r = Rig()
    r.part("hips", "", pos=HIP)
    r.part("leg_back", "hips", "soldier/leg_back", pos=(-0.07, 0.01), order=ORDER["leg_back"])
    r.part("leg_front", "hips", "soldier/leg_front", pos=(0.05, 0.0), order=ORDER["leg_front"])
    r.part("body", "", pos=BODY)
    r.part("torso", "body", "soldier/torso", pos=(HIP[0] - BODY[0], HIP[1] - BODY[1]), order=ORDER["torso"])
    r.part("head", "torso", "soldier/head", pos=(2 / 108, 60 / 108), order=ORDER["head"])
    r.part("hand_mount", "body", pos=HAND_MOUNT)
    r.part("center", "body", pos=(0.0 - BODY[0], 1.15 - BODY[1]))

    # idie: slow breathing
    L = 1.6
    ts = times(L, 8)
    r.clip("idie", L, True, {
        "body": {"pos": keys2(ts, lambda t: (BODY[0], BODY[1] + 0.008 * (math.cos(2 * math.pi * t / L) - 1)))},
        "head": {"rot": keys1(ts, lambda t: 1.2 * wave(t, L))},
    })
    # move: the soldier marches up and down the band, legs +-25, body bob 0.05
    L = 0.8
    ts = times(L, 16)
    bob = lambda t: -0.025 + 0.025 * math.cos(4 * math.pi * t / L)
    r.clip("move", L, True, {
        "hips": {"pos": keys2(ts, lambda t: (HIP[0], HIP[1] + bob(t)))},
        "leg_front": {"rot": keys1(ts, lambda t: 25 * wave(t, L))},
        "leg_back": {"rot": keys1(ts, lambda t: -25 * wave(t, L))},
        "body": {"pos": keys2(ts, lambda t: (BODY[0], BODY[1] + bob(t)))},
        "torso": {"rot": keys1(ts, lambda t: -2 + 1.5 * math.cos(4 * math.pi * t / L))},
        "head": {"rot": keys1(ts, lambda t: 2 * wave(t, L, 2, 0.25))},
    })
    # shake: the body takes the recoil of every shot
    r.clip("shake", 0.12, False, {
        "body": {"pos": [[0, rnd(BODY[0]), rnd(BODY[1])], [0.03, rnd(BODY[0] - 0.035), rnd(BODY[1] + 0.005)],
                         [0.12, rnd(BODY[0]), rnd(BODY[1])]]},
        "torso": {"rot": [[0, 0], [0.03, 3], [0.12, 0]]},
        "head": {"rot": [[0, 0], [0.04, 2.5], [0.12, 0]]},
    })
    r.state("AnimationState", 1, "shake")
    r.state("AnimationState", 2, "move")
    r.state("AnimationState", 3, "idie")
    r.default = "idie"
    return r


def soldier_throw():
    """The throwing arm shown for 0.2 s while a support is thrown; slot_item holds its sprite."""
    r = Rig()
    r.part("upper_back", "", "soldier/arm_upper_back", pos=BACK_SHOULDER, rot=-75, order=ORDER["far_arm"])
    r.part("fore_back", "upper_back", "soldier/arm_fore_back", pos=(FAR[0], 0), rot=20, order=ORDER["far_fore"])
    r.part("upper", "", "soldier/arm_upper_front", pos=(0, 0), rot=-20, order=ORDER["near_arm"])
    r.part("fore", "upper", "soldier/arm_fore_throw", pos=(NEAR[0], 0), rot=5, order=ORDER["throw_fore"])
    r.part("slot_item", "fore", pos=px(48, 15, 11, 17), order=ORDER["item"])
    r.clip("throw", 0.2, False, {
        "upper": {"rot": [[0, 160], [0.06, 150], [0.12, 80], [0.16, 25], [0.2, -10]]},
        "fore": {"rot": [[0, -70], [0.06, -85], [0.12, -45], [0.16, -12], [0.2, 0]]},
        "upper_back": {"rot": [[0, -60], [0.1, -70], [0.2, -75]]},
    })
    r.default = "throw"
    return r


# Per weapon: sprite pixel of the grip (the pivot), the far hand's hold, the muzzle and the
# reload point; G is the grip relative to the shoulder; kick = (push back, muzzle climb deg).
GUNS = {
    "colt_python":    dict(grip=(14, 27), fore=(13, 31), muzzle=(67, 12), reload=(24, 14), G=(0.50, -0.03),
                           kick=(0.06, 10), shake=0.12, tilt=-30),
    "shotgun":        dict(grip=(38, 21), fore=(80, 25), muzzle=(117, 12), reload=(52, 24), G=(0.24, -0.12),
                           kick=(0.10, 9), shake=0.15, tilt=-15),
    "shotgun2barrel": dict(grip=(40, 23), fore=(68, 27), muzzle=(111, 13), reload=(54, 12), G=(0.24, -0.12),
                           kick=(0.12, 12), shake=0.15, tilt=-35),
    "fn_p90":         dict(grip=(39, 25), fore=(52, 31), muzzle=(78, 17), reload=(36, 4), G=(0.30, -0.10),
                           kick=(0.03, 2.5), shake=0.10, tilt=-12),
    "ak47":           dict(grip=(42, 27), fore=(75, 22), muzzle=(112, 16), reload=(64, 34), G=(0.24, -0.12),
                           kick=(0.05, 4), shake=0.12, tilt=-20),
    "m16":            dict(grip=(42, 29), fore=(79, 24), muzzle=(118, 18.5), reload=(58, 36), G=(0.24, -0.12),
                           kick=(0.045, 3), shake=0.12, tilt=-20),
    "m134":           dict(grip=(20, 29), fore=(47, 4), muzzle=(139, 26), reload=(46, 50), G=(0.20, -0.36),
                           kick=(0.025, 1.5), shake=0.10, tilt=-8),
    "firegun":        dict(grip=(31, 28), fore=(80, 30), muzzle=(119, 16), reload=(72, 23), G=(0.20, -0.14),
                           kick=(0.015, 0.8), shake=0.10, tilt=-15),
    "bazoka":         dict(grip=(60, 31), fore=(95, 33), muzzle=(149, 15.5), reload=(100, 8), G=(0.22, -0.16),
                           kick=(0.12, 6), shake=0.15, tilt=12),
    "stun_gun":       dict(grip=(30, 26), fore=(64, 31), muzzle=(100, 15), reload=(36, 2), G=(0.24, -0.12),
                           kick=(0.04, 3), shake=0.12, tilt=-18),
}


def gun_hand(weapon):
    g = GUNS[weapon]
    G = g["G"]
    off = lambda p: px(p[0], p[1], *g["grip"])
    fore_off, muzzle_off, reload_off = off(g["fore"]), off(g["muzzle"]), off(g["reload"])

    r = Rig()
    r.part("upper_back", "", "soldier/arm_upper_back", pos=BACK_SHOULDER, order=ORDER["far_arm"])
    r.part("fore_back", "upper_back", "soldier/arm_fore_back", pos=(FAR[0], 0), order=ORDER["far_fore"])
    r.part("gun", "", "guns/" + weapon, pos=G, order=ORDER["gun"])
    r.part("muzzle", "gun", pos=muzzle_off)
    r.part("upper_front", "", "soldier/arm_upper_front", pos=(0, 0), order=ORDER["near_arm"])
    r.part("fore_front", "upper_front", "soldier/arm_fore_front", pos=(NEAR[0], 0), order=ORDER["near_fore"])

    def on_gun(offset):
        return lambda pose: _add(pose[0], rotate(offset, pose[1]))

    def arms(gun_pos, gun_rot, far_targets, ts):
        """Rotation keys of both arms following the gun; far_targets = [(t, fn(pose))...]."""
        keys = {k: [] for k in ("upper_back", "fore_back", "upper_front", "fore_front")}
        for t in ts:
            pose = (lerp_keys(gun_pos, t), lerp_keys(gun_rot, t)[0])
            ub, fb = two_bone(BACK_SHOULDER, _far_target(far_targets, t, pose), *FAR)
            uf, ff = two_bone((0, 0), pose[0], *NEAR)
            for k, v in (("upper_back", ub), ("fore_back", fb), ("upper_front", uf), ("fore_front", ff)):
                keys[k].append([rnd(t), rnd(v, 2)])
        return {k: {"rot": unwrap(v)} for k, v in keys.items()}

    hold = [(0, on_gun(fore_off))]

    # rest pose: arms solved onto the gun
    rest = arms([[0, *G]], [[0, 0]], hold, [0])
    for k, tr in rest.items():
        r._names[k]["rot"] = tr["rot"][0][1]

    def clip(name, length, loop, gun_pos, gun_rot, far, ts):
        tracks = {"gun": {"pos": gun_pos, "rot": gun_rot}}
        tracks.update(arms(gun_pos, gun_rot, far, ts))
        r.clip(name, length, loop, tracks)

    # ready: held steady on target, a slight breathing sway
    L = 1.6
    ts = times(L, 8)
    gp = keys2(ts, lambda t: (G[0], G[1] + 0.006 * wave(t, L)))
    gr = keys1(ts, lambda t: 0.8 * wave(t, L, 1, 0.25) - 0.8 * wave(0, L, 1, 0.25))
    clip("ready", L, True, gp, gr, hold, ts)

    # shake: recoil of one shot, back to rest by the end
    back, climb = g["kick"]
    L = g["shake"]
    if weapon == "m134":   # the minigun buzzes: two small kicks per shot
        gp = [[0, *G], [0.02, G[0] - back, G[1]], [0.05, *G], [0.07, G[0] - back, G[1]], [L, *G]]
        gr = [[0, 0], [0.02, climb], [0.05, 0], [0.07, climb], [L, 0]]
    else:
        gp = [[0, *G], [0.03, G[0] - back, G[1] + 0.01], [L * 0.6, G[0] - back * 0.35, G[1] + 0.004], [L, *G]]
        gr = [[0, 0], [0.03, climb], [L * 0.6, climb * 0.35], [L, 0]]
    gp = [[rnd(v) for v in k] for k in gp]
    gr = [[rnd(v) for v in k] for k in gr]
    clip("shake", L, False, gp, gr, hold, sorted(set([k[0] for k in gp] + [rnd(t) for t in times(L, 6)])))

    # reload: gun tipped, the far hand goes to the magazine, pulls, pushes, returns
    L = 0.6
    tilt = g["tilt"]
    low = (G[0] - 0.03, G[1] - 0.04)
    gp = [[0, *G], [0.12, *low], [0.48, *low], [0.6, *G]]
    gr = [[0, 0], [0.12, tilt], [0.48, tilt], [0.6, 0]]
    gp = [[rnd(v) for v in k] for k in gp]
    at_mag = on_gun(reload_off)
    pulled = lambda pose: _add(at_mag(pose), (-0.03, -0.12))
    far = [(0, on_gun(fore_off)), (0.1, on_gun(fore_off)), (0.22, at_mag), (0.31, pulled),
           (0.4, at_mag), (0.5, on_gun(fore_off)), (0.6, on_gun(fore_off))]
    clip("reload", L, True, gp, gr, far, [rnd(t) for t in times(L, 20)])

    # isShooting is true while the magazine holds rounds and false during a magazine reload
    r.state("isShooting", True, "ready")
    r.state("isShooting", False, "reload")
    r.default = "ready"
    return r


def _add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def _far_target(keys, t, pose):
    for (ta, fa), (tb, fb) in zip(keys, keys[1:]):
        if t <= tb:
            u = 0 if tb == ta else max(0.0, (t - ta) / (tb - ta))
            a, b = fa(pose), fb(pose)
            return (a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u)
    return keys[-1][1](pose)


def all_rigs():
    rigs = {"soldier": soldier(), "soldier_throw": soldier_throw()}
    for w in GUNS:
        rigs["gun_" + w] = gun_hand(w)
    return rigs

"""The zombie dog and the two spiders: no equipment slots (their templates carry none)."""
import math

from rigkit import Rig, at, rnd, times, wave, keys1, keys2


def dog():
    z = "zombies/dog"
    r = Rig()
    y0 = 0.53
    r.part("body", "", z + "_body", pos=(0, y0), order=3)
    r.part("tail", "body", z + "_tail", pos=at(z + "_body", 112, 18), rot=10, order=2)
    r.part("leg_front_far", "body", z + "_leg_front_far", pos=at(z + "_body", 26, 42), order=1)
    r.part("leg_back_far", "body", z + "_leg_back_far", pos=at(z + "_body", 102, 40), order=1)
    r.part("leg_front_near", "body", z + "_leg_front_near", pos=at(z + "_body", 34, 44), order=4)
    r.part("leg_back_near", "body", z + "_leg_back_near", pos=at(z + "_body", 94, 42), order=4)
    r.part("head", "body", z + "_head", pos=at(z + "_body", 18, 20), rot=6, order=6)
    r.part("jaw", "head", z + "_jaw", pos=at(z + "_head", 50, 38), rot=4, order=5)
    r.part("center", "body", pos=(0, 0.02))
    r.part("freeze", "", pos=(0, 0.45))
    r.part("healthbar", "", pos=(0, 1.12))

    L = 0.8
    ts = times(L, 16)
    r.clip("move", L, True, {
        "body": {"pos": keys2(ts, lambda t: (0, y0 - 0.02 + 0.02 * math.cos(4 * math.pi * t / L))),
                 "rot": keys1(ts, lambda t: 2 * wave(t, L))},
        "leg_front_near": {"rot": keys1(ts, lambda t: 25 * wave(t, L))},
        "leg_back_far": {"rot": keys1(ts, lambda t: 25 * wave(t, L))},
        "leg_front_far": {"rot": keys1(ts, lambda t: -25 * wave(t, L))},
        "leg_back_near": {"rot": keys1(ts, lambda t: -25 * wave(t, L))},
        "head": {"rot": keys1(ts, lambda t: 6 + 4 * wave(t, L, 2, 0.2))},
        "jaw": {"rot": keys1(ts, lambda t: 6 + 5 * wave(t, L, 2))},
        "tail": {"rot": keys1(ts, lambda t: 10 + 15 * wave(t, L, 2))},
    })
    r.clip("attack", 0.6, True, {
        "body": {"pos": [[0, 0, y0], [0.1, 0.05, y0 - 0.03], [0.2, -0.12, y0 + 0.02], [0.35, -0.08, y0], [0.6, 0, y0]],
                 "rot": [[0, 0], [0.1, -4], [0.2, 6], [0.35, 2], [0.6, 0]]},
        "head": {"rot": [[0, 6], [0.1, -8], [0.2, 14], [0.3, 2], [0.4, 12], [0.6, 6]]},
        "jaw": {"rot": [[0, 4], [0.1, 32], [0.2, 0], [0.3, 28], [0.4, 0], [0.6, 4]]},
        "leg_front_near": {"rot": [[0, 0], [0.1, 15], [0.2, -30], [0.35, -15], [0.6, 0]]},
        "leg_front_far": {"rot": [[0, 0], [0.1, 10], [0.2, -22], [0.35, -10], [0.6, 0]]},
        "leg_back_near": {"rot": [[0, 0], [0.2, 20], [0.6, 0]]},
        "leg_back_far": {"rot": [[0, 0], [0.2, 15], [0.6, 0]]},
        "tail": {"rot": [[0, 10], [0.2, 35], [0.6, 10]]},
    })
    # die: thrown over onto its back, legs stiff in the air
    r.clip("die", 0.5, False, {
        "body": {"pos": [[0, 0, y0], [0.15, 0.08, y0 + 0.12], [0.4, 0.16, 0.3], [0.45, 0.17, 0.33], [0.5, 0.18, 0.3]],
                 "rot": [[0, 0], [0.15, -50], [0.4, -172], [0.45, -168], [0.5, -175]]},
        "head": {"rot": [[0, 6], [0.3, -20], [0.5, -30]]},
        "jaw": {"rot": [[0, 4], [0.3, 30], [0.5, 26]]},
        "leg_front_near": {"rot": [[0, 0], [0.4, -25], [0.5, -20]]},
        "leg_front_far": {"rot": [[0, 0], [0.4, -10], [0.5, -8]]},
        "leg_back_near": {"rot": [[0, 0], [0.4, 25], [0.5, 20]]},
        "leg_back_far": {"rot": [[0, 0], [0.4, 12], [0.5, 10]]},
        "tail": {"rot": [[0, 10], [0.5, -30]]},
    })
    r.default = "move"
    return r


SPIDERS = {
    "spdier_blue": dict(y0=0.445, waist=(60, 24), fangs=(12, 38), hips=[(18, 36), (28, 37), (40, 37), (50, 36)],
                        rest=[-28, -8, 8, 28], height=0.9, amp=18),
    "spider_yellow": dict(y0=0.556, waist=(56, 22), fangs=(10, 34), hips=[(16, 34), (26, 35), (38, 35), (48, 34)],
                          rest=[-30, -10, 10, 28], height=1.05, amp=14),
}


def spider(name):
    k = SPIDERS[name]
    z = "zombies/" + name
    body = z + "_body"
    r = Rig()
    y0 = k["y0"]
    r.part("body", "", body, pos=(0, y0), order=5)
    r.part("abdomen", "body", z + "_abdomen", pos=at(body, *k["waist"]), order=3)
    r.part("fangs", "body", z + "_fangs", pos=at(body, *k["fangs"]), order=4)
    legs = []
    for side, order, dx, dy in (("far", 1, 4, -4), ("near", 6, 0, 0)):
        for i, (hx, hy) in enumerate(k["hips"]):
            kind = "fwd" if i < 2 else "bwd"
            leg = f"leg{i + 1}_{side}"
            r.part(leg, "body", f"{z}_leg_{kind}_{side}", pos=at(body, hx + dx, hy + dy),
                   rot=k["rest"][i] + (12 if side == "far" and i < 2 else -12 if side == "far" else 0), order=order)
            legs.append(leg)
    r.part("center", "body", pos=(0.1, 0.02))
    r.part("freeze", "", pos=(0.05, k["height"] * 0.45))
    r.part("healthbar", "", pos=(0.05, k["height"] + 0.15))
    rest = {p["name"]: p.get("rot", 0.0) for p in r.parts}

    # move: skittering, two alternating groups of four legs, two strides per cycle
    L = 0.8
    ts = times(L, 16)
    amp = k["amp"]
    tracks = {
        "body": {"pos": keys2(ts, lambda t: (0, y0 + 0.025 * abs(wave(t, L, 4))))},
        "abdomen": {"rot": keys1(ts, lambda t: 5 * wave(t, L, 2, 0.25))},
        "fangs": {"rot": keys1(ts, lambda t: 8 * wave(t, L, 4))},
    }
    for leg in legs:
        i = int(leg[3]) - 1
        group = (i + (leg.endswith("far"))) % 2
        lift = -1 if i < 2 else 1   # the way that raises the tip off the ground
        tracks[leg] = {"rot": keys1(ts, lambda t, leg=leg, g=group, lift=lift:
                                    rest[leg] + lift * amp * max(0.0, wave(t, L, 2, 0.5 * g)))}
    r.clip("move", L, True, tracks)

    # attack: rears up, the front legs strike down, the fangs snap
    tracks = {
        "body": {"pos": [[0, 0, y0], [0.2, 0.05, y0 + 0.1], [0.34, -0.08, y0 - 0.02], [0.6, 0, y0]],
                 "rot": [[0, 0], [0.2, -22], [0.34, 6], [0.45, 2], [0.6, 0]]},
        "abdomen": {"rot": [[0, 0], [0.2, 18], [0.34, -6], [0.6, 0]]},
        "fangs": {"rot": [[0, 0], [0.2, -25], [0.34, 20], [0.42, -10], [0.5, 15], [0.6, 0]]},
    }
    for leg in legs:
        i = int(leg[3]) - 1
        base = rest[leg]
        if i == 0:
            tracks[leg] = {"rot": [[0, base], [0.2, base - 45], [0.34, base + 20], [0.6, base]]}
        elif i == 1:
            tracks[leg] = {"rot": [[0, base], [0.22, base - 25], [0.36, base + 12], [0.6, base]]}
        else:
            tracks[leg] = {"rot": [[0, base], [0.2, base + 10], [0.34, base - 5], [0.6, base]]}
    r.clip("attack", 0.6, True, tracks)

    # die: flips onto its back and the legs curl in
    tracks = {
        "body": {"pos": [[0, 0, y0], [0.15, 0.05, y0 + 0.35], [0.4, 0.1, 0.32], [0.45, 0.1, 0.35], [0.5, 0.1, 0.32]],
                 "rot": [[0, 0], [0.15, -60], [0.4, -175], [0.45, -170], [0.5, -178]]},
        "abdomen": {"rot": [[0, 0], [0.5, 10]]},
        "fangs": {"rot": [[0, 0], [0.5, 30]]},
    }
    for leg in legs:
        i = int(leg[3]) - 1
        curl = -55 if i < 2 else 55
        tracks[leg] = {"rot": [[0, rest[leg]], [0.3, rest[leg] + curl * 0.5], [0.5, rest[leg] + curl]]}
    r.clip("die", 0.5, False, tracks)
    r.default = "move"
    return r


def all_rigs():
    rigs = {"dog": dog()}
    for name in SPIDERS:
        rigs[name] = spider(name)
    return rigs

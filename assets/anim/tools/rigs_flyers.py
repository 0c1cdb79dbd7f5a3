"""Flying zombies: the fly (ruoi) and the mosquito (muoi). The root is the body centre (they hover,
code moves them); muzzle is where their shots start."""
import math

from rigkit import Rig, at, rnd, times, wave, keys1, keys2

FLYERS = {
    "ruoi": dict(wing_back=(48, 16), wing_front=(44, 14), legs=(42, 56), muzzle=(8, 59), healthbar=0.78,
                 up=42, down=-28),
    "muoi": dict(wing_back=(48, 18), wing_front=(44, 16), legs=(44, 36), muzzle=(3, 58), healthbar=0.7,
                 up=30, down=-22),
}


def wing_keys(length, beats, up, down, lag=0.0):
    """Fast flapping: a key at every half beat, the wing flattened (scale y) on the down stroke."""
    half = length / (2 * beats)
    rot, scale = [], []
    for i in range(2 * beats + 1):
        t = min(length, i * half + lag) if i else 0.0
        is_up = i % 2 == 0
        rot.append([rnd(t), up if is_up else down])
        scale.append([rnd(t), 1.0, 1.0 if is_up else 0.45])
    return {"rot": rot, "scale": scale}


def flyer(name):
    k = FLYERS[name]
    z = "zombies/" + name
    body = z + "_body"
    r = Rig()
    r.part("body", "", body, pos=(0, 0), order=3)
    r.part("wing_back", "body", z + "_wing_back", pos=at(body, *k["wing_back"]), rot=k["up"] - 8, order=1)
    r.part("legs", "body", z + "_legs", pos=at(body, *k["legs"]), order=2)
    r.part("wing_front", "body", z + "_wing_front", pos=at(body, *k["wing_front"]), rot=k["up"], order=5)
    r.part("muzzle", "body", pos=at(body, *k["muzzle"]))
    r.part("center", "body", pos=(0, 0))
    r.part("freeze", "", pos=(0, 0))
    r.part("healthbar", "", pos=(0, k["healthbar"]))
    up, down = k["up"], k["down"]

    # move: hovering, the wings beating ten times a second
    L = 0.8
    ts = times(L, 16)
    back = wing_keys(L, 8, up - 8, down - 8)
    r.clip("move", L, True, {
        "body": {"pos": keys2(ts, lambda t: (0, 0.05 * wave(t, L))), "rot": keys1(ts, lambda t: 3 * wave(t, L, 1, 0.25))},
        "wing_front": wing_keys(L, 8, up, down),
        "wing_back": back,
        "legs": {"rot": keys1(ts, lambda t: 6 * wave(t, L, 2))},
    })
    # attack: dips its mouth at the target and spits, then recoils
    L = 0.6
    r.clip("attack", L, True, {
        "body": {"pos": [[0, 0, 0], [0.15, -0.06, -0.03], [0.3, 0.05, 0.02], [0.6, 0, 0]],
                 "rot": [[0, 0], [0.15, 18], [0.3, -8], [0.6, 0]]},
        "wing_front": wing_keys(L, 6, up, down),
        "wing_back": wing_keys(L, 6, up - 8, down - 8),
        "legs": {"rot": [[0, 0], [0.15, -12], [0.3, 10], [0.6, 0]]},
    })
    # die: the wings stop and it tumbles out of the air
    r.clip("die", 0.5, False, {
        "body": {"pos": [[0, 0, 0], [0.1, 0.02, 0.06], [0.5, 0.1, -0.7]], "rot": [[0, 0], [0.1, -15], [0.5, 160]]},
        "wing_front": {"rot": [[0, up], [0.2, -50], [0.5, -60]], "scale": [[0, 1, 1], [0.5, 1, 0.8]]},
        "wing_back": {"rot": [[0, up - 8], [0.2, -45], [0.5, -55]], "scale": [[0, 1, 1], [0.5, 1, 0.8]]},
        "legs": {"rot": [[0, 0], [0.5, 30]], "scale": [[0, 1, 1], [0.5, 1, 0.7]]},
    })
    r.default = "move"
    return r


def all_rigs():
    return {name: flyer(name) for name in FLYERS}

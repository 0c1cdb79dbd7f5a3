#!/usr/bin/env python3
"""Writes every character rig (assets/anim/<rig>.json) from the rig sources in this folder.
Run after changing a rig source: python3 assets/anim/tools/make_rigs.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rigs_soldier  # noqa: E402
import rigs_walkers  # noqa: E402
import rigs_beasts  # noqa: E402
import rigs_flyers  # noqa: E402
import rigs_bosses  # noqa: E402

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def main():
    rigs = {}
    for module in (rigs_soldier, rigs_walkers, rigs_beasts, rigs_flyers, rigs_bosses):
        rigs.update(module.all_rigs())
    for name, rig in sorted(rigs.items()):
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            f.write(rig.dumps())
    print(f"wrote {len(rigs)} rigs to {OUT}")


if __name__ == "__main__":
    main()

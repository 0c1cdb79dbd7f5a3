#!/usr/bin/env python3
"""Writes the SVG sprites of the ui, icons and title atlases into assets/art/.

Usage: make.py [name-filter]   (writes only sprites whose atlas/name contains the filter)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ui_panels  # noqa: E402
import ui_buttons  # noqa: E402
import ui_hud  # noqa: E402
import ui_misc  # noqa: E402
import icons_weapons  # noqa: E402
import icons_items  # noqa: E402
import icons_upgrades  # noqa: E402
import title  # noqa: E402
import ui_logo  # noqa: E402
from common import svg_path  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

ATLASES = {
    "ui": [ui_panels, ui_buttons, ui_hud, ui_misc, ui_logo],
    "icons": [icons_weapons, icons_items, icons_upgrades],
    "title": [title],
}


def main():
    flt = sys.argv[1] if len(sys.argv) > 1 else ""
    count = 0
    for atlas, modules in ATLASES.items():
        folder = os.path.join(ROOT, "assets", "art", atlas)
        os.makedirs(folder, exist_ok=True)
        for m in modules:
            for name, fn in m.SPRITES.items():
                key = "%s/%s" % (atlas, name)
                if flt and flt not in key:
                    continue
                text = fn()
                p = svg_path(ROOT, atlas, name)  # a sprite stays in its page group
                old = open(p).read() if os.path.exists(p) else None
                if old != text:
                    with open(p, "w") as f:
                        f.write(text)
                count += 1
    print("%d sprites" % count)


if __name__ == "__main__":
    main()

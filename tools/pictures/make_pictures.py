#!/usr/bin/python3
"""Draws every picture Tovirk shows and writes it under assets/.

Run tools/setup-tools once, then:  /usr/bin/python3 tools/pictures/make_pictures.py [group ...]
Groups: embedded, beeld, icons (all when none is given). Output is
deterministic, so re-running on unchanged code leaves the files unchanged.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pictures_small as small  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


def save_png(im, *parts):
    path = os.path.join(ASSETS, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # no time stamps or other chunks that would differ between runs
    im.save(path, "PNG", optimize=True)
    print("wrote", os.path.relpath(path, ROOT), "%dx%d" % im.size)


def make_embedded():
    save_png(small.icon_info(), "embedded", "info.png")
    save_png(small.icon_music(), "embedded", "muziek.png")
    save_png(small.icon_music_choice(), "embedded", "muziek2.png")
    save_png(small.icon_help(), "embedded", "help.png")
    save_png(small.icon_settings(), "embedded", "instellen.png")
    save_png(small.icon_close(), "embedded", "sluiten.png")
    save_png(small.sign_good(), "embedded", "goed.png")
    save_png(small.sign_wrong(), "embedded", "fout.png")
    save_png(small.logo(), "embedded", "logo.png")
    save_png(small.hand_pointer(), "embedded", "hand.png")


def make_beeld():
    import pictures_scenes as scenes
    scenes.make_all(os.path.join(ASSETS, "Beeld"), ROOT)


def make_icons():
    for size in (48, 64, 128, 256):
        save_png(small.app_icon(size), "icons", "hicolor", "%dx%d" % (size, size), "apps", "tovirk.png")


GROUPS = {"embedded": make_embedded, "beeld": make_beeld, "icons": make_icons}


def main(argv):
    names = argv or list(GROUPS)
    for name in names:
        if name not in GROUPS:
            sys.exit("unknown group %r; choose from %s" % (name, ", ".join(GROUPS)))
    for name in names:
        GROUPS[name]()


if __name__ == "__main__":
    main(sys.argv[1:])

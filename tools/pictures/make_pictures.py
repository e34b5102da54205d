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


# Icons, signs, logo and hand are compiled in and drawn 4 times their design
# size, sharp up to a 4K desktop; the hand's hot spot becomes (52, 20).
EMBEDDED_SCALE = 4


def make_embedded():
    k = EMBEDDED_SCALE
    save_png(small.icon_info(k), "embedded", "info.png")
    save_png(small.icon_music(k), "embedded", "muziek.png")
    save_png(small.icon_music_choice(k), "embedded", "muziek2.png")
    save_png(small.icon_help(k), "embedded", "help.png")
    save_png(small.icon_settings(k), "embedded", "instellen.png")
    save_png(small.icon_close(k), "embedded", "sluiten.png")
    save_png(small.sign_good(k), "embedded", "goed.png")
    save_png(small.sign_wrong(k), "embedded", "fout.png")
    save_png(small.logo(k), "embedded", "logo.png")
    # The splash's logo at half that: a splash of its usual size unpacks a quarter of the pixels.
    save_png(small.logo(2), "embedded", "logo@2x.png")
    save_png(small.hand_pointer(k), "embedded", "hand.png")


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

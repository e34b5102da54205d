"""Icons, answer signs, the maker's logo, the hand pointer and the application icon."""

import math

from PIL import Image

from pictures_draw import (Pic, INK, WHITE, lighter, darker, stroke_text, star, cheek)
from pictures_birds import owl, OLW, PINK_CHEEK, ORANGE
from pictures_draw import eye

ICON = 42


def badge(p, color, r=19.6, cx=21, cy=21):
    """Round glossy button that carries an icon's symbol."""
    p.circle(cx, cy + 0.8, r, (0, 0, 0, 60))
    p.circle(cx, cy, r, darker(color, 0.35))
    p.circle(cx, cy, r - 1.6, color)
    p.oval(cx, cy - r * 0.45, r * 0.68, r * 0.38, (255, 255, 255, 70))


def note(p, x, y, s, color, ol=None):
    """An eighth note whose head's centre is (x, y)."""
    if ol:
        note(p, x, y, s * 1.0, ol)
    p.oval(x, y, s * 0.42, s * 0.32, color, angle=-20)
    p.line([(x + s * 0.36, y - s * 0.1), (x + s * 0.36, y - s * 1.35)], color, s * 0.16)
    p.line([(x + s * 0.36, y - s * 1.3), (x + s * 0.8, y - s * 0.95), (x + s * 0.78, y - s * 0.6)], color, s * 0.16)


def icon_info(scale=1):
    p = Pic(ICON, ICON, ss=8, scale=scale)
    badge(p, (40, 130, 235))
    stroke_text(p, "i", 18.8, 8.5, 25, [WHITE], w=4.6)
    return p.result()


def icon_music(scale=1):
    p = Pic(ICON, ICON, ss=8, scale=scale)
    badge(p, (255, 150, 20))
    note(p, 17.5, 28, 15, WHITE)
    return p.result()


def icon_music_choice(scale=1):
    p = Pic(ICON, ICON, ss=8, scale=scale)
    badge(p, (160, 70, 220))
    # two beamed notes above three list lines: several tunes to pick from
    for x in (13, 24):
        p.oval(x, 23, 4.2, 3.2, WHITE, angle=-20)
        p.line([(x + 3.6, 22), (x + 3.6, 9)], WHITE, 2.4)
    p.line([(16.6, 9.5), (27.6, 7.5)], WHITE, 3.6)
    for i, w in enumerate((20, 16, 18)):
        p.line([(11, 29 + i * 3.6), (11 + w, 29 + i * 3.6)], (255, 255, 255, 235), 2.0)
    return p.result()


def icon_help(scale=1):
    p = Pic(ICON, ICON, ss=8, scale=scale)
    badge(p, (40, 175, 70))
    stroke_text(p, "?", 14.4, 8.5, 25, [WHITE], w=4.4)
    return p.result()


def gear(p, cx, cy, r_out, r_in, teeth, body, hole, ol=INK, olw=1.4):
    pts = []
    n = teeth * 4
    for i in range(n):
        a = 2 * math.pi * (i + 0.5) / n
        rr = r_out if (i % 4) in (0, 1) else r_in
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    p.poly(pts, body, ol, olw)
    p.circle(cx, cy, r_in * 0.72, lighter(body, 0.25))
    p.circle(cx, cy, r_in * 0.38, hole, ol, olw)


def icon_settings(scale=1):
    p = Pic(ICON, ICON, ss=8, scale=scale)
    p.circle(21, 22, 19, (0, 0, 0, 40))
    gear(p, 21, 21, 19.4, 15.2, 8, (90, 110, 140), (255, 215, 50))
    p.oval(16, 13, 7, 4, (255, 255, 255, 70), angle=-30)
    return p.result()


def icon_close(scale=1):
    p = Pic(ICON, ICON, ss=8, scale=scale)
    # a door standing open, an arrow walking out of it
    p.rect(6, 3, 28, 40, (70, 60, 70), r=2)
    p.rect(8.5, 5.5, 25.5, 40, (255, 250, 220))
    p.poly([(8.5, 5.5), (20, 9), (20, 38.5), (8.5, 40)], (185, 110, 55), INK, 1.3)
    for yy in (12, 24):
        p.rect(11, yy, 17.5, yy + 8, lighter((185, 110, 55), 0.2), r=1)
    p.circle(17.4, 24, 1.5, (255, 210, 40), INK, 0.6)
    p.line([(22, 22), (37, 22)], (230, 40, 50), 4.4)
    p.poly([(33, 15), (40.5, 22), (33, 29)], (230, 40, 50))
    return p.result()


def sign_good(scale=1):
    p = Pic(64, 64, ss=6, scale=scale)
    p.circle(32, 33.5, 29.5, (0, 0, 0, 55))
    p.circle(32, 32, 29.5, (25, 140, 45))
    p.circle(32, 32, 27, (60, 200, 80))
    p.oval(32, 18, 20, 10, (255, 255, 255, 80))
    p.line([(18, 33), (28, 43), (46, 21)], (20, 110, 35), 9.5)
    p.line([(18, 32), (28, 42), (46, 20)], WHITE, 7.5)
    return p.result()


def sign_wrong(scale=1):
    p = Pic(64, 64, ss=6, scale=scale)
    p.circle(32, 33.5, 29.5, (0, 0, 0, 55))
    p.circle(32, 32, 29.5, (205, 70, 25))
    p.circle(32, 32, 27, (255, 120, 50))
    p.oval(32, 18, 20, 10, (255, 255, 255, 80))
    for a, b in (((21, 21), (43, 43)), ((43, 21), (21, 43))):
        p.line([(a[0], a[1] + 1), (b[0], b[1] + 1)], (180, 60, 20), 9.5)
    for a, b in (((21, 21), (43, 43)), ((43, 21), (21, 43))):
        p.line([a, b], WHITE, 7.5)
    return p.result()


def logo(scale=1):
    """Our owl reading on an open book, with numbers and letters on its pages."""
    W, H = 217, 145
    p = Pic(W, H, ss=5, scale=scale)
    p.rect(1, 1, W - 1, H - 1, (255, 248, 205), r=18, ol=(255, 170, 40), olw=2.5)
    # rainbow behind the owl
    for i, c in enumerate(((255, 90, 90), (255, 170, 50), (255, 225, 60), (110, 200, 90), (80, 160, 240))):
        p.arc(108, 98, 92 - i * 7, 78 - i * 7, 192, 348, c + (200,), 6.5)
    for x, y, r, c in ((24, 24, 6, (255, 200, 40)), (192, 22, 5, (255, 120, 160)), (200, 60, 4, (120, 180, 255)),
                       (16, 60, 4, (160, 110, 240))):
        star(p, x, y, r, c)
    # the open book
    cover = (200, 60, 70)
    p.poly([(12, 100), (108, 112), (205, 100), (205, 138), (108, 142), (12, 138)], cover, INK, 2)
    p.poly([(18, 90), (106, 96), (106, 134), (18, 130)], (255, 255, 250), INK, 1.8)
    p.poly([(110, 96), (199, 90), (199, 130), (110, 134)], (255, 255, 250), INK, 1.8)
    p.line([(108, 96), (108, 136)], (200, 190, 180), 1.5)
    stroke_text(p, "123", 27, 102, 23, [(235, 50, 60), (40, 160, 70), (40, 110, 230)], w=4.2, gap=0.45)
    stroke_text(p, "abc", 121, 102, 23, [(255, 140, 0), (170, 60, 210), (0, 170, 190)], w=4.2, gap=0.45)
    # the owl sits on the book's spine
    with p.at(108, 64, 0.47):
        owl(p)
    return p.result()


def hand_pointer(scale=1):
    """Pointing hand, crisp pixels: black outline, white fill, hot spot (13, 5) on
    the 32x32 design; a whole-number scale draws it that much finer, outline and
    creases as thick as one design pixel."""
    size = 32 * scale
    s = 8 * scale  # the mask is drawn 8 times finer than the output
    mask = Image.new("L", (size * 8, size * 8), 0)
    from PIL import ImageDraw
    d = ImageDraw.Draw(mask)

    def rr(x0, y0, x1, y1, r):
        d.rounded_rectangle((x0 * s, y0 * s, x1 * s, y1 * s), radius=r * s, fill=255)

    rr(10.5, 5, 16.5, 20, 3)           # index finger, tip at the top
    rr(16, 12.5, 20.5, 20, 2.2)        # folded fingers
    rr(19.5, 13.5, 24, 21, 2.2)
    rr(23, 15, 27.5, 22, 2.2)
    rr(10.5, 17, 27.5, 29, 4)          # palm
    d.polygon([(4.5 * s, 18.5 * s), (8 * s, 16.5 * s), (12 * s, 21 * s), (12 * s, 27 * s)], fill=255)
    rr(4, 16.5, 9, 20.5, 2)            # thumb
    mask = mask.resize((size, size), Image.BOX).point(lambda v: 255 if v >= 128 else 0)
    px = mask.load()
    filled = [[bool(px[x, y]) for x in range(size)] for y in range(size)]
    # the white inside: the shape shrunk by `scale` pixels, alternating
    # 4- and 8-neighbour steps so slanted edges get about the same outline
    inner = filled
    for step in range(scale):
        near = ((1, 0), (-1, 0), (0, 1), (0, -1))
        if step % 2:
            near += ((1, 1), (1, -1), (-1, 1), (-1, -1))
        inner = [[inner[y][x] and all(0 <= x + dx < size and 0 <= y + dy < size and inner[y + dy][x + dx]
                                      for dx, dy in near)
                  for x in range(size)] for y in range(size)]
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    o = out.load()
    for y in range(size):
        for x in range(size):
            if filled[y][x]:
                o[x, y] = (255, 255, 255, 255) if inner[y][x] else (0, 0, 0, 255)
    # creases between the folded fingers
    for x, y0, y1 in ((16, 15, 18), (20, 16, 19), (24, 17, 20)):
        for yy in range(y0 * scale, y1 * scale):
            for xx in range(x * scale, (x + 1) * scale):
                if o[xx, yy][3]:
                    o[xx, yy] = (0, 0, 0, 255)
    return out


def owl_head(p, look=(0.0, 0.0)):
    """The owl's face alone, for the application icon."""
    body = (150, 100, 70)
    face = (245, 215, 170)
    p.poly([(-52, -22), (-64, -80), (-18, -48)], body, INK, OLW)
    p.poly([(52, -22), (64, -80), (18, -48)], body, INK, OLW)
    p.poly([(-50, -30), (-57, -66), (-28, -44)], lighter(body, 0.25))
    p.poly([(50, -30), (57, -66), (28, -44)], lighter(body, 0.25))
    p.oval(0, 0, 64 + OLW / 2, 56 + OLW / 2, INK)
    p.oval(0, 0, 64 - OLW / 2, 56 - OLW / 2, body)
    p.circle(-26, -2, 30, face)
    p.circle(26, -2, 30, face)
    eye(p, -26, -4, 21, look, iris=(255, 190, 40))
    eye(p, 26, -4, 21, look, iris=(255, 190, 40))
    p.poly([(-10, 16), (10, 16), (0, 34)], ORANGE, INK, 3)
    cheek(p, -44, 26, 8, PINK_CHEEK)
    cheek(p, 44, 26, 8, PINK_CHEEK)


def app_icon(size):
    p = Pic(256, 256, ss=4)
    with p.at(128, 150, 1.6):
        owl_head(p)
    im = p.result()
    return im if size == 256 else im.resize((size, size), Image.LANCZOS)

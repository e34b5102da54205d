"""The bird scenes: start pictures, exercise pictures, the goodbye picture
and the animated owl."""

import math
import os
import random

from PIL import Image

from pictures_draw import (Pic, INK, WHITE, lighter, darker, cloud, sun, flower, leaf, star, sparkle,
                           heart, closed_eye)
from pictures_birds import (songbird, penguin, owl, wader, parrot, duck, swan, peacock, branch)
import pictures_gif as gif

# design sizes: the boxes the program shows them in at its original size
START = (801, 561)
EXERCISE = (537, 409)
GOODBYE = (377, 313)
SS = 3

# The program scales each screen to fit the desktop; the files are drawn for a
# 2560 x 1440 one (larger desktops stretch them a little). The main screen's
# play area is 801 x 561; the goodbye screen's picture and texts, with the
# picture's left and top margins around them, take 809 x 553.
SCREEN = (2560, 1440)
MAIN_SCALE = min(SCREEN[0] / 801, SCREEN[1] / 561)
GOODBYE_SCALE = min(SCREEN[0] / 809, SCREEN[1] / 553)
# the owl's twin for sharp screens; offsets and sizes are whole multiples
OWL_TWIN_SCALE = 3


# ----- scenery ---------------------------------------------------------------

def sky(p, top, bottom, y1=None):
    y1 = p.h if y1 is None else y1
    p.vgradient(0, y1, top, bottom)
    if y1 < p.h:
        # whatever is drawn over the lower part, nothing shows through
        p.vgradient(y1, p.h, bottom, bottom)


def hills(p, base, amp, color, seed, waves=3, x_shift=0.0):
    """A band of rolling hills from height `base` down to the bottom."""
    rng = random.Random(seed)
    phases = [rng.uniform(0, 2 * math.pi) for _ in range(waves)]
    pts = []
    for i in range(0, 101):
        x = p.w * i / 100
        y = base
        for j, ph in enumerate(phases):
            y -= amp / (j + 1) * math.sin((x / p.w) * math.pi * (j + 1) * 1.3 + ph + x_shift)
        pts.append((x, y))
    pts += [(p.w, p.h), (0, p.h)]
    p.poly(pts, color)


def grass_tufts(p, y0, y1, color, n, seed, x0=0, x1=None, avoid=None):
    rng = random.Random(seed)
    x1 = p.w if x1 is None else x1
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if avoid and avoid[0] <= x <= avoid[2] and avoid[1] <= y <= avoid[3]:
            continue
        for dx in (-4, 0, 4):
            p.line([(x, y), (x + dx * 1.6, y - 9 - abs(dx))], color, 2.2)


def water(p, y0, top, bottom, seed, ripples=14, x0=0, x1=None, avoid=None):
    x1 = p.w if x1 is None else x1
    p.vgradient(y0, p.h, top, bottom, x0, x1)
    rng = random.Random(seed)
    for _ in range(ripples):
        x, y = rng.uniform(x0 + 20, x1 - 20), rng.uniform(y0 + 12, p.h - 8)
        if avoid and avoid[0] <= x <= avoid[2] and avoid[1] <= y <= avoid[3]:
            continue
        w = rng.uniform(20, 50)
        p.arc(x, y, w, 5, 200, 340, (255, 255, 255, 120), 2.2)


def stars(p, n, y1, seed, avoid=None):
    rng = random.Random(seed)
    for _ in range(n):
        x, y = rng.uniform(8, p.w - 8), rng.uniform(8, y1)
        if avoid and avoid[0] <= x <= avoid[2] and avoid[1] <= y <= avoid[3]:
            continue
        if rng.random() < 0.3:
            star(p, x, y, rng.uniform(5, 9), (255, 240, 150))
        else:
            sparkle(p, x, y, rng.uniform(3, 7), (255, 255, 220, 230))


def moon(p, x, y, r):
    p.radial(x, y, r * 2.2, (255, 255, 210, 90), (255, 255, 210, 0), steps=20)
    p.circle(x, y, r, (255, 245, 190), (235, 210, 120), r * 0.06)
    for dx, dy, rr in ((-0.35, -0.3, 0.16), (0.3, 0.35, 0.12), (0.42, -0.2, 0.08)):
        p.circle(x + dx * r, y + dy * r, rr * r, (240, 225, 160))
    closed_eye(p, x - r * 0.28, y - r * 0.05, r * 0.17, (170, 140, 80))
    closed_eye(p, x + r * 0.28, y - r * 0.05, r * 0.17, (170, 140, 80))
    p.arc(x, y + r * 0.2, r * 0.3, r * 0.22, 20, 160, (170, 140, 80), r * 0.07)


def tree(p, x, y, trunk_h, crown_r, crown=(70, 170, 70), trunk=(140, 95, 55), fruit=None, seed=0):
    p.rect(x - crown_r * 0.16, y - trunk_h, x + crown_r * 0.16, y, trunk, r=4)
    rng = random.Random(seed)
    cy = y - trunk_h - crown_r * 0.5
    for dx, dy, r in ((-0.55, 0.15, 0.6), (0.55, 0.15, 0.6), (0, -0.3, 0.75), (0, 0.2, 0.7)):
        p.circle(x + dx * crown_r, cy + dy * crown_r, r * crown_r, darker(crown, 0.12))
    for dx, dy, r in ((-0.5, 0.05, 0.55), (0.5, 0.05, 0.55), (0, -0.35, 0.68), (0, 0.1, 0.62)):
        p.circle(x + dx * crown_r, cy + dy * crown_r, r * crown_r, crown)
    if fruit:
        for _ in range(6):
            a, d = rng.uniform(0, 2 * math.pi), rng.uniform(0, crown_r * 0.8)
            p.circle(x + d * math.cos(a), cy + d * math.sin(a) * 0.8, crown_r * 0.09, fruit)


def palm(p, x, y, h, lean=30):
    top = (x + lean, y - h)
    pts = []
    for i in range(11):
        t = i / 10
        pts.append((x + lean * t * t, y - h * t))
    p.line(pts, (120, 80, 45), 22)
    for i in range(1, 10):
        a, b = pts[i]
        p.arc(a, b, 11, 4, 0, 180, (160, 110, 60), 2.5)
    for ang in (-160, -125, -90, -55, -20, 20, 160):
        a = math.radians(ang)
        ex, ey = top[0] + 110 * math.cos(a), top[1] + 60 * math.sin(a) + 30
        mx, my = top[0] + 60 * math.cos(a), top[1] + 40 * math.sin(a) - 15
        p.line([top, (mx, my), (ex, ey)], (40, 140, 60), 16)
        p.line([top, (mx, my), (ex, ey)], (70, 180, 80), 9)
    for dx in (-12, 6):
        p.circle(top[0] + dx, top[1] + 12, 10, (130, 90, 40), INK, 2)


def reeds(p, x, y, n, seed, h=120, color=(90, 150, 60)):
    rng = random.Random(seed)
    for i in range(n):
        xx = x + i * 14 + rng.uniform(-4, 4)
        hh = h * rng.uniform(0.7, 1.1)
        bend = rng.uniform(-14, 14)
        p.line([(xx, y), (xx + bend * 0.4, y - hh * 0.6), (xx + bend, y - hh)], color, 4)
        if rng.random() < 0.5:
            p.oval(xx + bend * 0.8, y - hh * 0.85, 5, 16, (130, 85, 45))


def lily(p, x, y, r, bloom=True):
    p.poly(p.oval_pts(x, y, r, r * 0.4, 0, 20, 340) + [(x, y)], (60, 170, 80), darker((60, 170, 80), 0.3), 2)
    if bloom:
        for a in (-60, -30, 0, 30, 60):
            p.oval(x + 6 * math.sin(math.radians(a)), y - 10, 5, 11, (255, 170, 200), angle=a + 90)
        p.circle(x, y - 8, 4, (255, 220, 60))


# ----- start pictures (801 x 561) -----------------------------------------------
# The program lays its icon bar and the small owl over the lower-left corner,
# so that corner gets only quiet ground.

def start_robin(scale=1.0):
    p = Pic(*START, ss=SS, scale=scale)
    sky(p, (120, 195, 250), (210, 240, 255))
    sun(p, 700, 90, 48)
    cloud(p, 180, 90, 46)
    cloud(p, 470, 70, 34)
    hills(p, 420, 40, (140, 210, 110), 1)
    hills(p, 470, 25, (100, 190, 90), 2)
    grass_tufts(p, 480, 555, (80, 160, 70), 40, 3, x0=320)
    rng = random.Random(4)
    for x, y, c in ((400, 520, (255, 90, 120)), (470, 500, (255, 200, 40)), (560, 530, (180, 110, 255)),
                    (650, 505, (255, 120, 60)), (740, 530, (255, 90, 120)), (700, 470, (90, 160, 255))):
        p.line([(x, y), (x, y + 40)], (70, 150, 60), 4)
        flower(p, x, y, 14, c)
    # a blossoming branch from the right edge
    branch(p, 810, 300, 430, 360, w=22, leaves=(90, 190, 80), n_leaves=6, rng=rng)
    for x, y in ((760, 285), (690, 340), (560, 330), (470, 370)):
        flower(p, x, y, 11, (255, 180, 210), (255, 230, 120))
    with p.at(575, 268, 1.55):
        songbird(p, (150, 110, 80), belly=(255, 120, 50), face=(255, 120, 50), wing_c=(125, 90, 65),
                 tail=(120, 85, 60))
    return p.result()


def start_kingfisher(scale=1.0):
    p = Pic(*START, ss=SS, scale=scale)
    sky(p, (130, 210, 255), (225, 245, 255), 330)
    cloud(p, 620, 80, 40)
    cloud(p, 300, 60, 28)
    hills(p, 300, 22, (120, 190, 120), 11)
    water(p, 320, (90, 180, 235), (40, 120, 200), 12, ripples=26, avoid=(0, 300, 320, 561))
    reeds(p, 660, 400, 9, 13, h=170)
    reeds(p, 330, 360, 4, 14, h=110)
    for x, y in ((470, 470), (560, 520), (400, 540)):
        lily(p, x, y, 22)
    # a little fish jumping for joy
    with p.at(700, 470, 1.0):
        p.arc(0, 20, 60, 40, 200, 260, (255, 255, 255, 160), 3)
        p.oval(0, 0, 22, 11, (255, 150, 40), INK, 2.5, angle=-30)
        p.poly([(-16, 10), (-30, 8), (-24, 24)], (255, 150, 40), INK, 2.5)
        p.circle(10, -7, 3.5, WHITE, INK, 1.2)
    rng = random.Random(15)
    branch(p, 810, 250, 420, 300, w=18, wood=(120, 85, 55), n_leaves=3, rng=rng)
    with p.at(560, 222, 1.5):
        songbird(p, (30, 140, 230), belly=(255, 140, 40), throat=WHITE, wing_c=(20, 110, 200),
                 beak=(40, 40, 50), beak_len=26, tail_len=0.45, legs=(255, 90, 60))
    return p.result()


def start_parrot(scale=1.0):
    p = Pic(*START, ss=SS, scale=scale)
    sky(p, (120, 210, 140), (40, 130, 70))
    rng = random.Random(21)
    # layered jungle leaves along the top and the right
    for i in range(26):
        x = rng.uniform(-20, 820)
        y = rng.uniform(-30, 60)
        leaf(p, x, y, rng.uniform(90, 150), rng.uniform(36, 56), rng.uniform(40, 140),
             rng.choice(((40, 150, 60), (60, 180, 70), (30, 120, 60))))
    for i in range(10):
        leaf(p, 820, rng.uniform(100, 540), rng.uniform(110, 170), rng.uniform(40, 60), rng.uniform(150, 210),
             rng.choice(((40, 150, 60), (70, 190, 80))))
    for x in (180, 380, 700):
        p.line([(x, 0), (x + 10, 120), (x - 6, 230)], (60, 120, 50), 5)
        for y in range(40, 230, 45):
            leaf(p, x + 2, y, 26, 13, 30 if y % 2 else 150, (90, 190, 80), vein=False)
    for x, y, c in ((520, 120, (255, 80, 140)), (640, 200, (255, 200, 40)), (300, 240, (255, 120, 60))):
        flower(p, x, y, 16, c)
    p.vgradient(470, 561, (40, 120, 60), (30, 100, 50))
    branch(p, 330, 380, 780, 350, w=22, wood=(120, 80, 45), n_leaves=4, rng=rng)
    with p.at(560, 292, 1.45):
        parrot(p)
    return p.result()


def start_penguin(scale=1.0):
    p = Pic(*START, ss=SS, scale=scale)
    sky(p, (150, 200, 245), (235, 245, 255), 330)
    sun(p, 110, 80, 38)
    # icebergs on the sea
    p.vgradient(280, 360, (90, 160, 220), (60, 130, 200))
    for x, w, h in ((520, 130, 110), (690, 90, 70), (300, 70, 50)):
        p.poly([(x - w, 300), (x - w * 0.4, 300 - h), (x, 300 - h * 0.8), (x + w * 0.5, 300 - h * 1.05),
                (x + w, 300)], (245, 250, 255), (180, 210, 240), 3)
        p.poly([(x, 300 - h * 0.8), (x + w * 0.5, 300 - h * 1.05), (x + w, 300), (x + w * 0.2, 300)],
               (215, 230, 250))
    # snowy ground
    hills(p, 360, 12, (250, 252, 255), 31)
    p.arc(560, 470, 200, 30, 200, 340, (210, 225, 245), 3)
    # a snowman friend on the right
    for cy, r in ((470, 46), (405, 32)):
        p.circle(720, cy, r, WHITE, (180, 200, 230), 3)
    p.circle(710, 398, 4, INK)
    p.circle(730, 398, 4, INK)
    p.poly([(720, 406), (748, 412), (720, 414)], (255, 140, 40))
    p.rect(694, 360, 746, 372, (230, 40, 60), r=3)
    p.rect(704, 330, 736, 366, (230, 40, 60), r=4)
    rng = random.Random(32)
    for _ in range(70):
        x, y = rng.uniform(0, 801), rng.uniform(0, 330)
        p.circle(x, y, rng.uniform(2, 4.5), (255, 255, 255, 220))
    with p.at(500, 400, 1.75):
        penguin(p)
    return p.result()


def start_flamingo(scale=1.0):
    p = Pic(*START, ss=SS, scale=scale)
    sky(p, (255, 150, 110), (255, 220, 150), 330)
    p.circle(430, 320, 90, (255, 230, 120))
    cloud(p, 160, 90, 34, (255, 235, 225, 230))
    cloud(p, 610, 70, 42, (255, 235, 225, 230))
    water(p, 320, (120, 190, 220), (70, 150, 200), 41, ripples=24, avoid=(0, 300, 320, 561))
    p.vgradient(320, 332, (255, 230, 120), (140, 200, 220), 360, 500)
    palm(p, 720, 561, 360, lean=-40)
    hills(p, 540, 8, (245, 220, 160), 42)
    with p.at(470, 235, 1.45):
        wader(p, (255, 140, 170), neck_c=(255, 140, 170), legs=(240, 110, 140), wing_c=(255, 110, 150),
              leg_len=120)
    return p.result()


def start_owl(scale=1.0):
    p = Pic(*START, ss=SS, scale=scale)
    sky(p, (20, 30, 80), (70, 60, 140))
    stars(p, 60, 330, 51, avoid=(540, 20, 740, 200))
    moon(p, 640, 110, 62)
    hills(p, 470, 30, (40, 50, 100), 52)
    hills(p, 510, 18, (30, 70, 80), 53)
    # a tree trunk on the right with a branch reaching in
    p.rect(700, 150, 780, 561, (90, 60, 45), r=10)
    for dx, dy, r in ((20, 150, 60), (60, 100, 70), (30, 60, 50)):
        p.circle(740 + dx, dy, r, (30, 80, 60))
    p.line([(722, 240), (724, 520)], (70, 45, 35), 4)
    rng = random.Random(54)
    branch(p, 720, 330, 380, 360, w=20, wood=(110, 75, 50), leaves=(50, 120, 70), n_leaves=4, rng=rng)
    # fireflies
    for _ in range(9):
        x, y = rng.uniform(360, 690), rng.uniform(380, 540)
        p.circle(x, y, 9, (255, 250, 140, 70))
        p.circle(x, y, 3.5, (255, 250, 160))
    with p.at(540, 265, 1.35):
        owl(p)
    return p.result()


def start_bluetit(scale=1.0):
    p = Pic(*START, ss=SS, scale=scale)
    sky(p, (140, 205, 255), (220, 240, 255))
    cloud(p, 160, 80, 40)
    hills(p, 430, 14, (120, 200, 100), 62)
    tree(p, 420, 400, 50, 60, fruit=(235, 60, 60), seed=61)
    # a fence along the back of the lawn, right of the quiet corner
    for x in range(330, 801, 38):
        p.rect(x, 350, x + 26, 450, (250, 235, 200), r=6, ol=(190, 160, 120), olw=2)
    p.rect(320, 375, 801, 387, (235, 210, 170))
    p.rect(320, 418, 801, 430, (235, 210, 170))
    hills(p, 455, 8, (110, 190, 90), 63)
    grass_tufts(p, 470, 555, (80, 160, 70), 30, 64, x0=330)
    # the feeder hangs from the top of the picture
    fx = 560
    p.line([(fx, 0), (fx, 120)], (90, 80, 80), 3)
    p.poly([(fx - 90, 160), (fx, 110), (fx + 90, 160)], (220, 70, 60), INK, 3)
    p.rect(fx - 66, 160, fx + 66, 270, (250, 210, 120), r=6, ol=INK, olw=3)
    p.circle(fx, 205, 26, (90, 60, 40), INK, 3)
    p.rect(fx - 84, 268, fx + 84, 282, (170, 110, 60), r=4, ol=INK, olw=3)
    rng = random.Random(65)
    for _ in range(30):
        p.oval(fx + rng.uniform(-74, 74), 265 + rng.uniform(-3, 1), 4, 2.5, (200, 160, 90))
    p.line([(fx + 84, 300), (fx + 190, 300)], (150, 100, 60), 8)
    with p.at(fx + 150, 242, 1.0):
        songbird(p, (120, 190, 90), belly=(255, 225, 60), head=WHITE, cap=(40, 120, 230), mask=(30, 40, 90),
                 wing_c=(60, 130, 230), tail=(60, 130, 230), beak=(60, 60, 70), legs=(120, 130, 150))
    # a second blue tit flying in
    with p.at(380, 170, 0.8, mirror=False):
        songbird(p, (120, 190, 90), belly=(255, 225, 60), head=WHITE, cap=(40, 120, 230), mask=(30, 40, 90),
                 wing_c=(60, 130, 230), tail=(60, 130, 230), beak=(60, 60, 70), fly=True, wing_alpha=255)
    return p.result()


# ----- exercise pictures (537 x 409) --------------------------------------------

def ex_toucan(scale=1.0):
    p = Pic(*EXERCISE, ss=SS, scale=scale)
    sky(p, (170, 230, 160), (70, 160, 90))
    rng = random.Random(101)
    for _ in range(16):
        leaf(p, rng.uniform(-20, 560), rng.uniform(-20, 40), rng.uniform(80, 120), 40, rng.uniform(40, 140),
             rng.choice(((40, 150, 60), (70, 190, 80))))
    for _ in range(6):
        leaf(p, rng.uniform(-20, 560), 420, rng.uniform(80, 120), 40, rng.uniform(-140, -40), (40, 130, 60))
    flower(p, 70, 200, 16, (255, 90, 140))
    flower(p, 470, 300, 14, (255, 200, 40))
    branch(p, -10, 310, 540, 290, w=20, wood=(120, 80, 45), n_leaves=3, rng=rng)
    with p.at(230, 228, 1.3):
        parrot(p, body=(30, 30, 40), wing_c=(45, 45, 60), band=(45, 45, 60), tail=(30, 30, 40), face=None,
               throat=(255, 245, 200), big_beak=True, eye_ring=(70, 170, 240))
    return p.result()


def ex_duck(scale=1.0):
    p = Pic(*EXERCISE, ss=SS, scale=scale)
    sky(p, (150, 215, 255), (230, 245, 255), 200)
    cloud(p, 120, 60, 30)
    sun(p, 460, 60, 32)
    hills(p, 190, 14, (110, 190, 90), 111)
    water(p, 210, (110, 190, 240), (60, 140, 210), 112, ripples=16)
    reeds(p, 20, 240, 5, 113, h=100)
    reeds(p, 440, 250, 6, 114, h=110)
    with p.at(250, 300, 1.5):
        duck(p)
    for i, x in enumerate((390, 440, 486)):
        with p.at(x, 350 + i * 4, 0.42):
            duck(p, body=(255, 215, 50), head=(255, 215, 50), collar=(255, 215, 50), wing_c=(255, 200, 40),
                 speculum=(255, 200, 40), beak=(255, 150, 30))
    # water line over the swimmers' bottoms
    for x0, y0, w in ((160, 330, 240), (360, 362, 160)):
        p.arc(x0 + w / 2, y0, w / 2, 8, 0, 180, (60, 140, 210), 6)
    return p.result()


def ex_swan(scale=1.0):
    p = Pic(*EXERCISE, ss=SS, scale=scale)
    sky(p, (190, 220, 255), (255, 235, 240), 220)
    cloud(p, 400, 70, 36)
    hills(p, 200, 26, (150, 200, 150), 121)
    hills(p, 225, 10, (110, 180, 110), 122)
    water(p, 240, (120, 180, 240), (70, 130, 210), 123, ripples=18)
    tree(p, 70, 250, 60, 60, crown=(90, 180, 90), seed=124)
    lily(p, 90, 330, 24)
    lily(p, 470, 370, 20, bloom=False)
    with p.at(260, 310, 1.55):
        swan(p)
    p.arc(270, 348, 120, 10, 0, 180, (70, 130, 210), 5)
    return p.result()


def ex_peacock(scale=1.0):
    p = Pic(*EXERCISE, ss=SS, scale=scale)
    sky(p, (200, 235, 255), (240, 250, 255), 260)
    for x in range(-20, 560, 70):
        p.circle(x, 250, 50, (60, 140, 70))
    p.vgradient(260, 409, (130, 210, 100), (100, 180, 80))
    rng = random.Random(131)
    for _ in range(10):
        flower(p, rng.uniform(10, 530), rng.uniform(300, 400), 9, rng.choice(((255, 90, 120), (255, 220, 60))))
    with p.at(270, 265, 1.05):
        peacock(p)
    return p.result()


def ex_hummingbird(scale=1.0):
    p = Pic(*EXERCISE, ss=SS, scale=scale)
    sky(p, (255, 220, 240), (200, 230, 255))
    rng = random.Random(141)
    for _ in range(5):
        x = rng.uniform(20, 520)
        p.line([(x, 409), (x + rng.uniform(-20, 20), 280)], (80, 160, 70), 5)
    # big trumpet flowers the bird drinks from
    for x, y, c in ((390, 230, (230, 50, 130)), (460, 300, (255, 120, 60)), (340, 330, (160, 70, 220))):
        p.line([(x, y), (x + 10, 409)], (70, 150, 60), 6)
        leaf(p, x + 6, y + 60, 50, 22, -30, (80, 170, 70))
        p.poly([(x, y), (x - 40, y - 30), (x - 50, y - 6), (x - 44, y + 16)], c, INK, 2.5)
        p.oval(x - 48, y - 6, 8, 22, lighter(c, 0.3), INK, 2.5)
    flower(p, 80, 320, 20, (255, 200, 40))
    flower(p, 150, 370, 16, (255, 110, 150))
    with p.at(200, 170, 1.25):
        songbird(p, (40, 190, 110), throat=(230, 40, 90), wing_c=(60, 170, 120), beak=(40, 40, 40),
                 beak_len=34, tail_len=0.7, fly=True, wing_alpha=170, legs=None)
    return p.result()


def ex_eagle(scale=1.0):
    p = Pic(*EXERCISE, ss=SS, scale=scale)
    sky(p, (100, 180, 250), (210, 235, 255))
    cloud(p, 420, 60, 32)
    for x, h, c in ((80, 230, (150, 160, 190)), (260, 280, (130, 140, 175)), (470, 240, (150, 160, 190))):
        p.poly([(x - 180, 409), (x, 409 - h), (x + 180, 409)], c)
        p.poly([(x - 50, 409 - h * 0.78), (x, 409 - h), (x + 50, 409 - h * 0.78), (x + 20, 409 - h * 0.72),
                (x - 10, 409 - h * 0.8)], WHITE)
    hills(p, 360, 10, (110, 170, 90), 151)
    p.poly([(150, 409), (190, 300), (260, 285), (350, 300), (390, 409)], (150, 120, 100), INK, 3)
    p.poly([(190, 300), (260, 285), (350, 300), (330, 312), (200, 312)], (180, 150, 125))
    with p.at(270, 220, 1.35):
        songbird(p, (120, 80, 50), head=WHITE, wing_c=(100, 65, 40), tail=WHITE, beak=(255, 200, 40),
                 beak_style="hook", legs=(255, 200, 40), eye_r=10)
    return p.result()


def ex_chicken(scale=1.0):
    p = Pic(*EXERCISE, ss=SS, scale=scale)
    sky(p, (150, 210, 255), (230, 245, 255))
    sun(p, 60, 60, 30)
    hills(p, 250, 10, (140, 210, 100), 161)
    # red barn
    p.rect(330, 120, 500, 260, (210, 60, 50), ol=INK, olw=3)
    p.poly([(315, 125), (415, 50), (515, 125)], (120, 60, 50), INK, 3)
    p.rect(385, 180, 445, 260, (250, 240, 220), ol=INK, olw=3)
    p.line([(385, 180), (445, 260)], (210, 60, 50), 4)
    p.line([(445, 180), (385, 260)], (210, 60, 50), 4)
    for x in range(0, 320, 34):
        p.rect(x, 210, x + 20, 270, (250, 235, 200), r=4, ol=(190, 160, 120), olw=2)
    p.rect(0, 228, 320, 238, (235, 210, 170))
    hills(p, 275, 6, (120, 200, 90), 162)
    rng = random.Random(163)
    for _ in range(14):
        p.oval(rng.uniform(20, 520), rng.uniform(330, 400), 4, 2.5, (230, 190, 90))
    with p.at(220, 260, 1.4):
        songbird(p, WHITE, wing_c=(235, 225, 215), tail=(235, 225, 215), comb=True, tail_up=True,
                 beak=(255, 200, 40), legs=(255, 200, 40))
    # a chick to keep her company
    with p.at(420, 350, 0.45):
        songbird(p, (255, 220, 60), wing_c=(255, 200, 40), tail=(255, 200, 40), legs=(255, 160, 30),
                 tail_len=0.4)
    return p.result()


def ex_stork(scale=1.0):
    p = Pic(*EXERCISE, ss=SS, scale=scale)
    sky(p, (150, 210, 255), (230, 245, 255))
    cloud(p, 160, 70, 30)
    hills(p, 300, 8, (130, 205, 100), 171)
    # a windmill on the horizon
    mx, my = 420, 300
    p.poly([(mx - 34, my), (mx - 20, my - 140), (mx + 20, my - 140), (mx + 34, my)], (160, 100, 70), INK, 3)
    p.poly([(mx - 26, my - 140), (mx, my - 170), (mx + 26, my - 140)], (90, 80, 80), INK, 3)
    p.rect(mx - 10, my - 40, mx + 10, my, (90, 60, 40))
    for ang in (20, 110, 200, 290):
        a = math.radians(ang)
        ex, ey = mx + 100 * math.cos(a), my - 140 + 100 * math.sin(a)
        p.line([(mx, my - 140), (ex, ey)], (90, 70, 60), 5)
        n = (-math.sin(a), math.cos(a))
        p.poly([(mx + 25 * math.cos(a), my - 140 + 25 * math.sin(a)), (ex, ey),
                (ex + 18 * n[0], ey + 18 * n[1]),
                (mx + 25 * math.cos(a) + 18 * n[0], my - 140 + 25 * math.sin(a) + 18 * n[1])],
               (250, 245, 235), INK, 2)
    p.circle(mx, my - 140, 7, INK)
    grass_tufts(p, 320, 400, (90, 170, 70), 26, 172)
    for x, y in ((60, 370), (120, 390), (480, 380)):
        flower(p, x, y, 10, (255, 90, 90))
    with p.at(200, 200, 0.95):
        wader(p, WHITE, beak=(230, 60, 40), legs=(230, 60, 40), tips=(40, 40, 40), neck="straight",
              one_leg=False, leg_len=110)
    return p.result()


def ex_woodpecker(scale=1.0):
    p = Pic(*EXERCISE, ss=SS, scale=scale)
    sky(p, (190, 230, 200), (120, 190, 140))
    for x, w in ((40, 40), (500, 34)):
        p.rect(x - w / 2, 0, x + w / 2, 409, (150, 120, 90))
    tree(p, 460, 409, 60, 90, crown=(90, 170, 90), seed=181)
    # the big trunk the bird works on
    p.rect(300, -10, 390, 420, (140, 95, 60), ol=INK, olw=3)
    for y in range(30, 400, 55):
        p.arc(340, y, 20, 8, 200, 340, (110, 75, 45), 3)
    p.oval(345, 150, 18, 26, (60, 40, 30), INK, 3)
    rng = random.Random(182)
    for _ in range(8):
        leaf(p, rng.uniform(0, 540), rng.uniform(330, 410), 60, 24, rng.uniform(-160, -20), (80, 160, 70))
    p.line([(300, 270), (170, 250)], (120, 80, 50), 16)
    with p.at(230, 200, 1.2):
        songbird(p, (40, 40, 50), belly=WHITE, cap=(230, 40, 40), head=WHITE, wing_c=(40, 40, 50),
                 wing_tips=WHITE, tail=(40, 40, 50), beak=(70, 70, 80), beak_len=16, legs=(120, 120, 130))
    # little chips flying from the pecking
    for dx, dy in ((-40, -20), (-50, 5), (-36, 20)):
        p.poly([(345 + dx + 60, 150 + dy), (352 + dx + 60, 146 + dy), (350 + dx + 60, 156 + dy)], (200, 160, 100))
    return p.result()


def ex_parakeet(scale=1.0):
    p = Pic(*EXERCISE, ss=SS, scale=scale)
    sky(p, (255, 245, 190), (255, 220, 160))
    rng = random.Random(191)
    for _ in range(18):
        heart(p, rng.uniform(10, 530), rng.uniform(10, 400), rng.uniform(6, 11), (255, 170, 180, 120))
    # a swing hanging from the top
    p.line([(170, 0), (190, 250)], (120, 110, 100), 3)
    p.line([(370, 0), (350, 250)], (120, 110, 100), 3)
    p.rect(160, 246, 380, 262, (200, 120, 60), r=7, ol=INK, olw=2.5)
    for x, c in ((420, (255, 90, 90)), (460, (90, 160, 255)), (500, (255, 200, 40))):
        p.line([(x, 0), (x, 60)], (150, 150, 150), 2)
        p.circle(x, 72, 12, c, INK, 2.5)
    with p.at(270, 188, 1.1):
        songbird(p, (110, 210, 80), head=(255, 235, 80), wing_c=(120, 200, 80), tail=(60, 120, 220),
                 tail_len=1.3, beak=(250, 200, 120), beak_len=-4, legs=(150, 140, 170),
                 throat=(255, 235, 80))
    # the budgie's wavy wing bars
    with p.at(270, 188, 1.1):
        for i in range(4):
            p.arc(-6, -8 + i * 8, 22, 6, 200, 340, INK, 1.8, angle=-12)
    p.vgradient(330, 409, (255, 220, 160), (250, 200, 140))
    return p.result()


# ----- goodbye picture (377 x 313) ------------------------------------------------

def goodbye(scale=1.0):
    p = Pic(*GOODBYE, ss=4, scale=scale)
    sky(p, (120, 200, 255), (200, 240, 255))
    for i, c in enumerate(((255, 90, 90), (255, 170, 50), (255, 225, 60), (110, 200, 90), (80, 160, 240),
                           (160, 110, 230))):
        p.arc(188, 330, 230 - i * 14, 230 - i * 14, 180, 360, c + (210,), 14)
    cloud(p, 60, 270, 40)
    cloud(p, 320, 280, 44)
    hills(p, 285, 8, (110, 200, 90), 201)
    rng = random.Random(202)
    for _ in range(9):
        heart(p, rng.uniform(15, 360), rng.uniform(15, 140), rng.uniform(8, 13),
              rng.choice(((255, 90, 130), (255, 150, 60), (200, 90, 230))))
    with p.at(200, 200, 1.15):
        songbird(p, (255, 215, 40), belly=(255, 245, 160), wing_c=(255, 180, 30), wing_tips=(255, 150, 30),
                 tail=(255, 170, 30), wave=True, look=(0.0, 0.1))
        # motion marks beside the waving wing
        for r in (80, 94):
            p.arc(0, -8, r, r, 222, 242, (255, 255, 255, 240), 3.5)
            p.arc(0, -8, r, r, 290, 310, (255, 255, 255, 240), 3.5)
    return p.result()


# ----- the animated owl (127 x 165) --------------------------------------------------

OWL_SIZE = (127, 165)

# (what the owl does, delay in hundredths of a second)
OWL_FRAMES = [
    (dict(), 200),
    (dict(lid=1.0), 12),
    (dict(), 180),
    (dict(look=(-1.0, 0.1)), 80),
    (dict(), 60),
    (dict(look=(1.0, 0.1)), 80),
    (dict(), 160),
    (dict(lid=0.55), 10),
    (dict(lid=1.0), 12),
    (dict(), 150),
    (dict(happy=True), 90),
    (dict(look=(0.0, 0.6)), 70),
]


def owl_frame(scale=1, **pose):
    """One complete owl on its branch; every frame has the same silhouette, so
    the frames the program piles up never show through one another."""
    p = Pic(*OWL_SIZE, ss=6, scale=scale)
    with p.at(0, 0):
        p.line([(-4, 146), (131, 141)], darker((140, 90, 50), 0.35), 14)
        p.line([(-4, 146), (131, 141)], (140, 90, 50), 10)
        for x, ang in ((18, 120), (104, 60), (112, 125)):
            leaf(p, x, 146, 24, 12, ang, (80, 180, 70))
    with p.at(63.5, 73, 0.9):
        owl(p, **pose)
    return p.result()


def owl_animation(path, scale=1):
    images = [owl_frame(scale, **pose) for pose, _ in OWL_FRAMES]
    w, h = images[0].size
    # GIF transparency is on or off: cut the soft edge at half alpha
    solid = []
    for im in images:
        alpha = im.getchannel("A").point(lambda v: 255 if v >= 128 else 0)
        rgb = Image.new("RGB", im.size, (255, 255, 255))
        rgb.paste(im.convert("RGB"), mask=im.getchannel("A"))
        solid.append((rgb, alpha))
    strip = Image.new("RGB", (w, h * len(solid)))
    for i, (rgb, _) in enumerate(solid):
        strip.paste(rgb, (0, i * h))
    # one shared palette of 255 colours; index 0 is the transparent one
    q = strip.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    pal = q.getpalette()[:255 * 3]
    palette = [(1, 2, 3)] + [tuple(pal[i:i + 3]) for i in range(0, len(pal), 3)]
    qpx = list(q.getdata())
    frames = []
    for i, ((_, alpha), (_, delay)) in enumerate(zip(solid, OWL_FRAMES)):
        a = list(alpha.getdata())
        part = qpx[i * w * h:(i + 1) * w * h]
        frames.append(([c + 1 if a[j] else 0 for j, c in enumerate(part)], delay))
    return gif.write_animation(path, w, h, palette, frames, transparent=0)


# ----- writing -------------------------------------------------------------------------

STARTS = [start_robin, start_kingfisher, start_parrot, start_penguin, start_flamingo, start_owl, start_bluetit]
EXERCISES = [ex_toucan, ex_duck, ex_swan, ex_peacock, ex_hummingbird, ex_eagle, ex_chicken, ex_stork,
             ex_woodpecker, ex_parakeet]


def save_jpeg(im, path, root):
    im.convert("RGB").save(path, "JPEG", quality=88, optimize=True, subsampling="4:2:0")
    print("wrote", os.path.relpath(path, root), "%dx%d" % im.size)


def make_all(folder, root, only=None):
    os.makedirs(folder, exist_ok=True)
    for i, fn in enumerate(STARTS, 1):
        if only is None or "vogelA%d" % i in only:
            save_jpeg(fn(MAIN_SCALE), os.path.join(folder, "vogelA%d.jpg" % i), root)
    for i, fn in enumerate(EXERCISES, 1):
        if only is None or "vogel%d" % i in only:
            save_jpeg(fn(MAIN_SCALE), os.path.join(folder, "vogel%d.jpg" % i), root)
    if only is None or "vogel" in only:
        im = goodbye(GOODBYE_SCALE).convert("RGB").quantize(colors=256, method=Image.Quantize.MEDIANCUT,
                                                            dither=Image.Dither.FLOYDSTEINBERG)
        path = os.path.join(folder, "vogel.gif")
        im.save(path, "GIF")
        print("wrote", os.path.relpath(path, root), "%dx%d" % im.size)
    if only is not None and "uil" not in only:
        return
    import check_owl
    original = None
    for name, scale in (("uil.gif", 1), ("uil@%dx.gif" % OWL_TWIN_SCALE, OWL_TWIN_SCALE)):
        path = os.path.join(folder, name)
        nudges = owl_animation(path, scale)
        # the owl is useless to the program if it cannot be cut into frames
        with open(path, "rb") as f:
            data = f.read()
        check_owl.check(data, scale)
        if scale == 1:
            original = data
        elif original is not None:
            check_owl.check_twin(original, data, scale)
        print("wrote", os.path.relpath(path, root), "%dx%d" % (OWL_SIZE[0] * scale, OWL_SIZE[1] * scale),
              "(%d frames, %d pixels nudged)" % (len(OWL_FRAMES), nudges))

"""Cartoon birds for the pictures, drawn in a local frame.

Each bird stands around (0, 0) with a body about 100 units across and faces
right; place it with `with p.at(x, y, k, mirror):`.
"""

import math

from pictures_draw import (INK, WHITE, BLACK, mix, lighter, darker, eye, closed_eye, cheek)

OLW = 3.2          # outline width in local units
ORANGE = (255, 160, 30)
PINK_CHEEK = (255, 110, 130, 120)


def blob(p, shapes, fill, ol=INK, olw=OLW):
    """Several ovals drawn as one shape: all outlines first, then all fills."""
    for cx, cy, rx, ry, *rest in shapes:
        p.oval(cx, cy, rx + olw / 2, ry + olw / 2, ol, angle=rest[0] if rest else 0)
    for cx, cy, rx, ry, *rest in shapes:
        p.oval(cx, cy, rx - olw / 2, ry - olw / 2, fill, angle=rest[0] if rest else 0)


def feet(p, x, y, color=ORANGE, size=1.0, leg=0):
    """A leg of length `leg` down to three toes at (x, y + leg)."""
    if leg:
        p.line([(x, y), (x, y + leg)], INK, 6.5 * size)
        p.line([(x, y), (x, y + leg)], color, 3.5 * size)
    y += leg
    for dx in (-9, 0, 9):
        p.line([(x, y), (x + dx * size, y + 6 * size)], INK, 6.5 * size)
    for dx in (-9, 0, 9):
        p.line([(x, y), (x + dx * size, y + 6 * size)], color, 3.5 * size)


def wing(p, cx, cy, rx, ry, angle, color, tips=None, stripes=2):
    """A folded wing with a few feather lines at its back end."""
    p.oval(cx, cy, rx, ry, color, INK, OLW, angle=angle)
    a = math.radians(angle)
    for i in range(stripes):
        t = 0.25 + 0.3 * i
        ex, ey = cx - rx * (0.95 - t * 0.3) * math.cos(a), cy - rx * (0.95 - t * 0.3) * math.sin(a)
        p.arc(ex + rx * 0.3 * math.cos(a), ey + rx * 0.3 * math.sin(a), rx * 0.35, ry * (0.75 - 0.2 * i),
              110, 250, darker(color, 0.25), 2.2, angle=angle)
    if tips is not None:
        # the back end of the wing, cut off by a chord
        p.poly(p.oval_pts(cx, cy, rx - OLW / 2, ry - OLW / 2, angle, 125, 235), tips)


def raised_wing(p, sx, sy, length, color, angle=-60, spread=True, tip=None):
    """A wing lifted from the shoulder (sx, sy), as in waving or flying."""
    a = math.radians(angle)
    cx, cy = sx + length / 2 * math.cos(a), sy + length / 2 * math.sin(a)
    if spread:
        for off in (-22, -8, 6):
            b = math.radians(angle + off)
            fx, fy = sx + length * 0.82 * math.cos(b), sy + length * 0.82 * math.sin(b)
            p.oval(fx, fy, length * 0.24, length * 0.11, tip or color, INK, OLW, angle=angle + off)
    p.oval(cx, cy, length / 2, length * 0.23, color, INK, OLW, angle=angle)
    p.oval(cx + 3, cy + 2, length / 2 - 6, length * 0.23 - 6, color, angle=angle)


def blade(p, sx, sy, length, angle, color, alpha):
    """A fast-beating wing: a translucent blade with motion streaks."""
    a = math.radians(angle)
    cx, cy = sx + length / 2 * math.cos(a), sy + length / 2 * math.sin(a)
    light = mix(color, WHITE, 0.45)
    p.oval(cx, cy, length / 2, length * 0.16, light[:3] + (alpha,), angle=angle)
    p.arc(cx, cy, length / 2, length * 0.16, 0, 360, darker(color, 0.2)[:3] + (alpha,), 2.0, angle=angle)
    for off in (-16, 16):
        b = math.radians(angle + off)
        p.arc(sx + length * 0.55 * math.cos(b), sy + length * 0.55 * math.sin(b), length * 0.25, 8,
              200, 340, (255, 255, 255, 160), 2.0, angle=angle + off + 90)


def songbird(p, body, belly=None, wing_c=None, head=None, beak=ORANGE, beak_len=0, beak_style="cone",
             cap=None, face=None, mask=None, throat=None, tail=None, tail_len=1.0, tail_up=False,
             crest=None, comb=False, legs=ORANGE, eye_r=10.5, look=(0.35, 0.0), wave=False,
             wing_tips=None, fly=False, wing_alpha=255, happy=False, scale_head=1.0, blush=True):
    """A round little bird in three-quarter view, the generic shape of most birds here."""
    head = head or body
    wing_c = wing_c or darker(body, 0.15)
    tail = tail or wing_c
    hx, hy, hr = 36, -38, 30 * scale_head

    # tail behind the body
    if tail_up:
        pts = [(-35, -5), (-50, -50 * tail_len), (-66, -66 * tail_len), (-76, -50 * tail_len),
               (-84, -26 * tail_len), (-72, 0), (-45, 18)]
    else:
        L = 48 * tail_len
        pts = [(-38, -6), (-40 - L, -12 - L * 0.25), (-46 - L, 2), (-40 - L, 14 + L * 0.2), (-36, 16)]
    p.poly(pts, tail, INK, OLW)

    if legs and not fly:
        feet(p, -4, 38, legs, leg=16)
        feet(p, 16, 38, legs, leg=16)

    if fly:
        # far wing, behind the body: a light blade that reads as a blur
        blade(p, -2, -20, 78, -115, wing_c, wing_alpha)

    blob(p, [(0, 0, 52, 44), (hx, hy, hr, hr)], body)
    if belly:
        p.oval(14, 12, 32, 28, belly)
        p.oval(hx + 2, hy + 18, hr * 0.7, hr * 0.5, belly)
    if throat:
        p.oval(hx + 6, hy + 24, hr * 0.55, hr * 0.38, throat)
    if head != body:
        p.oval(hx, hy, hr - OLW / 2, hr - OLW / 2, head)
    if cap:
        cap_pts = [(a, min(b, hy - hr * 0.25)) for a, b in p.oval_pts(hx, hy, hr - OLW / 2, hr - OLW / 2, n=72)]
        p.poly(cap_pts, cap)
    if face:
        p.oval(hx + 6, hy + 4, hr * 0.62, hr * 0.5, face)
    if mask:
        p.line([(hx - 22, hy - 4), (hx - 4, hy - 2), (hx + 20, hy - 4)], mask, 5)
    if crest:
        for i, (dx, ang) in enumerate(((-8, -110), (0, -90), (8, -70))):
            a = math.radians(ang)
            p.oval(hx + dx * 0.5 + 12 * math.cos(a), hy - hr + 6 + 12 * math.sin(a), 11, 5, crest, INK, 2.4,
                   angle=ang)
    if comb:
        for dx, r in ((-10, 7), (-1, 9), (9, 7.5)):
            p.circle(hx + dx, hy - hr - 2, r, (235, 45, 45), INK, 2.6)
        p.oval(hx, hy - hr + 3, 16, 5, (235, 45, 45))

    if wave:
        raised_wing(p, 0, -8, 66, wing_c, angle=-100, tip=wing_tips)
    elif fly:
        blade(p, 4, -16, 86, -70, wing_c, wing_alpha)
    else:
        wing(p, -6, 6, 34, 21, -12, wing_c, tips=wing_tips)

    if blush:
        cheek(p, hx - 14, hy + 13, 7.5, PINK_CHEEK)
        cheek(p, hx + 22, hy + 12, 6, PINK_CHEEK)
    if happy:
        closed_eye(p, hx - 4, hy - 4, eye_r)
        closed_eye(p, hx + 17, hy - 5, eye_r * 0.9)
    else:
        eye(p, hx - 4, hy - 4, eye_r, look)
        eye(p, hx + 17, hy - 5, eye_r * 0.9, look)

    bx, by = hx + 12, hy + 8
    if beak_style == "hook":
        p.poly([(bx - 6, by - 6), (bx + 14, by - 8), (bx + 26 + beak_len, by + 4), (bx + 22 + beak_len, by + 16),
                (bx + 14, by + 8), (bx - 2, by + 10)], beak, INK, OLW)
    elif beak_style == "flat":
        p.oval(bx + 12 + beak_len / 2, by + 3, 16 + beak_len / 2, 7, beak, INK, OLW, angle=8)
        p.line([(bx + 2, by + 4), (bx + 24 + beak_len, by + 6)], darker(beak, 0.3), 1.8)
    else:
        tip = (bx + 20 + beak_len, by + 5 + beak_len * 0.12)
        p.poly([(bx - 2, by - 4), (bx + 8, by - 6), tip, (bx + 4, by + 12)], beak, INK, OLW)
        p.line([(bx + 1, by + 3), (tip[0] - 3, tip[1])], darker(beak, 0.35), 1.6)
    if comb:
        p.oval(bx + 6, by + 20, 6, 9, (235, 45, 45), INK, 2.4)


def penguin(p, scarf=(230, 40, 60), look=(0.0, 0.1)):
    """Front view, flippers out, a scarf for warmth and cheer."""
    navy = (40, 50, 80)
    for sx in (-1, 1):
        p.oval(sx * 18, 62, 16, 8, ORANGE, INK, OLW)
    p.oval(-44, 8, 12, 30, navy, INK, OLW, angle=25)
    p.oval(44, 8, 12, 30, navy, INK, OLW, angle=-25)
    blob(p, [(0, 4, 44, 60)], navy)
    p.oval(0, 16, 32, 44, WHITE)
    p.oval(0, -32, 30, 22, WHITE)
    p.oval(-10, -40, 14, 10, WHITE)
    p.oval(10, -40, 14, 10, WHITE)
    eye(p, -12, -36, 10, look)
    eye(p, 12, -36, 10, look)
    cheek(p, -22, -22, 6, PINK_CHEEK)
    cheek(p, 22, -22, 6, PINK_CHEEK)
    p.poly([(-8, -26), (8, -26), (0, -15)], ORANGE, INK, 2.6)
    if scarf:
        p.rect(-30, -12, 30, -2, scarf, r=5, ol=INK, olw=2.6)
        p.rect(10, -6, 22, 22, scarf, r=4, ol=INK, olw=2.6)
        for yy in (4, 12):
            p.line([(11, yy), (21, yy)], (255, 255, 255, 200), 2)


def owl(p, body=(150, 100, 70), face=(245, 215, 170), belly=(235, 200, 150), iris=(255, 190, 40),
        look=(0.0, 0.0), lid=0.0, happy=False, feet_on=True, outline=INK, tufts=True):
    """Front view owl: big eyes in a light face disc, tufts, folded wings."""
    wingc = darker(body, 0.18)
    if tufts:
        p.poly([(-40, -40), (-46, -72), (-20, -52)], body, outline, OLW)
        p.poly([(40, -40), (46, -72), (20, -52)], body, outline, OLW)
    blob(p, [(0, 12, 46, 54), (0, -26, 44, 36)], body, outline)
    p.oval(0, 30, 30, 32, belly)
    for row, yy in enumerate((16, 30, 44)):
        for i in range(3 - row % 2):
            xx = (i - (2 - row % 2) / 2) * 16
            p.arc(xx, yy, 5, 4, 20, 160, darker(belly, 0.3), 2.2)
    p.oval(-46, 16, 14, 32, wingc, outline, OLW, angle=12)
    p.oval(46, 16, 14, 32, wingc, outline, OLW, angle=-12)
    for sx in (-1, 1):
        for j in range(2):
            p.arc(sx * 48, 22 + j * 10, 9, 5, 20, 160, darker(wingc, 0.25), 2.0, angle=sx * -12)
    p.circle(-18, -26, 22, face)
    p.circle(18, -26, 22, face)
    if happy:
        closed_eye(p, -18, -26, 13, outline)
        closed_eye(p, 18, -26, 13, outline)
    else:
        eye(p, -18, -26, 15, look, iris=iris, lid=lid, lid_color=body, ol=outline)
        eye(p, 18, -26, 15, look, iris=iris, lid=lid, lid_color=body, ol=outline)
    p.poly([(-7, -12), (7, -12), (0, 2)], ORANGE, outline, 2.6)
    cheek(p, -32, -8, 6, PINK_CHEEK)
    cheek(p, 32, -8, 6, PINK_CHEEK)
    if feet_on:
        for sx in (-1, 1):
            for dx in (-5, 0, 5):
                p.oval(sx * 16 + dx, 64, 3.6, 6, ORANGE, outline, 2.2)


def wader(p, body, neck_c=None, beak=(40, 40, 40), beak_base=None, legs=(230, 110, 130), wing_c=None,
          tips=None, leg_len=120, one_leg=True, neck="s", look=(0.4, 0.0)):
    """Long legs and a long neck: flamingo and stork."""
    neck_c = neck_c or body
    wing_c = wing_c or darker(body, 0.1)
    # legs first, behind the body
    p.line([(6, 20), (8, 20 + leg_len)], INK, 7)
    p.line([(6, 20), (8, 20 + leg_len)], legs, 4)
    feet(p, 8, 20 + leg_len, legs, size=1.2)
    if one_leg:
        p.line([(-4, 20), (-14, 20 + leg_len * 0.42), (8, 20 + leg_len * 0.55)], INK, 7)
        p.line([(-4, 20), (-14, 20 + leg_len * 0.42), (8, 20 + leg_len * 0.55)], legs, 4)
    else:
        p.line([(-8, 20), (-12, 20 + leg_len)], INK, 7)
        p.line([(-8, 20), (-12, 20 + leg_len)], legs, 4)
        feet(p, -12, 20 + leg_len, legs, size=1.2)
    # neck as a thick outlined curve
    if neck == "s":
        path = [(34, -8), (46, -40), (34, -70), (24, -95), (36, -118), (52, -122)]
    else:
        path = [(34, -8), (42, -40), (46, -70), (48, -98)]
    p.oval(0, 0, 54, 32, INK, angle=-8)
    p.line(path, INK, 19)
    p.oval(-4, 2, 50, 28, body, angle=-8)
    p.line(path, neck_c, 13)
    hx, hy = path[-1]
    p.circle(hx, hy, 17, INK)
    p.circle(hx, hy, 14, neck_c)
    wing(p, -10, -2, 40, 20, -8, wing_c, tips=tips)
    eye(p, hx + 2, hy - 3, 7.5, look)
    cheek(p, hx - 4, hy + 8, 5, PINK_CHEEK)
    if neck == "s":
        # the bent flamingo bill
        pts = [(hx + 10, hy - 8), (hx + 34, hy - 2), (hx + 40, hy + 14), (hx + 34, hy + 26), (hx + 28, hy + 12),
               (hx + 12, hy + 6)]
        p.poly(pts, beak_base or (245, 235, 220), INK, 2.8)
        p.poly([(hx + 34, hy - 2), (hx + 40, hy + 14), (hx + 34, hy + 26), (hx + 30, hy + 10)], beak)
    else:
        p.poly([(hx + 10, hy - 6), (hx + 62, hy + 4), (hx + 10, hy + 6)], beak, INK, 2.8)


def parrot(p, body=(230, 40, 40), wing_c=(40, 120, 230), band=(255, 215, 40), tail=(40, 120, 230),
           face=WHITE, beak=(250, 245, 235), look=(0.3, 0.0), big_beak=False, throat=None, eye_ring=None):
    """An upright perching bird: parrots and toucans."""
    # tail hangs down behind
    p.poly([(-14, 30), (-36, 140), (-18, 146), (14, 40)], tail, INK, OLW)
    p.line([(-6, 40), (-24, 138)], darker(tail, 0.25), 2)
    feet(p, -8, 46, (120, 120, 130))
    feet(p, 12, 46, (120, 120, 130))
    blob(p, [(0, 0, 34, 50), (6, -50, 28, 28)], body)
    if throat:
        p.oval(18, -34, 16, 20, throat)
    p.oval(-10, 4, 22, 40, wing_c, INK, OLW, angle=8)
    p.oval(-8, -20, 17, 13, band, angle=8)
    for i in range(3):
        p.arc(-12, 24 + i * 10, 16, 6, 20, 160, darker(wing_c, 0.3), 2.0, angle=8)
    if face:
        p.oval(16, -52, 14, 12, face)
    if eye_ring:
        p.circle(12, -56, 12, eye_ring)
    eye(p, 12, -56, 9, look)
    cheek(p, 8, -40, 5, PINK_CHEEK)
    if big_beak:
        pts = [(22, -64), (60, -64), (92, -52), (100, -42), (84, -36), (50, -34), (24, -36)]
        p.poly(pts, (255, 160, 30), INK, OLW)
        p.poly([(84, -56), (92, -52), (100, -42), (84, -36), (76, -36)], (235, 50, 40))
        p.poly([(24, -64), (60, -64), (70, -60), (26, -54)], (140, 200, 60))
        p.line([(26, -48), (88, -44)], darker((255, 160, 30), 0.3), 1.8)
        p.line(pts + [pts[0], pts[1]], INK, OLW)
    else:
        p.poly([(24, -66), (40, -68), (48, -54), (42, -38), (36, -48), (24, -46)], beak, INK, OLW)
        p.poly([(24, -46), (36, -48), (34, -40), (24, -38)], darker(beak, 0.5), INK, 2.4)


def duck(p, body=(150, 110, 80), head=(30, 140, 70), beak=(255, 200, 40), collar=WHITE, look=(0.3, 0.0),
         wing_c=(200, 190, 180), speculum=(60, 90, 200)):
    """A swimming duck; the water line is drawn by the caller over the body's bottom."""
    p.poly([(-48, -4), (-70, -22), (-66, 6)], darker(body, 0.3), INK, OLW)
    blob(p, [(0, 0, 56, 30), (44, -48, 24, 24)], body)
    p.oval(44, -48, 22, 22, head)
    p.line([(36, -22), (44, -18), (54, -24)], collar, 5)
    wing(p, -6, -6, 38, 16, -6, wing_c)
    p.oval(-22, -2, 12, 6, speculum, angle=-6)
    eye(p, 42, -54, 7.5, look)
    eye(p, 55, -55, 6.5, look)
    cheek(p, 36, -40, 5, PINK_CHEEK)
    p.oval(70, -42, 15, 6.5, beak, INK, OLW, angle=6)
    p.line([(58, -42), (82, -40)], darker(beak, 0.3), 1.6)


def swan(p, look=(0.4, 0.0)):
    body = (252, 252, 255)
    p.poly([(-48, -8), (-74, -30), (-64, 6)], body, INK, OLW)
    path = [(30, -6), (46, -30), (36, -60), (26, -88), (40, -108), (56, -108)]
    p.oval(0, 0, 58, 28, INK)
    p.line(path, INK, 19)
    p.oval(0, 0, 55, 25, body)
    p.line(path, body, 13)
    p.circle(54, -108, 17, INK)
    p.circle(54, -108, 14, body)
    p.poly([(62, -116), (92, -104), (64, -98)], (255, 130, 40), INK, 2.8)
    p.poly([(62, -115), (69, -110), (62, -103)], BLACK)
    wing(p, -8, -14, 42, 22, -10, (240, 240, 248))
    for i in range(3):
        p.arc(-20 + i * 10, -20, 18, 10, 200, 300, (200, 205, 225), 2)
    eye(p, 50, -112, 7, look)
    cheek(p, 46, -100, 5, PINK_CHEEK)


def peacock(p, look=(0.4, 0.0)):
    """Blue body in front of a big fan of eyed tail feathers."""
    for ring in range(2):
        n = 11 - ring * 2
        R = 130 - ring * 40
        for i in range(n):
            a = math.radians(-170 + i * 160 / (n - 1))
            fx, fy = -20 + R * math.cos(a), -20 + R * math.sin(a) * 0.95
            p.line([(-20, -10), (fx, fy)], (90, 140, 60), 3)
            p.oval(fx, fy, 24, 17, (60, 170, 90), INK, 2.5, angle=math.degrees(a))
            p.oval(fx, fy, 13, 10, (255, 200, 40), angle=math.degrees(a))
            p.oval(fx, fy, 9, 7.5, (40, 110, 210), angle=math.degrees(a))
            p.oval(fx, fy, 4.5, 4, (30, 40, 100))
    feet(p, -4, 30, (160, 140, 130), leg=24)
    feet(p, 14, 30, (160, 140, 130), leg=24)
    blob(p, [(0, 0, 34, 38), (22, -38, 10, 22, -20), (30, -62, 16, 16)], (30, 90, 200))
    wing(p, -8, 4, 28, 18, -20, (150, 120, 80))
    for dx, h in ((-6, 20), (0, 24), (6, 20)):
        p.line([(30 + dx * 0.3, -76), (30 + dx, -76 - h)], INK, 1.8)
        p.circle(30 + dx, -76 - h, 3.6, (30, 90, 200), INK, 1.6)
    p.oval(34, -60, 8, 5, WHITE)
    eye(p, 32, -66, 7, look)
    cheek(p, 28, -54, 4, PINK_CHEEK)
    p.poly([(42, -66), (54, -62), (42, -58)], (200, 190, 170), INK, 2.2)


def branch(p, x0, y0, x1, y1, w=16, wood=(140, 90, 50), leaves=(80, 180, 70), n_leaves=4, rng=None):
    p.line([(x0, y0), (x1, y1)], darker(wood, 0.35), w + 4)
    p.line([(x0, y0), (x1, y1)], wood, w)
    p.line([(x0, y0 - w * 0.2), (x1, y1 - w * 0.2)], lighter(wood, 0.2), w * 0.3)
    if n_leaves and rng is not None:
        from pictures_draw import leaf
        for i in range(n_leaves):
            t = (i + 0.5) / n_leaves
            bx, by = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            ang = rng.choice((-60, -120, 60, 120, -40, -140)) + rng.uniform(-10, 10)
            leaf(p, bx, by, w * 2.6, w * 1.3, ang, leaves)

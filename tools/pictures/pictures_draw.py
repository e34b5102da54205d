"""Small drawing kit for the picture generators.

Everything is drawn on a supersampled RGBA canvas and scaled down at the end,
which gives smooth edges without any anti-aliasing support in ImageDraw.
Shapes can be placed through a local frame (origin, scale, mirror) so one
bird drawing serves any size and facing direction.
"""

import math
from contextlib import contextmanager

from PIL import Image, ImageDraw, ImageFilter

INK = (45, 35, 50, 255)
WHITE = (255, 255, 255, 255)
BLACK = (20, 18, 24, 255)


def rgba(c, a=255):
    if len(c) == 4:
        return tuple(c)
    return (c[0], c[1], c[2], a)


def mix(c1, c2, t):
    c1, c2 = rgba(c1), rgba(c2)
    return tuple(int(round(c1[i] + (c2[i] - c1[i]) * t)) for i in range(4))


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


def darker(c, t=0.3):
    return mix(c, (0, 0, 0, c[3] if len(c) == 4 else 255), t)


class Pic:
    """A picture designed on a w x h grid and delivered `scale` times larger.

    All drawing takes design coordinates, so one drawing serves every size;
    the canvas is drawn ss times larger still and scaled down at the end.
    """

    def __init__(self, w, h, bg=(0, 0, 0, 0), ss=4, scale=1.0):
        self.w, self.h, self.ss = w, h, ss
        self.size = (max(1, int(round(w * scale))), max(1, int(round(h * scale))))
        # whole output pixels on both axes: the edges land exactly on the canvas's edges
        self.kx, self.ky = self.size[0] / w, self.size[1] / h
        self.k = (self.kx + self.ky) / 2  # for line widths, radii and blur
        self.im = Image.new("RGBA", (self.size[0] * ss, self.size[1] * ss), rgba(bg))
        self.d = ImageDraw.Draw(self.im)
        self.frame = (0.0, 0.0, 1.0, 1)  # ox, oy, k, mirror (+1 / -1)

    # ----- local frame -------------------------------------------------
    @contextmanager
    def at(self, ox, oy, k=1.0, mirror=False):
        """Local coordinates: (x, y) -> (ox + m*k*x, oy + k*y), nested."""
        saved = self.frame
        pox, poy, pk, pm = saved
        self.frame = (pox + pm * pk * ox, poy + pk * oy, pk * k, pm * (-1 if mirror else 1))
        try:
            yield self
        finally:
            self.frame = saved

    def _p(self, x, y):
        ox, oy, k, m = self.frame
        return ((ox + m * k * x) * self.kx * self.ss, (oy + k * y) * self.ky * self.ss)

    def _len(self, v):
        return v * self.frame[2] * self.k * self.ss

    def _lxy(self, vx, vy):
        """Radii along the canvas axes."""
        return vx * self.frame[2] * self.ss * self.kx, vy * self.frame[2] * self.ss * self.ky

    def _ang(self, a):
        return -a if self.frame[3] < 0 else a

    # ----- primitives, local coordinates ---------------------------------
    def _paint(self, fn, pts_bbox, fill):
        """Draws opaque colours directly, translucent ones through a layer."""
        if fill is None:
            return
        fill = rgba(fill)
        if fill[3] == 255:
            fn(self.d, 0, 0, fill)
            return
        x0, y0, x1, y1 = pts_bbox
        x0, y0 = max(0, int(x0) - 4), max(0, int(y0) - 4)
        x1, y1 = min(self.im.width, int(x1) + 5), min(self.im.height, int(y1) + 5)
        if x1 <= x0 or y1 <= y0:
            return
        layer = Image.new("RGBA", (x1 - x0, y1 - y0), (0, 0, 0, 0))
        fn(ImageDraw.Draw(layer), x0, y0, fill)
        self.im.alpha_composite(layer, (x0, y0))

    @staticmethod
    def _bbox(pts, pad=0):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        return (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)

    def oval_pts(self, cx, cy, rx, ry, angle=0.0, a0=0.0, a1=360.0, n=None):
        """Points of an ellipse (or an arc of it) in local coordinates."""
        if n is None:
            n = max(24, int(abs(a1 - a0) / 3))
        ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        out = []
        for i in range(n + 1):
            t = math.radians(a0 + (a1 - a0) * i / n)
            x, y = rx * math.cos(t), ry * math.sin(t)
            out.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
        return out

    def poly(self, pts, fill=None, ol=None, olw=0):
        dp = [self._p(x, y) for x, y in pts]
        self._paint(lambda d, x0, y0, c: d.polygon([(x - x0, y - y0) for x, y in dp], fill=c),
                    self._bbox(dp), fill)
        if ol is not None and olw > 0:
            self.line(list(pts) + [pts[0], pts[1]], ol, olw)

    def line(self, pts, color, w):
        dp = [self._p(x, y) for x, y in pts]
        lw = max(1, int(round(self._len(w))))
        r = lw / 2.0

        # ImageDraw leaves hairline gaps between the segments of a wide line; at
        # scale 1 they vanish when the canvas shrinks, on an enlarged picture they
        # would show, so there every joint gets a round cap too (only there, so the
        # original-size files stay exactly as they were)
        every_joint = self.k > 1

        def fn(d, x0, y0, c):
            q = [(x - x0, y - y0) for x, y in dp]
            d.line(q, fill=c, width=lw, joint="curve")
            for x, y in (q if every_joint else (q[0], q[-1])):
                d.ellipse((x - r, y - r, x + r, y + r), fill=c)

        self._paint(fn, self._bbox(dp, lw), color)

    def oval(self, cx, cy, rx, ry, fill=None, ol=None, olw=0, angle=0.0):
        if angle % 180 == 0 and (rx == ry or angle % 360 in (0, 180)):
            # axis-aligned: use the exact ellipse of ImageDraw
            x, y = self._p(cx, cy)
            rxp, ryp = (abs(v) for v in self._lxy(rx, ry))
            if ol is not None and olw > 0:
                o = self._len(olw) / 2
                box = (x - rxp - o, y - ryp - o, x + rxp + o, y + ryp + o)
                self._paint(lambda d, x0, y0, c: d.ellipse(
                    (box[0] - x0, box[1] - y0, box[2] - x0, box[3] - y0), fill=c), box, ol)
                if fill is not None:
                    box = (x - rxp + o, y - ryp + o, x + rxp - o, y + ryp - o)
            else:
                box = (x - rxp, y - ryp, x + rxp, y + ryp)
            if box[2] > box[0] and box[3] > box[1]:
                self._paint(lambda d, x0, y0, c: d.ellipse(
                    (box[0] - x0, box[1] - y0, box[2] - x0, box[3] - y0), fill=c), box, fill)
            return
        pts = self.oval_pts(cx, cy, rx, ry, angle)
        if ol is not None and olw > 0:
            self.poly(pts, ol)
            self.line(pts, ol, olw)
        self.poly(pts, fill)

    def circle(self, cx, cy, r, fill=None, ol=None, olw=0):
        self.oval(cx, cy, r, r, fill, ol, olw)

    def rect(self, x0, y0, x1, y1, fill=None, r=0, ol=None, olw=0):
        a, b = self._p(x0, y0), self._p(x1, y1)
        box = (min(a[0], b[0]), min(a[1], b[1]), max(a[0], b[0]), max(a[1], b[1]))
        rr = self._len(r)
        if ol is not None and olw > 0:
            o = self._len(olw) / 2
            ob = (box[0] - o, box[1] - o, box[2] + o, box[3] + o)
            self._paint(lambda d, x0, y0, c: d.rounded_rectangle(
                (ob[0] - x0, ob[1] - y0, ob[2] - x0, ob[3] - y0), radius=rr + o, fill=c), ob, ol)
            box = (box[0] + o, box[1] + o, box[2] - o, box[3] - o)
            rr = max(0, rr - o)
        self._paint(lambda d, x0, y0, c: d.rounded_rectangle(
            (box[0] - x0, box[1] - y0, box[2] - x0, box[3] - y0), radius=rr, fill=c), box, fill)

    def arc(self, cx, cy, rx, ry, a0, a1, color, w, angle=0.0):
        self.line(self.oval_pts(cx, cy, rx, ry, angle, a0, a1), color, w)

    # ----- whole-canvas helpers (final pixel coordinates) ----------------
    def vgradient(self, y0, y1, top, bottom, x0=0, x1=None):
        """Vertical gradient band across the whole picture's grid (no local frame)."""
        x1 = self.w if x1 is None else x1
        sx, sy = self.kx * self.ss, self.ky * self.ss
        # one canvas row per line; the small slack keeps a row lost to rounding
        n = max(1, int((y1 - y0) * sy + 1e-6))
        for i in range(n):
            c = mix(top, bottom, i / max(1, n - 1))
            self.d.line([(x0 * sx, y0 * sy + i), (x1 * sx, y0 * sy + i)], fill=c)

    def radial(self, cx, cy, r, inner, outer, steps=40):
        """Soft radial glow drawn as nested translucent discs."""
        for i in range(steps):
            t = i / steps
            c = mix(outer, inner, t)
            with self.at(0, 0):
                self.circle(cx, cy, r * (1 - t), c)

    def blur_layer(self, draw_fn, radius):
        """Runs draw_fn on a fresh layer, blurs it and lays it on top (shadows, glows)."""
        saved_im, saved_d = self.im, self.d
        layer = Image.new("RGBA", saved_im.size, (0, 0, 0, 0))
        self.im, self.d = layer, ImageDraw.Draw(layer)
        try:
            draw_fn(self)
        finally:
            self.im, self.d = saved_im, saved_d
        layer = layer.filter(ImageFilter.GaussianBlur(radius * self.k * self.ss))
        self.im.alpha_composite(layer)

    def result(self):
        return self.im.resize(self.size, Image.LANCZOS)


# ----- small reusable motifs -----------------------------------------------

def eye(p, x, y, r, look=(0.0, 0.0), iris=None, lid=0.0, lid_color=None, ol=INK, olw=None):
    """A big cartoon eye; look moves the pupil (-1..1), lid closes it from the top (0..1)."""
    olw = r * 0.16 if olw is None else olw
    p.circle(x, y, r, WHITE, ol, olw)
    px, py = x + look[0] * r * 0.36, y + look[1] * r * 0.3
    if iris is not None:
        p.circle(px, py, r * 0.66, iris)
    p.circle(px, py, r * 0.42, BLACK)
    p.circle(px - r * 0.16, py - r * 0.18, r * 0.17, WHITE)
    p.circle(px + r * 0.15, py + r * 0.15, r * 0.07, WHITE)
    if lid > 0:
        bottom = y - r + 2 * r * min(lid, 1.0)
        cap = [(a, min(b, bottom)) for a, b in p.oval_pts(x, y, r, r, n=72)]
        p.poly(cap, lid_color or ol)
        p.line(p.oval_pts(x, y, r, r, n=72), ol, olw)
        if lid >= 1.0:
            p.arc(x, y + r * 0.05, r * 0.7, r * 0.45, 25, 155, ol, olw * 1.1)
        else:
            hw = math.sqrt(max(0.0, r * r - (bottom - y) ** 2))
            p.line([(x - hw, bottom), (x + hw, bottom)], ol, olw)


def closed_eye(p, x, y, r, color=INK, happy=True):
    """A shut eye drawn as a curved line (a smile-shaped arc when happy)."""
    if happy:
        p.arc(x, y + r * 0.35, r * 0.8, r * 0.75, 200, 340, color, r * 0.28)
    else:
        p.arc(x, y - r * 0.3, r * 0.8, r * 0.6, 20, 160, color, r * 0.28)


def cheek(p, x, y, r, color=(255, 120, 140, 110)):
    p.oval(x, y, r, r * 0.65, color)


def sparkle(p, x, y, r, color=(255, 255, 255, 230)):
    """Four-pointed twinkle."""
    pts = []
    for i in range(8):
        a = math.radians(i * 45 - 90)
        rr = r if i % 2 == 0 else r * 0.28
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    p.poly(pts, color)


def star(p, x, y, r, fill, ol=None, olw=0, points=5, inner=0.45, rot=-90):
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + i * 180 / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    p.poly(pts, fill, ol, olw)


def heart(p, x, y, r, fill, ol=None, olw=0):
    pts = []
    for i in range(60):
        t = 2 * math.pi * i / 60
        hx = 16 * math.sin(t) ** 3
        hy = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((x + hx * r / 16, y + hy * r / 16))
    p.poly(pts, fill, ol, olw)


def cloud(p, x, y, s, color=(255, 255, 255, 240)):
    shade = mix(color, (200, 215, 240, color[3] if len(color) == 4 else 255), 0.5)
    for dx, dy, r in ((-0.9, 0.15, 0.55), (-0.3, -0.25, 0.75), (0.45, -0.1, 0.65), (1.0, 0.2, 0.45)):
        p.circle(x + dx * s, y + dy * s + 0.08 * s, r * s, shade)
    for dx, dy, r in ((-0.9, 0.15, 0.55), (-0.3, -0.25, 0.75), (0.45, -0.1, 0.65), (1.0, 0.2, 0.45)):
        p.circle(x + dx * s, y + dy * s, r * s, color)
    p.rect(x - 0.9 * s, y, x + 1.0 * s, y + 0.55 * s, color, r=0.25 * s)


def sun(p, x, y, r, face=True):
    p.radial(x, y, r * 2.2, (255, 250, 180, 90), (255, 250, 180, 0), steps=18)
    for i in range(12):
        a = i * 30
        p.poly([(x + r * 1.15 * math.cos(math.radians(a - 9)), y + r * 1.15 * math.sin(math.radians(a - 9))),
                (x + r * 1.6 * math.cos(math.radians(a)), y + r * 1.6 * math.sin(math.radians(a))),
                (x + r * 1.15 * math.cos(math.radians(a + 9)), y + r * 1.15 * math.sin(math.radians(a + 9)))],
               (255, 200, 40, 255))
    p.circle(x, y, r, (255, 222, 60), (255, 170, 30), r * 0.1)
    if face:
        closed_eye(p, x - r * 0.35, y - r * 0.12, r * 0.2, (150, 90, 20))
        closed_eye(p, x + r * 0.35, y - r * 0.12, r * 0.2, (150, 90, 20))
        p.arc(x, y + r * 0.15, r * 0.4, r * 0.35, 20, 160, (150, 90, 20), r * 0.09)
        cheek(p, x - r * 0.58, y + r * 0.22, r * 0.17)
        cheek(p, x + r * 0.58, y + r * 0.22, r * 0.17)


def flower(p, x, y, r, petal, centre=(255, 210, 40)):
    for i in range(5):
        a = math.radians(i * 72 - 90)
        p.circle(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.48, petal)
    p.circle(x, y, r * 0.4, centre)


def leaf(p, x, y, length, width, angle, fill, vein=True):
    p.oval(x + length / 2 * math.cos(math.radians(angle)), y + length / 2 * math.sin(math.radians(angle)),
           length / 2, width / 2, fill, angle=angle)
    if vein:
        p.line([(x, y), (x + length * 0.85 * math.cos(math.radians(angle)),
                         y + length * 0.85 * math.sin(math.radians(angle)))], darker(fill, 0.25), width * 0.08)


def stroke_text(p, text, x, y, size, colors, w=None, gap=0.25):
    """Draws digits, a few letters, '?' and 'i' with round strokes of our own."""
    w = size * 0.16 if w is None else w
    cx = x
    for i, ch in enumerate(text):
        if ch == " ":
            cx += size * 0.35
            continue
        col = colors[i % len(colors)]
        glyph_w = _glyph(p, ch, cx, y, size, col, w)
        cx += glyph_w + size * gap
    return cx


def _glyph(p, ch, x, y, s, c, w):
    """One glyph in a box s high, top-left at (x, y); returns its width."""
    h = s
    if ch == "1":
        gw = s * 0.42
        p.line([(x + gw * 0.05, y + h * 0.25), (x + gw * 0.6, y), (x + gw * 0.6, y + h)], c, w)
        p.line([(x + gw * 0.1, y + h), (x + gw * 1.05, y + h)], c, w)
        return gw
    if ch == "2":
        gw = s * 0.55
        pts = p.oval_pts(x + gw / 2, y + h * 0.28, gw / 2, h * 0.28, 0, 180, 385)
        p.line(pts + [(x, y + h), (x + gw, y + h)], c, w)
        return gw
    if ch == "3":
        gw = s * 0.55
        p.line(p.oval_pts(x + gw / 2, y + h * 0.25, gw * 0.45, h * 0.25, 0, 190, 450), c, w)
        p.line(p.oval_pts(x + gw / 2, y + h * 0.73, gw / 2, h * 0.27, 0, 270, 520), c, w)
        return gw
    if ch == "a":
        gw = s * 0.5
        p.arc(x + gw * 0.45, y + h * 0.72, gw * 0.45, h * 0.27, 0, 360, c, w)
        p.line([(x + gw * 0.92, y + h * 0.42), (x + gw * 0.92, y + h)], c, w)
        return gw
    if ch == "b":
        gw = s * 0.5
        p.line([(x + gw * 0.05, y), (x + gw * 0.05, y + h)], c, w)
        p.arc(x + gw * 0.52, y + h * 0.72, gw * 0.47, h * 0.27, 0, 360, c, w)
        return gw
    if ch == "c":
        gw = s * 0.46
        p.arc(x + gw * 0.55, y + h * 0.72, gw * 0.55, h * 0.27, 45, 315, c, w)
        return gw
    if ch == "i":
        gw = s * 0.2
        p.circle(x + gw / 2, y + h * 0.08, w * 0.75, c)
        p.line([(x + gw / 2, y + h * 0.4), (x + gw / 2, y + h)], c, w * 1.1)
        return gw
    if ch == "?":
        gw = s * 0.55
        pts = p.oval_pts(x + gw / 2, y + h * 0.27, gw / 2, h * 0.26, 0, 180, 430)
        p.line(pts + [(x + gw / 2, y + h * 0.62)], c, w)
        p.circle(x + gw / 2, y + h * 0.92, w * 0.7, c)
        return gw
    raise ValueError("no glyph for " + ch)

#!/usr/bin/python3
"""The flags of the national sides: for every side a large flag
(<code>.png, 120 x 80) and a small one (<code>_small.png, 36 x 24), where
<code> is the stem data/teams.dat names (gfx/flags/<code>).

Each flag is drawn from shapes (bands, crosses, circles, stars and emblems
reduced to a few shapes; no lettering and no real coats of arms) in flag units
(the flag is 1.5 wide and 1.0 tall, y down), supersampled, then given a soft
cloth shading (a few diagonal folds lit from the top) and a thin dark outline
with slightly rounded corners, transparent outside. Both sizes are drawn from
the same shapes, so the small flag stays sharp.

Usage: flags.py --out-dir <game>/gfx/flags [--only CODE ...]
"""

import argparse
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))

import imaging  # noqa: E402
import palette as pal  # noqa: E402

LARGE = (120, 80)
SMALL = (36, 24)
FACTOR = 8  # supersampling
FLAG_W = 1.5

# Flag colours (a touch softened so they sit with the night palette).
WHITE = (248, 248, 244)
INK = (30, 30, 36)  # flag black; never pure black
RED = (206, 22, 40)
DEEP_RED = (170, 24, 36)
BLUE = (0, 56, 150)
NAVY = (14, 38, 104)
SKY = (116, 172, 222)
GREEN = (0, 128, 64)
DARK_GREEN = (0, 100, 52)
YELLOW = (252, 206, 20)
GOLD = (236, 178, 20)
BROWN = (126, 78, 36)


class Flag:
    """A supersampled canvas drawn in flag units."""

    def __init__(self, size):
        self.w, self.h = size[0] * FACTOR, size[1] * FACTOR
        self.img = Image.new("RGB", (self.w, self.h), WHITE)
        self.d = ImageDraw.Draw(self.img)
        self.k = self.h  # pixels per flag unit

    def p(self, x, y):
        return (x * self.k, y * self.k)

    def rect(self, x0, y0, x1, y1, col):
        self.d.rectangle([x0 * self.k, y0 * self.k, x1 * self.k - 1, y1 * self.k - 1], fill=col)

    def hbands(self, bands):
        """Horizontal bands top to bottom: [(share, colour), ...]."""
        total, y = float(sum(s for s, _ in bands)), 0.0
        for s, col in bands:
            self.rect(0, y, FLAG_W, y + s / total + 0.001, col)
            y += s / total

    def vbands(self, bands):
        """Vertical bands hoist to fly: [(share, colour), ...]."""
        total, x = float(sum(s for s, _ in bands)), 0.0
        for s, col in bands:
            self.rect(x, 0, x + FLAG_W * s / total + 0.001, 1, col)
            x += FLAG_W * s / total

    def poly(self, pts, col):
        self.d.polygon([self.p(x, y) for x, y in pts], fill=col)

    def circle(self, cx, cy, r, col):
        self.ellipse(cx, cy, r, r, col)

    def ellipse(self, cx, cy, rx, ry, col):
        self.d.ellipse([(cx - rx) * self.k, (cy - ry) * self.k, (cx + rx) * self.k, (cy + ry) * self.k], fill=col)

    def ring(self, cx, cy, r, width, col):
        self.d.ellipse([(cx - r) * self.k, (cy - r) * self.k, (cx + r) * self.k, (cy + r) * self.k],
                       outline=col, width=max(1, int(round(width * self.k))))

    def line(self, pts, width, col):
        self.d.line([self.p(x, y) for x, y in pts], fill=col, width=max(1, int(round(width * self.k))))

    def bar(self, a, b, width, col):
        """A straight bar of the given width from point a to point b."""
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1.0
        ox, oy = -dy / n * width / 2, dx / n * width / 2
        self.poly([(a[0] + ox, a[1] + oy), (b[0] + ox, b[1] + oy), (b[0] - ox, b[1] - oy), (a[0] - ox, a[1] - oy)], col)

    def star(self, cx, cy, r, col, points=5, inner=0.382, turn=0.0):
        pts = []
        for i in range(points * 2):
            a = -math.pi / 2 + turn + i * math.pi / points
            rr = r if i % 2 == 0 else r * inner
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        self.poly(pts, col)

    def sun(self, cx, cy, r, col, rays=16, ray_len=1.9, edge=None):
        """A sun: a disc with alternately long and short pointed rays."""
        for i in range(rays):
            a = i * 2 * math.pi / rays
            long = ray_len if i % 2 == 0 else ray_len * 0.78
            half = math.pi / rays * 0.55
            self.poly([(cx + r * 0.9 * math.cos(a - half), cy + r * 0.9 * math.sin(a - half)),
                       (cx + r * long * math.cos(a), cy + r * long * math.sin(a)),
                       (cx + r * 0.9 * math.cos(a + half), cy + r * 0.9 * math.sin(a + half))], col)
        if edge:
            self.circle(cx, cy, r * 1.08, edge)
        self.circle(cx, cy, r, col)

    def masked(self, layer_draw, mask_draw):
        """Draws layer_draw(Flag) through the shape mask_draw(ImageDraw, k)."""
        layer = Flag.__new__(Flag)
        layer.w, layer.h, layer.k = self.w, self.h, self.k
        layer.img = Image.new("RGB", (self.w, self.h), WHITE)
        layer.d = ImageDraw.Draw(layer.img)
        layer_draw(layer)
        mask = Image.new("L", (self.w, self.h), 0)
        mask_draw(ImageDraw.Draw(mask), self.k)
        self.img.paste(layer.img, (0, 0), mask)


def shield_points(x0, y0, x1, y1):
    """A heater shield: straight top and sides, a rounded point at the bottom."""
    cx, w = (x0 + x1) / 2, x1 - x0
    mid = y0 + (y1 - y0) * 0.55
    pts = [(x0, y0), (x1, y0), (x1, mid)]
    for i in range(1, 10):
        t = i / 10.0
        a = t * math.pi / 2
        pts.append((x1 - w / 2 * (1 - math.cos(a)), mid + (y1 - mid) * math.sin(a)))
    pts.append((cx, y1))
    for i in range(9, 0, -1):
        t = i / 10.0
        a = t * math.pi / 2
        pts.append((x0 + w / 2 * (1 - math.cos(a)), mid + (y1 - mid) * math.sin(a)))
    pts.append((x0, mid))
    return pts


# --- The flags ----------------------------------------------------------------------

def arg(f):
    f.hbands([(1, SKY), (1, WHITE), (1, SKY)])
    f.sun(0.75, 0.5, 0.075, (246, 180, 14), edge=(150, 80, 20))


def aus(f):
    f.rect(0, 0, FLAG_W, 1, NAVY)
    union_jack(f, 0.75, 0.5)
    f.star(0.375, 0.75, 0.14, WHITE, points=7, inner=0.45)
    for x, y, r in [(1.125, 0.84, 0.07), (0.94, 0.47, 0.065), (1.125, 0.16, 0.065), (1.30, 0.41, 0.06)]:
        f.star(x, y, r, WHITE, points=7, inner=0.45)
    f.star(1.205, 0.57, 0.04, WHITE)


def union_jack(f, w, h):
    f.rect(0, 0, w, h, NAVY)
    for a, b in [((0, 0), (w, h)), ((0, h), (w, 0))]:
        f.bar(a, b, h * 0.2, WHITE)
    # the red diagonals, counterchanged: each half sits on its own side
    o = h * 0.045
    for (ax, ay), (bx, by), sx, sy in [((0, 0), (w / 2, h / 2), 1, -1), ((w / 2, h / 2), (w, h), -1, 1),
                                       ((0, h), (w / 2, h / 2), -1, -1), ((w / 2, h / 2), (w, 0), 1, 1)]:
        f.bar((ax + sx * o, ay + sy * o), (bx + sx * o, by + sy * o), h * 0.07, RED)
    f.rect(w / 2 - h * 0.17, 0, w / 2 + h * 0.17, h, WHITE)
    f.rect(0, h / 2 - h * 0.17, w, h / 2 + h * 0.17, WHITE)
    f.rect(w / 2 - h * 0.1, 0, w / 2 + h * 0.1, h, RED)
    f.rect(0, h / 2 - h * 0.1, w, h / 2 + h * 0.1, RED)


def bel(f):
    f.vbands([(1, INK), (1, (253, 218, 36)), (1, (239, 51, 64))])


def bra(f):
    f.rect(0, 0, FLAG_W, 1, (0, 150, 57))
    m = 0.1
    f.poly([(m * 1.2, 0.5), (0.75, m), (FLAG_W - m * 1.2, 0.5), (0.75, 1 - m)], (254, 221, 0))
    cx, cy, r = 0.75, 0.5, 0.24
    blue = (0, 39, 118)
    f.circle(cx, cy, r, blue)

    def band(layer):
        layer.rect(0, 0, FLAG_W, 1, blue)
        x0, y0 = cx + 0.32, cy + 0.92
        rr = math.hypot(x0 - cx, y0 - (cy - 0.01))
        layer.ring(x0, y0, rr + 0.03, 0.055, WHITE)
        for sx, sy, sr in [(-0.12, 0.1, 0.022), (-0.02, 0.13, 0.02), (0.08, 0.09, 0.02), (0.0, 0.2, 0.018),
                           (-0.1, 0.18, 0.016), (0.14, 0.15, 0.016), (0.06, 0.19, 0.014), (0.1, -0.08, 0.018)]:
            layer.star(cx + sx, cy + sy, sr, WHITE)

    f.masked(band, lambda d, k: d.ellipse([(cx - r) * k, (cy - r) * k, (cx + r) * k, (cy + r) * k], fill=255))


def cmr(f):
    f.vbands([(1, (0, 122, 94)), (1, (206, 17, 38)), (1, (252, 209, 22))])
    f.star(0.75, 0.5, 0.15, (252, 209, 22))


def can(f):
    red = (216, 6, 33)
    f.vbands([(1, red), (2, WHITE), (1, red)])
    half = [(0.00, -0.98), (0.12, -0.74), (0.27, -0.81), (0.21, -0.32), (0.46, -0.57), (0.52, -0.44),
            (0.76, -0.50), (0.68, -0.24), (0.80, -0.17), (0.44, 0.12), (0.50, 0.27), (0.05, 0.20),
            (0.045, 0.68)]
    pts = half + [(-x, y) for x, y in reversed(half)]
    s, cx, cy = 0.36, 0.75, 0.47
    f.poly([(cx + x * s, cy + y * s) for x, y in pts], red)


def col(f):
    f.hbands([(2, (252, 209, 22)), (1, (0, 56, 147)), (1, (206, 17, 38))])


def crc(f):
    blue, red = (0, 43, 127), (206, 17, 38)
    f.hbands([(1, blue), (1, WHITE), (2, red), (1, WHITE), (1, blue)])
    f.ellipse(0.46, 0.5, 0.075, 0.1, WHITE)
    f.ellipse(0.46, 0.5, 0.05, 0.072, (60, 130, 190))
    f.poly([(0.415, 0.54), (0.44, 0.49), (0.46, 0.52), (0.48, 0.47), (0.505, 0.54)], (40, 120, 60))


def cro(f):
    red, blue = (200, 16, 46), (23, 23, 150)
    f.hbands([(1, red), (1, WHITE), (1, blue)])
    x0, x1, y0, y1 = 0.6, 0.9, 0.3, 0.72
    # the crown: five small shields in blues
    n = 5
    for i in range(n):
        a = x0 + (x1 - x0) * i / n
        b = a + (x1 - x0) / n
        f.poly(shield_points(a + 0.004, 0.205 + (0.012 if i in (0, 4) else 0), b - 0.004, 0.3),
               (70, 120, 200) if i % 2 == 0 else (20, 40, 130))
    f.poly(shield_points(x0 - 0.012, y0 - 0.012, x1 + 0.012, y1 + 0.014), red)

    def checks(layer):
        cw, chh = (x1 - x0) / 5, (y1 - y0) / 5.5
        for r in range(6):
            for c in range(5):
                layer.rect(x0 + c * cw, y0 + r * chh, x0 + (c + 1) * cw + 0.001, y0 + (r + 1) * chh + 0.001,
                           red if (r + c) % 2 == 0 else WHITE)

    pts = shield_points(x0, y0, x1, y1)
    f.masked(checks, lambda d, k: d.polygon([(x * k, y * k) for x, y in pts], fill=255))


def den(f):
    f.rect(0, 0, FLAG_W, 1, (198, 12, 48))
    f.rect(0.43, 0, 0.57, 1, WHITE)
    f.rect(0, 0.43, FLAG_W, 0.57, WHITE)


def ecu(f):
    f.hbands([(2, (252, 209, 22)), (1, (0, 56, 147)), (1, (206, 17, 38))])
    cx, cy = 0.75, 0.5
    # the emblem: an oval of sky and a mountain, a condor's wings above
    f.poly([(cx - 0.16, cy - 0.16), (cx - 0.03, cy - 0.2), (cx, cy - 0.15), (cx + 0.03, cy - 0.2),
            (cx + 0.16, cy - 0.16), (cx + 0.04, cy - 0.12), (cx - 0.04, cy - 0.12)], (90, 70, 50))
    f.ellipse(cx, cy + 0.02, 0.085, 0.12, GOLD)
    f.ellipse(cx, cy + 0.02, 0.066, 0.1, (110, 180, 230))
    f.poly([(cx - 0.066, cy + 0.09), (cx - 0.01, cy - 0.01), (cx + 0.066, cy + 0.09)], (60, 130, 70))
    f.circle(cx + 0.025, cy - 0.035, 0.018, (250, 210, 60))


def eng(f):
    f.rect(0, 0, FLAG_W, 1, WHITE)
    red = (206, 17, 36)
    f.rect(0.65, 0, 0.85, 1, red)
    f.rect(0, 0.4, FLAG_W, 0.6, red)


def esp(f):
    red, yellow = (170, 21, 27), (241, 191, 0)
    f.hbands([(1, red), (2, yellow), (1, red)])
    cx = 0.5
    # pillars either side of the shield
    for px in (cx - 0.15, cx + 0.15):
        f.rect(px - 0.018, 0.36, px + 0.018, 0.66, (226, 222, 214))
        f.rect(px - 0.028, 0.34, px + 0.028, 0.37, GOLD)
        f.rect(px - 0.028, 0.65, px + 0.028, 0.68, GOLD)
    # crown
    f.poly([(cx - 0.075, 0.33), (cx - 0.085, 0.27), (cx - 0.04, 0.29), (cx, 0.25), (cx + 0.04, 0.29),
            (cx + 0.085, 0.27), (cx + 0.075, 0.33)], (220, 160, 20))
    f.rect(cx - 0.08, 0.32, cx + 0.08, 0.35, (200, 40, 40))
    x0, x1, y0, y1 = cx - 0.1, cx + 0.1, 0.35, 0.7
    f.poly(shield_points(x0 - 0.01, y0 - 0.008, x1 + 0.01, y1 + 0.012), (150, 110, 20))

    def quarters(layer):
        mx, my = cx, (y0 + y1) / 2 - 0.02
        layer.rect(x0, y0, mx, my, (190, 30, 36))
        layer.rect(mx, y0, x1, my, (238, 232, 222))
        for i in range(4):
            a = x0 + (mx - x0) * i / 4
            layer.rect(a, my, a + (mx - x0) / 8, y1, (232, 180, 20))
            layer.rect(a + (mx - x0) / 8, my, a + (mx - x0) / 4 + 0.001, y1, (190, 30, 36))
        layer.rect(mx, my, x1, y1, (190, 30, 36))
        layer.rect(mx + 0.02, my + 0.03, x1 - 0.02, my + 0.06, (232, 180, 20))
        layer.rect(x0 + 0.025, y0 + 0.04, mx - 0.025, my - 0.03, (232, 180, 20))  # castle
        layer.circle(mx + 0.05, y0 + 0.07, 0.025, (140, 50, 100))  # lion
        layer.circle(cx, my, 0.022, (40, 80, 160))

    pts = shield_points(x0, y0, x1, y1)
    f.masked(quarters, lambda d, k: d.polygon([(x * k, y * k) for x, y in pts], fill=255))


def fra(f):
    f.vbands([(1, (0, 72, 160)), (1, WHITE), (1, (232, 50, 48))])


def ger(f):
    f.hbands([(1, INK), (1, (221, 0, 0)), (1, (255, 206, 0))])


def gha(f):
    f.hbands([(1, (206, 17, 38)), (1, (252, 209, 22)), (1, (0, 107, 63))])
    f.star(0.75, 0.51, 0.17, INK)


def irn(f):
    red = (218, 0, 0)
    f.hbands([(1, (35, 159, 64)), (1, WHITE), (1, red)])
    # a fringe of short light dashes along the white band's edges
    for i in range(22):
        x = 0.04 + i * 0.0655
        f.rect(x, 0.315, x + 0.035, 0.333, (150, 210, 160))
        f.rect(x, 0.667, x + 0.035, 0.685, (240, 140, 140))
    # the emblem reduced to shapes: two pairs of crescents and a stem
    cx, cy, k = 0.75, 0.5, f.k
    f.d.arc([(cx - 0.1) * k, (cy - 0.11) * k, (cx + 0.1) * k, (cy + 0.11) * k], 100, 260, fill=red, width=int(0.028 * k))
    f.d.arc([(cx - 0.1) * k, (cy - 0.11) * k, (cx + 0.1) * k, (cy + 0.11) * k], -80, 80, fill=red, width=int(0.028 * k))
    f.d.arc([(cx - 0.06) * k, (cy - 0.08) * k, (cx + 0.06) * k, (cy + 0.08) * k], 110, 250, fill=red, width=int(0.022 * k))
    f.d.arc([(cx - 0.06) * k, (cy - 0.08) * k, (cx + 0.06) * k, (cy + 0.08) * k], -70, 70, fill=red, width=int(0.022 * k))
    f.rect(cx - 0.015, cy - 0.12, cx + 0.015, cy + 0.12, red)


def ita(f):
    f.vbands([(1, (0, 146, 70)), (1, WHITE), (1, (206, 43, 55))])


def jpn(f):
    f.rect(0, 0, FLAG_W, 1, WHITE)
    f.circle(0.75, 0.5, 0.3, (188, 0, 45))


def kor(f):
    f.rect(0, 0, FLAG_W, 1, WHITE)
    red, blue = (205, 46, 58), (0, 71, 160)
    cx, cy, r = 0.75, 0.5, 0.25
    # the dividing diameter runs parallel to the upper-left / lower-right diagonal
    ang = math.atan2(0.5, 0.75)
    ux, uy = math.cos(ang), math.sin(ang)  # along the diameter, towards lower right
    deg = math.degrees(ang)
    box = [(cx - r) * f.k, (cy - r) * f.k, (cx + r) * f.k, (cy + r) * f.k]
    f.d.pieslice(box, deg - 180, deg, fill=red)  # upper side
    f.d.pieslice(box, deg, deg + 180, fill=blue)  # lower side
    f.circle(cx - ux * r / 2, cy - uy * r / 2, r / 2, red)  # red head, upper left
    f.circle(cx + ux * r / 2, cy + uy * r / 2, r / 2, blue)  # blue head, lower right
    # the four trigrams: bars across the diagonals (1 = whole bar, 0 = broken)
    dist, length, thick, gap = 0.49, 0.25, 0.042, 0.026
    for (dx, dy), bars in [((-0.75, -0.5), (1, 1, 1)), ((0.75, -0.5), (0, 1, 0)),
                           ((-0.75, 0.5), (1, 0, 1)), ((0.75, 0.5), (0, 0, 0))]:
        n = math.hypot(dx, dy)
        ax, ay = dx / n, dy / n  # outwards along the diagonal
        px, py = -ay, ax  # along each bar
        for i, whole in enumerate(bars):
            o = dist + (i - 1) * (thick + gap)
            bx, by = cx + ax * o, cy + ay * o
            pieces = [(-length / 2, length / 2)] if whole else [(-length / 2, -0.012), (0.012, length / 2)]
            for s0, s1 in pieces:
                f.bar((bx + px * s0, by + py * s0), (bx + px * s1, by + py * s1), thick, INK)


def ksa(f):
    f.rect(0, 0, FLAG_W, 1, (0, 108, 53))
    # a flowing white flourish above the sword (an ornament, not lettering):
    # a waved base line with upright strokes of different heights
    def base(x):
        t = (x - 0.36) / 0.78
        return 0.45 - 0.035 * math.sin(t * math.pi * 4) - 0.03 * math.sin(t * math.pi)

    f.line([(0.36 + 0.78 * i / 60.0, base(0.36 + 0.78 * i / 60.0)) for i in range(61)], 0.026, WHITE)
    for x, top in [(0.42, 0.3), (0.5, 0.24), (0.57, 0.33), (0.64, 0.25), (0.72, 0.29), (0.8, 0.23),
                   (0.88, 0.31), (0.95, 0.25), (1.03, 0.28), (1.1, 0.34)]:
        f.bar((x, top), (x, base(x)), 0.022, WHITE)
    f.d.arc([0.6 * f.k, 0.42 * f.k, 0.78 * f.k, 0.54 * f.k], 0, 180, fill=WHITE, width=int(0.022 * f.k))
    # the sword: blade towards the hoist, hilt at the fly side
    f.poly([(0.36, 0.68), (0.42, 0.645), (1.02, 0.645), (1.02, 0.685)], WHITE)
    f.rect(1.02, 0.62, 1.04, 0.71, WHITE)
    f.rect(1.04, 0.648, 1.14, 0.682, WHITE)

def mar(f):
    f.rect(0, 0, FLAG_W, 1, (193, 39, 45))
    cx, cy, r = 0.75, 0.52, 0.27
    pts = [(cx + r * math.cos(-math.pi / 2 + i * 2 * math.pi / 5), cy + r * math.sin(-math.pi / 2 + i * 2 * math.pi / 5))
           for i in range(5)]
    for i in range(5):
        f.bar(pts[i], pts[(i + 2) % 5], 0.045, (0, 98, 51))


def mex(f):
    green, red = (0, 104, 71), (206, 17, 38)
    f.vbands([(1, green), (1, WHITE), (1, red)])
    cx, cy, k = 0.75, 0.5, f.k
    leaf = (40, 130, 60)
    # the wreath, the cactus on its rock and the eagle on it, wings raised
    f.d.arc([(cx - 0.14) * k, (cy - 0.13) * k, (cx + 0.14) * k, (cy + 0.15) * k], 25, 155, fill=leaf,
            width=int(0.026 * k))
    f.ellipse(cx, cy + 0.1, 0.05, 0.018, (70, 110, 170))
    f.ellipse(cx, cy + 0.05, 0.065, 0.035, leaf)
    f.poly([(cx - 0.05, cy + 0.03), (cx - 0.085, cy - 0.06), (cx - 0.02, cy - 0.14), (cx + 0.0, cy - 0.05),
            (cx + 0.06, cy - 0.12), (cx + 0.07, cy - 0.03), (cx + 0.04, cy + 0.03)], BROWN)
    f.poly([(cx - 0.02, cy - 0.14), (cx + 0.01, cy - 0.09), (cx - 0.01, cy - 0.05)], (96, 58, 26))
    f.circle(cx - 0.06, cy - 0.075, 0.024, BROWN)
    f.poly([(cx - 0.08, cy - 0.085), (cx - 0.105, cy - 0.07), (cx - 0.08, cy - 0.065)], GOLD)
    f.bar((cx - 0.07, cy - 0.02), (cx - 0.12, cy + 0.02), 0.01, leaf)

def ned(f):
    f.hbands([(1, (174, 28, 40)), (1, WHITE), (1, (33, 70, 139))])


def nga(f):
    green = (0, 135, 81)
    f.vbands([(1, green), (1, WHITE), (1, green)])


def pol(f):
    f.hbands([(1, WHITE), (1, (220, 20, 60))])


def por(f):
    f.rect(0, 0, FLAG_W, 1, (218, 41, 28))
    f.rect(0, 0, 0.6, 1, (0, 102, 0))
    cx, cy = 0.6, 0.5
    yellow = (255, 220, 40)
    # armillary sphere
    f.ring(cx, cy, 0.21, 0.03, yellow)
    f.d.ellipse([(cx - 0.21) * f.k, (cy - 0.07) * f.k, (cx + 0.21) * f.k, (cy + 0.07) * f.k],
                outline=yellow, width=int(0.022 * f.k))
    f.d.ellipse([(cx - 0.08) * f.k, (cy - 0.21) * f.k, (cx + 0.08) * f.k, (cy + 0.21) * f.k],
                outline=yellow, width=int(0.018 * f.k))
    # the shield: red with a white field and five blue shields
    x0, x1, y0, y1 = cx - 0.1, cx + 0.1, cy - 0.13, cy + 0.14
    f.poly(shield_points(x0, y0, x1, y1), (218, 41, 28))
    f.poly(shield_points(x0 + 0.03, y0 + 0.03, x1 - 0.03, y1 - 0.03), WHITE)
    b = (0, 50, 150)
    for dx, dy in [(0, -0.045), (-0.035, 0.005), (0, 0.005), (0.035, 0.005), (0, 0.055)]:
        f.rect(cx + dx - 0.013, cy + dy - 0.018, cx + dx + 0.013, cy + dy + 0.018, b)


def sen(f):
    f.vbands([(1, (0, 133, 63)), (1, (253, 239, 66)), (1, (227, 27, 35))])
    f.star(0.75, 0.5, 0.15, (0, 133, 63))


def srb(f):
    red = (198, 54, 60)
    f.hbands([(1, red), (1, (12, 64, 118)), (1, WHITE)])
    cx = 0.52
    eagle = (246, 244, 238)
    # a white double-headed eagle, wings spread, behind a red shield
    for s in (-1, 1):
        f.poly([(cx, 0.36), (cx + s * 0.07, 0.3), (cx + s * 0.2, 0.22), (cx + s * 0.2, 0.33), (cx + s * 0.17, 0.36),
                (cx + s * 0.19, 0.43), (cx + s * 0.15, 0.45), (cx + s * 0.16, 0.52), (cx + s * 0.11, 0.53),
                (cx + s * 0.1, 0.6), (cx, 0.6)], eagle)
        f.bar((cx + s * 0.02, 0.34), (cx + s * 0.055, 0.26), 0.028, eagle)
        f.circle(cx + s * 0.06, 0.25, 0.024, eagle)
        f.poly([(cx + s * 0.08, 0.24), (cx + s * 0.105, 0.255), (cx + s * 0.08, 0.262)], GOLD)
    f.poly([(cx - 0.06, 0.7), (cx, 0.58), (cx + 0.06, 0.7)], eagle)
    f.poly([(cx - 0.045, 0.2), (cx - 0.045, 0.16), (cx - 0.02, 0.185), (cx, 0.15), (cx + 0.02, 0.185),
            (cx + 0.045, 0.16), (cx + 0.045, 0.2)], GOLD)
    x0, x1, y0, y1 = cx - 0.075, cx + 0.075, 0.33, 0.62
    f.poly(shield_points(x0 - 0.012, y0 - 0.012, x1 + 0.012, y1 + 0.014), GOLD)
    f.poly(shield_points(x0, y0, x1, y1), red)
    f.rect(cx - 0.015, y0 + 0.03, cx + 0.015, y1 - 0.04, eagle)
    f.rect(x0 + 0.02, 0.445, x1 - 0.02, 0.475, eagle)

def sui(f):
    f.rect(0, 0, FLAG_W, 1, (218, 41, 28))
    f.rect(0.75 - 0.1, 0.5 - 0.31, 0.75 + 0.1, 0.5 + 0.31, WHITE)
    f.rect(0.75 - 0.31, 0.5 - 0.1, 0.75 + 0.31, 0.5 + 0.1, WHITE)


def usa(f):
    red, blue = (178, 34, 52), (60, 59, 110)
    f.hbands([(1, red if i % 2 == 0 else WHITE) for i in range(13)])
    cw, chh = 0.62, 7 / 13.0
    f.rect(0, 0, cw, chh, blue)
    for row in range(9):
        cols = 6 if row % 2 == 0 else 5
        for c in range(cols):
            x = cw * (c * 2 + (1 if row % 2 == 0 else 2)) / 12.0
            y = chh * (row + 1) / 10.0
            f.star(x, y, 0.022, WHITE)


def uru(f):
    blue = (0, 56, 168)
    f.hbands([(1, WHITE if i % 2 == 0 else blue) for i in range(9)])
    s = 5 / 9.0
    f.rect(0, 0, s, s, WHITE)
    f.sun(s / 2, s / 2, 0.085, (252, 209, 22), edge=(140, 90, 20))


FLAGS = {
    "arg": arg, "aus": aus, "bel": bel, "bra": bra, "cmr": cmr, "can": can, "col": col, "crc": crc,
    "cro": cro, "den": den, "ecu": ecu, "eng": eng, "fra": fra, "ger": ger, "gha": gha, "irn": irn,
    "ita": ita, "jpn": jpn, "mex": mex, "mar": mar, "ned": ned, "nga": nga, "pol": pol, "por": por,
    "ksa": ksa, "sen": sen, "srb": srb, "kor": kor, "esp": esp, "sui": sui, "usa": usa, "uru": uru,
}


# --- Cloth, outline and size --------------------------------------------------------------

def cloth(rgb):
    """A soft cloth shading: three diagonal folds and light from the top."""
    a = np.asarray(rgb, dtype=np.float32)
    h, w = a.shape[:2]
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    u, v = x / w, y / h
    s = 0.075 * np.sin(2 * math.pi * (u * 1.6 - v * 0.35) + 0.9)  # folds
    s += 0.05 * (0.5 - v)  # lit from the top
    s -= 0.04 * (u ** 2)  # the fly end turns away a little
    s = s[..., None]
    lit = a + (255.0 - a) * np.clip(s, 0, None)
    out = lit * (1.0 + np.clip(s, None, 0) * 1.6)
    return Image.fromarray(np.clip(out + 0.5, 0, 255).astype(np.uint8), "RGB")


def finish(flag_img, size):
    """The flag at its size with the cloth, a thin dark outline and rounded
    corners (transparent outside)."""
    w, h = size
    rgb = cloth(flag_img.resize(size, Image.LANCZOS))
    radius = 2 if w >= 80 else 1
    F = FACTOR
    outer = Image.new("L", (w * F, h * F), 0)
    ImageDraw.Draw(outer).rounded_rectangle([0, 0, w * F - 1, h * F - 1], radius=radius * F, fill=255)
    inner = Image.new("L", (w * F, h * F), 0)
    ImageDraw.Draw(inner).rounded_rectangle([F, F, w * F - 1 - F, h * F - 1 - F], radius=max(0, radius - 1) * F,
                                            fill=255)
    outer_s = outer.resize(size, Image.BOX)
    inner_s = inner.resize(size, Image.BOX)
    ring = np.asarray(outer_s, dtype=np.float32) - np.asarray(inner_s, dtype=np.float32)
    edge = np.array(pal.NIGHT_NAVY_DEEP, dtype=np.float32)
    a = np.asarray(rgb, dtype=np.float32)
    t = (np.clip(ring, 0, 255) / 255.0 * 0.8)[..., None]  # the outline lets a little colour through
    a = a * (1 - t) + edge * t
    out = Image.fromarray(np.clip(a + 0.5, 0, 255).astype(np.uint8), "RGB").convert("RGBA")
    out.putalpha(outer_s)
    return out


def draw(code, size):
    f = Flag(size)
    FLAGS[code](f)
    return finish(f.img, size)


def main():
    ap = argparse.ArgumentParser(description="Draws the national sides' flags.")
    ap.add_argument("--out-dir", required=True)
    ap.add_argument("--only", nargs="*", default=None)
    args = ap.parse_args()
    for code in sorted(FLAGS):
        if args.only and code not in args.only:
            continue
        imaging.save_png(draw(code, LARGE), os.path.join(args.out_dir, code + ".png"))
        imaging.save_png(draw(code, SMALL), os.path.join(args.out_dir, code + "_small.png"))


if __name__ == "__main__":
    main()

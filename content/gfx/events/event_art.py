"""Drawing shared by the pictures of the match events and mini-games
(event_cards.py, mini_games.py): a supersampled canvas of any size and the
small things drawn on it -- masks and fills, soft shadows, the football, a
goal seen from the front, small playing cards, arrows, shirts and lettering.

Coordinates are final pixels; every canvas is SS times larger and is shrunk
with finish() at the end. Everything is deterministic.
"""

import math
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_HERE, "..", "cards"))
sys.path.insert(0, os.path.join(_HERE, "..", "..", "tools"))

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont  # noqa: E402

import cardart as ca  # noqa: E402
import imaging  # noqa: E402
import palette as pal  # noqa: E402
import shapes  # noqa: E402

SS = 4


class Canvas:
    """An RGBA picture of width x height final pixels, drawn SS times larger."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.img = Image.new("RGBA", (width * SS, height * SS), (0, 0, 0, 0))

    def mask(self, draw_fn):
        """An L mask drawn by draw_fn(draw) in supersampled coordinates (use P())."""
        m = Image.new("L", self.img.size, 0)
        draw_fn(ImageDraw.Draw(m))
        return m

    def blank(self):
        return Image.new("L", self.img.size, 0)

    def fill(self, mask, colour, opacity=1.0):
        ca.fill(self.img, mask, colour, opacity)

    def paint(self, mask, source):
        ca.paint(self.img, mask, source)

    def gradient(self, stops, y0=0.0, y1=None):
        """A supersampled vertical gradient whose stops run from y0 to y1."""
        y1 = self.h if y1 is None else y1
        span = [(0.0, stops[0][1])] + [((y0 + t * (y1 - y0)) / self.h, c) for t, c in stops] + \
               [(1.0, stops[-1][1])]
        return imaging.vertical_gradient(self.img.width, self.img.height, span)

    def shadow(self, mask, dx=1.0, dy=2.0, blur=2.0, opacity=0.5, colour=pal.NIGHT_NAVY_DEEP):
        sh = shifted(mask, dx, dy).filter(ImageFilter.GaussianBlur(blur * SS))
        self.fill(sh, colour, opacity)

    def solid(self, mask, colour, shadow=0.5, outline=None, outline_px=1.0):
        """A flat shape with a soft drop shadow and an optional dark outline."""
        if shadow:
            self.shadow(mask, opacity=shadow)
        if outline is not None:
            self.fill(grow(mask, outline_px), outline)
        self.fill(mask, colour)

    def paste(self, picture, cx, cy):
        """An RGBA picture (supersampled) centred on (cx, cy)."""
        self.img.alpha_composite(picture, (int(round(cx * SS - picture.width / 2)),
                                           int(round(cy * SS - picture.height / 2))))

    def finish(self):
        return ca.no_pure_black(imaging.downsample(self.img, SS))


def P(x, y):
    return (x * SS, y * SS)


def B(x0, y0, x1, y1):
    return (x0 * SS, y0 * SS, x1 * SS, y1 * SS)


def shifted(mask, dx, dy):
    out = Image.new("L", mask.size, 0)
    out.paste(mask, (int(round(dx * SS)), int(round(dy * SS))))
    return out


def grow(mask, px):
    """The mask grown by px final pixels."""
    n = 2 * int(round(px * SS)) + 1
    return mask.filter(ImageFilter.MaxFilter(n)) if n > 1 else mask


def shrink(mask, px):
    n = 2 * int(round(px * SS)) + 1
    return mask.filter(ImageFilter.MinFilter(n)) if n > 1 else mask


def ring(mask, px):
    """The outer band of a mask, px wide."""
    return ImageChops.subtract(mask, shrink(mask, px))


def multiply(a, b):
    return ImageChops.multiply(a, b)


def lighter(a, b):
    return ImageChops.lighter(a, b)


def minus(a, b):
    return ImageChops.subtract(a, b)


def rotated(mask, angle, cx, cy):
    """The mask turned by angle degrees clockwise about (cx, cy)."""
    return mask.rotate(-angle, resample=Image.BICUBIC, center=P(cx, cy))


def width(px):
    return max(1, int(round(px * SS)))


# --- Shapes ---------------------------------------------------------------------

def disc(c, cx, cy, r):
    return c.mask(lambda d: d.ellipse(B(cx - r, cy - r, cx + r, cy + r), fill=255))


def rounded(c, box, radius):
    return c.mask(lambda d: d.rounded_rectangle(B(*box), radius=radius * SS, fill=255))


def polygon(c, points):
    return c.mask(lambda d: d.polygon([P(x, y) for x, y in points], fill=255))


def polyline(c, points, px, round_ends=True):
    def draw(d):
        d.line([P(x, y) for x, y in points], fill=255, width=width(px), joint="curve")
        if round_ends:
            r = px / 2
            for x, y in (points[0], points[-1]):
                d.ellipse(B(x - r, y - r, x + r, y + r), fill=255)
    return c.mask(draw)


def arc_points(cx, cy, rx, ry, a0, a1, n=48):
    """Points along an ellipse from angle a0 to a1 (degrees, y down)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def bezier(p0, p1, p2, n=40):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / n for i in range(n + 1))]


def arrow(c, points, px, head, dashed=None):
    """A stroke along points ending in a filled head at the last point;
    dashed = (dash, gap) in final pixels cuts the stroke (not the head)."""
    (x0, y0), (x1, y1) = points[-2], points[-1]
    a = math.atan2(y1 - y0, x1 - x0)
    back = (x1 - head * math.cos(a), y1 - head * math.sin(a))
    # The stroke stops inside the head so its round end does not show.
    body = points[:-1] + [(x1 - head * 0.6 * math.cos(a), y1 - head * 0.6 * math.sin(a))]
    if dashed:
        stroke = dashes(c, body, px, *dashed)
    else:
        stroke = polyline(c, body, px)
    n = (-math.sin(a), math.cos(a))
    w = head * 0.62
    tip = polygon(c, [(x1, y1), (back[0] + n[0] * w, back[1] + n[1] * w), (back[0] - n[0] * w, back[1] - n[1] * w)])
    return lighter(stroke, tip)


def dashes(c, points, px, dash, gap):
    """A dashed stroke along points."""
    segs = []
    acc, on, cur = 0.0, True, [points[0]]
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        seg = math.hypot(xb - xa, yb - ya)
        t = 0.0
        while seg - t > 1e-6:
            left = (dash if on else gap) - acc
            step = min(left, seg - t)
            t += step
            acc += step
            p = (xa + (xb - xa) * t / seg, ya + (yb - ya) * t / seg)
            if on:
                cur.append(p)
            if acc >= (dash if on else gap) - 1e-6:
                if on:
                    segs.append(cur)
                on, acc, cur = not on, 0.0, [p]
    if on and len(cur) > 1:
        segs.append(cur)

    def draw(d):
        for s in segs:
            d.line([P(x, y) for x, y in s], fill=255, width=width(px))
            r = px / 2
            for x, y in (s[0], s[-1]):
                d.ellipse(B(x - r, y - r, x + r, y + r), fill=255)
    return c.mask(draw)


def star_points(cx, cy, r_out, r_in, n=5, start=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(start + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle(c, cx, cy, r):
    """A four-pointed glint."""
    return polygon(c, star_points(cx, cy, r, r * 0.22, n=4))


# --- Things ---------------------------------------------------------------------

def ball(c, cx, cy, diameter, shadow=0.45, yaw=0.35, pitch=0.55, roll=0.2):
    """The football of shapes.py, centred on (cx, cy), with a soft shadow."""
    pic = shapes.football(int(round(diameter * SS)), yaw=yaw, pitch=pitch, roll=roll, factor=2)
    if shadow:
        c.shadow(disc(c, cx, cy, diameter / 2 - 0.5), dx=0.6, dy=1.6, blur=1.6, opacity=shadow)
    c.paste(pic, cx, cy)


def speed_lines(c, cx, cy, r, angle, count=3, length=16.0, px=2.2, spacing=None):
    """Short streaks trailing a moving ball of radius r, opposite to its
    direction of travel (angle in degrees, y down)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    spacing = spacing or r * 0.55
    m = c.blank()
    for k in range(count):
        off = (k - (count - 1) / 2) * spacing
        sx = cx - ux * (r + 3) + nx * off
        sy = cy - uy * (r + 3) + ny * off
        ln = length * (1.0 - abs(k - (count - 1) / 2) * 0.3)
        m = lighter(m, polyline(c, [(sx, sy), (sx - ux * ln, sy - uy * ln)], px))
    return m


def goal(c, x0, x1, top, bottom, depth=7.0, post=3.0, net_colour=pal.PITCH_LINE_WHITE, net_alpha=0.6,
         frame_colour=pal.BALL_WHITE, cols=12, rows=5, inside=pal.NIGHT_NAVY_DEEP, inside_alpha=0.35):
    """A goal seen from the front and a little above: the back of the net
    (smaller, higher) seen through the mouth, the roof over the crossbar, and
    the white frame in front. x0..x1 and top..bottom are the mouth."""
    bx0, bx1 = x0 + depth * 0.8, x1 - depth * 0.8
    btop, bbot = top - depth * 1.1, bottom - depth * 1.4
    fx0, fx1, ftop = x0 - post, x1 + post, top - post
    inner = polygon(c, [(fx0, ftop), (bx0, btop), (bx1, btop), (fx1, ftop), (fx1, bottom), (bx1, bbot), (bx0, bbot),
                        (fx0, bottom)])
    c.fill(inner, inside, inside_alpha)

    def lerp(a, b, t):
        return a + (b - a) * t

    def draw(d):
        lw = width(0.8)
        for i in range(cols + 1):
            x = lerp(bx0, bx1, i / cols)
            d.line(P(x, btop) + P(x, bbot), fill=255, width=lw)
            d.line(P(lerp(fx0, fx1, i / cols), ftop) + P(x, btop), fill=255, width=lw)
        for j in range(rows + 1):
            y = lerp(btop, bbot, j / rows)
            d.line(P(bx0, y) + P(bx1, y), fill=255, width=lw)
            for fx, bx in ((fx0, bx0), (fx1, bx1)):
                d.line(P(fx, lerp(ftop, bottom, j / rows)) + P(bx, y), fill=255, width=lw)
    c.fill(c.mask(draw), net_colour, net_alpha)
    frame = c.mask(lambda d: (d.rectangle(B(fx0, ftop, x0, bottom), fill=255),
                              d.rectangle(B(x1, ftop, fx1, bottom), fill=255),
                              d.rectangle(B(fx0, ftop, fx1, top), fill=255)))
    c.shadow(frame, dx=0.5, dy=1.5, blur=1.2, opacity=0.55)
    c.fill(frame, frame_colour)
    return frame


def small_card(c, cx, cy, w, h, angle=0.0, face="back", colour=None):
    """A small playing card centred on (cx, cy), turned by angle degrees:
    "back" (the blue back with a gold frame), "face" (plain paper) or
    "wild" (the yellow wild card with a star). Returns its mask."""
    r = w * 0.12
    body = rounded(c, (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2), r)
    inner = rounded(c, (cx - w / 2 + w * 0.1, cy - h / 2 + w * 0.1, cx + w / 2 - w * 0.1, cy + h / 2 - w * 0.1),
                    r * 0.6)
    layers = []
    if face == "back":
        layers = [(body, pal.CARD_FACE), (inner, pal.CARD_BACK_BLUE)]
        rule = minus(inner, shrink(inner, max(0.6, w * 0.04)))
        layers.append((rule, pal.GOLD))
        mid = c.mask(lambda d: d.line(P(cx - w / 2, cy) + P(cx + w / 2, cy), fill=255, width=width(max(0.6, w * 0.03))))
        circle = c.mask(lambda d: d.ellipse(B(cx - w * 0.16, cy - w * 0.16, cx + w * 0.16, cy + w * 0.16),
                                            outline=255, width=width(max(0.6, w * 0.03))))
        layers.append((multiply(lighter(mid, circle), inner), pal.GOLD))
    elif face == "wild":
        layers = [(body, pal.CARD_FACE), (inner, colour or pal.GOLD)]
        layers.append((polygon(c, star_points(cx, cy, w * 0.3, w * 0.13)), pal.CARD_FACE))
    else:
        layers = [(body, pal.CARD_EDGE), (shrink(body, 0.6), colour or pal.CARD_FACE)]
    out = []
    for m, col in layers:
        out.append((rotated(m, angle, cx, cy) if angle else m, col))
    whole = out[0][0]
    c.shadow(whole, dx=0.8, dy=1.6, blur=1.4, opacity=0.5)
    for m, col in out:
        c.fill(m, col)
    return whole


def shirt(c, cx, top, w, colour, trim=pal.GOLD, number=None, font_path=None, number_colour=pal.TEXT_WHITE):
    """A football shirt (short sleeves, V neck) w wide, collar at top, with
    trim at the collar and cuffs and an optional number on its chest."""
    h = w * 0.92
    u = [(0.37, 0.0), (0.14, 0.08), (0.0, 0.34), (0.15, 0.45), (0.23, 0.36), (0.23, 1.0),
         (0.77, 1.0), (0.77, 0.36), (0.85, 0.45), (1.0, 0.34), (0.86, 0.08), (0.63, 0.0), (0.5, 0.16)]
    pts = [(cx - w / 2 + x * w, top + y * h) for x, y in u]
    body = polygon(c, pts)
    c.shadow(body, dx=0.6, dy=1.4, blur=1.2, opacity=0.5)
    c.paint(body, c.gradient([(0.0, pal.mix(colour, pal.FLOODLIGHT_WHITE, 0.18)), (1.0, pal.scale(colour, 0.78))],
                             top, top + h))
    lw = max(0.8, w * 0.05)
    trims = lighter(polyline(c, [pts[0], pts[12], pts[11]], lw), polyline(c, [pts[2], pts[3]], lw))
    trims = lighter(trims, polyline(c, [pts[8], pts[9]], lw))
    c.fill(trims, trim)
    if number and font_path:
        m = text_mask(number, font_path, w * 0.42, tracking=-0.5)
        place(c, m, cx, top + h * 0.6, number_colour)
    return body, h


# --- Lettering ----------------------------------------------------------------------

def text_mask(text, font_path, size, tracking=0.0):
    """The text's ink as a mask supersampled like the rest of the event art,
    cropped tight."""
    return ca.text_mask(text, font_path, size, tracking=tracking, ss=SS)[0]


def placed(c, small, cx, cy):
    """A small supersampled mask placed centred on (cx, cy) in a canvas-sized mask."""
    m = c.blank()
    m.paste(small, (int(round(cx * SS - small.width / 2)), int(round(cy * SS - small.height / 2))))
    return m


def place(c, small, cx, cy, colour, outline=None, outline_px=1.2, shadow=0.0):
    m = placed(c, small, cx, cy)
    if shadow:
        c.shadow(m, dx=0.0, dy=1.2, blur=1.0, opacity=shadow)
    if outline is not None:
        c.fill(grow(m, outline_px), outline)
    c.fill(m, colour)
    return m

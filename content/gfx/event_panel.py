#!/usr/bin/python3
"""The event panel, written under gfx/gui/eventPanel/ (event.gui beside it
comes from gfx/events/):

  panel.png          the panel the game draws centred on (512, 384). It is
                     both the lottery's panel (the cards cycle at (512, 420),
                     the title stands at y 205, the description runs in
                     x 440..740 from y 260, the buttons at y 620) and the
                     playing field of the mini-games. So it is a pitch seen
                     from behind the penalty taker, kept dark under navy
                     glass: the goal at the top with its mouth exactly where
                     the penalty kick's goal is (x 412..623, y 161..206:
                     under the crossbar, above the goal line), the six-yard
                     box round the mini-games' info text, the penalty area
                     whose front line closes the field at y 592, the
                     penalty spot at (512, 504), and room round it all for
                     the ball's field (x 115..865, y 150..600). The glass
                     spans x 96..928, y 134..664: in the shoot-out the
                     screen's counters stand above it and its hint below.
  button-stop.png    the lottery's buttons: gold pills (the one thing to
  button-ok.png      press), 4 cells side by side (normal, hover, pressed,
                     inactive), both centred on x 512 at y 620 (event.gui).

The markings are pitch-line white at low strength and the grass is a dark,
evenly lit green so the cycling cards and the white texts over it read; the
goal's net is darkened behind the title. Coordinates in the comments are the
game's screen coordinates.

Usage: event_panel.py --out-dir <game>/gfx/gui/eventPanel --font <display TTF>
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "cards"))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))

import numpy as np  # noqa: E402
from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402

import dialog_panels as dp  # noqa: E402
import table_glass as tg  # noqa: E402
from cardart import imaging, pal  # noqa: E402

CENTRE = (512, 384)            # where the game draws the panel's centre
GLASS = (96, 134, 928, 664)    # the navy glass on screen: its top stays under
                               # the shoot-out's counters (to y 132)
PITCH = (110, 146, 914, 650)   # the pitch window inside it
PAD = 28                       # room for the shadow round the glass
PITCH_RADIUS = 8

# The goal, on screen. The mouth (between the posts' inner edges, under the
# crossbar, down to the goal line) is the penalty kick's goal box.
MOUTH = (412, 161, 623, 206)
POST = 5                       # thickness of posts and crossbar
NET_BACK = (421, 149, 614, 193)  # the back frame of the net, seen from above

# The markings. The view is in perspective: lines across the pitch spread as
# they come nearer, toward a vanishing point far above the panel.
GOAL_LINE_Y = MOUTH[3]
VANISH_Y = -600
SIX_YARD_HALF = 200            # half width of the six-yard box on the goal line
SIX_YARD_Y = 340               # its front line: under the mini-games' counter
                               # (y 290) and hidden behind their top card row
AREA_HALF = 340                # half width of the penalty area on the goal line
AREA_Y = 592                   # its front line, closing the ball's field
SPOT = (512, 504)
LINE_ALPHA = 0.42              # the markings' strength over the dark grass
GRAIN_SEED = 1966

HALF_W = max(CENTRE[0] - GLASS[0], GLASS[2] - CENTRE[0]) + PAD
HALF_H = max(CENTRE[1] - GLASS[1], GLASS[3] - CENTRE[1]) + PAD
ORIGIN = (CENTRE[0] - HALF_W, CENTRE[1] - HALF_H)
SIZE = (2 * HALF_W, 2 * HALF_H)
F = tg.FACTOR                  # supersampling of the drawn lines


def local(x, y):
    return x - ORIGIN[0], y - ORIGIN[1]


def spread(x, y):
    """Where a point of the pitch lying at x on the goal line's scale
    appears at height y: widths grow toward the viewer."""
    k = (y - VANISH_Y) / (GOAL_LINE_Y - VANISH_Y)
    return CENTRE[0] + (x - CENTRE[0]) * k


def rounded(box, radius):
    x0, y0 = local(box[0], box[1])
    x1, y1 = local(box[2], box[3])
    return tg.shape_mask(SIZE[0], SIZE[1], lambda d, f: d.rounded_rectangle(
        (x0 * f, y0 * f, x1 * f, y1 * f), radius=radius * f, fill=255))


def lines_mask(draw_fn):
    """An L mask of lines drawn by draw_fn(draw, point) in screen
    coordinates, supersampled."""
    big = Image.new("L", (SIZE[0] * F, SIZE[1] * F), 0)
    d = ImageDraw.Draw(big)

    def point(x, y):
        lx, ly = local(x, y)
        return lx * F, ly * F

    draw_fn(d, point)
    return big.resize(SIZE, Image.LANCZOS)


# --- The pitch ------------------------------------------------------------------------

def grass():
    """The dark grass of the window: mown bands across the pitch, growing
    toward the viewer, a floodlight pool round the goal and the spot, and a
    navy fall-off toward the window's edges."""
    w, h = SIZE
    img = Image.new("RGB", SIZE, pal.PITCH_GREEN_SHADE)
    dark = pal.mix(pal.PITCH_GREEN_SHADE, pal.NIGHT_NAVY_DEEP, 0.25)
    light = pal.mix(pal.PITCH_GREEN_SHADE, pal.PITCH_GREEN_DARK, 0.22)
    d = ImageDraw.Draw(img)
    # Band edges at equal steps on the ground: in screen height they grow
    # as 1 / distance from the viewer.
    depth = 24.0
    prev = None
    for k in range(-6, 14):
        y = GOAL_LINE_Y + (GOAL_LINE_Y - VANISH_Y) * (depth / (depth - k * 1.6) - 1.0)
        if prev is not None:
            _, y0 = local(0, prev)
            _, y1 = local(0, y)
            d.rectangle((0, y0, w, y1), fill=light if k % 2 else dark)
        prev = y
    img = img.filter(ImageFilter.GaussianBlur(0.6))
    # A fine grain of grass, the same every time.
    grain = np.random.RandomState(GRAIN_SEED).normal(0.0, 3.2, (h, w, 1))
    img = Image.fromarray(np.clip(np.asarray(img, dtype=np.float32) + grain, 0, 255).astype(np.uint8), "RGB")
    # Floodlight: a broad pool over the goal mouth and a softer one on the spot.
    gx, gy = local((MOUTH[0] + MOUTH[2]) / 2, MOUTH[1])
    imaging.glow(img, (gx, gy + 40), 420, 260, pal.mix(pal.PITCH_GREEN_DARK, pal.FLOODLIGHT_WARM, 0.2),
                 strength=0.22, power=1.6)
    sx, sy = local(*SPOT)
    imaging.glow(img, (sx, sy), 300, 150, pal.PITCH_GREEN_DARK, strength=0.18, power=1.8)
    # Navy toward the edges of the window, so the glass frames it.
    v = imaging.radial_mask(w * 1.25, h * 1.35, power=1.3, inner=0.35)
    edge = Image.new("L", SIZE, 0)
    edge.paste(v, (int((w - v.width) / 2), int((h - v.height) / 2)))
    imaging.shade(img, ImageChops.invert(edge), pal.NIGHT_NAVY_DEEP, opacity=0.75)
    return img


def markings():
    """The pitch lines as an L mask: the goal line, the six-yard box, the
    penalty area and the spot."""
    def draw(d, p):
        lw = int(round(2.0 * F))
        # The goal line across the whole window.
        d.line(p(PITCH[0] - 20, GOAL_LINE_Y) + p(PITCH[2] + 20, GOAL_LINE_Y), fill=255, width=lw)
        # Six-yard box.
        for side in (-1, 1):
            x_top = CENTRE[0] + side * SIX_YARD_HALF
            d.line(p(x_top, GOAL_LINE_Y) + p(spread(x_top, SIX_YARD_Y), SIX_YARD_Y), fill=255, width=lw)
        d.line(p(spread(CENTRE[0] - SIX_YARD_HALF, SIX_YARD_Y), SIX_YARD_Y)
               + p(spread(CENTRE[0] + SIX_YARD_HALF, SIX_YARD_Y), SIX_YARD_Y), fill=255, width=lw)
        # Penalty area: its sides run out of the window on their way down.
        for side in (-1, 1):
            x_top = CENTRE[0] + side * AREA_HALF
            d.line(p(x_top, GOAL_LINE_Y) + p(spread(x_top, AREA_Y), AREA_Y), fill=255, width=lw)
        d.line(p(PITCH[0] - 20, AREA_Y) + p(PITCH[2] + 20, AREA_Y), fill=255, width=int(round(2.4 * F)))
        # The spot, a flat ellipse in perspective.
        x, y = p(*SPOT)
        rx, ry = 5.0 * F, 3.2 * F
        d.ellipse((x - rx, y - ry, x + rx, y + ry), fill=255)
    return lines_mask(draw)


def window_mask():
    return rounded(PITCH, PITCH_RADIUS)


# --- The goal -------------------------------------------------------------------------

def net_mask():
    """The net's strands: the back panel seen through the mouth and above
    the crossbar, the roof and the two side panels, as an L mask."""
    mx0, my0, mx1, my1 = MOUTH
    fx0, fy0, fx1, fy1 = mx0 - POST, my0 - POST, mx1 + POST, my1  # the front frame's outer edge
    bx0, by0, bx1, by1 = NET_BACK

    def lerp(a, b, t):
        return a + (b - a) * t

    def draw(d, p):
        lw = max(1, int(round(0.9 * F)))
        cols, rows = 18, 5
        # Back panel: a square mesh.
        for i in range(cols + 1):
            x = lerp(bx0, bx1, i / cols)
            d.line(p(x, by0) + p(x, by1), fill=255, width=lw)
        for j in range(rows + 1):
            y = lerp(by0, by1, j / rows)
            d.line(p(bx0, y) + p(bx1, y), fill=255, width=lw)
        # Roof: from the crossbar back to the back frame's top.
        for i in range(cols + 1):
            t = i / cols
            d.line(p(lerp(fx0, fx1, t), fy0) + p(lerp(bx0, bx1, t), by0), fill=255, width=lw)
        d.line(p(lerp(fx0, bx0, 0.5), lerp(fy0, by0, 0.5)) + p(lerp(fx1, bx1, 0.5), lerp(fy0, by0, 0.5)),
               fill=255, width=lw)
        # Side panels: from each post back to the back frame.
        for fx, bx in ((fx0, bx0), (fx1, bx1)):
            for j in range(rows + 1):
                t = j / rows
                d.line(p(fx, lerp(fy0, fy1, t)) + p(bx, lerp(by0, by1, t)), fill=255, width=lw)
            d.line(p(lerp(fx, bx, 0.5), lerp(fy0, by0, 0.5)) + p(lerp(fx, bx, 0.5), lerp(fy1, by1, 0.5)),
                   fill=255, width=lw)
    return lines_mask(draw)


def goal_inside_mask():
    """The ground and the air inside the goal: the quadrilaterals between the
    front frame and the back of the net."""
    mx0, my0, mx1, my1 = MOUTH
    fx0, fy0, fx1 = mx0 - POST, my0 - POST, mx1 + POST
    bx0, by0, bx1, by1 = NET_BACK

    def draw(d, p):
        d.polygon([p(fx0, fy0), p(bx0, by0), p(bx1, by0), p(fx1, fy0), p(fx1, my1), p(bx1, by1),
                   p(bx0, by1), p(fx0, my1)], fill=255)
    return lines_mask(draw)


def frame_mask():
    """Posts and crossbar, white, in front of everything."""
    mx0, my0, mx1, my1 = MOUTH

    def draw(d, p):
        d.rectangle(p(mx0 - POST, my0 - POST) + p(mx0, my1 + 1), fill=255)
        d.rectangle(p(mx1, my0 - POST) + p(mx1 + POST, my1 + 1), fill=255)
        d.rectangle(p(mx0 - POST, my0 - POST) + p(mx1 + POST, my0), fill=255)
    return lines_mask(draw)


def draw_goal(img):
    inside = goal_inside_mask()
    # Dark inside, so the title over it reads.
    img = tg.paint(img, inside, pal.NIGHT_NAVY_DEEP, 0.55)
    img = tg.paint(img, net_mask(), pal.PITCH_LINE_WHITE, 0.34)
    # The frame's shadow falls toward the viewer (the lights are behind the goal).
    frame = frame_mask()
    shadow = ImageChops.offset(frame, 0, 3).filter(ImageFilter.GaussianBlur(2.5))
    img = tg.paint(img, shadow, pal.NIGHT_NAVY_DEEP, 0.6)
    edge = frame.filter(ImageFilter.MaxFilter(3))
    img = tg.paint(img, edge, pal.NIGHT_NAVY_DEEP, 0.7)
    img = tg.paint(img, frame, pal.BALL_WHITE, 0.95)
    # A floodlight catching the top of the crossbar.
    mx0, my0, mx1, _ = MOUTH
    hi = lines_mask(lambda d, p: d.line(p(mx0 - POST + 1, my0 - POST + 1) + p(mx1 + POST - 1, my0 - POST + 1),
                                        fill=255, width=int(1.2 * F)))
    return tg.paint(img, hi, pal.FLOODLIGHT_WHITE, 0.9)


# --- The panel ------------------------------------------------------------------------

def panel():
    w, h = SIZE
    img = dp.dialog_glass(w, h, tuple(v - o for v, o in zip(GLASS, ORIGIN + ORIGIN)))
    # The pitch window: grass, its markings and the goal, set into the glass.
    win = window_mask()
    pitch = grass().convert("RGBA")
    pitch.putalpha(win)
    # A dark seam round the window and the glass's shadow inside its top edge.
    img = tg.paint(img, tg.band(win.filter(ImageFilter.MaxFilter(5)), 0, 2), pal.NIGHT_NAVY_DEEP, 0.9)
    img = Image.alpha_composite(img, pitch)
    img = tg.paint(img, ImageChops.multiply(markings(), win), pal.PITCH_LINE_WHITE, LINE_ALPHA)
    img = draw_goal(img)
    inner_shadow = ImageChops.multiply(win, ImageChops.invert(ImageChops.offset(win, 0, 6)).filter(
        ImageFilter.GaussianBlur(5)))
    img = tg.paint(img, inner_shadow, pal.NIGHT_NAVY_DEEP, 0.65)
    # A cool lip along the window's bottom edge (it sits recessed).
    lip = ImageChops.subtract(ImageChops.offset(win, 0, 1), win)
    img = tg.paint(img, lip, pal.FLOODLIGHT_COOL, 0.25)
    return img


def pictures(font_path):
    yield "panel.png", panel()
    for name, word in (("button-stop.png", "STOP"), ("button-ok.png", "OK")):
        yield name, dp.pill_strip(dp.label_mask(word, font_path, 20, 2.0), 150, 44, gold=True)


def main():
    imaging.write_pictures(__doc__, pictures, font_help="the display face (bold condensed TTF)")


if __name__ == "__main__":
    main()

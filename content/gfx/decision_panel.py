#!/usr/bin/python3
"""The decision panel, gfx/gui/check/panel.png: the dialog that asks, over
the frozen table, whether to end the layout, shuffle or retry.

The game draws it centred at (512, 384). The question is wrapped by the game
at (330, 270), 400 wide, centred on x = 530, and the three text buttons of
check.gui stand below it on the same axis (y 398, 440, 482; the
shuffle button, hidden when pointless, last). So the panel
is a dialog of navy glass with a gold border whose content column (x 300
to 760) is centred on x = 530, with a left column for the football motif: a
lit ball come to rest under a floodlight glow.
A short gold rule parts the question from the buttons, a gold hairline the
ball's column from the content.

Coordinates in the comments are the game's screen coordinates.

Usage: decision_panel.py --out-dir <game>/gfx/gui/check
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))

from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402

import imaging  # noqa: E402
import palette as pal  # noqa: E402
import shapes  # noqa: E402
import table_glass as tg  # noqa: E402

CENTRE = (512, 384)            # where the game draws the panel's centre
BOX = (232, 222, 792, 546)     # the glass on screen: 560 x 324
PAD = 28                       # room for the shadow round the glass
RADIUS = 12
AXIS_X = 530                   # centre of the question and the buttons
RULE_Y = 358                   # the gold rule between question and buttons
RULE_HALF = 150
BALL_AT = (276, 380)           # the ball, halfway down the left column
BALL_SIZE = 50
COLUMN_X = 318                 # the hairline closing the ball's column
BUTTON_ROWS = (398, 440, 482)  # the buttons' centres (see check.gui)

# The picture is symmetric round CENTRE, so its centre handle lands there.
HALF_W = max(CENTRE[0] - BOX[0], BOX[2] - CENTRE[0]) + PAD
HALF_H = max(CENTRE[1] - BOX[1], BOX[3] - CENTRE[1]) + PAD
ORIGIN = (CENTRE[0] - HALF_W, CENTRE[1] - HALF_H)


def local(x, y):
    return x - ORIGIN[0], y - ORIGIN[1]


def glass_mask(width, height):
    x0, y0 = local(BOX[0], BOX[1])
    x1, y1 = local(BOX[2], BOX[3])
    return tg.shape_mask(width, height, lambda d, f: d.rounded_rectangle(
        (x0 * f, y0 * f, x1 * f, y1 * f), radius=RADIUS * f, fill=255))


def gold_rule(width, height):
    """A 2-pixel gold rule fading out at both ends, centred on the axis."""
    m = Image.new("L", (width, height), 0)
    d = ImageDraw.Draw(m)
    cx, cy = local(AXIS_X, RULE_Y)
    for dx in range(-RULE_HALF, RULE_HALF + 1):
        v = int(255 * max(0.0, 1.0 - (abs(dx) / RULE_HALF) ** 2.5))
        d.point((cx + dx, cy), fill=v)
        d.point((cx + dx, cy + 1), fill=v // 2)
    return m


def column_rule(width, height):
    """A gold hairline between the ball's column and the content, fading
    out toward its ends."""
    m = Image.new("L", (width, height), 0)
    d = ImageDraw.Draw(m)
    x, _ = local(COLUMN_X, 0)
    _, top = local(0, BOX[1] + 34)
    _, bottom = local(0, BOX[3] - 34)
    mid, half = (top + bottom) / 2, (bottom - top) / 2
    for y in range(top, bottom + 1):
        d.point((x, y), fill=int(255 * max(0.0, 1.0 - (abs(y - mid) / half) ** 2.5)))
    return m


def resting_shadow(canvas):
    """The soft shadow the ball casts on the glass, the light being above."""
    w, h = canvas.size
    bx, by = local(*BALL_AT)
    shadow = Image.new("L", (w, h), 0)
    ImageDraw.Draw(shadow).ellipse((bx - 22, by + 18, bx + 22, by + 30), fill=255)
    shadow = shadow.filter(ImageFilter.GaussianBlur(4))
    return tg.paint(canvas, shadow, pal.NIGHT_NAVY_DEEP, 0.8)


def floodlight(canvas):
    """A cool glow from above-left on the glass round the ball."""
    rgb = canvas.convert("RGB")
    bx, by = local(*BALL_AT)
    imaging.glow(rgb, (bx, by - 10), 60, 90, pal.FLOODLIGHT_COOL, strength=0.3, power=2.2)
    out = rgb.convert("RGBA")
    out.putalpha(canvas.getchannel("A"))
    return out


def panel():
    w, h = 2 * HALF_W, 2 * HALF_H
    mask = glass_mask(w, h)
    img = tg.glass(mask,
                   top_rgb=pal.mix(pal.NIGHT_HAZE, pal.NIGHT_NAVY, 0.45),
                   bottom_rgb=pal.NIGHT_NAVY_DEEP,
                   rule=pal.GOLD_DEEP, rule_px=2, rule_only_top=False,
                   highlight=0.15, shadow=(12, 0.6), shadow_offset=(0, 4), mesh_amount=0.05)
    # A brighter gold along the top edge, where the floodlights catch it.
    top = tg.band(mask, 0, 2)
    top_edge = Image.new("L", (w, h), 0)
    x0, y0 = local(BOX[0], BOX[1])
    x1, _ = local(BOX[2], BOX[3])
    ImageDraw.Draw(top_edge).rectangle((x0, y0 - 2, x1, y0 + RADIUS), fill=255)
    img = tg.paint(img, ImageChops.multiply(top, top_edge), pal.GOLD, 1.0)
    img = floodlight(img)
    img = resting_shadow(img)
    ball = shapes.football(BALL_SIZE)
    bx, by = local(*BALL_AT)
    tg.paste_centred(img, ball, bx, by)
    img = tg.paint(img, gold_rule(w, h), pal.GOLD, 0.9)
    img = tg.paint(img, column_rule(w, h), pal.GOLD_DEEP, 0.7)
    return img


def main():
    imaging.write_pictures(__doc__, lambda: [("panel.png", panel())])


if __name__ == "__main__":
    main()

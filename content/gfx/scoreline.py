#!/usr/bin/python3
"""The game screen's permanent scoreline and goal meter, in
gfx/gui/mainGame/ (screen coordinates in the comments; the game draws the
plate with its top-left corner at (342, 0), between the clock panel and the
score panel, above the table's layout area):

  scoreline.png   340 x 72: a navy glass plate (x 348..676, y 4..64 on
                  screen) with a gold rule on its top edge. Upper row: a
                  recessed LED screen for the score centred at (512, 20),
                  and a dark slot for each side's small flag centred at
                  (372, 20) and (652, 20); the game writes the short names
                  between slots and screen. Lower row: the goal meter's
                  trough from x 440 to 590 at y 43..51; the game writes its
                  label to the left and the points to the right.
  goal-meter.png  146 x 4: the meter's fill, pitch-light green lifted toward
                  floodlight white with a bright top line; the game draws it
                  at (442, 45), scaled across by the share of the points a
                  goal needs.

Usage: scoreline.py --out-dir <game>/gfx/gui/mainGame
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))

from PIL import Image, ImageChops, ImageDraw  # noqa: E402

import imaging  # noqa: E402
import palette as pal  # noqa: E402
import table_glass as tg  # noqa: E402

W, H = 340, 72
LEFT = 342                          # where the game draws the picture
BODY = (6, 4, 334, 64)              # the glass, in the picture
LED = (512, 20, 64, 22)             # centre x, y and size on screen
FLAG_SLOTS = [(372, 20), (652, 20)]  # centres on screen, for 36 x 24 flags
TROUGH = (440, 43, 590, 51)         # on screen
FILL_W, FILL_H = 146, 4


def local(x, y):
    return x - LEFT, y


def plate():
    x0, y0, x1, y1 = BODY
    mask = tg.shape_mask(W, H, lambda d, f: d.rounded_rectangle((x0 * f, y0 * f, x1 * f, y1 * f), radius=10 * f,
                                                                fill=255))
    img = tg.glass(mask, shadow=(6, 0.6), shadow_offset=(0, 2))
    # The score's LED screen.
    cx, cy, w, h = LED
    screen = tg.led_screen(w, h)
    lx, ly = local(cx, cy)
    tg.paste_centred(img, screen, lx, ly)
    # Flag slots: a dark recess a little larger than a small flag.
    for fx, fy in FLAG_SLOTS:
        sx, sy = local(fx, fy)
        slot = tg.shape_mask(W, H, lambda d, f: d.rounded_rectangle(((sx - 20) * f, (sy - 14) * f, (sx + 20) * f,
                                                                     (sy + 14) * f), radius=3 * f, fill=255))
        img = tg.paint(img, slot, pal.NIGHT_NAVY_DEEP, 0.8)
        img = tg.paint(img, tg.band(slot, 0, 1), pal.GOLD_DEEP, 0.6)
    # The goal meter's trough: recessed, dark inside, a light lip below.
    tx0, ty0 = local(TROUGH[0], TROUGH[1])
    tx1, ty1 = local(TROUGH[2], TROUGH[3])
    trough = tg.shape_mask(W, H, lambda d, f: d.rounded_rectangle((tx0 * f, ty0 * f, tx1 * f, ty1 * f), radius=4 * f,
                                                                  fill=255))
    img = tg.paint(img, trough, (6, 10, 22), 0.95)
    lip = ImageChops.subtract(ImageChops.offset(trough, 0, 1), trough)
    img = tg.paint(img, lip, pal.FLOODLIGHT_COOL, 0.35)
    img = tg.paint(img, tg.band(trough, 0, 1), pal.GOLD_DEEP, 0.7)
    # Quarter marks along the trough, so the share reads at a glance.
    marks = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(marks)
    for k in (1, 2, 3):
        x = tx0 + (tx1 - tx0) * k / 4
        d.line((x, ty1 + 2, x, ty1 + 4), fill=255)
    img = tg.paint(img, marks, pal.GOLD, 0.8)
    return img


def meter_fill():
    success = pal.mix(pal.PITCH_GREEN_LIGHT, pal.FLOODLIGHT_WHITE, 0.35)
    img = imaging.vertical_gradient(FILL_W, FILL_H, [(0.0, pal.mix(success, pal.FLOODLIGHT_WHITE, 0.5)),
                                                     (0.4, success), (1.0, pal.scale(success, 0.75))])
    return img.convert("RGBA")


def main():
    imaging.write_pictures(__doc__, lambda: [("scoreline.png", plate()), ("goal-meter.png", meter_fill())])


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""The credits' background, gfx/gui/credits/back.jpg (1024 x 768).

The credits are black lines scrolling up the whole height, each centred on
x 795 (txt/credits.txt; lines of 26, 42 and 60 points, the widest about
380 px), so the right of the picture is a long sheet of cream paper from
x 580 to the right edge, top to bottom, like a match programme's page: a faint
grain, a gold rule down each side (x 590 and 1010), a shadow on the stadium
beside it. The left is the
loading screen's stadium at night, dimmed and cooled, with the gold cup in a
pool of light and the ball at its foot: calm, nothing to read.

Usage: credits_art.py --out-dir <game>/gfx/gui/credits --font <display TTF>
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np  # noqa: E402
from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402

import tournament_art as ta  # noqa: E402
from tournament_art import imaging, pal  # noqa: E402

W, H = ta.W, ta.H
SHEET = (580, 1024)             # the paper, from its left edge to the picture's
CUP_HEIGHT = 260
CUP_BASE = (292, 600)


def scene(font_path):
    img = ta.graded(ta.stadium(font_path), saturation=0.75, gain=0.62, tint=(170, 186, 226), tint_amount=0.3)
    bx, by = CUP_BASE
    imaging.glow(img, (bx, by - 6), 250, 70, (60, 80, 56), strength=1.0, power=1.4)
    imaging.glow(img, (bx, by - CUP_HEIGHT * 0.6), 230, 210, pal.scale(pal.GOLD_DEEP, 0.45), strength=0.9, power=1.6)
    canvas = img.convert("RGBA")
    floor = ta.placed(imaging.radial_mask(240, 32, power=1.3), bx + 8, by - 2)
    canvas.alpha_composite(ta.layer((W, H), pal.NIGHT_NAVY_DEEP, floor, 0.85))
    cup = ta.trophy(CUP_HEIGHT)
    canvas.alpha_composite(cup, (int(bx - cup.width / 2), int(by - cup.height)))
    x, y, size = bx + 132, by + 40, 52
    ball_floor = ta.placed(imaging.radial_mask(84, 20, power=1.2), x + 8, y + size / 2 - 1)
    canvas.alpha_composite(ta.layer((W, H), pal.NIGHT_NAVY_DEEP, ball_floor, 0.8))
    canvas.alpha_composite(ta.shapes.football(size, yaw=0.9, pitch=0.35, roll=0.5),
                           (int(x - size / 2), int(y - size / 2)))
    img = canvas.convert("RGB")
    ta.vignette(img, 0.6, centre=(300, 380))
    return img


def sheet(img):
    """The paper column with its shadow and gold rules."""
    x0, x1 = SHEET
    w = x1 - x0
    shadow = Image.new("L", (W, H), 0)
    ImageDraw.Draw(shadow).rectangle((x0 - 2, -20, x1 + 2, H + 20), fill=255)
    shadow = shadow.filter(ImageFilter.GaussianBlur(14))
    imaging.shade(img, ImageChops.offset(shadow, -6, 0), pal.NIGHT_NAVY_DEEP, opacity=0.85)
    paper = ta.paper(w, H, seed=611, top=(250, 246, 234), bottom=(238, 231, 212), grain=0.03)
    # The floodlights reach the top of the page; its foot is a little darker.
    a = ta.to_array(paper)
    yy = np.arange(H, dtype=np.float32)[:, None, None] / H
    xx = np.arange(w, dtype=np.float32)[None, :, None] / w
    a = a * (1.02 - 0.08 * yy) * (1.0 - 0.05 * (np.abs(xx - 0.5) * 2) ** 2)
    paper = ta.from_array(a)
    d = ImageDraw.Draw(paper)
    # Two gold rules down the sides, a fine dark line beside each.
    for x in (10, w - 14):
        d.line((x, 0, x, H), fill=pal.GOLD_DEEP, width=2)
        d.line((x + (3 if x < w / 2 else -3), 0, x + (3 if x < w / 2 else -3), H),
               fill=pal.mix(pal.GOLD, (250, 246, 234), 0.5), width=1)
    img.paste(paper, (x0, 0))
    # The paper's edge catches the light.
    ImageDraw.Draw(img).line((x0, 0, x0, H), fill=pal.mix(pal.FLOODLIGHT_WHITE, pal.CARD_EDGE, 0.3))


def background(font_path):
    img = scene(font_path)
    sheet(img)
    return img


def pictures(font_path):
    yield "back.jpg", background(font_path)


def main():
    imaging.write_pictures(__doc__, pictures, font_help="the display face (bold condensed TTF; the boards' lettering)")


if __name__ == "__main__":
    main()

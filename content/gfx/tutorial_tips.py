#!/usr/bin/python3
"""The tutorial tips' pictures: the two tip panels and the arrow that points at a card.

back.png (SMALL) and back-normal.png (NORMAL) are panels of navy glass with
a gold rule, drawn centred on the tip's place. The game lays the tip inside
the picture it is given: the text box starts 16 px in from the picture's left
edge and is the picture's width less 35 wide; the title stands above the
body, and the prompt line ("Click to continue") 35 px above the picture's
bottom edge. So the glass fills the picture but for a thin margin that holds
its shadow; the title's height follows the length of the text, so nothing is
drawn at a fixed row inside. SMALL holds a title and three lines of text, NORMAL a title and five.

arrow.png is a gold arrow pointing up, with a dark outline so it reads on the
green table and on cards alike; the game turns it to point down at a card
and bobs it along its direction.

Usage: tutorial_tips.py --out-dir <game>/gfx/gui/tutorial
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))

from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

import imaging  # noqa: E402
import palette as pal  # noqa: E402
import table_glass as tg  # noqa: E402

MARGIN = 7     # round the glass, for its shadow
RADIUS = 12
SIZES = {"back.png": (400, 190), "back-normal.png": (480, 252)}
ARROW = (44, 60)
FACTOR = 4


def glass_mask(width, height):
    return tg.shape_mask(width, height, lambda d, f: d.rounded_rectangle(
        (MARGIN * f, MARGIN * f, (width - MARGIN) * f, (height - MARGIN) * f), radius=RADIUS * f, fill=255))


def panel(width, height):
    mask = glass_mask(width, height)
    img = tg.glass(mask,
                   top_rgb=pal.mix(pal.NIGHT_HAZE, pal.NIGHT_NAVY, 0.5),
                   bottom_rgb=pal.NIGHT_NAVY_DEEP,
                   rule=pal.GOLD_DEEP, rule_px=2, rule_only_top=False,
                   highlight=0.15, shadow=(5, 0.55), shadow_offset=(0, 2), mesh_amount=0.05)
    # The floodlight catches the top edge in brighter gold.
    top = Image.new("L", (width, height), 0)
    ImageDraw.Draw(top).rectangle((0, 0, width, MARGIN + RADIUS), fill=255)
    return tg.paint(img, Image.composite(tg.band(mask, 0, 2), Image.new("L", (width, height), 0), top), pal.GOLD, 1.0)


def arrow():
    w, h = ARROW
    big = Image.new("L", (w * FACTOR, h * FACTOR), 0)
    d = ImageDraw.Draw(big)
    f = FACTOR
    # Head and shaft, pointing up.
    points = [(w / 2, 3), (w - 4, 28), (w / 2 + 7, 28), (w / 2 + 7, h - 4), (w / 2 - 7, h - 4), (w / 2 - 7, 28), (4, 28)]
    d.polygon([(x * f, y * f) for x, y in points], fill=255)
    shape = big.resize((w, h), Image.LANCZOS)
    outline = shape.filter(ImageFilter.MaxFilter(5))
    out = Image.new("RGBA", (w, h), pal.NIGHT_NAVY_DEEP + (0,))
    dark = Image.new("RGBA", (w, h), pal.NIGHT_NAVY_DEEP + (255,))
    out = Image.composite(dark, out, outline)
    fill = imaging.vertical_gradient(w, h, [(0.0, pal.GOLD_LIGHT), (0.5, pal.GOLD), (1.0, pal.GOLD_DEEP)]).convert("RGBA")
    return Image.composite(fill, out, shape)


def pictures():
    out = [(name, panel(w, h)) for name, (w, h) in SIZES.items()]
    out.append(("arrow.png", arrow()))
    return out


def main():
    imaging.write_pictures(__doc__, pictures)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""The level editor's pictures: the command panel, the deck's slot and the line markers.

panel.png is the strip of navy glass the editor draws at (112, 700) under
its buttons and its line of hints. deck_img.png is a card-sized slot with a
dashed gold edge, drawn centred at the deck and at every spot so the author
sees where the game will deal. The three markers sit on the middle of a line
of cards being shaped: move_point.png (a gold ring with a four-way cross) is
dragged to bend the line, move_point_minus.png and move_point_plus.png take
a card away and add one.

Usage: editor_art.py --out-dir <game>/gfx/gui/editor
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))

from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

import imaging  # noqa: E402
import palette as pal  # noqa: E402
import table_glass as tg  # noqa: E402

PANEL = (800, 64)
CARD = (72, 100)
MARKER = 30
FACTOR = 4


def panel():
    w, h = PANEL
    mask = tg.shape_mask(w, h, lambda d, f: d.rounded_rectangle((4 * f, 4 * f, (w - 4) * f, (h - 4) * f),
                                                                radius=12 * f, fill=255))
    return tg.glass(mask, top_rgb=pal.mix(pal.NIGHT_HAZE, pal.NIGHT_NAVY, 0.5), bottom_rgb=pal.NIGHT_NAVY_DEEP,
                    rule=pal.GOLD_DEEP, rule_px=2, rule_only_top=False, highlight=0.15, shadow=(3, 0.5),
                    mesh_amount=0.05)


def deck_slot():
    w, h = CARD[0] + 8, CARD[1] + 8
    big = Image.new("RGBA", (w * FACTOR, h * FACTOR), pal.NIGHT_NAVY_DEEP + (0,))
    d = ImageDraw.Draw(big)
    f = FACTOR
    d.rounded_rectangle((4 * f, 4 * f, (w - 4) * f, (h - 4) * f), radius=7 * f, fill=pal.NIGHT_NAVY + (110,))
    # A dashed gold edge: the place, not a card.
    edge = Image.new("L", big.size, 0)
    ImageDraw.Draw(edge).rounded_rectangle((5 * f, 5 * f, (w - 5) * f, (h - 5) * f), radius=7 * f,
                                           outline=255, width=2 * f)
    dashes = Image.new("L", big.size, 0)
    dd = ImageDraw.Draw(dashes)
    for k in range(-h * f, (w + h) * f, 10 * f):
        dd.polygon([(k, 0), (k + 6 * f, 0), (k + 6 * f + h * f, h * f), (k + h * f, h * f)], fill=255)
    edge = Image.composite(edge, Image.new("L", big.size, 0), dashes)
    gold = Image.new("RGBA", big.size, pal.GOLD + (235,))
    big = Image.composite(gold, big, edge)
    return big.resize((w, h), Image.LANCZOS)


def marker(sign):
    s = MARKER
    big = Image.new("L", (s * FACTOR, s * FACTOR), 0)
    d = ImageDraw.Draw(big)
    f = FACTOR
    c = s * f / 2
    d.ellipse((2 * f, 2 * f, (s - 2) * f, (s - 2) * f), fill=255)
    ring = big.resize((s, s), Image.LANCZOS)
    glyph = Image.new("L", (s * f, s * f), 0)
    g = ImageDraw.Draw(glyph)
    arm = 8 * f
    bar = 1.6 * f
    if sign in ("-", "+", "x"):
        g.rectangle((c - arm, c - bar, c + arm, c + bar), fill=255)
    if sign in ("+", "x"):
        g.rectangle((c - bar, c - arm, c + bar, c + arm), fill=255)
    if sign == "x":
        # Arrow heads on the cross: this one is dragged.
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            tip = (c + dx * (arm + 2 * f), c + dy * (arm + 2 * f))
            side = (dy * 3.5 * f, dx * 3.5 * f)
            base = (c + dx * (arm - 2 * f), c + dy * (arm - 2 * f))
            g.polygon([tip, (base[0] + side[0], base[1] + side[1]), (base[0] - side[0], base[1] - side[1])], fill=255)
    glyph = glyph.resize((s, s), Image.LANCZOS)
    outline = ring.filter(ImageFilter.MaxFilter(3))
    out = Image.new("RGBA", (s, s), pal.NIGHT_NAVY_DEEP + (0,))
    out = Image.composite(Image.new("RGBA", (s, s), pal.NIGHT_NAVY_DEEP + (230,)), out, outline)
    fill = imaging.vertical_gradient(s, s, [(0.0, pal.GOLD_LIGHT), (0.6, pal.GOLD), (1.0, pal.GOLD_DEEP)])
    if sign == "-":
        fill = imaging.vertical_gradient(s, s, [(0.0, pal.mix(pal.CARD_RED, pal.FLOODLIGHT_WHITE, 0.25)),
                                                (1.0, pal.CARD_RED)])
    out = Image.composite(fill.convert("RGBA"), out, ring)
    ink = Image.new("RGBA", (s, s), pal.NIGHT_NAVY_DEEP + (255,))
    if sign == "-":
        ink = Image.new("RGBA", (s, s), pal.TEXT_WHITE + (255,))
    return Image.composite(ink, out, glyph)


def pictures():
    return [("panel.png", panel()), ("deck_img.png", deck_slot()), ("move_point.png", marker("x")),
            ("move_point_minus.png", marker("-")), ("move_point_plus.png", marker("+"))]


def main():
    imaging.write_pictures(__doc__, pictures)


if __name__ == "__main__":
    main()

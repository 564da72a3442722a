#!/usr/bin/python3
"""The profile dialogs' pictures, written under gfx/gui/ (the .gui files come
from gfx/profiles/):

  profileManager/panel.png   the profile list, drawn with its top-left at
                             (250, 200): navy glass from x 258 to 702 and
                             y 208 to 684 (centred on the list's x 480), room
                             for the title at y 226 over a gold rule, seven
                             row slots behind the names (written centred on
                             x 480 at y 285 + 39 k), a scroll track between
                             the up and down buttons at x 670, and a gold
                             rule over the two rows of buttons.
  profileManager/button-*.png  its pills: new, rename, delete (navy), ok
                             (gold), cancel (navy); up and down are small
                             round buttons with a chevron.
  enterText/field.png        the slot the typed name is written in (white,
                             centred on (500, 340)), 328 x 46, drawn at
                             (336, 331) over the theme's window (glass x 290..710, y 228..470).
  enterText/button-ok.png, button-cancel.png
                             the name entry's pills.

Every button is a strip of 4 cells side by side: normal, hover, pressed,
inactive.

Usage: profile_dialogs.py --out-dir <game>/gfx/gui --font <display TTF>
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402

import tournament_art as ta  # noqa: E402
from tournament_art import dp, imaging, pal, tg  # noqa: E402

PANEL_AT = (250, 200)
PANEL_SIZE = (460, 500)
GLASS = (258, 208, 702, 684)
TITLE_RULE_Y = 270
ROW_Y, ROW_STEP, ROWS = 285, 39, 7
SLOT_X = (318, 642)
SCROLL_X = 670
SCROLL_Y = (299, 533)          # the up and down buttons' centres
BUTTONS_RULE_Y = 568

FIELD_AT = (336, 331)
FIELD_SIZE = (328, 46)


def at(box):
    ox, oy = PANEL_AT
    return (box[0] - ox, box[1] - oy, box[2] - ox, box[3] - oy)


def manager_panel():
    w, h = PANEL_SIZE
    img = dp.dialog_glass(w, h, at(GLASS))
    size = img.size
    ox, oy = PANEL_AT
    img = dp.gold_rule(img, GLASS[0] + 40 - ox, GLASS[2] - 40 - ox, TITLE_RULE_Y - oy)
    # The row slots: names are written at y 285 + 39 k, their capitals
    # centred about 14 px under that line.
    for k in range(ROWS):
        top = ROW_Y - 3 + ROW_STEP * k
        box = at((SLOT_X[0], top, SLOT_X[1], top + 34))
        slot = ta.rounded_mask(size, box, 8)
        img = tg.paint(img, slot, pal.NIGHT_NAVY_DEEP if k % 2 == 0 else pal.NIGHT_HAZE, 0.45 if k % 2 == 0 else 0.3)
        edge = ImageChops.subtract(slot, ImageChops.offset(slot, 0, 1))
        img = tg.paint(img, ImageChops.subtract(slot, ImageChops.offset(slot, 0, -1)), pal.FLOODLIGHT_COOL, 0.12)
        img = tg.paint(img, edge, pal.NIGHT_NAVY_DEEP, 0.5)
    # The scroll track between the two buttons: a groove with dots.
    x = SCROLL_X - ox
    y0, y1 = SCROLL_Y[0] + 22 - oy, SCROLL_Y[1] - 22 - oy
    groove = ta.rounded_mask(size, (x - 3, y0, x + 3, y1), 3)
    img = tg.paint(img, groove, pal.NIGHT_NAVY_DEEP, 0.8)
    img = tg.paint(img, ImageChops.subtract(groove, ImageChops.offset(groove, 0, -1)), pal.FLOODLIGHT_COOL, 0.2)
    dots = Image.new("L", size, 0)
    d = ImageDraw.Draw(dots)
    for y in range(y0 + 12, y1 - 6, 18):
        d.ellipse((x - 1.5, y - 1.5, x + 1.5, y + 1.5), fill=255)
    img = tg.paint(img, dots, pal.GOLD_DEEP, 0.8)
    img = dp.gold_rule(img, GLASS[0] + 30 - ox, GLASS[2] - 30 - ox, BUTTONS_RULE_Y - oy)
    return img


def entry_field():
    """A recessed dark slot with a gold edge for the typed name."""
    w, h = FIELD_SIZE
    size = (w, h)
    box = (2, 2, w - 2, h - 2)
    outer = ta.rounded_mask(size, box, 10)
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    img.alpha_composite(ta.layer(size, pal.GOLD_DEEP, outer))
    inner = ta.rounded_mask(size, (box[0] + 2, box[1] + 2, box[2] - 2, box[3] - 2), 8)
    face = imaging.vertical_gradient(w, h, [(0.0, pal.NIGHT_NAVY_DEEP), (1.0, pal.mix(pal.NIGHT_NAVY, pal.NIGHT_HAZE,
                                                                                       0.3))]).convert("RGBA")
    face.putalpha(inner)
    img.alpha_composite(face)
    shade = ImageChops.multiply(inner, ImageChops.invert(ImageChops.offset(inner, 0, 3)).filter(
        ImageFilter.GaussianBlur(2)))
    img = tg.paint(img, shade, (0, 0, 0), 0.55)
    lip = ImageChops.subtract(ImageChops.offset(outer, 0, 1), outer)
    img = tg.paint(img, lip, pal.FLOODLIGHT_COOL, 0.3)
    return ta.ca.no_pure_black(img)


def pictures(font_path):
    def label(text):
        return ta.word(text, font_path, 18, 1.4)

    yield "profileManager/panel.png", manager_panel()
    for name, word in (("new", "NEW"), ("rename", "RENAME"), ("delete", "DELETE")):
        yield "profileManager/button-%s.png" % name, ta.pill(label(word), 126, 38)
    yield "profileManager/button-ok.png", ta.pill(label("OK"), 130, 40, gold=True)
    yield "profileManager/button-cancel.png", ta.pill(label("CANCEL"), 130, 40)
    yield "profileManager/button-up.png", ta.round_button(ta.arrow_mask("up", 14), 30)
    yield "profileManager/button-down.png", ta.round_button(ta.arrow_mask("down", 14), 30)
    yield "enterText/field.png", entry_field()
    yield "enterText/button-ok.png", ta.pill(label("OK"), 116, 40, gold=True)
    yield "enterText/button-cancel.png", ta.pill(label("CANCEL"), 116, 40)


def main():
    imaging.write_pictures(__doc__, pictures, font_help="the display face (bold condensed TTF)")


if __name__ == "__main__":
    main()

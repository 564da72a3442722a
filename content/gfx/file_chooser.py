#!/usr/bin/python3
"""The level file chooser's pictures, written under gfx/gui/fileChooser/ (its
.gui file comes from gfx/fileChooser/; the dialog's window is drawn from the
theme in theme.cmake, glass from x 236 to 788):

  list.png          the well the rows lie in, 520 x 332, drawn at (252, 178)
                    (by the dialog's file; the game draws the rows from its
                    top-left): recessed dark glass with a gold-deep edge, ten
                    row bands of 32 px from (8, 6), 476 wide, faintly striped,
                    and right of them a scroll groove centred on x 504
                    between the two round buttons (y 215 to 473 on screen).
  row.png           the picked row, 476 x 30: a gold-edged band of warm
                    light over the well (the game draws it fainter under the
                    mouse).
  thumb.png         where the rows shown lie in the list: a small gold pill
                    riding in the groove.
  icons.png         three 24 x 24 cells: the parent folder (a folder with a
                    gold chevron up), a folder (gold) and a level file (two
                    cards of a layout, a back over a face).
  field.png         the slot the name is typed in, 450 x 44, drawn at
                    (322, 518) when saving.
  rule.png          the gold rule under the title, 440 x 4.
  button-ok.png     the gold OK pill and the navy CANCEL pill, 130 x 40,
  button-cancel.png
  button-up.png     the list's scroll buttons: round, 30 px, a chevron.
  button-down.png

Every button is a strip of 4 cells side by side: normal, hover, pressed,
inactive.

Usage: file_chooser.py --out-dir <game>/gfx/gui/fileChooser --font <display TTF>
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402

import tournament_art as ta  # noqa: E402
from tournament_art import ca, dp, imaging, pal, tg  # noqa: E402

S = ca.SS

LIST_SIZE = (520, 332)
ROWS_AT, ROW_W, ROW_H, ROWS = (8, 6), 476, 32, 10
GROOVE_X = 504
GROOVE_Y = (37, 295)          # in the well: between the scroll buttons
FIELD_SIZE = (450, 44)
ICON = 24


def well(size, radius, top, bottom, edge, edge_opacity):
    """A recessed rounded well: a dark gradient face, an inner shadow under
    its top edge, a thin edge and a cool lip where light catches the bottom."""
    w, h = size
    box = (1, 1, w - 1, h - 1)
    outer = ta.rounded_mask(size, box, radius)
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    img.alpha_composite(ta.layer(size, edge, outer, edge_opacity))
    inner = ta.rounded_mask(size, (box[0] + 1.5, box[1] + 1.5, box[2] - 1.5, box[3] - 1.5), radius - 1.5)
    face = imaging.vertical_gradient(w, h, [(0.0, top), (1.0, bottom)]).convert("RGBA")
    face.putalpha(tg.scaled_alpha(inner, 0.92))
    img.alpha_composite(face)
    shade = ImageChops.multiply(inner, ImageChops.invert(ImageChops.offset(inner, 0, 4)).filter(
        ImageFilter.GaussianBlur(3)))
    img = tg.paint(img, shade, pal.NIGHT_NAVY_DEEP, 0.8)
    lip = ImageChops.subtract(ImageChops.offset(outer, 0, 1), outer)
    img = tg.paint(img, lip, pal.FLOODLIGHT_COOL, 0.25)
    return img


def list_well():
    size = LIST_SIZE
    img = well(size, 10, pal.NIGHT_NAVY_DEEP, pal.mix(pal.NIGHT_NAVY, pal.NIGHT_HAZE, 0.2), pal.GOLD_DEEP, 0.7)
    x0, y0 = ROWS_AT
    # Every other row band a shade lighter, so a long name is followed
    # across to its row.
    stripes = Image.new("L", size, 0)
    d = ImageDraw.Draw(stripes)
    for k in range(1, ROWS, 2):
        d.rectangle((x0, y0 + ROW_H * k, x0 + ROW_W - 1, y0 + ROW_H * (k + 1) - 1), fill=255)
    img = tg.paint(img, stripes, pal.FLOODLIGHT_COOL, 0.035)
    # A hairline between the rows and the scroll column.
    x = x0 + ROW_W + 5
    divider = Image.new("L", size, 0)
    ImageDraw.Draw(divider).line((x, 12, x, size[1] - 13), fill=255)
    img = tg.paint(img, divider, pal.NIGHT_NAVY_DEEP, 0.9)
    img = tg.paint(img, ImageChops.offset(divider, 1, 0), pal.FLOODLIGHT_COOL, 0.10)
    # The groove the thumb rides in, with gold dots as the profile list has.
    groove = ta.rounded_mask(size, (GROOVE_X - 3, GROOVE_Y[0], GROOVE_X + 3, GROOVE_Y[1]), 3)
    img = tg.paint(img, groove, pal.NIGHT_NAVY_DEEP, 0.9)
    img = tg.paint(img, ImageChops.subtract(groove, ImageChops.offset(groove, 0, -1)), pal.FLOODLIGHT_COOL, 0.2)
    dots = Image.new("L", size, 0)
    d = ImageDraw.Draw(dots)
    for y in range(GROOVE_Y[0] + 10, GROOVE_Y[1] - 6, 16):
        d.ellipse((GROOVE_X - 1.2, y - 1.2, GROOVE_X + 1.2, y + 1.2), fill=255)
    img = tg.paint(img, dots, pal.GOLD_DEEP, 0.6)
    return ca.no_pure_black(img)


def picked_row():
    w, h = ROW_W, ROW_H - 2
    size = (w, h)
    box = (0.5, 0.5, w - 0.5, h - 0.5)
    outer = ta.rounded_mask(size, box, 7)
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    img.alpha_composite(ta.layer(size, pal.GOLD, outer, 0.85))
    inner = ta.rounded_mask(size, (box[0] + 1, box[1] + 1, box[2] - 1, box[3] - 1), 6)
    face = imaging.vertical_gradient(w, h, [(0.0, pal.mix(pal.GOLD, pal.NIGHT_NAVY, 0.55)),
                                            (1.0, pal.mix(pal.GOLD_DEEP, pal.NIGHT_NAVY_DEEP, 0.7))])
    face = face.convert("RGBA")
    face.putalpha(tg.scaled_alpha(inner, 0.9))
    img.alpha_composite(face)
    # Floodlight on the top edge.
    top = ImageChops.multiply(inner, imaging.vertical_mask(w, h, 255, 0).point(lambda v: max(0, v - 170) * 3))
    img = tg.paint(img, top, pal.FLOODLIGHT_WARM, 0.25)
    return ca.no_pure_black(img)


def thumb():
    w, h = 8, 40
    m = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(m).rounded_rectangle((0, 0, w * S - 1, h * S - 1), radius=w / 2 * S, fill=255)
    body = imaging.downsample(m, S)
    img = imaging.vertical_gradient(w, h, [(0.0, pal.GOLD_LIGHT), (0.5, pal.GOLD), (1.0, pal.GOLD_DEEP)])
    img = img.convert("RGBA")
    img.putalpha(body)
    return img


# --- Icons (supersampled, 24 x 24 final pixels) -------------------------------------------

def _mask():
    return Image.new("L", (ICON * S, ICON * S), 0)


def _rounded(box, radius):
    m = _mask()
    ImageDraw.Draw(m).rounded_rectangle(tuple(v * S for v in box), radius=radius * S, fill=255)
    return m


def _folder(img, back, front, edge):
    """A folder: its back with the tab, and the front flap a little lower,
    shaded from the top as the floodlights light it."""
    rear = _rounded((2, 4, 11, 9), 1.5)
    rear = ImageChops.lighter(rear, _rounded((2, 6, 22, 20), 2))
    ca.fill(img, rear, edge)
    ca.fill(img, ImageChops.multiply(rear, _rounded((3, 5, 21, 19), 1.5)), back)
    flap = _rounded((2, 9, 22, 20.5), 2)
    ca.fill(img, flap, edge)
    inner = _rounded((2.8, 9.8, 21.2, 19.7), 1.5)
    ca.paint(img, inner, ca.gradient(front[0], front[1], ICON, ICON))
    lit = ImageChops.subtract(inner, ca.shifted(inner, 0, 1.0))
    ca.fill(img, lit, pal.FLOODLIGHT_WARM, 0.7)


def folder_icon():
    img = ca.canvas(ICON, ICON)
    _folder(img, pal.GOLD_DEEP, (pal.GOLD_LIGHT, pal.GOLD), pal.GOLD_SHADOW)
    return ca.shrink(img)


def parent_icon():
    img = ca.canvas(ICON, ICON)
    _folder(img, pal.mix(pal.NIGHT_HAZE, pal.TEXT_MUTED, 0.3), (pal.TEXT_MUTED, pal.mix(pal.TEXT_MUTED,
                                                                                       pal.NIGHT_HAZE, 0.6)),
            pal.NIGHT_NAVY_DEEP)
    # A gold chevron up on the flap: back to the folder that holds this one.
    m = _mask()
    w = 2.4 * S
    pts = [(7.5 * S, 17.5 * S), (12 * S, 12.5 * S), (16.5 * S, 17.5 * S)]
    ImageDraw.Draw(m).line(pts, fill=255, width=int(w), joint="curve")
    for x, y in (pts[0], pts[-1]):
        ImageDraw.Draw(m).ellipse((x - w / 2, y - w / 2, x + w / 2, y + w / 2), fill=255)
    ca.fill(img, ca.shifted(m, 0, 0.8), pal.NIGHT_NAVY_DEEP, 0.6)
    ca.fill(img, m, pal.GOLD_LIGHT)
    return ca.shrink(img)


def level_icon():
    """Two cards of a layout: a blue back lying over a face, the back with
    the gold centre circle of the game's backs."""
    img = ca.canvas(ICON, ICON)
    face = _rounded((3, 5, 15, 21), 2)
    ca.fill(img, ca.shifted(face, 0, 1.0), pal.NIGHT_NAVY_DEEP, 0.5)
    ca.fill(img, face, pal.CARD_EDGE)
    ca.fill(img, _rounded((3.7, 5.7, 14.3, 20.3), 1.5), pal.CARD_FACE)
    pip = _mask()
    ca.draw_pip(ImageDraw.Draw(pip), "diamond", 7.2, 10, 4.2, 255)
    ca.fill(img, pip, pal.CARD_RED)
    back = _rounded((9, 2, 21, 18), 2)
    ca.fill(img, ca.shifted(back, -0.6, 1.2), pal.NIGHT_NAVY_DEEP, 0.6)
    ca.fill(img, back, pal.CARD_FACE)
    field = _rounded((10.2, 3.2, 19.8, 16.8), 1.2)
    ca.paint(img, field, ca.gradient(pal.CARD_BACK_BLUE, pal.CARD_BACK_BLUE_DARK, ICON, ICON))
    ring = _mask()
    d = ImageDraw.Draw(ring)
    d.ellipse((12.4 * S, 7.4 * S, 17.6 * S, 12.6 * S), outline=255, width=int(0.9 * S))
    d.line((10.4 * S, 10 * S, 19.6 * S, 10 * S), fill=255, width=int(0.8 * S))
    ca.fill(img, ImageChops.multiply(ring, field), pal.GOLD)
    return ca.shrink(img)


# --- Small pieces ---------------------------------------------------------------------------

def rule():
    img = Image.new("RGBA", (440, 4), pal.NIGHT_NAVY_DEEP + (0,))
    return dp.gold_rule(img, 0, 440, 1, fade=60)


def name_field():
    return ca.no_pure_black(well(FIELD_SIZE, 10, pal.NIGHT_NAVY_DEEP, pal.mix(pal.NIGHT_NAVY, pal.NIGHT_HAZE, 0.3),
                                 pal.GOLD_DEEP, 1.0))


def pictures(font_path):
    def label(text):
        return ta.word(text, font_path, 18, 1.4)

    yield "list.png", list_well()
    yield "row.png", picked_row()
    yield "thumb.png", thumb()
    yield "icons.png", imaging.strip([parent_icon(), folder_icon(), level_icon()])
    yield "field.png", name_field()
    yield "rule.png", rule()
    yield "button-ok.png", ta.pill(label("OK"), 130, 40, gold=True)
    yield "button-cancel.png", ta.pill(label("CANCEL"), 130, 40)
    yield "button-up.png", ta.round_button(ta.arrow_mask("up", 14), 30)
    yield "button-down.png", ta.round_button(ta.arrow_mask("down", 14), 30)


def main():
    imaging.write_pictures(__doc__, pictures, font_help="the display face (bold condensed TTF)")


if __name__ == "__main__":
    main()

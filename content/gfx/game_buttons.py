#!/usr/bin/python3
"""The card-game screen's buttons, in gfx/gui/mainGame/ (named by game.gui):

  button-shuffle.png  the assist buttons: round, 32 px, sitting in the bottom
  button-retry.png    panel's sockets at (84, 713), (96, 746) and (143, 750).
  button-undo.png     A gold rim round a navy glass face with a white
                      pictogram: shuffle (two crossing arrows), retry (a
                      circular arrow) and undo (an arrow turning back) -- the
                      same pictograms as the bonus cards that give them, so
                      a player links the bonus to its button.
  button-menu.png     a pill, 96 x 34 in a 108 x 48 cell, on the panel's
                      right wing at (952, 731): three bars and the word
                      MENU, white on navy inside a gold border; it leaves
                      the table.

Each file is a strip of 4 equal cells side by side, as the game cuts them:
normal, hover, pressed, inactive. The cells of the assist buttons are
exactly the button (32 x 32): the retry button sits 33 px under the shuffle
button, and the game takes the whole cell as the hover box, so bigger cells
would overlap. Their hover state therefore glows inside the rim; the menu
pill has room round it for an outer glow.

Usage: game_buttons.py --out-dir <game>/gfx/gui/mainGame --font <display TTF>
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The bonus cards' pictograms and the card art's supersampled drawing helpers
# (cardart also puts tools/ on the path).
sys.path.insert(0, os.path.join(HERE, "cards"))

from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402

import bonus  # noqa: E402
import cardart as ca  # noqa: E402
from cardart import imaging, pal  # noqa: E402

S = ca.SS
STATES = ("normal", "hover", "pressed", "inactive")
INACTIVE_ALPHA = 0.55

# Navy glass of a button face per state (top, bottom): lifted 15 % under the
# mouse, darkened 15 % when pressed, a desaturated grey-navy when inactive.
FACE = {
    "normal": (pal.NIGHT_HAZE, pal.NIGHT_NAVY),
    "hover": (pal.scale(pal.NIGHT_HAZE, 1.15), pal.scale(pal.mix(pal.NIGHT_NAVY, pal.NIGHT_HAZE, 0.2), 1.15)),
    "pressed": (pal.scale(pal.NIGHT_HAZE, 0.85), pal.scale(pal.NIGHT_NAVY, 0.85)),
    "inactive": ((62, 68, 84), (32, 36, 48)),
}
# The gold of the borders and rims, as a metal running top to bottom.
RIM = {
    "normal": [(0.0, pal.GOLD_LIGHT), (0.45, pal.GOLD), (1.0, pal.GOLD_DEEP)],
    "hover": [(0.0, (255, 250, 222)), (0.45, pal.GOLD_LIGHT), (1.0, pal.GOLD)],
    "pressed": [(0.0, pal.GOLD), (0.45, pal.GOLD_DEEP), (1.0, pal.mix(pal.GOLD_DEEP, pal.GOLD_SHADOW, 0.5))],
    "inactive": [(0.0, pal.scale(pal.TEXT_MUTED, 1.1)), (1.0, pal.scale(pal.TEXT_MUTED, 0.8))],
}
INK = {"normal": pal.TEXT_WHITE, "hover": (255, 255, 255), "pressed": pal.scale(pal.TEXT_WHITE, 0.92),
       "inactive": pal.TEXT_MUTED}
GLOSS = {"normal": 0.16, "hover": 0.22, "pressed": 0.06, "inactive": 0.08}


# --- Masks (supersampled, in a cell of w x h final pixels) -----------------------

def disc(w, h, cx, cy, r):
    m = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(m).ellipse(((cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S), fill=255)
    return m


def pill(w, h, box, inset=0.0):
    """A pill (fully rounded ends) in box (final pixels), shrunk by inset."""
    x0, y0, x1, y1 = box[0] + inset, box[1] + inset, box[2] - inset, box[3] - inset
    m = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(m).rounded_rectangle((x0 * S, y0 * S, x1 * S - 1, y1 * S - 1), radius=(y1 - y0) / 2 * S,
                                        fill=255)
    return m


def blurred(mask, px):
    return mask.filter(ImageFilter.GaussianBlur(px * S))


def gradient(w, h, stops, top=0.0, bottom=None):
    """A supersampled vertical gradient whose stops run from y top to y
    bottom (final pixels) of a w x h cell."""
    bottom = h if bottom is None else bottom
    span = [(0.0, stops[0][1])]
    span += [((top + t * (bottom - top)) / h, c) for t, c in stops]
    span += [(1.0, stops[-1][1])]
    return imaging.vertical_gradient(w * S, h * S, span)


def gloss(w, h, box, face):
    """Floodlight on the upper half of a face: a soft ellipse clipped to it."""
    x0, y0, x1, y1 = box
    m = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(m).ellipse(((x0 + (x1 - x0) * 0.12) * S, (y0 + 0.6) * S,
                               (x1 - (x1 - x0) * 0.12) * S, (y0 + (y1 - y0) * 0.55) * S), fill=255)
    return ImageChops.multiply(blurred(m, 1.0), face)


def ink(img, mask, state, dy):
    """A white pictogram or label: a dark navy edge and drop so it stands on
    the glass, then the ink; moved down dy final pixels."""
    mask = ca.shifted(mask, 0, dy) if dy else mask
    if state != "inactive":
        edge = mask.filter(ImageFilter.MaxFilter(2 * int(0.6 * S) + 1))
        ca.fill(img, blurred(ca.shifted(edge, 0, 1.0), 0.6), pal.NIGHT_NAVY_DEEP, 0.75)
        ca.fill(img, edge, pal.NIGHT_NAVY_DEEP, 0.55)
    ca.fill(img, mask, INK[state])


def finish(img, state):
    """The cell at its final size; an inactive cell is faded to 55 %."""
    out = ca.shrink(img)
    if state == "inactive":
        out.putalpha(out.getchannel("A").point(lambda v: int(round(v * INACTIVE_ALPHA))))
    return out


# --- The round assist buttons -----------------------------------------------------

ROUND = 32            # cell and button size
ROUND_R = 15.9        # outer radius (the panel's sockets have radius 16)
RIM_PX = 2.4          # gold rim
PICT_SCALE = 1.12     # the bonus badge's pictograms, a little larger here
# The file of each button and the bonus pictogram it carries.
ROUND_BUTTONS = [("button-shuffle.png", "shuffle"), ("button-retry.png", "retry"), ("button-undo.png", "undo")]


def pictogram(name):
    """The bonus pictogram name as a supersampled L mask centred in a round
    button cell."""
    cx, cy = ca.W / 2, ca.H / 2
    big = bonus.PICTOGRAMS[name](cx, cy)
    half = ROUND / 2 / PICT_SCALE * S
    box = tuple(int(round(v)) for v in (cx * S - half, cy * S - half, cx * S + half, cy * S + half))
    return big.crop(box).resize((ROUND * S, ROUND * S), Image.LANCZOS)


def round_cell(name, state):
    n, c = ROUND, ROUND / 2
    img = ca.canvas(n, n)
    outer = disc(n, n, c, c, ROUND_R)
    ca.paint(img, outer, gradient(n, n, RIM[state], c - ROUND_R, c + ROUND_R))
    # A dark seam between rim and face, then the face.
    ca.fill(img, disc(n, n, c, c, ROUND_R - RIM_PX + 0.5), pal.GOLD_SHADOW if state != "inactive" else
            pal.NIGHT_NAVY)
    r = ROUND_R - RIM_PX
    face = disc(n, n, c, c, r)
    top, bottom = FACE[state]
    ca.paint(img, face, gradient(n, n, [(0.0, top), (1.0, bottom)], c - r, c + r))
    if state == "pressed":
        # Pushed in: the rim casts a shadow on the top of the face.
        ca.fill(img, ImageChops.multiply(face, blurred(ImageChops.invert(ca.shifted(face, 0, 2.0)), 1.2)),
                pal.NIGHT_NAVY_DEEP, 0.8)
    if state == "hover":
        # No room for a glow round the button: a warm light runs round the
        # inside of the rim instead.
        ca.fill(img, ImageChops.multiply(face, blurred(ImageChops.invert(disc(n, n, c, c, r - 1.2)), 0.7)),
                pal.GOLD_LIGHT, 0.55)
    ca.fill(img, gloss(n, n, (c - r, c - r, c + r, c + r), face), pal.FLOODLIGHT_COOL, GLOSS[state])
    ink(img, pictogram(name), state, 1.0 if state == "pressed" else 0.0)
    return finish(img, state)


# --- The menu pill ----------------------------------------------------------------

MENU_CELL = (108, 48)            # the pill and room for its glow and shadow
MENU_BOX = (6, 7, 102, 41)       # the pill, 96 x 34, centred in the cell
BORDER_PX = 2.0
LABEL = "MENU"
LABEL_SIZE = 17
LABEL_TRACKING = 1.4
BARS_W, BARS_GAP = 12.0, 7.0     # the three-bar sign before the word
BORDER = {"normal": pal.GOLD, "hover": pal.GOLD_LIGHT, "pressed": pal.GOLD_DEEP, "inactive": pal.TEXT_MUTED}


def menu_label(font_path):
    """The label as a supersampled mask: three bars and the word, centred
    on the capitals' height; returns (mask, width, height) in final px."""
    word, _ = ca.text_mask(LABEL, font_path, LABEL_SIZE, tracking=LABEL_TRACKING)
    cap_h = word.height / S
    w = BARS_W + BARS_GAP + word.width / S
    m = Image.new("L", (int(round(w * S)) + S, word.height), 0)
    d = ImageDraw.Draw(m)
    bar = 2.2
    for k in range(3):
        y = (cap_h - bar) * k / 2
        d.rounded_rectangle((0, y * S, BARS_W * S, (y + bar) * S), radius=bar / 2 * S, fill=255)
    m.paste(word, (int(round((BARS_W + BARS_GAP) * S)), 0))
    return m, w, cap_h


def menu_cell(state, label):
    w, h = MENU_CELL
    img = ca.canvas(w, h)
    body = pill(w, h, MENU_BOX)
    x0, y0, x1, y1 = MENU_BOX
    if state != "inactive":
        ca.fill(img, blurred(ca.shifted(body, 0, 2.0), 2.0), pal.NIGHT_NAVY_DEEP,
                0.35 if state == "pressed" else 0.6)
    if state == "hover":
        ca.fill(img, blurred(body.filter(ImageFilter.MaxFilter(2 * int(2 * S) + 1)), 2.2), pal.GOLD, 0.6)
    ca.fill(img, body, BORDER[state])
    face = pill(w, h, MENU_BOX, BORDER_PX)
    top, bottom = FACE[state]
    ca.paint(img, face, gradient(w, h, [(0.0, top), (1.0, bottom)], y0, y1))
    # A 1 px cool highlight inside the border's top edge.
    rim = ImageChops.subtract(face, pill(w, h, MENU_BOX, BORDER_PX + 1.0))
    lit = ImageChops.subtract(face, ca.shifted(face, 0, 3.0))
    ca.fill(img, ImageChops.multiply(rim, lit), pal.FLOODLIGHT_COOL, 0.15 if state != "pressed" else 0.05)
    if state == "pressed":
        ca.fill(img, ImageChops.multiply(face, blurred(ImageChops.invert(ca.shifted(face, 0, 2.5)), 1.2)),
                pal.NIGHT_NAVY_DEEP, 0.7)
    ca.fill(img, gloss(w, h, (x0 + BORDER_PX, y0 + BORDER_PX, x1 - BORDER_PX, y1 - BORDER_PX), face),
            pal.FLOODLIGHT_COOL, GLOSS[state])
    mask, lw, lh = label
    layer = Image.new("L", img.size, 0)
    lx = (x0 + x1) / 2 - lw / 2
    ly = (y0 + y1) / 2 - lh / 2
    layer.paste(mask, (int(round(lx * S)), int(round(ly * S))))
    ink(img, layer, state, 1.0 if state == "pressed" else 0.0)
    return finish(img, state)


# --- The files ----------------------------------------------------------------------

def pictures(font_path):
    for filename, name in ROUND_BUTTONS:
        yield filename, imaging.strip([round_cell(name, s) for s in STATES])
    label = menu_label(font_path)
    yield "button-menu.png", imaging.strip([menu_cell(s, label) for s in STATES])


def main():
    imaging.write_pictures(__doc__, pictures, font_help="the display face (bold condensed TTF) of the menu label")


if __name__ == "__main__":
    main()

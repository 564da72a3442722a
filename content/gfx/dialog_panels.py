#!/usr/bin/python3
"""The pictures of the three dialogs that run over the card-game screen,
written under gfx/gui/ (the .gui files beside them come from gfx/dialogs/):

  inGameMenu/panel.png        the pause menu's panel, 340 x 360 of navy glass
                              in a 400 x 440 picture centred on the screen
                              (glass from x 342 to 682, y 204 to 564), a ball
                              in a gold ring sitting on its top edge and a
                              gold rule over the restart line at y 478.
  inGameMenu/button-*.png     its four pills (resume, options, help, main
                              menu), 232 x 44 in 252 x 60 cells, the
                              resume pill in gold as the one to press.
  winScreen/panel.png         the layout-won summary, 440 x 420 of glass
                              (x 292 to 732, y 174 to 594): room for the
                              title the game writes (how the layout ended,
                              centred on y 206), a dark scoreboard plate
                              under the first two lines
                              (match score, layout goals) and faint rules
                              between the other five (their tops at y 323,
                              365, 407, 449, 491; texts from x 350 to 650).
  winScreen/button-ok.png     its gold OK pill.
  popUp/button-yes.png        the pop-up's answers: a gold pill with a tick
  popUp/button-no.png         and a navy one with a cross (no words, so a
                              message's single button reads as OK too).

Every button is a strip of 4 cells side by side: normal, hover, pressed,
inactive. The panels are centred by the game, so their glass sits in the
middle of each picture.

Usage: dialog_panels.py --out-dir <game>/gfx/gui --font <display TTF>
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "cards"))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))

from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402

import cardart as ca  # noqa: E402
import game_buttons as gb  # noqa: E402
import shapes  # noqa: E402
import table_glass as tg  # noqa: E402
from cardart import imaging, pal  # noqa: E402

S = ca.SS
STATES = gb.STATES

# --- Pills ----------------------------------------------------------------------------

# The gold face of the one button a dialog wants pressed, per state.
GOLD_FACE = {
    "normal": (pal.GOLD_LIGHT, pal.GOLD_DEEP),
    "hover": ((255, 246, 196), pal.GOLD),
    "pressed": (pal.GOLD, pal.mix(pal.GOLD_DEEP, pal.GOLD_SHADOW, 0.4)),
    "inactive": ((120, 116, 100), (80, 76, 64)),
}
GOLD_INK = {"normal": pal.NIGHT_NAVY, "hover": pal.NIGHT_NAVY_DEEP, "pressed": pal.NIGHT_NAVY,
            "inactive": pal.TEXT_MUTED}
GOLD_BORDER = {"normal": pal.GOLD_DEEP, "hover": pal.GOLD_LIGHT, "pressed": pal.GOLD_SHADOW,
               "inactive": pal.TEXT_MUTED}
GLOW = 10  # room round a pill for its hover glow and shadow


def label_mask(text, font_path, size, tracking):
    """A word as a supersampled mask with its width and cap height (final px)."""
    m, _ = ca.text_mask(text, font_path, size, tracking=tracking)
    return m, m.width / S, m.height / S


def tick_mask(size):
    """A tick mark, size final pixels square, as a supersampled mask."""
    m = Image.new("L", (int(size * S), int(size * S)), 0)
    d = ImageDraw.Draw(m)
    pts = [(0.08, 0.55), (0.38, 0.85), (0.94, 0.18)]
    d.line([(x * size * S, y * size * S) for x, y in pts], fill=255, width=int(size * 0.2 * S), joint="curve")
    r = size * 0.1 * S
    for x, y in (pts[0], pts[-1]):
        d.ellipse((x * size * S - r, y * size * S - r, x * size * S + r, y * size * S + r), fill=255)
    return m, size, size


def cross_mask(size):
    m = Image.new("L", (int(size * S), int(size * S)), 0)
    d = ImageDraw.Draw(m)
    w = int(size * 0.2 * S)
    a, b = size * 0.14 * S, size * 0.86 * S
    d.line((a, a, b, b), fill=255, width=w)
    d.line((a, b, b, a), fill=255, width=w)
    r = w / 2
    for x, y in ((a, a), (b, b), (a, b), (b, a)):
        d.ellipse((x - r, y - r, x + r, y + r), fill=255)
    return m, size, size


def pill_cell(state, label, pill_w, pill_h, gold=False):
    """One cell of a pill button: the pill, its glass or gold face and the
    label (mask, width, height) centred on it."""
    w, h = pill_w + 2 * GLOW, pill_h + 2 * (GLOW - 2)
    x0, y0 = GLOW, GLOW - 2
    x1, y1 = x0 + pill_w, y0 + pill_h
    box = (x0, y0, x1, y1)
    img = ca.canvas(w, h)
    body = gb.pill(w, h, box)
    if state != "inactive":
        ca.fill(img, gb.blurred(ca.shifted(body, 0, 2.0), 2.0), pal.NIGHT_NAVY_DEEP,
                0.35 if state == "pressed" else 0.6)
    if state == "hover":
        ca.fill(img, gb.blurred(body.filter(ImageFilter.MaxFilter(2 * int(2 * S) + 1)), 2.6), pal.GOLD, 0.65)
    ca.fill(img, body, (GOLD_BORDER if gold else gb.BORDER)[state])
    face = gb.pill(w, h, box, gb.BORDER_PX)
    top, bottom = (GOLD_FACE if gold else gb.FACE)[state]
    ca.paint(img, face, gb.gradient(w, h, [(0.0, top), (1.0, bottom)], y0, y1))
    rim = ImageChops.subtract(face, gb.pill(w, h, box, gb.BORDER_PX + 1.0))
    lit = ImageChops.subtract(face, ca.shifted(face, 0, 3.0))
    ca.fill(img, ImageChops.multiply(rim, lit), pal.FLOODLIGHT_WHITE if gold else pal.FLOODLIGHT_COOL,
            0.35 if gold else 0.15)
    if state == "pressed":
        ca.fill(img, ImageChops.multiply(face, gb.blurred(ImageChops.invert(ca.shifted(face, 0, 2.5)), 1.2)),
                pal.NIGHT_NAVY_DEEP, 0.5 if gold else 0.7)
    ca.fill(img, gb.gloss(w, h, (x0 + 2, y0 + 2, x1 - 2, y1 - 2), face), pal.FLOODLIGHT_WHITE,
            gb.GLOSS[state] * (1.4 if gold else 1.0))
    mask, lw, lh = label
    layer = Image.new("L", img.size, 0)
    layer.paste(mask, (int(round(((x0 + x1) / 2 - lw / 2) * S)), int(round(((y0 + y1) / 2 - lh / 2) * S))))
    dy = 1.0 if state == "pressed" else 0.0
    if gold:
        layer = ca.shifted(layer, 0, dy) if dy else layer
        if state != "inactive":
            ca.fill(img, gb.blurred(ca.shifted(layer, 0, 1.0), 0.5), pal.FLOODLIGHT_WHITE, 0.45)
        ca.fill(img, layer, GOLD_INK[state])
    else:
        gb.ink(img, layer, state, dy)
    return gb.finish(img, state)


def pill_strip(label, pill_w, pill_h, gold=False):
    return imaging.strip([pill_cell(s, label, pill_w, pill_h, gold) for s in STATES])


# --- Panels ---------------------------------------------------------------------------

def rounded(w, h, box, radius):
    return tg.shape_mask(w, h, lambda d, f: d.rounded_rectangle(
        tuple(v * f for v in box), radius=radius * f, fill=255))


def dialog_glass(w, h, box):
    """Navy glass in box of a w x h picture: a full gold-deep border, gold
    along the top, a cool highlight and a soft shadow."""
    mask = rounded(w, h, box, 12)
    out = tg.glass(mask, rule=pal.GOLD_DEEP, rule_px=2, rule_only_top=False, highlight=0.0,
                   shadow=(12, 0.6), shadow_offset=(0, 6), mesh_amount=0.05)
    out = tg.paint(out, ImageChops.multiply(tg.band(mask, 0, 2), tg.faces_up(mask)), pal.GOLD, 1.0)
    out = tg.paint(out, ImageChops.multiply(tg.band(mask, 2, 3), tg.faces_up(mask)), pal.FLOODLIGHT_COOL, 0.18)
    # Floodlight from above: a soft sheen under the top edge.
    sheen = ImageChops.multiply(tg.erode(mask, 3), imaging.vertical_mask(w, h, 255, 0).point(
        lambda v: max(0, v - 200) * 4 if v > 200 else 0))
    out = tg.paint(out, sheen, pal.FLOODLIGHT_COOL, 0.10)
    return out


def gold_rule(img, x0, x1, y, fade=40):
    """A 1 px gold rule from x0 to x1 fading out at both ends, with a dark
    line under it so it reads as engraved."""
    w = x1 - x0
    line = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(line)
    for i in range(w):
        t = min(1.0, i / fade, (w - 1 - i) / fade)
        d.point((x0 + i, y), fill=int(255 * t))
    dark = ImageChops.offset(line, 0, 1)
    img = tg.paint(img, dark, pal.NIGHT_NAVY_DEEP, 0.8)
    return tg.paint(img, line, pal.GOLD, 0.85)


def ball_badge(radius):
    """A football in a gold ring on a navy disc, radius final pixels, with
    room for its shadow."""
    size = 2 * radius + 16
    c = size / 2
    img = Image.new("RGBA", (size, size), pal.NIGHT_NAVY_DEEP + (0,))
    disc = tg.shape_mask(size, size, lambda d, f: d.ellipse(((c - radius) * f, (c - radius) * f,
                                                             (c + radius) * f, (c + radius) * f), fill=255))
    sh = ImageChops.offset(disc, 0, 3).filter(ImageFilter.GaussianBlur(4))
    img.putalpha(tg.scaled_alpha(sh, 0.7))
    ring = imaging.vertical_gradient(size, size, [(0.0, pal.GOLD_LIGHT), (0.5, pal.GOLD), (1.0, pal.GOLD_DEEP)])
    ring = ring.convert("RGBA")
    ring.putalpha(disc)
    img = Image.alpha_composite(img, ring)
    inner_r = radius - 4
    inner = tg.shape_mask(size, size, lambda d, f: d.ellipse(((c - inner_r) * f, (c - inner_r) * f,
                                                              (c + inner_r) * f, (c + inner_r) * f), fill=255))
    face = imaging.vertical_gradient(size, size, [(0.0, pal.NIGHT_HAZE), (1.0, pal.NIGHT_NAVY_DEEP)]).convert("RGBA")
    face.putalpha(inner)
    img = Image.alpha_composite(img, face)
    ball = shapes.football(2 * (inner_r - 5))
    tg.paste_centred(img, ball, c, c)
    return img


def title_text(img, text, font_path, size, cx, cy, tracking):
    """Gold display lettering centred on (cx, cy) with a dark outline and a
    soft shadow (a picture title, not a text the game writes)."""
    m, _ = ca.text_mask(text, font_path, size, tracking=tracking)
    m = m.resize((max(1, m.width // S), max(1, m.height // S)), Image.LANCZOS)
    layer = Image.new("L", img.size, 0)
    layer.paste(m, (int(round(cx - m.width / 2)), int(round(cy - m.height / 2))))
    edge = layer.filter(ImageFilter.MaxFilter(5))
    img = tg.paint(img, ImageChops.offset(edge, 0, 2).filter(ImageFilter.GaussianBlur(2)), pal.NIGHT_NAVY_DEEP, 0.7)
    img = tg.paint(img, edge, pal.NIGHT_NAVY_DEEP, 0.8)
    fill = imaging.vertical_gradient(img.width, img.height, [(0.0, pal.GOLD_LIGHT), (1.0, pal.GOLD)])
    top = (cy - m.height / 2) / img.height
    bottom = (cy + m.height / 2) / img.height
    fill = imaging.vertical_gradient(img.width, img.height,
                                     [(0.0, pal.GOLD_LIGHT), (top, pal.GOLD_LIGHT), (bottom, pal.GOLD_DEEP),
                                      (1.0, pal.GOLD_DEEP)])
    coloured = fill.convert("RGBA")
    coloured.putalpha(layer)
    return Image.alpha_composite(img, coloured)


# In-game menu: the picture is centred on (512, 384).
MENU_SIZE = (400, 440)
MENU_GLASS = (30, 40, 370, 400)          # screen x 342..682, y 204..564
MENU_ORIGIN = (512 - MENU_SIZE[0] // 2, 384 - MENU_SIZE[1] // 2)
MENU_RULE_Y = 478                         # screen y of the rule over the restart line
MENU_PILL = (232, 44)


def in_game_menu_panel():
    w, h = MENU_SIZE
    img = dialog_glass(w, h, MENU_GLASS)
    ox, oy = MENU_ORIGIN
    img = gold_rule(img, MENU_GLASS[0] + 40, MENU_GLASS[2] - 40, MENU_RULE_Y - oy)
    badge = ball_badge(28)
    tg.paste_centred(img, badge, w / 2, MENU_GLASS[1] + 2)
    return img


# Layout-won summary: centred on (512, 384).
WIN_SIZE = (500, 480)
WIN_ORIGIN = (512 - WIN_SIZE[0] // 2, 384 - WIN_SIZE[1] // 2)
WIN_GLASS = (292 - WIN_ORIGIN[0], 174 - WIN_ORIGIN[1], 732 - WIN_ORIGIN[0], 594 - WIN_ORIGIN[1])
WIN_LINE_TOPS = (240, 279, 323, 365, 407, 449, 491)
WIN_LINE_H = 26                           # the summary font's line at size 22
WIN_TEXT_X = (350, 650)


def win_panel():
    w, h = WIN_SIZE
    ox, oy = WIN_ORIGIN
    img = dialog_glass(w, h, WIN_GLASS)
    # The scoreboard plate under the match score and the layout's goals.
    plate_top, plate_bottom = 232, 312
    px0, px1 = WIN_TEXT_X[0] - 18, WIN_TEXT_X[1] + 18
    plate = tg.led_screen(px1 - px0, plate_bottom - plate_top, radius=8)
    img.alpha_composite(plate, (px0 - ox - 4, plate_top - oy - 4))
    # A thin rule between the two scoreboard lines.
    mid = (WIN_LINE_TOPS[0] + WIN_LINE_H + WIN_LINE_TOPS[1]) // 2
    img = tg.paint(img, hline(img.size, px0 + 30 - ox, px1 - 30 - ox, mid - oy), pal.FLOODLIGHT_COOL, 0.18)
    # Faint bands behind the five figure lines, every other one lit.
    for k, top in enumerate(WIN_LINE_TOPS[2:]):
        band = rounded(w, h, (px0 - ox, top - 6 - oy, px1 - ox, top + WIN_LINE_H + 4 - oy), 6)
        img = tg.paint(img, band, pal.FLOODLIGHT_COOL if k % 2 == 0 else pal.NIGHT_NAVY_DEEP,
                       0.07 if k % 2 == 0 else 0.25)
    # Gold rule under the figures, over the button.
    img = gold_rule(img, px0 - ox + 20, px1 - ox - 20, 527 - oy)
    return img


def hline(size, x0, x1, y):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).line((x0, y, x1, y), fill=255)
    return m


# --- The files ------------------------------------------------------------------------

def pictures(font_path):
    pill_w, pill_h = MENU_PILL
    words = [("button-resume.png", "RESUME", True), ("button-options.png", "OPTIONS", False),
             ("button-help.png", "HELP", False), ("button-mainmenu.png", "MAIN MENU", False)]
    for filename, word, gold in words:
        label = label_mask(word, font_path, 19, 1.6)
        yield "inGameMenu/" + filename, pill_strip(label, pill_w, pill_h, gold)
    yield "inGameMenu/panel.png", in_game_menu_panel()
    yield "winScreen/panel.png", win_panel()
    yield "winScreen/button-ok.png", pill_strip(label_mask("OK", font_path, 19, 1.6), 140, 42, True)
    yield "popUp/button-yes.png", pill_strip(tick_mask(20), 120, 42, True)
    yield "popUp/button-no.png", pill_strip(cross_mask(17), 120, 42, False)


def main():
    imaging.write_pictures(__doc__, pictures, font_help="the display face (bold condensed TTF)")


if __name__ == "__main__":
    main()

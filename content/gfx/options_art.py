#!/usr/bin/python3
"""The two dialogs the main menu opens over itself, written under gfx/gui/
(their .gui files come from gfx/frontdoor/; the code draws no panel or label
of its own, so the panels and the .gui's TEXT labels are the whole look):

  options/panel.png       the options panel, drawn at (184, 168): navy glass
                          from x 184 to 840 and y 172 to 704 with the title
                          band (title written at y 193), a gold rule at
                          y 246, a groove behind each of the three sliders
                          (tracks at x 380, y 290 / 360 / 430), a rule at
                          y 470 over the three switches (rows centred at
                          y 506, 552 and 598: full screen, music in
                          matches, tutorial tips) and a rule at y 634 over
                          the OK pill (y 668).
  options/pasek.png       the slider track, 264 x 14 (the code puts its
                          top-left at (380, 290 / 360 / 430) and the knob's
                          centre at x 385 + 254 x volume): a dark groove with
                          a gold lip and a tick every tenth.
  options/rect.png        the knob, 22 x 30, centred by the code on the
                          track's middle: a gold slider cap with a grip.
  options/button-minus.png, button-plus.png
                          round gold-rimmed buttons (32 px) at the ends of
                          the music and effects tracks.
  options/button-on.png, button-off.png
                          a switch (88 x 34 in a 108 x 52 cell), on: knob to
                          the right on gold with ON; off: knob to the left on
                          dark glass with OFF. The code shows one of a pair.
  options/button-ok.png   the gold OK pill.
  resume/panel.png        the resume question's panel, centred on the screen
                          (glass x 302..722, y 226..566): a ball badge on the
                          top edge, the question's room from y 262, a gold
                          rule at y 346 over three stacked pills.
  resume/button-resume.png, button-new.png, button-exit.png
                          CONTINUE (gold, the answer most players want), NEW
                          TOURNAMENT and BACK.

Every button is a strip of 4 cells side by side: normal, hover, pressed,
inactive.

Usage: options_art.py --out-dir <game>/gfx/gui --font <display TTF>
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402

import tournament_art as ta  # noqa: E402
from tournament_art import ca, dp, gb, imaging, pal, tg  # noqa: E402

S = ca.SS

# --- The options panel -----------------------------------------------------------------------------

OPTIONS_AT = (184, 168)
OPTIONS_SIZE = (656, 548)
OPTIONS_GLASS = (184, 172, 840, 704)
TITLE_BAND = (204, 186, 820, 236)
TITLE_RULE_Y = 246
TRACK_AT = (380, (290, 360, 430))
TRACK_SIZE = (264, 14)
SWITCH_RULE_Y = 470
SWITCH_ROWS = (506, 552, 598)
OK_RULE_Y = 634


def at(box, origin=OPTIONS_AT):
    ox, oy = origin
    return (box[0] - ox, box[1] - oy, box[2] - ox, box[3] - oy)


def options_panel():
    w, h = OPTIONS_SIZE
    ox, oy = OPTIONS_AT
    img = dp.dialog_glass(w, h, at(OPTIONS_GLASS))
    size = img.size
    # Deeper glass than the dialogs over the table: the busy menu behind
    # must not show through the labels.
    img = tg.paint(img, tg.erode(ta.rounded_mask(size, at(OPTIONS_GLASS), 12), 3), pal.NIGHT_NAVY_DEEP, 0.35)
    band = ta.rounded_mask(size, at(TITLE_BAND), 8)
    img = tg.paint(img, band, pal.NIGHT_NAVY_DEEP, 0.5)
    img = tg.paint(img, ImageChops.multiply(tg.band(band, 0, 1), tg.faces_up(band)), pal.FLOODLIGHT_COOL, 0.12)
    img = dp.gold_rule(img, OPTIONS_GLASS[0] + 40 - ox, OPTIONS_GLASS[2] - 40 - ox, TITLE_RULE_Y - oy)
    # A faint groove behind each slider row, from the label to the plus button.
    x0, tops = TRACK_AT
    for top in tops:
        cy = top + TRACK_SIZE[1] // 2
        row = ta.rounded_mask(size, at((208, cy - 23, 816, cy + 23)), 10)
        img = tg.paint(img, row, pal.NIGHT_NAVY_DEEP, 0.32)
        img = tg.paint(img, ImageChops.subtract(row, ImageChops.offset(row, 0, -1)), pal.FLOODLIGHT_COOL, 0.10)
    img = dp.gold_rule(img, OPTIONS_GLASS[0] + 60 - ox, OPTIONS_GLASS[2] - 60 - ox, SWITCH_RULE_Y - oy)
    for cy in SWITCH_ROWS:
        row = ta.rounded_mask(size, at((208, cy - 22, 816, cy + 22)), 10)
        img = tg.paint(img, row, pal.NIGHT_NAVY_DEEP, 0.32)
        img = tg.paint(img, ImageChops.subtract(row, ImageChops.offset(row, 0, -1)), pal.FLOODLIGHT_COOL, 0.10)
    img = dp.gold_rule(img, OPTIONS_GLASS[0] + 60 - ox, OPTIONS_GLASS[2] - 60 - ox, OK_RULE_Y - oy)
    return ca.no_pure_black(img)


# --- The slider ---------------------------------------------------------------------------------------

def track():
    w, h = TRACK_SIZE
    size = (w, h)
    outer = ta.rounded_mask(size, (0, 0, w, h), h / 2)
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    img.alpha_composite(ta.layer(size, pal.GOLD_DEEP, outer))
    inner = ta.rounded_mask(size, (1.5, 1.5, w - 1.5, h - 1.5), h / 2 - 1.5)
    face = imaging.vertical_gradient(w, h, [(0.0, pal.NIGHT_NAVY_DEEP), (1.0, pal.mix(pal.NIGHT_NAVY, pal.NIGHT_HAZE,
                                                                                       0.4))]).convert("RGBA")
    face.putalpha(inner)
    img.alpha_composite(face)
    # Shade under the top edge: the groove is recessed.
    shade = ImageChops.multiply(inner, ImageChops.invert(ImageChops.offset(inner, 0, 2)).filter(
        ImageFilter.GaussianBlur(1.2)))
    img = tg.paint(img, shade, pal.NIGHT_NAVY_DEEP, 0.8)
    # A light lip along the bottom edge.
    lip = ImageChops.subtract(outer, ImageChops.offset(outer, 0, -1))
    img = tg.paint(img, lip, pal.GOLD_LIGHT, 0.6)
    # A tick every tenth of the knob's run (x 5 .. w - 5).
    ticks = Image.new("L", size, 0)
    d = ImageDraw.Draw(ticks)
    for k in range(11):
        x = 5 + (w - 10) * k / 10
        d.line((x, 4, x, h - 5), fill=255 if k in (0, 5, 10) else 150)
    img = tg.paint(img, ImageChops.multiply(ticks, inner), pal.GOLD, 0.55)
    return ca.no_pure_black(img)


KNOB = (22, 30)


def knob():
    w, h = KNOB
    img = ca.canvas(w, h)
    body = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(body).rounded_rectangle((1 * S, 1 * S, (w - 1) * S, (h - 2) * S), radius=5 * S, fill=255)
    ca.fill(img, gb.blurred(ca.shifted(body, 0, 1.5), 1.2), pal.NIGHT_NAVY_DEEP, 0.7)
    ca.paint(img, body, gb.gradient(w, h, gb.RIM["normal"], 1, h - 2))
    face = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(face).rounded_rectangle((3 * S, 3 * S, (w - 3) * S, (h - 4) * S), radius=3.5 * S, fill=255)
    ca.paint(img, face, gb.gradient(w, h, [(0.0, pal.GOLD_LIGHT), (0.5, pal.GOLD), (1.0, pal.GOLD_DEEP)], 3, h - 4))
    grip = Image.new("L", (w * S, h * S), 0)
    g = ImageDraw.Draw(grip)
    for x in (w / 2 - 4, w / 2, w / 2 + 4):
        g.line((x * S, 9 * S, x * S, (h - 10) * S), fill=255, width=int(1.3 * S))
    ca.fill(img, ca.shifted(grip, 0.6, 0.6), pal.GOLD_LIGHT, 0.8)
    ca.fill(img, grip, pal.GOLD_SHADOW, 0.85)
    ca.fill(img, gb.gloss(w, h, (3, 3, w - 3, h - 4), face), pal.FLOODLIGHT_WHITE, 0.3)
    return ca.shrink(img)


def sign_mask(plus, size=13, stroke=3.4):
    """A plus or minus sign, size final pixels square, as a supersampled mask."""
    n = int(round(size * S))
    m = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(m)
    half = stroke * S / 2
    d.rounded_rectangle((0, n / 2 - half, n - 1, n / 2 + half), radius=half, fill=255)
    if plus:
        d.rounded_rectangle((n / 2 - half, 0, n / 2 + half, n - 1), radius=half, fill=255)
    return m, size, size


# --- The switches -------------------------------------------------------------------------------------

SWITCH_CELL = (108, 52)
SWITCH_BOX = (10, 9, 98, 43)


def switch_cell(state, on, word):
    """A switch: a pill track with a round knob at one end and the word on
    the other; gold when on, dark glass when off."""
    w, h = SWITCH_CELL
    x0, y0, x1, y1 = SWITCH_BOX
    img = ca.canvas(w, h)
    body = gb.pill(w, h, SWITCH_BOX)
    if state != "inactive":
        ca.fill(img, gb.blurred(ca.shifted(body, 0, 2.0), 2.0), pal.NIGHT_NAVY_DEEP, 0.6)
    if state == "hover":
        ca.fill(img, gb.blurred(body.filter(ImageFilter.MaxFilter(2 * int(2 * S) + 1)), 2.6), pal.GOLD, 0.65)
    border = (dp.GOLD_BORDER if on else gb.BORDER)[state]
    ca.fill(img, body, border)
    face = gb.pill(w, h, SWITCH_BOX, 2.0)
    top, bottom = (dp.GOLD_FACE if on else gb.FACE)[state]
    if not on:
        top, bottom = pal.scale(top, 0.7), pal.scale(bottom, 0.8)
    ca.paint(img, face, gb.gradient(w, h, [(0.0, top), (1.0, bottom)], y0, y1))
    # The groove is recessed: shade under its top edge.
    ca.fill(img, ImageChops.multiply(face, gb.blurred(ImageChops.invert(ca.shifted(face, 0, 2.5)), 1.2)),
            pal.NIGHT_NAVY_DEEP, 0.35 if on else 0.6)
    dy = 1.0 if state == "pressed" else 0.0
    # The word on the free side.
    mask, lw, lh = word
    r = (y1 - y0) / 2 - 3.0
    knob_cx = (x1 - 3.0 - r) if on else (x0 + 3.0 + r)
    text_cx = (x0 + (knob_cx - r)) / 2 + 1 if on else ((knob_cx + r) + x1) / 2 - 1
    layer = Image.new("L", img.size, 0)
    layer.paste(mask, (int(round((text_cx - lw / 2) * S)), int(round(((y0 + y1) / 2 - lh / 2 + dy) * S))))
    if on:
        ca.fill(img, layer, dp.GOLD_INK[state])
    else:
        gb.ink(img, layer, state, 0)
    # The knob: a white-gold disc with a soft shadow.
    kcy = (y0 + y1) / 2 + dy
    disc = gb.disc(w, h, knob_cx, kcy, r)
    ca.fill(img, gb.blurred(ca.shifted(disc, 0.6, 1.6), 1.2), pal.NIGHT_NAVY_DEEP, 0.7)
    ca.paint(img, disc, gb.gradient(w, h, [(0.0, (255, 255, 250)), (1.0, (206, 200, 186))], kcy - r, kcy + r))
    ca.fill(img, ImageChops.subtract(disc, gb.disc(w, h, knob_cx, kcy, r - 1.0)), pal.GOLD_DEEP if on else
            pal.TEXT_MUTED, 0.8)
    ca.fill(img, gb.gloss(w, h, (x0 + 2, y0 + 2, x1 - 2, y1 - 2), face), pal.FLOODLIGHT_WHITE, gb.GLOSS[state])
    return gb.finish(img, state)


def switch(on, font_path):
    word = ta.word("ON" if on else "OFF", font_path, 16, 1.2)
    return imaging.strip([switch_cell(s, on, word) for s in gb.STATES])


# --- The resume question --------------------------------------------------------------------------------

RESUME_SIZE = (480, 400)
RESUME_ORIGIN = (512 - RESUME_SIZE[0] // 2, 396 - RESUME_SIZE[1] // 2)
RESUME_GLASS = (302, 226, 722, 566)
RESUME_RULE_Y = 346
RESUME_PILL = (256, 44)


def resume_panel():
    w, h = RESUME_SIZE
    ox, oy = RESUME_ORIGIN
    img = dp.dialog_glass(w, h, at(RESUME_GLASS, RESUME_ORIGIN))
    img = tg.paint(img, tg.erode(ta.rounded_mask(img.size, at(RESUME_GLASS, RESUME_ORIGIN), 12), 3),
                   pal.NIGHT_NAVY_DEEP, 0.35)
    img = dp.gold_rule(img, RESUME_GLASS[0] + 50 - ox, RESUME_GLASS[2] - 50 - ox, RESUME_RULE_Y - oy)
    tg.paste_centred(img, dp.ball_badge(28), w / 2, RESUME_GLASS[1] - oy + 2)
    return img


# --- The files --------------------------------------------------------------------------------------------

def pictures(font_path):
    def label(text):
        return ta.word(text, font_path, 19, 1.6)

    yield "options/panel.png", options_panel()
    yield "options/pasek.png", track()
    yield "options/rect.png", knob()
    yield "options/button-minus.png", ta.round_button(sign_mask(False), 32)
    yield "options/button-plus.png", ta.round_button(sign_mask(True), 32)
    yield "options/button-on.png", switch(True, font_path)
    yield "options/button-off.png", switch(False, font_path)
    yield "options/button-ok.png", ta.pill(label("OK"), 140, 42, gold=True)
    yield "resume/panel.png", resume_panel()
    pw, ph = RESUME_PILL
    yield "resume/button-resume.png", ta.pill(label("CONTINUE"), pw, ph, gold=True)
    yield "resume/button-new.png", ta.pill(label("NEW TOURNAMENT"), pw, ph)
    yield "resume/button-exit.png", ta.pill(label("BACK"), pw, ph)


def main():
    imaging.write_pictures(__doc__, pictures, font_help="the display face (bold condensed TTF)")


if __name__ == "__main__":
    main()

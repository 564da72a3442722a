#!/usr/bin/python3
"""The tournament's tables screen and country choice, written under gfx/gui/:

  tabele/back.jpg          the stadium blurred and dimmed behind a noticeboard
                           (x 79..986, y 112..604): a navy header strip
                           (y 112..162) under the group tabs for the white
                           column headers at y 130, four table rows on cream
                           paper (y 163 + 33 r, flags at x 170, names from
                           x 200, figures on columns 400..850), a navy ribbon
                           for the white fixtures title at y 320 and six
                           fixture rows (y 356 + 34 c) with a score plate on
                           x 512. The top strip stays dark for the white title.
  tabele/tab_normal.png    a group tab, 108 x 56, light paper (grey label);
  tabele/tab_picked.png    the picked tab, 108 x 56, navy with a gold top
                           edge (white label), 8 px taller, running into the
                           navy header strip at y 112. Drawn from x 83 at
                           y 56, 113 px apart: the eight tabs end at x 982.
  tabele/tab_back.png      a plain tab (loaded by the screen, not drawn).
  tabele/tab_wc.png        the knock-out tree, drawn at (79, 50): a board
                           with a navy header (stage marks 1/8, 1/4, 1/2 and
                           a cup) over cream paper, a white plate under every
                           place a side is written (flag well on its left),
                           the pairs of each stage joined to their place in
                           the next, and the cup between the two finalists.
  tabele/button-play.png   the gold PLAY pill.
  tabele/button-menu.png   the gold MAIN MENU pill, in PLAY's place once the
                           tournament has ended.
  wyborKraju/back.png      the country choice: a navy glass panel (centred;
                           glass x 282..742, y 158..610) holding a cream sheet
                           for the black prompt (y 190), a pale pitch under
                           the 6-column flag grid with a slot at each of the
                           32 cells, and a plate for the black team name
                           (centred on x 400, y 557).
  wyborKraju/obwodka.png   the gold frame behind the picked flag (56 x 42).
  wyborKraju/button-play.png, button-more.png
                           the accept pill (gold) and the page pill (navy,
                           "MORE" and a chevron).

The positions are the ones the screens draw at (src/tournament/tabele.cpp,
wybor_kraju.cpp); each picture places its parts in screen coordinates and
moves them by the picture's own origin.

Usage: tournament_tables.py --out-dir <game>/gfx/gui --font <display TTF>
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402

import tournament_art as ta  # noqa: E402
from tournament_art import imaging, pal, tg  # noqa: E402

W, H = ta.W, ta.H
NAVY_TOP = pal.mix(pal.NIGHT_HAZE, pal.NIGHT_NAVY, 0.45)
NAVY_BOTTOM = pal.mix(pal.NIGHT_NAVY, pal.NIGHT_NAVY_DEEP, 0.3)
LINE = pal.mix(pal.NIGHT_HAZE, pal.NIGHT_NAVY, 0.3)  # the tree's lines
PLATE_TOP = (253, 252, 248)
PLATE_BOTTOM = (243, 240, 231)
WELL = (230, 226, 214)  # behind a flag
ROW_TINT = (233, 227, 210)  # every other table row


def hline(size, x0, x1, y, width=1):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).line((x0, y, x1, y), fill=255, width=width)
    return m


def vline(size, x, y0, y1, width=1):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).line((x, y0, x, y1), fill=255, width=width)
    return m


def rect_mask(size, box, radius=0):
    return ta.rounded_mask(size, box, radius) if radius else _box(size, box)


def _box(size, box):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).rectangle((box[0], box[1], box[2] - 1, box[3] - 1), fill=255)
    return m


def gradient_layer(size, box, top, bottom, mask):
    """A vertical gradient from top (at box's top) to bottom (at its bottom),
    shown through mask."""
    w, h = size
    y0, y1 = box[1] / h, box[3] / h
    g = imaging.vertical_gradient(w, h, [(0.0, top), (y0, top), (y1, bottom), (1.0, bottom)]).convert("RGBA")
    g.putalpha(mask)
    return g


def fading_rule(img, x0, x1, y, colour, opacity=0.9, fade=40):
    """A 1 px rule from x0 to x1 fading out at both ends."""
    line = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(line)
    n = x1 - x0
    for i in range(n):
        d.point((x0 + i, y), fill=int(255 * min(1.0, i / fade, (n - 1 - i) / fade)))
    return tg.paint(img, line, colour, opacity)


# --- The tables screen background -----------------------------------------------------------

BOARD = (79, 112, 986, 604)          # the noticeboard
HEADER = (79, 112, 986, 162)         # navy strip of the column headers (at y 130)
ROWS_Y, ROW_STEP = 165, 33           # table rows (text tops)
ROWS_X = (128, 904)
COLUMN_RULES = (366, 452, 540, 625, 715, 805)
FIXTURES_BAND = (79, 316, 986, 356)  # navy ribbon of the fixtures title (at y 320)
FIXTURE_Y, FIXTURE_STEP = 356, 34    # fixture bands (text at 360 + 34 c)
FIXTURES_X = (304, 720)
SCORE_PLATE = (490, 534)


def board_paper(size, box, seed):
    """Cream paper filling box of a picture of size, as RGBA."""
    x0, y0, x1, y1 = box
    p = ta.paper(x1 - x0, y1 - y0, seed).convert("RGBA")
    out = Image.new("RGBA", size, (0, 0, 0, 0))
    out.paste(p, (x0, y0))
    return out


def tables_back(font_path):
    scene = ta.stadium(font_path).filter(ImageFilter.GaussianBlur(3))
    scene = ta.graded(scene, saturation=0.75, gain=0.55)
    # The title strip at the top stays dark and calm.
    top = Image.new("L", (W, H), 0)
    top.paste(imaging.vertical_mask(W, 60, 170, 0), (0, 0))
    imaging.shade(scene, top, pal.NIGHT_NAVY_DEEP)
    img = scene.convert("RGBA")
    size = img.size

    board = rect_mask(size, BOARD, 6)
    img.alpha_composite(ta.shadow_of(board, 10, 0.75, (0, 6)))
    img.alpha_composite(Image.composite(board_paper(size, BOARD, 11), Image.new("RGBA", size, (0, 0, 0, 0)),
                                        board))
    # Header strip: navy glass with a cool line at its top and gold under it.
    header = ImageChops.multiply(board, _box(size, HEADER))
    img.alpha_composite(gradient_layer(size, HEADER, NAVY_TOP, NAVY_BOTTOM, header))
    img = tg.paint(img, ImageChops.multiply(header, tg.mesh(W, H)), pal.FLOODLIGHT_COOL, 0.05)
    img = tg.paint(img, hline(size, HEADER[0] + 6, HEADER[2] - 6, HEADER[1] + 1), pal.FLOODLIGHT_COOL, 0.2)
    img = tg.paint(img, hline(size, HEADER[0], HEADER[2], HEADER[3] - 2, 2), pal.GOLD, 0.95)

    # Table rows: every other one tinted, a flag well on the left.
    for r in range(4):
        y0 = ROWS_Y - 2 + ROW_STEP * r
        band = _box(size, (ROWS_X[0], y0, ROWS_X[1], y0 + ROW_STEP - 1))
        if r % 2:
            img = tg.paint(img, band, ROW_TINT, 0.9)
        img = tg.paint(img, _box(size, (ROWS_X[0] + 20, y0 + 2, 190, y0 + ROW_STEP - 3)), WELL, 0.6)
    for x in COLUMN_RULES:
        img = tg.paint(img, vline(size, x, HEADER[3], ROWS_Y - 2 + 4 * ROW_STEP - 1), pal.GOLD_DEEP, 0.35)
    img = tg.paint(img, hline(size, ROWS_X[0], ROWS_X[1], ROWS_Y - 2 + 4 * ROW_STEP), pal.GOLD_DEEP, 0.6)

    # The fixtures: a navy ribbon for the title, six rows with a score plate.
    ribbon = ImageChops.multiply(board, _box(size, FIXTURES_BAND))
    img.alpha_composite(gradient_layer(size, FIXTURES_BAND, NAVY_TOP, NAVY_BOTTOM, ribbon))
    img = tg.paint(img, hline(size, FIXTURES_BAND[0], FIXTURES_BAND[2], FIXTURES_BAND[1], 2), pal.GOLD, 0.95)
    img = tg.paint(img, hline(size, FIXTURES_BAND[0], FIXTURES_BAND[2], FIXTURES_BAND[3] - 2, 2), pal.GOLD, 0.95)
    for c in range(6):
        y0 = FIXTURE_Y + 1 + FIXTURE_STEP * c
        if c % 2:
            img = tg.paint(img, _box(size, (FIXTURES_X[0], y0, FIXTURES_X[1], y0 + FIXTURE_STEP - 1)), ROW_TINT,
                           0.9)
        plate = rect_mask(size, (SCORE_PLATE[0], y0 + 4, SCORE_PLATE[1], y0 + FIXTURE_STEP - 4), 5)
        img = tg.paint(img, plate, pal.mix(pal.GOLD_LIGHT, ta.PAPER_TOP, 0.45), 1.0)
        img = tg.paint(img, tg.band(plate, 0, 1), pal.GOLD_DEEP, 0.55)
    last = FIXTURE_Y + 1 + 6 * FIXTURE_STEP
    img = tg.paint(img, hline(size, FIXTURES_X[0], FIXTURES_X[1], last), pal.GOLD_DEEP, 0.6)
    # Faint pitch markings in the empty corners of the sheet.
    img = pitch_corners(img, size)

    # The board's edge: gold-deep, light along its top.
    img = tg.paint(img, tg.band(board, 0, 2), pal.GOLD_DEEP, 1.0)
    return img.convert("RGB")


def pitch_corners(img, size):
    """Half a penalty area at the foot of each side of the board, in a faint
    line, as a noticeboard at a ground might carry."""
    m = Image.new("L", size, 0)
    d = ImageDraw.Draw(m)
    bottom = BOARD[3] - 1
    for cx in (190, 875):
        d.rectangle((cx - 80, bottom - 62, cx + 80, bottom + 10), outline=255, width=2)
        d.rectangle((cx - 34, bottom - 22, cx + 34, bottom + 10), outline=255, width=2)
        d.arc((cx - 34, bottom - 92, cx + 34, bottom - 24), 200, 340, fill=255, width=2)
        d.ellipse((cx - 2, bottom - 44, cx + 2, bottom - 40), fill=255)
    m = ImageChops.multiply(m, rect_mask(size, BOARD, 6))
    return tg.paint(img, m, pal.GOLD_DEEP, 0.16)


# --- The tabs -------------------------------------------------------------------------------------

TAB_W, TAB_H = 108, 56      # drawn from (83, 56): the strip ends on the header at y 112
NORMAL_TOP = 8               # a normal tab starts 8 px lower than the picked one


def tab(picked, plain=False):
    size = (TAB_W, TAB_H)
    top = 0 if picked else NORMAL_TOP
    shape = ta.rounded_mask(size, (1, top, TAB_W - 1, TAB_H + 12), 9)
    shape = ImageChops.multiply(shape, _box(size, (0, 0, TAB_W, TAB_H)))
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    if picked:
        img.alpha_composite(gradient_layer(size, (0, top, TAB_W, TAB_H), pal.scale(NAVY_TOP, 1.25), NAVY_TOP,
                                           shape))
        img = tg.paint(img, ImageChops.multiply(tg.band(shape, 0, 2), tg.faces_up(shape)), pal.GOLD, 1.0)
        img = tg.paint(img, ImageChops.multiply(tg.band(shape, 2, 3), tg.faces_up(shape)), pal.FLOODLIGHT_COOL,
                       0.25)
        sides = ImageChops.subtract(tg.band(shape, 0, 1), tg.faces_up(shape))
        img = tg.paint(img, sides, pal.GOLD_DEEP, 0.8)
        return img
    face_top, face_bottom = ((236, 232, 220), (220, 214, 198)) if plain else ((255, 253, 246), (226, 221, 206))
    img.alpha_composite(gradient_layer(size, (0, top, TAB_W, TAB_H), face_top, face_bottom, shape))
    img = tg.paint(img, tg.band(shape, 0, 1), pal.GOLD_DEEP, 0.55)
    img = tg.paint(img, ImageChops.multiply(tg.band(shape, 1, 2), tg.faces_up(shape)), pal.FLOODLIGHT_WHITE, 0.9)
    # The foot darkens where the tab meets the board's navy strip.
    foot = ImageChops.multiply(shape, _box(size, (0, TAB_H - 4, TAB_W, TAB_H)))
    return tg.paint(img, foot, pal.NIGHT_NAVY, 0.25)


# --- The knock-out tree ---------------------------------------------------------------------------

TREE_ORIGIN = (79, 50)
TREE_BOARD = (79, 66, 986, 642)
TREE_HEADER = (79, 66, 986, 122)
# Where the game writes the sides of each stage: name x, side A's y and side
# B's y for match 0, and the step between matches.
STAGES = [(155, 135, 160, 63, 8), (365, 145, 210, 126, 4), (565, 178, 304, 251, 2), (705, 240, 493, 0, 1)]
PLATE_RIGHT = [312, 526, 735, 880]   # right end of each stage's plates
FLAG_DX = 25                          # the flag's centre, left of the name
PLATE_UP, PLATE_DOWN = 5, 26          # a plate's reach above and below a name's top
PAIR_UP, PAIR_DOWN = 4, 28            # a stage-1 match box's, round its two names
JOIN_X = [None, 505, 646, 800]        # the vertical join of a stage's pairs


def plate_box(stage, y):
    x = STAGES[stage][0]
    return (x - FLAG_DX - 23, y - PLATE_UP, PLATE_RIGHT[stage], y + PLATE_DOWN)


def tree_places():
    """(stage, y of side A, y of side B) of every match."""
    for s, (x, ya, yb, step, count) in enumerate(STAGES):
        for n in range(count):
            yield s, ya + step * n, yb + step * n


def draw_plate(img, box, origin, well=True, pair_divider=None):
    """A white plate in box (screen coordinates), a flag well at its left end
    and, for a stage-1 match, a divider between its two sides."""
    ox, oy = origin
    b = (box[0] - ox, box[1] - oy, box[2] - ox, box[3] - oy)
    size = img.size
    m = ta.rounded_mask(size, b, 4)
    img.alpha_composite(ta.shadow_of(m, 1.5, 0.35, (0, 1)))
    img.alpha_composite(gradient_layer(size, b, PLATE_TOP, PLATE_BOTTOM, m))
    if well:
        w = ImageChops.multiply(m, _box(size, (b[0], b[1], b[0] + 45, b[3])))
        img = tg.paint(img, w, WELL, 1.0)
        img = tg.paint(img, vline(size, b[0] + 45, b[1] + 1, b[3] - 2), pal.CARD_EDGE, 1.0)
    if pair_divider is not None:
        img = tg.paint(img, hline(size, b[0] + 46, b[2] - 6, pair_divider - oy), pal.CARD_EDGE, 1.0)
    img = tg.paint(img, tg.band(m, 0, 1), pal.mix(pal.CARD_EDGE, pal.GOLD_DEEP, 0.35), 1.0)
    return img


def tree(font_path):
    ox, oy = TREE_ORIGIN
    size = (TREE_BOARD[2] - ox + 14, TREE_BOARD[3] - oy + 16)

    def at(box):
        return (box[0] - ox, box[1] - oy, box[2] - ox, box[3] - oy)

    img = Image.new("RGBA", size, (0, 0, 0, 0))
    board = rect_mask(size, at(TREE_BOARD), 6)
    img.alpha_composite(ta.shadow_of(board, 10, 0.75, (0, 6)))
    bx0, by0, bx1, by1 = at(TREE_BOARD)
    img.alpha_composite(Image.composite(board_paper(size, (bx0, by0, bx1, by1), 12),
                                        Image.new("RGBA", size, (0, 0, 0, 0)), board))
    header = ImageChops.multiply(board, _box(size, at(TREE_HEADER)))
    img.alpha_composite(gradient_layer(size, at(TREE_HEADER), NAVY_TOP, NAVY_BOTTOM, header))
    img = tg.paint(img, ImageChops.multiply(header, tg.mesh(*size)), pal.FLOODLIGHT_COOL, 0.05)
    hx0, hy0, hx1, hy1 = at(TREE_HEADER)
    img = tg.paint(img, hline(size, hx0 + 6, hx1 - 6, hy0 + 1), pal.FLOODLIGHT_COOL, 0.2)
    img = tg.paint(img, hline(size, hx0, hx1, hy1 - 2, 2), pal.GOLD, 0.95)

    # Stage marks over each column: 1/8, 1/4, 1/2, then the cup.
    mid_y = (TREE_HEADER[1] + TREE_HEADER[3]) / 2 - oy
    for stage, mark in enumerate(("1/8", "1/4", "1/2")):
        cx = (plate_box(stage, 0)[0] + PLATE_RIGHT[stage]) / 2 - ox
        img = ta.dp.title_text(img, mark, font_path, 24, cx, mid_y, 1.0)
    cup = ta.trophy(40)
    cx = (plate_box(3, 0)[0] + PLATE_RIGHT[3]) / 2 - ox
    tg.paste_centred(img, cup, cx, mid_y)

    # The lines first (the plates sit on them), then the plates.
    lines = Image.new("L", size, 0)
    d = ImageDraw.Draw(lines)
    for stage, ya, yb in tree_places():
        if stage == 0:
            # The match box touches the next stage's plate: a short bridge.
            y = (ya - PAIR_UP + yb + PAIR_DOWN) / 2 - 3
            d.line((PLATE_RIGHT[0] - 4 - ox, y - oy, PLATE_RIGHT[0] + 12 - ox, y - oy), fill=255, width=3)
            continue
        jx = JOIN_X[stage] - ox
        y0, y1 = ya + PLATE_DOWN - oy, yb - PLATE_UP - oy
        d.line((jx, y0 - 2, jx, y1 + 2), fill=255, width=3)
        if stage < 3:
            mid = (y0 + y1) / 2
            nx = STAGES[stage + 1][0] - FLAG_DX - 23 - ox
            d.line((jx, mid, nx + 4, mid), fill=255, width=3)
    img = tg.paint(img, lines, LINE, 0.9)

    for stage, ya, yb in tree_places():
        if stage == 0:
            box = (plate_box(0, ya)[0], ya - PAIR_UP, PLATE_RIGHT[0], yb + PAIR_DOWN)
            img = draw_plate(img, box, TREE_ORIGIN, pair_divider=yb + 1)
        else:
            img = draw_plate(img, plate_box(stage, ya), TREE_ORIGIN)
            img = draw_plate(img, plate_box(stage, yb), TREE_ORIGIN)

    # Gold studs where the lines meet a plate, and the cup between the finalists.
    studs = Image.new("L", size, 0)
    sd = ImageDraw.Draw(studs)
    for stage, ya, yb in tree_places():
        if stage == 0:
            continue
        jx = JOIN_X[stage] - ox
        for y in (ya + PLATE_DOWN - oy, yb - PLATE_UP - oy):
            sd.ellipse((jx - 3.5, y - 3.5, jx + 3.5, y + 3.5), fill=255)
    img = tg.paint(img, studs, pal.GOLD_DEEP, 1.0)
    final_mid = (STAGES[3][1] + PLATE_DOWN + STAGES[3][2] - PLATE_UP) / 2 - oy
    halo = ta.placed(imaging.radial_mask(150, 150, power=1.6), JOIN_X[3] - ox, final_mid, size)
    img = tg.paint(img, halo, ta.PAPER_TOP, 0.95)
    img = tg.paint(img, halo, pal.GOLD_LIGHT, 0.35)
    tg.paste_centred(img, ta.trophy(84), JOIN_X[3] - ox, final_mid)
    img = tg.paint(img, tg.band(board, 0, 2), pal.GOLD_DEEP, 1.0)
    return img


# --- The country choice ------------------------------------------------------------------------------

CHOICE_SIZE = (520, 500)
CHOICE_ORIGIN = (512 - CHOICE_SIZE[0] // 2, 384 - CHOICE_SIZE[1] // 2)
CHOICE_GLASS = (282, 158, 742, 610)
CHOICE_SHEET = (294, 170, 730, 598)
GRID_CENTRE0 = (380, 280)
CELL = (55, 40)
GRID_COUNT = 32
NAME_PLATE = (300, 549, 500, 593)
CHOICE_BUTTON_Y = 571
MORE_X, PLAY_X = 560, 672


def country_panel():
    w, h = CHOICE_SIZE
    ox, oy = CHOICE_ORIGIN

    def at(box):
        return (box[0] - ox, box[1] - oy, box[2] - ox, box[3] - oy)

    img = ta.dp.dialog_glass(w, h, at(CHOICE_GLASS))
    size = img.size
    sheet = ta.rounded_mask(size, at(CHOICE_SHEET), 8)
    p = board_paper(size, at(CHOICE_SHEET), 21)
    img.alpha_composite(Image.composite(p, Image.new("RGBA", size, (0, 0, 0, 0)), sheet))
    inner_shadow = ImageChops.multiply(sheet, ImageChops.invert(ImageChops.offset(sheet, 0, 3)).filter(
        ImageFilter.GaussianBlur(2)))
    img = tg.paint(img, inner_shadow, pal.NIGHT_NAVY_DEEP, 0.45)
    img = tg.paint(img, tg.band(sheet, 0, 1), pal.GOLD_DEEP, 0.9)
    img = fading_rule(img, 320 - ox, 704 - ox, 232 - oy, pal.GOLD_DEEP, 0.9)
    img = fading_rule(img, 320 - ox, 704 - ox, 527 - oy, pal.GOLD_DEEP, 0.9)

    # A pale pitch under the grid, mown in stripes, with its halfway line and
    # centre circle, and a slot for every flag.
    gx0 = GRID_CENTRE0[0] - CELL[0] // 2 - 6
    gy0 = GRID_CENTRE0[1] - CELL[1] // 2 - 6
    gx1 = GRID_CENTRE0[0] + 5 * CELL[0] + CELL[0] // 2 + 6
    gy1 = GRID_CENTRE0[1] + 5 * CELL[1] + CELL[1] // 2 + 6
    pitch_box = at((gx0, gy0, gx1, gy1))
    pitch = ta.rounded_mask(size, pitch_box, 6)
    stripes = Image.new("RGB", size, (206, 226, 196))
    sd = ImageDraw.Draw(stripes)
    for i in range(0, gx1 - gx0, 30):
        if (i // 30) % 2:
            sd.rectangle((pitch_box[0] + i, pitch_box[1], pitch_box[0] + i + 29, pitch_box[3]), fill=(214, 232, 204))
    st = stripes.convert("RGBA")
    st.putalpha(pitch)
    img.alpha_composite(st)
    marks = Image.new("L", size, 0)
    md = ImageDraw.Draw(marks)
    cx, cy = (pitch_box[0] + pitch_box[2]) / 2, (pitch_box[1] + pitch_box[3]) / 2
    md.line((cx, pitch_box[1], cx, pitch_box[3]), fill=255, width=2)
    md.ellipse((cx - 44, cy - 44, cx + 44, cy + 44), outline=255, width=2)
    img = tg.paint(img, ImageChops.multiply(marks, pitch), pal.FLOODLIGHT_WHITE, 0.9)
    img = tg.paint(img, tg.band(pitch, 0, 1), pal.mix(pal.PITCH_GREEN_DARK, ta.PAPER_TOP, 0.5), 1.0)
    inner = ImageChops.multiply(pitch, ImageChops.invert(ImageChops.offset(pitch, 0, 2)).filter(
        ImageFilter.GaussianBlur(1.5)))
    img = tg.paint(img, inner, pal.PITCH_GREEN_SHADE, 0.35)
    for k in range(GRID_COUNT):
        c, r = k % 6, k // 6
        x = GRID_CENTRE0[0] + CELL[0] * c - ox
        y = GRID_CENTRE0[1] + CELL[1] * r - oy
        slot = ta.rounded_mask(size, (x - 22, y - 15, x + 22, y + 15), 4)
        img = tg.paint(img, slot, ta.PAPER_TOP, 0.75)
        img = tg.paint(img, ImageChops.multiply(slot, ImageChops.invert(ImageChops.offset(slot, 0, 1))),
                       pal.PITCH_GREEN_SHADE, 0.35)

    # The plate the picked side's name is written on.
    plate = ta.rounded_mask(size, at(NAME_PLATE), 7)
    img.alpha_composite(ta.shadow_of(plate, 1.5, 0.35, (0, 1)))
    img.alpha_composite(gradient_layer(size, at(NAME_PLATE), PLATE_TOP, PLATE_BOTTOM, plate))
    img = tg.paint(img, tg.band(plate, 0, 1), pal.GOLD_DEEP, 0.8)
    return img


def picked_frame():
    """A gold frame a little larger than a small flag, glowing softly."""
    size = (56, 42)
    box = (5, 4, 51, 38)
    outer = ta.rounded_mask(size, box, 6)
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    glow = outer.filter(ImageFilter.MaxFilter(3)).filter(ImageFilter.GaussianBlur(2.2))
    img.alpha_composite(ta.layer(size, pal.GOLD_LIGHT, glow, 0.8))
    img.alpha_composite(ta.layer(size, pal.GOLD_SHADOW, outer))
    rim = ta.rounded_mask(size, (box[0] + 1, box[1] + 1, box[2] - 1, box[3] - 1), 5)
    img.alpha_composite(gradient_layer(size, box, pal.GOLD_LIGHT, pal.GOLD_DEEP, rim))
    inner = ta.rounded_mask(size, (box[0] + 4, box[1] + 4, box[2] - 4, box[3] - 4), 3)
    img.alpha_composite(gradient_layer(size, box, pal.GOLD_DEEP, pal.GOLD, inner))
    return img


# --- The files -------------------------------------------------------------------------------------

def pictures(font_path):
    yield "tabele/back.jpg", tables_back(font_path)
    yield "tabele/tab_normal.png", tab(False)
    yield "tabele/tab_picked.png", tab(True)
    yield "tabele/tab_back.png", tab(False, plain=True)
    yield "tabele/tab_wc.png", tree(font_path)
    yield "tabele/button-play.png", ta.pill(ta.word("PLAY", font_path, 22, 2.0), 176, 48, gold=True)
    yield "tabele/button-menu.png", ta.pill(ta.word("MAIN MENU", font_path, 20, 1.6), 196, 48, gold=True)
    yield "wyborKraju/back.png", country_panel()
    yield "wyborKraju/obwodka.png", picked_frame()
    yield "wyborKraju/button-play.png", ta.pill(ta.word("PLAY", font_path, 19, 1.6), 104, 42, gold=True)
    more = ta.joined([ta.word("MORE", font_path, 17, 1.2), ta.arrow_mask("right", 11)], 5)
    yield "wyborKraju/button-more.png", ta.pill(more, 96, 38)


def main():
    imaging.write_pictures(__doc__, pictures, font_help="the display face (bold condensed TTF)")


if __name__ == "__main__":
    main()

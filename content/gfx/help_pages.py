#!/usr/bin/python3
"""The two illustrated help pages, gfx/tutorial/tutorial-page-1.jpg and
tutorial-page-2.jpg (1024 x 768), opened by the in-game menu's HELP.

The code writes on them at fixed places (the texts come from txt/):

  page 1  titles (72 pt, white over a black shadow) at (254, 33), (530, 222);
          blocks of black lines from (235, 100) and (84, 237) at 30 pt and
          from (570, 291) at 26 pt;
  page 2  titles at (271, 35), (533, 225) and one ending at x 493, y 536;
          blocks from (331, 100), (104, 256), (632, 295), (173, 612) and
          (544, 555), all 30 pt;
  both    the prompt (30 pt, white over black) centred on x 512 at y 735.

So a page is a cream programme sheet for the black text, a navy plate under
each white title (sized from the titles in txt/tutorial.txt, so a new title
gets a plate that fits), a navy band at the foot for the prompt, and small
pictures drawn with the game's own cards and pieces in the room the blocks
leave. The block texts are read too (txt/page-<p>-text<k>.txt): the script
stops when a picture would lie under a line of text, so a longer text shows
up at build time rather than as text over a picture.

  page 1  a pair of kings meeting (top left); a face-down card under a face
          card, and a pair of one colour (under the second block); a run of
          cards climbing one figure at a time and the kicker of the pass
          meter sending the ball on (under the third).
  page 2  the deck dealing a card (top left); a reserve slot and a wild card
          (left of the second block); a card with a bonus badge and the three
          assist buttons (between the second and third blocks); the event
          card (bottom left) and the opponent's goal card (bottom right).

Usage: help_pages.py --out-dir <game>/gfx/tutorial --font <display TTF>
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont  # noqa: E402

import tournament_art as ta  # noqa: E402
from tournament_art import ca, gb, imaging, pal, tg  # noqa: E402

import backs  # noqa: E402  (on the path through tournament_art)
import bonus  # noqa: E402
import kick_anim  # noqa: E402
import pieces  # noqa: E402

W, H = ta.W, ta.H
S = ca.SS
TEXTS = os.path.join(HERE, "..", "txt")

# Where the code writes (top-left corners, point sizes).
PAGE_BLOCKS = {
    1: [((235, 100), 30), ((84, 237), 30), ((570, 291), 26)],
    2: [((331, 100), 30), ((104, 256), 30), ((632, 295), 30), ((173, 612), 30), ((544, 555), 30)],
}
TITLE_SIZE = 72
PROMPT_Y = 735
FOOT_TOP = 724                  # the navy band under the prompt
SHEET_MARGIN = 10


def line_steps(size):
    """The steps the code may take between the lines of a block: the face's
    line height at that size, ascent and descent (2384 of 2048 units per em),
    which FreeType rounds; both roundings are checked."""
    exact = size * 2384 / 2048
    return sorted({int(round(exact)), math.ceil(exact)})


def read_lines(name):
    with open(os.path.join(TEXTS, name), "rb") as f:
        lines = f.read().decode("latin-1").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def title_places(page, font):
    titles = read_lines("tutorial.txt")
    if page == 1:
        return [(titles[0], 254, 33), (titles[1], 530, 222)]
    third = titles[4]
    return [(titles[2], 271, 35), (titles[3], 533, 225),
            (third, 493 - int(math.ceil(font.getlength(third))), 536)]


def text_boxes(page, font_path):
    """The ink boxes of every line the code writes on a page (blocks and
    titles), in screen pixels."""
    boxes = []
    for k, ((x, y), size) in enumerate(PAGE_BLOCKS[page]):
        font = ImageFont.truetype(font_path, size)
        steps = line_steps(size)
        for n, line in enumerate(read_lines("page-%d-text%d.txt" % (page, k + 1))):
            if line.strip():
                l, t, r, b = font.getbbox(line)
                top, bottom = y + n * steps[0], y + n * steps[-1]
                boxes.append(("block %d line %d" % (k + 1, n + 1), (x + l, top + t, x + r, bottom + b)))
    font = ImageFont.truetype(font_path, TITLE_SIZE)
    for k, (text, x, y) in enumerate(title_places(page, font)):
        l, t, r, b = font.getbbox(text)
        boxes.append(("title %d" % (k + 1), (x + l, y + t, x + r + 2, y + b + 2)))
    return boxes


# --- The sheet ----------------------------------------------------------------------------------

def sheet(seed):
    img = ta.paper(W, H, seed, top=(251, 248, 239), bottom=(240, 234, 218), grain=0.03)
    # Faint pitch markings across the page, like a coach's board.
    lines = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(lines)
    d.line((512, 0, 512, H), fill=255, width=3)
    d.ellipse((512 - 118, 380 - 118, 512 + 118, 380 + 118), outline=255, width=3)
    d.ellipse((508, 376, 516, 384), fill=255)
    for side in (-1, 1):
        edge = 512 + side * 540
        d.rectangle((min(edge, edge - side * 190), 380 - 210, max(edge, edge - side * 190), 380 + 210),
                    outline=255, width=3)
        d.rectangle((min(edge, edge - side * 70), 380 - 90, max(edge, edge - side * 70), 380 + 90),
                    outline=255, width=3)
    lines = lines.filter(ImageFilter.GaussianBlur(0.8))
    imaging.shade(img, lines, pal.mix(pal.PITCH_GREEN_DARK, (240, 234, 218), 0.55), opacity=0.16)
    # Darker toward the corners.
    v = imaging.radial_mask(W * 1.7, H * 1.7, power=1.8, inner=0.45).point(lambda x: 255 - x)
    imaging.shade(img, ta.placed(v, W / 2, H / 2), (150, 132, 100), opacity=0.35)
    # A gold rule round the page.
    frame = tg.shape_mask(W, H, lambda dd, f: dd.rounded_rectangle(
        (SHEET_MARGIN * f, SHEET_MARGIN * f, (W - SHEET_MARGIN) * f, (FOOT_TOP - 6) * f), radius=8 * f,
        outline=255, width=int(2 * f)))
    imaging.shade(img, frame, pal.GOLD_DEEP, opacity=0.85)
    return img


def foot(img):
    """The navy band at the bottom for the prompt, with a gold rule on top
    and a ball at each end."""
    band = imaging.vertical_gradient(W, H - FOOT_TOP, [(0.0, pal.NIGHT_HAZE), (0.35, pal.NIGHT_NAVY),
                                                      (1.0, pal.NIGHT_NAVY_DEEP)])
    img.paste(band, (0, FOOT_TOP))
    d = ImageDraw.Draw(img)
    d.line((0, FOOT_TOP, W, FOOT_TOP), fill=pal.GOLD, width=2)
    d.line((0, FOOT_TOP - 2, W, FOOT_TOP - 2), fill=pal.scale(pal.GOLD_DEEP, 0.7), width=1)
    canvas = img.convert("RGBA")
    for x in (40, W - 40):
        canvas.alpha_composite(ta.shapes.football(26), (x - 13, FOOT_TOP + 9))
    img.paste(canvas.convert("RGB"))


def title_plate(img, text, x, y, font):
    """A navy glass plate under a title the code writes at (x, y)."""
    l, t, r, b = font.getbbox(text)
    box = (x + l - 24, y + t - 13, x + r + 26, y + b + 5)
    w, h = int(box[2] - box[0]) + 40, int(box[3] - box[1]) + 40
    mask = tg.shape_mask(w, h, lambda d, f: d.rounded_rectangle(
        (20 * f, 20 * f, (w - 20) * f, (h - 20) * f), radius=10 * f, fill=255))
    plate = tg.glass(mask, top_rgb=pal.mix(pal.NIGHT_HAZE, pal.NIGHT_NAVY, 0.3), bottom_rgb=pal.NIGHT_NAVY_DEEP,
                     alpha=1.0, mesh_amount=0.05, rule=pal.GOLD, rule_px=2, rule_only_top=False,
                     highlight=0.2, shadow=(6, 0.55), shadow_offset=(0, 4))
    under = ImageChops.subtract(tg.band(mask, 0, 3), tg.faces_up(mask))
    plate = tg.paint(plate, under, pal.GOLD_DEEP, 0.9)
    canvas = img.convert("RGBA")
    canvas.alpha_composite(plate, (int(box[0]) - 20, int(box[1]) - 20))
    img.paste(canvas.convert("RGB"))


# --- Pieces of the pictures ------------------------------------------------------------------------

def card(rank, suit, font_path, scale):
    return ta.big_card(rank, suit, font_path, scale)


def scaled(img, scale):
    if scale == 1.0:
        return img
    size = (int(round(img.width * scale)), int(round(img.height * scale)))
    return ca.no_pure_black(img.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA"))


def lay(canvas, img, cx, cy, angle=0.0, shadow=True):
    """Lays a picture on the page centred on (cx, cy), turned by angle
    degrees (clockwise), with a soft shadow down and to the right."""
    if angle:
        img = img.rotate(-angle, resample=Image.BICUBIC, expand=True)
    x, y = int(round(cx - img.width / 2)), int(round(cy - img.height / 2))
    if shadow:
        sh, m = imaging.drop_shadow(img, blur=4, opacity=0.45, colour=(60, 48, 30))
        canvas.alpha_composite(sh, (x - m + 4, y - m + 6))
    canvas.alpha_composite(img, (x, y))
    return (x, y, x + img.width, y + img.height)


def wild(img):
    """A card as the table shows a wild card: tinted yellow."""
    r, g, b, a = img.split()
    return Image.merge("RGBA", (r.point(lambda v: v * 200 // 255), g.point(lambda v: v * 200 // 255),
                                b.point(lambda v: 0), a))


def with_badge(face, name):
    out = face.copy()
    badge = bonus.bonus_overlay(name)
    if badge.size != out.size:
        badge = badge.resize(out.size, Image.LANCZOS)
    out.alpha_composite(badge)
    return out


def assist_button(name, size):
    """The game screen's round assist button drawn at size pixels."""
    cx, cy = ca.W / 2, ca.H / 2
    big = bonus.PICTOGRAMS[name](cx, cy)
    half = gb.ROUND / 2 / gb.PICT_SCALE * S
    box = tuple(int(round(v)) for v in (cx * S - half, cy * S - half, cx * S + half, cy * S + half))
    mask = big.crop(box).resize((size * S, size * S), Image.LANCZOS)
    return ta.round_cell("normal", mask, size)


def arrow(canvas, start, end, bend=0.25, width=4, colour=pal.GOLD_DEEP):
    """A curved arrow drawn like a chalk stroke on the sheet: a quadratic
    curve bowed to the left of its direction, with a head at the end."""
    (x0, y0), (x1, y1) = start, end
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    cx, cy = mx + dy * bend, my - dx * bend
    pts = []
    for i in range(41):
        t = i / 40
        pts.append(((1 - t) ** 2 * x0 + 2 * (1 - t) * t * cx + t * t * x1,
                    (1 - t) ** 2 * y0 + 2 * (1 - t) * t * cy + t * t * y1))
    layer, d = imaging.supersampled(W, H, 2)
    d.line([(x * 2, y * 2) for x, y in pts[:-3]], fill=colour + (255,), width=width * 2, joint="curve")
    hx, hy = pts[-1]
    px, py = pts[-6]
    a = math.atan2(hy - py, hx - px)
    size = width * 3.2
    head = [(hx, hy), (hx - size * math.cos(a - 0.45), hy - size * math.sin(a - 0.45)),
            (hx - size * math.cos(a + 0.45), hy - size * math.sin(a + 0.45))]
    d.polygon([(x * 2, y * 2) for x, y in head], fill=colour + (255,))
    canvas.alpha_composite(imaging.downsample(layer, 2))


def burst(canvas, cx, cy, r):
    """A soft gold burst of rays behind a picture."""
    rays = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(rays)
    for i in range(16):
        a = math.radians(i * 22.5 + 6)
        s = math.radians(4.5)
        d.polygon([(cx, cy), (cx + r * math.cos(a - s), cy + r * math.sin(a - s)),
                   (cx + r * math.cos(a + s), cy + r * math.sin(a + s))], fill=255)
    fall = ta.placed(imaging.radial_mask(2 * r, 2 * r, power=1.2), cx, cy)
    rays = ImageChops.multiply(rays.filter(ImageFilter.GaussianBlur(1.5)), fall)
    canvas.alpha_composite(ta.layer((W, H), pal.GOLD, rays, 0.75))


# --- The pages --------------------------------------------------------------------------------------

def check_room(page, font_path, drawn):
    """Stops the build when a picture lies under a line of text."""
    for pic, (px0, py0, px1, py1) in drawn:
        for name, (x0, y0, x1, y1) in text_boxes(page, font_path):
            if px0 < x1 + 4 and x0 - 4 < px1 and py0 < y1 + 4 and y0 - 4 < py1:
                imaging.fail("help_pages: page %d: the %s lies under %s (%d..%d, %d..%d)"
                             % (page, pic, name, x0, x1, y0, y1))


def page_one(font_path):
    img = sheet(5101)
    title_font = ImageFont.truetype(font_path, TITLE_SIZE)
    for text, x, y in title_places(1, title_font):
        title_plate(img, text, x, y, title_font)
    foot(img)
    canvas = img.convert("RGBA")
    drawn = []
    # A pair of kings meeting, top left, a gold burst where they meet.
    burst(canvas, 122, 118, 112)
    k1, k2 = card("K", 4, font_path, 1.2), card("K", 2, font_path, 1.2)
    drawn.append(("pair", lay(canvas, k1, 80, 126, -14)))
    drawn.append(("pair", lay(canvas, k2, 166, 116, 10)))
    # A face-down card under a face card, and a pair of one colour.
    back = scaled(backs.card_back(1), 1.15)
    drawn.append(("covered card", lay(canvas, back, 110, 640, -6)))
    drawn.append(("covering card", lay(canvas, card("7", 1, font_path, 1.15), 160, 628, 12)))
    arrow(canvas, (232, 680), (196, 604), bend=0.35)
    drawn.append(("one-colour pair", lay(canvas, card("10", 2, font_path, 1.15), 330, 636, -8)))
    drawn.append(("one-colour pair", lay(canvas, card("10", 3, font_path, 1.15), 410, 630, 7)))
    # A pass under the third block: a run of cards climbing one figure at a
    # time, and the kicker sending the ball on.
    for i, (rank, suit) in enumerate((("7", 4), ("8", 2), ("9", 1), ("10", 3))):
        drawn.append(("run", lay(canvas, card(rank, suit, font_path, 0.92), 636 + 52 * i, 671 - 5 * i, -6 + 4 * i)))
    kicker = kick_anim.frame(5)
    drawn.append(("kicker", lay(canvas, kicker, 882, 664, 0)))
    drawn.append(("ball", lay(canvas, ta.shapes.football(30), 944, 690, 0)))
    check_room(1, font_path, drawn)
    return canvas.convert("RGB")


def page_two(font_path):
    img = sheet(5102)
    title_font = ImageFont.truetype(font_path, TITLE_SIZE)
    for text, x, y in title_places(2, title_font):
        title_plate(img, text, x, y, title_font)
    foot(img)
    canvas = img.convert("RGBA")
    drawn = []
    # The deck dealing its top card, top left.
    back = backs.card_back(1)
    for i in range(5):
        drawn.append(("deck", lay(canvas, back, 62 + i * 6, 112, 0, shadow=i == 0)))
    arrow(canvas, (110, 50), (176, 66), bend=-0.35)
    drawn.append(("dealt card", lay(canvas, card("9", 3, font_path, 1.0), 190, 132, 6)))
    # A reserve slot and a wild card, left of the second block.
    drawn.append(("reserve slot", lay(canvas, pieces.reserve_slot(), 52, 318, 0)))
    drawn.append(("wild card", lay(canvas, wild(card("Q", 2, font_path, 1.0)), 52, 452, -4)))
    # A card with a bonus badge and the assist buttons.
    drawn.append(("bonus card", lay(canvas, with_badge(card("5", 4, font_path, 1.0), "shuffle"), 566, 364, 5)))
    for k, name in enumerate(("shuffle", "undo", "retry")):
        drawn.append(("assist button", lay(canvas, assist_button(name, 36), 566, 446 + 40 * k, 0)))
    # The event card and the opponent's goal card.
    drawn.append(("event card", lay(canvas, scaled(pieces.event_card(), 1.3), 88, 642, -8)))
    drawn.append(("goal card", lay(canvas, scaled(pieces.opponent_goal_card(), 1.3), 946, 630, 8)))
    check_room(2, font_path, drawn)
    return canvas.convert("RGB")


def pictures(font_path):
    yield "tutorial-page-1.jpg", page_one(font_path)
    yield "tutorial-page-2.jpg", page_two(font_path)


def main():
    imaging.write_pictures(__doc__, pictures, font_help="the display face (bold condensed TTF), the one the "
                           "code writes with")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Mock frames of the event panel and the mini-games drawn over it, for
judging their content together (not part of the build). Everything is drawn
where and as the game draws it: the card game behind, darkened; the panel
centred on (512, 384); then per mode

  cycling    an event card cycling at (512, 420) under the STOP button;
  picked     the picked card slid to x 330 at 1.2 x, its title (34 px, top at
             y 205, centred) and its description (22 px, justified in x
             440..740 from y 260) from the texts, and the OK button;
  attack     the same with a card of the opponent's attack deck;
  findball   the find-the-ball grid (two rows of five cards round (512, 424),
             10 px apart) with some cards turned, the info text (20 px,
             centred in 378 px at (320, 215)) and the turns counter (24 px at
             y 290);
  find3      the same for find three cards;
  penalty    the penalty kick: the ball on the spot, the keeper at y 200, the
             arrow turned 20 degrees, and thin check lines: the goal mouth
             (412..623 x 161..206) in red and the ball's field (115..865 x
             150..600) in cyan;
  shootout   the shoot-out backdrop with its title, headline, counters and
             hint, the penalty kick over it.

Pass --event <id> (or --attack <n>) to pick the card shown.

Usage: event_panel.py --game <build>/game --mode <mode> [--event <id>]
                      [--attack <n>] [--no-checks] --out /tmp/<file>.png
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))

from PIL import Image, ImageDraw, ImageFont  # noqa: E402

W, H = 1024, 768


def load(game, path):
    return Image.open(os.path.join(game, path)).convert("RGBA")


def lines(game, path):
    raw = open(os.path.join(game, path), "rb").read().decode("latin-1")
    return raw.split("\n")


def deck(game, path):
    """The cards of a deck file: a list of dicts with id, img, name, opis."""
    text = open(os.path.join(game, path), encoding="latin-1").read()
    cards = []
    for block in re.findall(r"ev\d+\s*\{(.*?)\}", text, re.S):
        card = {}
        for key, value in re.findall(r"(\w+)\s*=\s*(.+)", block):
            card[key] = value.strip().strip('"')
        cards.append(card)
    return cards


def centred(canvas, img, cx, cy, scale=1.0):
    if scale != 1.0:
        img = img.resize((int(round(img.width * scale)), int(round(img.height * scale))), Image.LANCZOS)
    canvas.alpha_composite(img, (int(round(cx - img.width / 2)), int(round(cy - img.height / 2))))


def shadowed(draw, xy, text, font, fill=(255, 255, 255), shadow=(0, 0, 0, 128), offset=2):
    x, y = xy
    draw.text((x + offset, y + offset), text, font=font, fill=shadow)
    draw.text((x, y), text, font=font, fill=fill)


def wrap(text, font, width):
    words, rows, row = text.split(), [], []
    for w in words:
        if row and font.getlength(" ".join(row + [w])) > width:
            rows.append(row)
            row = [w]
        else:
            row.append(w)
    if row:
        rows.append(row)
    return rows


def justified(draw, text, font, x, y, width, fill, step=None):
    step = step or int(font.size * 1.2)
    rows = wrap(text, font, width)
    for n, row in enumerate(rows):
        if n == len(rows) - 1 or len(row) == 1:
            draw.text((x, y), " ".join(row), font=font, fill=fill)
        else:
            ink = sum(font.getlength(w) for w in row)
            gap = (width - ink) / (len(row) - 1)
            cx = x
            for w in row:
                draw.text((cx, y), w, font=font, fill=fill)
                cx += font.getlength(w) + gap
        y += step
    return y


def centred_rows(draw, text, font, x, y, width, fill):
    for row in wrap(text, font, width):
        t = " ".join(row)
        draw.text((x + (width - font.getlength(t)) / 2, y), t, font=font, fill=fill)
        y += int(font.size * 1.2)


def gui_buttons(game):
    """The buttons of event.gui: id -> (x, y, picture)."""
    path = os.path.join(game, "gfx/gui/eventPanel/event.gui")
    text = open(path, encoding="latin-1").read()
    out = {}
    for name, body in re.findall(r"BUTTON\s+(\S+)\s*\{(.*?)\}", text, re.S):
        pos = re.search(r'POSITION\s*=\s*"(-?\d+)\s+(-?\d+)"', body)
        gfx = re.search(r"GFX\s*=\s*(\S+)", body)
        out[name] = (int(pos.group(1)), int(pos.group(2)), gfx.group(1))
    return out


def button(canvas, game, name, cell=0):
    x, y, gfx = gui_buttons(game)[name]
    strip = load(game, "gfx/gui/eventPanel/" + gfx)
    cw = strip.width // 4
    centred(canvas, strip.crop((cell * cw, 0, (cell + 1) * cw, strip.height)), x, y)


def table(game):
    """The card game behind: a table background with a few cards, darkened
    as the panel darkens it."""
    bg = load(game, "gfx/backgrounds/background-1.jpg")
    back = load(game, "gfx/cards/card-revers-1.png")
    faces = load(game, "gfx/cards/faces-2.png")
    for row in range(3):
        for col in range(9):
            x = 160 + col * 88
            y = 150 + row * 110
            if row < 2:
                centred(bg, back, x, y)
            else:
                k = (col * 5) % 13
                centred(bg, faces.crop((k * 72, 0, k * 72 + 72, 100)), x, y)
    dark = Image.new("RGBA", (W, H), (0, 0, 0, int(255 * 0.7)))
    bg.alpha_composite(dark)
    return bg


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", required=True)
    ap.add_argument("--mode", required=True,
                    choices=["cycling", "picked", "attack", "findball", "find3", "penalty", "shootout"])
    ap.add_argument("--event", type=int, default=5)
    ap.add_argument("--attack", type=int, default=4)
    ap.add_argument("--no-checks", action="store_true")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    game = args.game
    display = os.path.join(game, "gfx/fonts/bluehigh.ttf")
    panel_font = os.path.join(game, "gfx/gui/eventPanel/font.ttf")

    if args.mode == "shootout":
        canvas = load(game, "gfx/backgrounds/background-3.jpg")
        canvas.alpha_composite(Image.new("RGBA", (W, H), (0, 0, 0, int(255 * 0.25))))
        t = lines(game, "txt/remis.txt")
        d = ImageDraw.Draw(canvas)
        title, data = ImageFont.truetype(display, 66), ImageFont.truetype(display, 36)

        def outlined(text, x, y, font, colour):
            d.text((x + 2, y + 2), text, font=font, fill=(0, 0, 0))
            d.text((x, y), text, font=font, fill=colour)
        outlined(t[0], 512 - title.getlength(t[0]) / 2, 10, title, (255, 255, 255))
        outlined(t[1], 512 - data.getlength(t[1]) / 2, 60, data, (255, 255, 255))
        outlined(t[5] + "3", 38, 68, data, (0, 200, 0))
        outlined(t[7] + "2", 38, 98, data, (0, 200, 0))
        s2, g2 = t[6] + "2", t[8] + "1"
        outlined(s2, 982 - data.getlength(s2), 68, data, (255, 0, 0))
        outlined(g2, 982 - data.getlength(g2), 98, data, (255, 0, 0))
        outlined(t[3], 512 - title.getlength(t[3]) / 2, 675, title, (255, 255, 0))
        mode = "penalty"
    else:
        canvas = table(game)
        mode = args.mode
    centred(canvas, load(game, "gfx/gui/eventPanel/panel.png"), 512, 384)
    d = ImageDraw.Draw(canvas)

    if mode in ("cycling", "picked", "attack"):
        if mode == "attack":
            cards, texts = deck(game, "data/enemyGoal.dat"), lines(game, "txt/enemyGoal.txt")
            card = cards[args.attack - 1]
        else:
            cards, texts = deck(game, "data/events.dat"), lines(game, "txt/events.txt")
            card = [c for c in cards if int(c["id"]) == args.event][0]
        pic = load(game, card["img"])
        if mode == "cycling":
            centred(canvas, pic, 512, 420)
            button(canvas, game, "stop")
        else:
            centred(canvas, pic, 330, 420, 1.0)
            tf, of = ImageFont.truetype(panel_font, 34), ImageFont.truetype(panel_font, 22)
            name = texts[int(card["name"]) - 1]
            shadowed(d, ((1024 - tf.getlength(name)) / 2, 205), name, tf)
            opis = texts[int(card["opis"]) - 1]
            justified(d, opis, of, 442, 262, 300, (0, 0, 0, 128))
            justified(d, opis, of, 440, 260, 300, (255, 255, 255))
            button(canvas, game, "ok", 1)

    if mode in ("findball", "find3"):
        folder = "gfx/gui/miniGames/" + ("findBall/" if mode == "findball" else "find3cards/")
        texts = lines(game, "txt/" + ("findBall.txt" if mode == "findball" else "find3Cards.txt"))
        back = load(game, "gfx/cards/card-revers-1.png")
        if mode == "findball":
            shown = {2: "score-Card.png", 6: "fail-Card.png", 8: "fail-Card.png"}
            left = 2
        else:
            shown = {1: "player-Card.png", 3: "fail-Card.png", 7: "ball-Card.png", 9: "player-Card-2.png"}
            left = 3
        w, h, gap = 72, 100, 10
        fw, fh = 5 * w + 5 * gap, 2 * h + 2 * gap
        x0, y0 = 512 - fw // 2, 424 - fh // 2
        for n in range(10):
            x, y = x0 + (n % 5) * (w + gap), y0 + (n // 5) * (h + gap)
            pic = load(game, folder + shown[n]) if n in shown else back
            canvas.alpha_composite(pic, (x, y))
        info, turns = ImageFont.truetype(display, 20), ImageFont.truetype(display, 24)
        centred_rows(d, texts[3], info, 321, 216, 378, (0, 0, 0, 77))
        centred_rows(d, texts[3], info, 320, 215, 378, (255, 255, 255))
        count = texts[2] + str(left)
        shadowed(d, (512 - turns.getlength(count) / 2, 290), count, turns, shadow=(0, 0, 0, 77), offset=1)

    if mode == "penalty":
        ball = load(game, "gfx/gui/miniGames/penaltyKick/ball.png")
        keeper = load(game, "gfx/gui/miniGames/penaltyKick/paletka.png")
        arrow = load(game, "gfx/gui/miniGames/penaltyKick/arrow.png")
        centred(canvas, ball, 512, 504)
        centred(canvas, keeper, 470, 200)
        # The arrow turned about its handle (14, 125), placed on the ball.
        pad = Image.new("RGBA", (300, 300), (0, 0, 0, 0))
        pad.alpha_composite(arrow, (150 - 14, 150 - 125))
        pad = pad.rotate(-20, resample=Image.BICUBIC, center=(150, 150))
        canvas.alpha_composite(pad, (512 - 150, 504 - 150))
        # A ball in flight near the goal, at the game's scale there.
        s = 1.0 - 0.7 * (1.0 - 240 / 504)
        centred(canvas, ball, 560, 240, s)
        if not args.no_checks:
            d.rectangle((412, 161, 623, 206), outline=(255, 40, 40))
            d.rectangle((115, 150, 865, 600), outline=(0, 230, 230))
            d.rectangle((419, 174, 419 + 188, 226), outline=(255, 160, 0))

    canvas.convert("RGB").save(args.out)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Mock frames of the game's front door, for judging its pictures together
(not part of the build). Every picture, .gui file and text comes from the game
folder; what the code draws is drawn where and how the code draws it (a
text's top-left is its pivot, fonts at the screens' sizes):

  menu.png            the main menu at rest: every bar in at 0.7 and the
                      options bar under the mouse (slid in and tinted red),
                      the logo at rest, both lights at half a flare, a few
                      flashes, the profile line with a sample name
  menu-spots.png      the main menu with a flash at every spot of
                      data/spots.dat and the star particles' areas outlined
  menu-entering.png   the bars cascading in, the logo half way down, the
                      buttons not yet shown
  options.png         the options dialog over the menu (full screen on, music
                      not muted, the default volumes)
  options-other.png   the same with the other toggles shown, the volumes at
                      the ends and a plus button under the mouse
  resume.png          the question whether to resume, over the menu
  credits.png, credits-2.png
                      the credits at two moments of their scroll
  help-1.png, help-2.png
                      the two help pages with their titles, blocks and prompt
  buttons.png         every button strip of these screens, all four cells

Prints what it finds wrong: a help text over a picture's drawing or off the
page, a credits line wider than its column, a label off its panel.

Usage: front_door.py --game-dir <build>/game [--out DIR]
       (default /tmp/fieldstack-frontdoor)
"""

import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
sys.path.insert(0, HERE)

from PIL import Image, ImageDraw, ImageFont  # noqa: E402

import theme_mock  # noqa: E402
import tournament_screens as ts  # noqa: E402

W, H = 1024, 768
DISPLAY = "gfx/fonts/bluehigh.ttf"
PROBLEMS = []


def problem(message):
    PROBLEMS.append(message)


class Game(ts.Game):
    def lines_of(self, rel):
        """Every line of a text file as the game keeps it (a last empty line
        after the final line feed is not a line)."""
        data = open(self.path(rel), "rb").read().decode("latin-1")
        lines = data.split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        return lines


# --- Drawing as the game does ---------------------------------------------------------------------

def tinted(img, rgb):
    """The picture multiplied by a colour (the pen's colour)."""
    r, g, b, a = img.split()
    r = r.point(lambda v: v * rgb[0] // 255)
    g = g.point(lambda v: v * rgb[1] // 255)
    b = b.point(lambda v: v * rgb[2] // 255)
    return Image.merge("RGBA", (r, g, b, a))


def faded(img, alpha):
    out = img.copy()
    out.putalpha(out.getchannel("A").point(lambda v: int(round(v * alpha))))
    return out


def put(canvas, img, x, y, alpha=1.0):
    """Alpha-blends img with its top-left at (x, y), clipped to the canvas."""
    if alpha != 1.0:
        img = faded(img, alpha)
    layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
    layer.paste(img, (int(x), int(y)))
    canvas.alpha_composite(layer)


def put_scaled(canvas, img, hx, hy, x, y, scale, alpha):
    """Draws img with its handle (hx, hy) at (x, y), scaled about it."""
    w, h = max(1, int(round(img.width * scale))), max(1, int(round(img.height * scale)))
    put(canvas, img.resize((w, h), Image.BICUBIC), x - hx * scale, y - hy * scale, alpha)


def add_light(canvas, img, x, y, alpha, scale=1.0, hx=0, hy=0):
    """Light blending: the colour times the alpha is added."""
    if scale != 1.0:
        w, h = max(1, int(round(img.width * scale))), max(1, int(round(img.height * scale)))
        img = img.resize((w, h), Image.BICUBIC)
        x, y = x - hx * scale, y - hy * scale
    else:
        x, y = x - hx, y - hy
    ts.add_light(canvas, img, int(round(x)), alpha, int(round(y)))


def read_gui(game, rel):
    return ts.read_gui(game.path(rel))


def draw_gui(canvas, game, rel, cells=None, texts=None, shown=None):
    """Draws a .gui file's visible widgets in file order: WINDOW, ANIM, TEXT
    and BUTTON (FSTEP cells by id from cells, else the normal cell; TEXT
    widgets' texts by id from texts). shown overrides VISIBLE by id. Returns
    the boxes of the widgets drawn, by id."""
    path = game.path(rel)
    folder = os.path.dirname(path)
    fonts, boxes = {}, {}
    for kind, name, v in ts.read_gui(path):
        visible = v.get("VISIBLE", "TRUE").upper() == "TRUE"
        if shown and name.lower() in shown:
            visible = shown[name.lower()]
        if kind == "FONT":
            fonts[name.upper()] = ImageFont.truetype(os.path.normpath(os.path.join(folder, v["URL"])),
                                                     int(v["SIZE"]))
            continue
        if not visible or kind == "THEME":
            continue
        if kind == "WINDOW":
            x, y, w, h = (int(n) for n in v["POSITION"].split())
            okno, _, _, _ = theme_mock.load_pieces(game.folder)
            theme_mock.draw_window(canvas, okno, x, y, w, h)
            boxes[name.lower()] = (x, y, x + w, y + h)
        elif kind == "ANIM":
            x, y = (int(n) for n in v["POSITION"].split()[:2])
            img = Image.open(os.path.join(folder, v["GFX"])).convert("RGBA")
            canvas.alpha_composite(img, (x, y))
            boxes[name.lower()] = (x, y, x + img.width, y + img.height)
        elif kind == "TEXT":
            pos = v["POSITION"].split()
            x, y, w = int(pos[0]), int(pos[1]), int(pos[2]) if len(pos) > 2 else 0
            font = fonts[v["FONT"].upper()]
            txt = (texts or {}).get(name.lower(), ts.text_of(v.get("TXT", ""), folder, game))
            rgb = tuple(int(n) for n in v.get("RGB", "255 255 255").split())
            align = v.get("ALIGN", "LEFT").upper()
            if "SHADOW" in v:
                shadow = tuple(int(n) for n in v["SHADOW"].split())
                layout_text(canvas, txt, font, x + 1, y + 1, w, shadow, align)
            n = layout_text(canvas, txt, font, x, y + (1 if align == "CENTER" else 0), w, rgb, align)
            boxes[name.lower()] = (x, y, x + w, y + n * line_height(font))
        elif kind == "BUTTON":
            x, y = (float(n) for n in v["POSITION"].split()[:2])
            typ = v.get("TYP", "SIMPLE_BUTTON")
            if typ in ("FSTEP_BUTTON", "FSTEP_BLEND_BUTTON"):
                strip = Image.open(os.path.join(folder, v["GFX"])).convert("RGBA")
                cw = strip.width // 4
                cell = (cells or {}).get(name.lower(), 0)
                img = strip.crop((cw * cell, 0, cw * cell + cw, strip.height))
                x0, y0 = int(x - img.width // 2), int(y - img.height // 2)
                canvas.alpha_composite(img, (x0, y0))
                boxes[name.lower()] = (x0, y0, x0 + img.width, y0 + img.height)
            elif typ == "TEXT_BUTTON":
                font = fonts[v["FONT"].upper()]
                txt = (texts or {}).get(name.lower(), ts.text_of(v["TXT"], folder, game))
                w, h = font.getlength(txt), line_height(font)
                rgb = tuple(int(n) for n in v.get("RGB", "255 255 255").split())
                edge = tuple(int(n) for n in v["OUTLINE"].split()) if "OUTLINE" in v else None
                if edge:
                    ts.outline(canvas, txt, font, x - w / 2, y - h / 2, rgb, edge)
                else:
                    ts.text(canvas, txt, font, x - w / 2, y - h / 2, rgb)
                boxes[name.lower()] = (x - w / 2, y - h / 2, x + w / 2, y + h / 2)
    return boxes


def line_height(font):
    """The game's line height of a DejaVu face: its ascent plus descent
    (2384 of 2048 units per em), which FreeType rounds to whole pixels."""
    return int(round(font.size * 2384 / 2048))


def layout_text(canvas, s, font, x, y, width, rgb, align):
    """The game's wrapped text: a word joins the line while the line, a space
    and the word fit the width; lines one line height apart."""
    lines, line = [], ""
    for word in s.split(" "):
        if font.getlength(line + " " + word) > width and line:
            lines.append(line.strip())
            line = word
        elif not line:
            line = word
        else:
            line += " " + word
    lines.append(line)
    for k, ln in enumerate(lines):
        lw = int(math.ceil(font.getlength(ln)))
        if align == "CENTER":
            lx = int(x + width / 2 - lw // 2)
        elif align == "RIGHT":
            lx = x + width - lw
        else:
            lx = x
        ts.text(canvas, ln, font, lx, y + line_height(font) * k, rgb)
    return len(lines)


# --- The main menu ----------------------------------------------------------------------------------

STAR_AREAS = [(560, 220, 57, 68), (371, 500, 60, 48), (70, 310, 26, 25), (292, 277, 30, 35), (583, 526, 42, 43),
              (688, 228, 19, 22), (459, 312, 76, 59)]
BAR_NAMES = ["playquest", "settings", "credits", "exit"]


def read_spots(game):
    spots, n = {}, 0
    for line in open(game.path("data/spots.dat"), encoding="latin-1"):
        line = line.strip()
        if "=" not in line:
            continue
        key, value = [p.strip() for p in line.split("=", 1)]
        if key.lower() == "i":
            n = int(float(value))
        elif key.lower().startswith("spot"):
            x, y = (float(p) for p in value.split(","))
            spots[int(key[4:])] = (int(x), int(y))
    return [spots[k] for k in range(1, n + 1)]


def sin90(t):
    return math.sin(math.radians(90 * t))


def menu(game, per=(0.7, 0.7, 0.7, 0.7), over=None, p=0.7, gui=True, lights=(0.5, 0.5), flashes=(),
         name="ALEX"):
    """The main menu frame. per: each bar's slide-in amount; over: the bar
    under the mouse (its label hovered, the bar slid to 1 and red); p: the
    logo's progress; flashes: (spot, a, s) to draw."""
    img = game.image("gfx/gui/mainMenu/back.jpg")
    flash = game.image("gfx/gui/mainMenu/flash.png")
    for (x, y), a, s in flashes:
        c = sin90(a)
        put_scaled(img, flash, 85, 96, x, y, s, c)
        add_light(img, flash, x, y, c * 0.1, 1.1 * s, 85, 96)
    put(img, game.image("gfx/gui/mainMenu/cards.png"), 33, 208)
    left, right = game.image("gfx/gui/mainMenu/light-left.png"), game.image("gfx/gui/mainMenu/light-right.png")
    add_light(img, left, 0, 0, sin90(lights[0]) * 0.5)
    add_light(img, right, 1024, 0, sin90(lights[1]) * 0.5, hx=253)
    bar = game.image("gfx/gui/mainMenu/pasek.png")
    for i in range(4):
        amount = 1.0 if over == i else per[i]
        b = sin90(amount)
        x = 955 + (1 - b) * 230 - 250
        y = 300 + 93 * i + 60
        put(img, bar, int(x), y)
        if over == i:
            put(img, tinted(bar, (255, 0, 0)), int(x), y, 1.0)
    logo = game.image("gfx/gui/mainMenu/logo.png")
    t = sin90(p)
    ly = int(-200 + 260 * t * t)
    put(img, logo, 512 - logo.width // 2, ly)
    if gui:
        hello = game.lines("txt/mainMenu.txt")
        cells = {BAR_NAMES[over]: 1} if over is not None else {}
        boxes = draw_gui(img, game, "gfx/gui/mainMenu/mainMenu.gui", cells=cells,
                         texts={"manager": hello[0] + name + hello[1]})
        for k, nm in enumerate(BAR_NAMES):
            x0, y0, x1, y1 = boxes[nm]
            top = 360 + 93 * k
            if x0 < 705 or x1 > 1024 or y0 < top or y1 > top + 93:
                problem("menu: button %s (%d..%d, %d..%d) is off its bar" % (nm, x0, x1, y0, y1))
    return img


def menu_spots(game):
    spots = read_spots(game)
    img = menu(game, flashes=[(s, 1.0, 0.8) for s in spots])
    d = ImageDraw.Draw(img)
    for x, y, w, h in STAR_AREAS:
        d.rectangle((x, y, x + w, y + h), outline=(255, 80, 200, 255))
    for k, (x, y) in enumerate(spots):
        d.text((x + 6, y + 4), str(k + 1), fill=(255, 80, 200, 255))
    if not 8 <= len(spots) <= 14:
        problem("spots.dat: %d spots" % len(spots))
    return img


# --- Dialogs over the menu ----------------------------------------------------------------------------

def menu_behind(game):
    """The menu as a dialog sees it: at rest, no bar under the mouse."""
    return menu(game, lights=(0.0, 0.0))


def options(game, full=True, mute=False, vols=(0.3, 0.4, 1.0), cells=None):
    img = menu_behind(game)
    shown = {"on": full, "off": not full, "onmute": mute, "offmute": not mute}
    boxes = draw_gui(img, game, "gfx/gui/options/options.gui", cells=cells, shown=shown)
    track = game.image("gfx/gui/options/pasek.png")
    knob = game.image("gfx/gui/options/rect.png")
    for y, v in zip((290, 360, 430), vols):
        put(img, track, 380, y)
        kx = 385 + (track.width - 10) * v
        put(img, knob, int(kx - knob.width // 2), int(y + 7 - knob.height // 2))
    panel = boxes.get("panel")
    if panel:
        for nm, (x0, y0, x1, y1) in boxes.items():
            if nm != "panel" and (x0 < panel[0] or x1 > panel[2] or y0 < panel[1] or y1 > panel[3]):
                problem("options: %s (%d..%d, %d..%d) is off the panel" % (nm, x0, x1, y0, y1))
    return img


def resume(game, cells=None):
    img = menu_behind(game)
    draw_gui(img, game, "gfx/gui/resume/resume_quest.gui", cells=cells)
    return img


# --- Credits --------------------------------------------------------------------------------------

def credits(game, y0):
    img = game.image("gfx/gui/credits/back.jpg")
    fonts = {"": game.font(DISPLAY, 26), "#": game.font(DISPLAY, 42), "$": game.font(DISPLAY, 60)}
    c = y0
    widest = 0
    for line in game.lines_of("txt/credits.txt"):
        if not line:
            continue
        if line.startswith("#$"):
            key, text_ = "$", line[2:]
        elif line[0] in "#$":
            key, text_ = line[0], line[1:]
        else:
            key, text_ = "", line
        font = fonts[key]
        w = int(math.ceil(font.getlength(text_)))
        widest = max(widest, w)
        if w > 380:
            problem("credits: \"%s\" is %d px wide" % (text_, w))
        ts.text(img, text_, font, 795 - w // 2, int(c), (0, 0, 0))
        c += line_height(font) + 2
    return img, c - y0


# --- Help pages --------------------------------------------------------------------------------------

PAGE1_BLOCKS = [((235, 100), 30), ((84, 237), 30), ((570, 291), 26)]
PAGE2_BLOCKS = [((331, 100), 30), ((104, 256), 30), ((632, 295), 30), ((173, 612), 30), ((544, 555), 30)]


def help_page(game, page):
    img = game.image("gfx/tutorial/tutorial-page-%d.jpg" % page)
    titles = game.lines("txt/tutorial.txt")
    title_font = game.font(DISPLAY, 72)
    boxes = []
    blocks = PAGE1_BLOCKS if page == 1 else PAGE2_BLOCKS
    for k, ((x, y), size) in enumerate(blocks):
        font = game.font(DISPLAY, size)
        lines = game.lines_of("txt/page-%d-text%d.txt" % (page, k + 1))
        lh = line_height(font)
        for n, ln in enumerate(lines):
            ts.text(img, ln, font, x, y + n * lh, (0, 0, 0))
            if ln:
                l, t, r, b = font.getbbox(ln)
                boxes.append(("block %d line %d" % (k + 1, n + 1), (x + l, y + n * lh + t, x + r, y + n * lh + b)))
    if page == 1:
        placed = [(titles[0], 254, 33), (titles[1], 530, 222)]
    else:
        placed = [(titles[2], 271, 35), (titles[3], 533, 225),
                  (titles[4], 493 - int(math.ceil(title_font.getlength(titles[4]))), 536)]
    for k, (t, x, y) in enumerate(placed):
        ts.text(img, t, title_font, x + 2, y + 2, (0, 0, 0))
        ts.text(img, t, title_font, x, y, (255, 255, 255))
        ink = title_font.getbbox(t)
        boxes.append(("title %d" % (k + 1), (x + ink[0], y + ink[1], x + ink[2], y + ink[3])))
    prompt = titles[5]
    f30 = game.font(DISPLAY, 30)
    pw = int(math.ceil(f30.getlength(prompt)))
    ts.text(img, prompt, f30, 513 - pw // 2, 736, (0, 0, 0))
    ts.text(img, prompt, f30, 512 - pw // 2, 735, (255, 255, 255))
    l, t, r, b = f30.getbbox(prompt)
    boxes.append(("prompt", (512 - pw // 2 + l, 735 + t, 512 - pw // 2 + r + 1, 735 + b + 1)))
    for name, (x0, y0, x1, y1) in boxes:
        if x0 < 8 or x1 > W - 8 or y1 > H:
            problem("help page %d: %s runs off the page (%d..%d, %d..%d)" % (page, name, x0, x1, y0, y1))
    for i, (a, ba) in enumerate(boxes):
        for b, bb in boxes[i + 1:]:
            if ba[0] < bb[2] and bb[0] < ba[2] and ba[1] < bb[3] and bb[1] < ba[3]:
                problem("help page %d: %s overlaps %s" % (page, a, b))
    return img, boxes


# --- Buttons ----------------------------------------------------------------------------------------

def buttons(game):
    strips = []
    for rel in ("gfx/gui/mainMenu/mainMenu.gui", "gfx/gui/options/options.gui", "gfx/gui/resume/resume_quest.gui"):
        folder = os.path.dirname(game.path(rel))
        for kind, name, v in ts.read_gui(game.path(rel)):
            if kind == "BUTTON" and "GFX" in v:
                strips.append(Image.open(os.path.join(folder, v["GFX"])).convert("RGBA"))
    strips.append(game.image("gfx/gui/mainMenu/pasek.png"))
    strips.append(tinted(game.image("gfx/gui/mainMenu/pasek.png"), (255, 0, 0)))
    w = max(s.width for s in strips) + 20
    h = sum(s.height + 10 for s in strips) + 10
    out = Image.new("RGBA", (w, h), (40, 52, 80, 255))
    y = 10
    for s in strips:
        out.alpha_composite(s, (10, y))
        y += s.height + 10
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game-dir", required=True)
    ap.add_argument("--out", default="/tmp/fieldstack-frontdoor")
    ap.add_argument("--only", help="comma-separated frames to write (menu, options, resume, credits, help, buttons)")
    args = ap.parse_args()
    game = Game(args.game_dir)
    os.makedirs(args.out, exist_ok=True)
    only = set(args.only.split(",")) if args.only else None

    def save(name, img):
        img.convert("RGB").save(os.path.join(args.out, name))

    def wanted(kind):
        return only is None or kind in only

    if wanted("menu"):
        spots = read_spots(game)
        few = [(spots[k % len(spots)], 0.8, 0.5 + 0.1 * k) for k in (0, 3, 6)] if spots else []
        save("menu.png", menu(game, over=1, flashes=few))
        save("menu-spots.png", menu_spots(game))
        save("menu-entering.png", menu(game, per=(1.0, 0.65, 0.3, 0.0), p=0.35, gui=False, lights=(0.9, 0.2)))
    if wanted("options"):
        save("options.png", options(game))
        save("options-other.png", options(game, full=False, mute=True, vols=(1.0, 0.0, 0.55),
                                          cells={"plus1": 1, "offmute": 0, "ok": 1}))
    if wanted("resume"):
        save("resume.png", resume(game, cells={"resume": 1}))
    if wanted("credits"):
        first, height = credits(game, 600)
        save("credits.png", first)
        save("credits-2.png", credits(game, 600 - min(900, max(0, height - 500)))[0])
    if wanted("help"):
        for page in (1, 2):
            save("help-%d.png" % page, help_page(game, page)[0])
    if wanted("buttons"):
        save("buttons.png", buttons(game))
    for p in PROBLEMS:
        print(p)


if __name__ == "__main__":
    main()

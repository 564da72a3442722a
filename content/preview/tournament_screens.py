#!/usr/bin/python3
"""Mock frames of the tournament screens and the profile dialogs, for judging
their pictures together (not part of the build). Every picture, .gui file and
text comes from the game folder; the texts the code writes are drawn where
and how the screens draw them (a text's top-left is its pivot, fonts at the
screens' sizes), with sample teams and results:

  tables-groups.png     the tables screen in the group phase (group B picked,
                        the player's side and match in red, tabs at alpha 0.8)
  tables-knockout.png   the knock-out tree filled to the final
  country.png           the country choice over the main menu, a side picked
                        and another under the mouse
  loseGame.png, fazaPucharowa.png, pucharowaLose.png, winCup.png,
  matchEndInfo-won.png, -lost.png, -draw.png
                        the message screens with their panels fully grown (the
                        cup screen with its cards, cup and both lights up at
                        half strength, as the game's brightest)
  profileManager.png    the profile dialog with five profiles
  enterText.png         the name entry with a name typed
  buttons.png           every button strip of these screens, all four cells

Usage: tournament_screens.py --game-dir <build>/game [--out DIR]
       (default /tmp/fieldstack-tournament)
"""

import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
sys.path.insert(0, HERE)

from PIL import Image, ImageChops, ImageDraw, ImageFont  # noqa: E402

import theme_mock  # noqa: E402

W, H = 1024, 768
DISPLAY = "gfx/fonts/bluehigh.ttf"
BODY = "gfx/fonts/font.ttf"

# Sample sides: (name, short name, flag stem) from the game's teams.
GROUP = [("Brazil", "BRA", "bra"), ("Switzerland", "SUI", "sui"), ("Cameroon", "CMR", "cmr"),
         ("Serbia", "SRB", "srb")]
PLAYER = 1  # the player's side in GROUP
TABLE = [("3", "2", "1", "0", "5:2", "7"), ("3", "1", "1", "1", "4:4", "4"), ("3", "1", "0", "2", "3:4", "3"),
         ("3", "0", "2", "1", "2:4", "2")]
FIXTURES = [(0, 2, "2:0"), (1, 3, "1:1"), (0, 1, "2:1"), (2, 3, "1:0"), (3, 0, "-:-"), (1, 2, "-:-")]
CURRENT_FIXTURE = 5
KNOCKOUT = ["Brazil", "South Korea", "United States", "Saudi Arabia", "Netherlands", "Ecuador", "Argentina",
            "Australia", "France", "Poland", "England", "Senegal", "Spain", "Morocco", "Portugal", "Switzerland"]
FLAG_OF = {"Brazil": "bra", "South Korea": "kor", "United States": "usa", "Saudi Arabia": "ksa",
           "Netherlands": "ned", "Ecuador": "ecu", "Argentina": "arg", "Australia": "aus", "France": "fra",
           "Poland": "pol", "England": "eng", "Senegal": "sen", "Spain": "esp", "Morocco": "mar",
           "Portugal": "por", "Switzerland": "sui", "Serbia": "srb", "Cameroon": "cmr"}
PROFILES = ["Alex", "Sam", "Jordan", "Robin", "Kim"]


class Game:
    def __init__(self, folder):
        self.folder = folder

    def path(self, rel):
        return os.path.join(self.folder, rel)

    def image(self, rel):
        return Image.open(self.path(rel)).convert("RGBA")

    def font(self, rel, size):
        return ImageFont.truetype(self.path(rel), size)

    def lines(self, rel):
        return open(self.path(rel), "rb").read().decode("latin-1").split("\n")

    def flag(self, stem):
        return self.image("gfx/flags/%s_small.png" % stem)


# --- .gui files --------------------------------------------------------------------------------

def read_gui(path):
    """The blocks of a .gui file as (kind, name, {KEY: value}), in file order."""
    tokens = []
    text = open(path, encoding="latin-1").read()
    i = 0
    while i < len(text):
        if text[i].isspace():
            i += 1
        elif text[i] == '"':
            j = text.index('"', i + 1)
            tokens.append(text[i + 1:j])
            i = j + 1
        else:
            j = i
            while j < len(text) and not text[j].isspace():
                j += 1
            tokens.append(text[i:j])
            i = j
    blocks = []
    k = 0
    while k < len(tokens):
        kind, name = tokens[k].upper(), tokens[k + 1]
        assert tokens[k + 2] == "{", "bad block in %s" % path
        k += 3
        values = {}
        while tokens[k] != "}":
            values[tokens[k].upper()] = tokens[k + 2]
            k += 3
        blocks.append((kind, name, values))
        k += 1
    return blocks


def text_of(value, folder, game):
    if value.startswith("[") and "|" in value:
        rel, n = value[1:-1].split("|")
        lines = open(os.path.normpath(os.path.join(folder, rel)), "rb").read().decode("latin-1").split("\n")
        return lines[int(n) - 1]
    return value


def draw_gui(canvas, game, rel, cell=0, texts=None, hidden=()):
    """Draws a .gui file's WINDOW, ANIM, TEXT and BUTTON blocks as the game
    would in their first state (button cell `cell`); texts replaces the text
    of TEXT widgets by id."""
    path = game.path(rel)
    folder = os.path.dirname(path)
    fonts = {}
    for kind, name, v in read_gui(path):
        if name.upper() in hidden:
            continue
        if kind == "FONT":
            fonts[name.upper()] = ImageFont.truetype(os.path.normpath(os.path.join(folder, v["URL"])),
                                                     int(v["SIZE"]))
        elif kind == "WINDOW":
            x, y, w, h = (int(n) for n in v["POSITION"].split())
            okno, _, _, _ = theme_mock.load_pieces(game.folder)
            theme_mock.draw_window(canvas, okno, x, y, w, h)
        elif kind == "ANIM":
            x, y = (int(n) for n in v["POSITION"].split()[:2])
            canvas.alpha_composite(Image.open(os.path.join(folder, v["GFX"])).convert("RGBA"), (x, y))
        elif kind == "TEXT":
            pos = v["POSITION"].split()
            x, y, w = int(pos[0]), int(pos[1]), int(pos[2]) if len(pos) > 2 else 0
            font = fonts[v["FONT"].upper()]
            txt = (texts or {}).get(name.lower(), text_of(v.get("TXT", ""), folder, game))
            rgb = tuple(int(n) for n in v.get("RGB", "255 255 255").split())
            wrapped(canvas, txt, font, x, y + 1, w, rgb, v.get("ALIGN", "LEFT").upper())
        elif kind == "BUTTON":
            x, y = (float(n) for n in v["POSITION"].split()[:2])
            typ = v.get("TYP", "SIMPLE_BUTTON")
            if typ in ("FSTEP_BUTTON", "FSTEP_BLEND_BUTTON"):
                strip = Image.open(os.path.join(folder, v["GFX"])).convert("RGBA")
                cw = strip.width // 4
                img = strip.crop((cw * cell, 0, cw * cell + cw, strip.height))
                canvas.alpha_composite(img, (int(x - img.width // 2), int(y - img.height // 2)))
            elif typ == "TEXT_BUTTON":
                font = fonts[v["FONT"].upper()]
                txt = text_of(v["TXT"], folder, game)
                w = font.getlength(txt)
                h = sum(font.getmetrics())
                rgb = tuple(int(n) for n in v.get("RGB", "255 255 255").split())
                outline(canvas, txt, font, x - w / 2, y - h / 2, rgb, (4, 8, 22))


# --- Text as the game draws it ---------------------------------------------------------------------

def text(canvas, s, font, x, y, rgb, alpha=1.0):
    layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
    ImageDraw.Draw(layer).text((round(x), round(y)), s, font=font, fill=tuple(rgb) + (int(255 * alpha),),
                               anchor="la")
    canvas.alpha_composite(layer)


def shadowed(canvas, s, font, x, y, drop, shadow_alpha, rgb, alpha=1.0):
    text(canvas, s, font, x + 1, y + drop, (0, 0, 0), shadow_alpha)
    text(canvas, s, font, x, y, rgb, alpha)


def outline(canvas, s, font, x, y, rgb, edge=(0, 0, 0), alpha=1.0):
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        text(canvas, s, font, x + dx, y + dy, edge, alpha)
    text(canvas, s, font, x, y, rgb, alpha)


def half(font, s):
    return int(font.getlength(s)) // 2


def wrapped(canvas, s, font, x, y, width, rgb, align="CENTER", gap=1):
    """The game's word wrap: a word joins the line while the line, a space
    and the word fit the width."""
    line_h = math.ceil(font.size * 2384 / 2048) + gap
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
        lx = x + (width - font.getlength(ln)) / 2 if align == "CENTER" else x
        text(canvas, ln, font, lx, y + line_h * k, rgb)
    return len(lines)


# --- Screens ---------------------------------------------------------------------------------------

def menu_backdrop(game):
    """The main menu's background when it has one, else the loading screen's,
    dimmed a little as a stand-in for the menu drawn behind the dialogs."""
    for rel in ("gfx/gui/mainMenu/back.jpg", "gfx/gui/loading/back.jpg"):
        if os.path.isfile(game.path(rel)):
            img = game.image(rel)
            break
    veil = Image.new("RGBA", img.size, (4, 8, 22, 70))
    img.alpha_composite(veil)
    return img


def tables_groups(game):
    img = game.image("gfx/gui/tabele/back.jpg")
    t = game.lines("txt/tabele.txt")
    groups = game.lines("txt/grupy.txt")
    f24, f20, f26, f30 = (game.font(DISPLAY, s) for s in (24, 20, 26, 30))
    title(img, t[13], f26)
    picked, normal = game.image("gfx/gui/tabele/tab_picked.png"), game.image("gfx/gui/tabele/tab_normal.png")
    x = 83
    for i in range(8):
        tab = picked if i == 1 else normal
        faded = tab.copy()
        faded.putalpha(faded.getchannel("A").point(lambda v: int(v * 0.8)))
        img.alpha_composite(faded, (x, 56))
        label = t[15] + groups[i]
        lx = x + tab.width // 2 - half(f24, label)
        shadowed(img, label, f24, lx, 71, 0, 0.3, (255, 255, 255) if i == 1 else (100, 100, 100), 0.8)
        x += tab.width + 5
    cols = [200, 400, 500, 580, 670, 760, 850]
    for r, (side, row) in enumerate(zip(GROUP, TABLE)):
        y = 165 + 33 * r
        rgb = (200, 0, 0) if r == PLAYER else (0, 0, 0)
        text(img, side[0], f20, 200, y, rgb, 0.8)
        for c, cell in enumerate(row):
            text(img, cell, f20, cols[c + 1] - half(f20, cell), y, rgb, 0.8)
        flag = game.flag(side[2])
        img.alpha_composite(flag, (170 - flag.width // 2, y + 8 - flag.height // 2))
    for c, header in enumerate([t[3], t[6], t[7], t[8], t[9], t[10], t[11]]):
        shadowed(img, header, f26, cols[c] - half(f26, header), 130, 1, 0.8, (255, 255, 255), 0.8)
    shadowed(img, t[12], f30, 512 - half(f30, t[12]), 320, 1, 0.3, (255, 255, 255), 0.8)
    for c, (a, b, score) in enumerate(FIXTURES):
        y = 360 + 34 * c
        rgb = (200, 0, 0) if c == CURRENT_FIXTURE else (100, 100, 100)
        text(img, GROUP[a][0], f20, 480 - int(f20.getlength(GROUP[a][0])), y, rgb)
        text(img, score, f20, 512 - half(f20, score), y, rgb)
        text(img, GROUP[b][0], f20, 540, y, rgb)
    draw_gui(img, game, "gfx/gui/tabele/tabele.gui")
    return img


def title(img, s, font):
    x = 512 - half(font, s)
    for d in (1, 2, 3):
        text(img, s, font, x + d, 8 + d, (0, 0, 0), 0.25 / d)
    text(img, s, font, x, 8, (255, 255, 255))


def tables_knockout(game):
    img = game.image("gfx/gui/tabele/back.jpg")
    t = game.lines("txt/tabele.txt")
    f24, f26 = game.font(DISPLAY, 24), game.font(DISPLAY, 26)
    title(img, t[14], f26)
    img.alpha_composite(game.image("gfx/gui/tabele/tab_wc.png"), (79, 50))
    stages = [(155, 135, 160, 63), (365, 145, 210, 126), (565, 178, 304, 251), (705, 240, 493, 260)]
    sides = list(KNOCKOUT)
    for s, (x, ya, yb, step) in enumerate(stages):
        winners = []
        for n in range(len(sides) // 2):
            a, b = sides[2 * n], sides[2 * n + 1]
            for name, y in ((a, ya + step * n), (b, yb + step * n)):
                players = name == "Brazil"
                shadowed(img, name, f24, x, y, 1, 0.5, (200, 0, 0) if players else (100, 100, 100))
                flag = game.flag(FLAG_OF[name])
                img.alpha_composite(flag, (x - 25 - flag.width // 2, y + 10 - flag.height // 2))
            winners.append(a if n % 3 != 1 else b)
        sides = winners
    draw_gui(img, game, "gfx/gui/tabele/tabele.gui")
    return img


def country(game):
    img = menu_backdrop(game)
    panel = game.image("gfx/gui/wyborKraju/back.png")
    img.alpha_composite(panel, (512 - panel.width // 2, 384 - panel.height // 2))
    f24 = game.font(DISPLAY, 24)
    prompt = game.lines("txt/wyborKraju.txt")[0]
    text(img, prompt, f24, 512 - half(f24, prompt), 190, (0, 0, 0))
    names = [n for i, n in enumerate(game.lines("txt/teams.txt")) if i % 2 == 0][:32]
    stems = sorted(f[:-10] for f in os.listdir(game.path("gfx/flags")) if f.endswith("_small.png"))
    frame = game.image("gfx/gui/wyborKraju/obwodka.png")
    picked, over = 9, 20
    for k, stem in enumerate(stems[:32]):
        cx, cy = 380 + 55 * (k % 6), 280 + 40 * (k // 6)
        if k == picked:
            img.alpha_composite(frame, (cx - frame.width // 2, cy - frame.height // 2))
        flag = game.flag(stem)
        img.alpha_composite(flag, (cx - flag.width // 2, cy - flag.height // 2))
        if k == over:
            add_light(img, flag, cx - flag.width // 2, 0.3, cy - flag.height // 2)
    name = names[picked] if picked < len(names) else "Picked"
    text(img, name, f24, 400 - half(f24, name), 557, (0, 0, 0))
    draw_gui(img, game, "gfx/gui/wyborKraju/wyborKraju.gui")
    return img


def message(game, screen, result=None):
    img = game.image("gfx/gui/%s/back.jpg" % screen)
    lines = game.lines("txt/%s.txt" % screen)
    if screen == "winCup":
        lights = [game.image("gfx/gui/mainMenu/light-left.png"), game.image("gfx/gui/mainMenu/light-right.png")]
        img.alpha_composite(game.image("gfx/gui/winCup/karty.png"), (35, 205))
        img.alpha_composite(game.image("gfx/gui/winCup/cup.png"), (373, 0))
        add_light(img, lights[0], 0, 0.5)
        add_light(img, lights[1], 1024 - 253, 0.5)
    panel = game.image("gfx/gui/%s/panel.png" % screen)
    img.alpha_composite(panel, (512 - panel.width // 2, 384 - panel.height // 2))
    font = game.font(BODY, 24)
    head, body = lines[0], lines[1]
    if screen == "matchEndInfo":
        head, body = {"won": (lines[0], lines[3]), "lost": (lines[1], lines[4]), "draw": (lines[2], lines[5])}[result]
    text(img, head, font, 512 - half(font, head), 240, (255, 255, 255))
    n = wrapped(img, body, font, 310, 320, 400, (255, 255, 255))
    if screen == "matchEndInfo":
        score = {"won": "BRA 3:1 SUI", "lost": "BRA 0:2 SUI", "draw": "BRA 2:2 SUI"}[result]
        text(img, score, font, 512 - half(font, score), 405, (255, 255, 255))
        if n > 2:
            print("matchEndInfo: the %s body takes %d lines and runs into the score" % (result, n))
    draw_gui(img, game, "gfx/gui/%s/%s.gui" % (screen, screen))
    return img


def add_light(img, light, x, opacity, y=0):
    """Draws light additively at (x, y), as the game's light blending does
    (its colour times its alpha times the opacity is added)."""
    a = light.getchannel("A").point(lambda v: int(v * opacity))
    lit = Image.composite(light.convert("RGB"), Image.new("RGB", light.size, (0, 0, 0)), a)
    region = img.crop((x, y, x + light.width, y + light.height))
    alpha = region.getchannel("A")
    region = ImageChops.add(region.convert("RGB"), lit).convert("RGBA")
    region.putalpha(alpha)
    img.paste(region, (x, y))


def profile_manager(game):
    img = menu_backdrop(game)
    img.alpha_composite(game.image("gfx/gui/profileManager/panel.png"), (250, 200))
    draw_gui(img, game, "gfx/gui/profileManager/profileManager.gui")
    font = game.font("gfx/gui/profileManager/font.ttf", 24)
    colours = {0: (255, 255, 0), 2: (0, 255, 0), 3: (200, 200, 200)}
    for k, name in enumerate(PROFILES):
        outline(img, name, font, 480 - half(font, name), 285 + 39 * k, colours.get(k, (255, 255, 255)))
    return img


def enter_text(game):
    img = profile_manager(game)
    title_txt = game.lines("txt/popup.txt")[0]
    draw_gui(img, game, "gfx/gui/enterText/enterText.gui", texts={"text": title_txt})
    font = game.font(BODY, 24)
    entry = "Jordan"
    w = int(font.getlength(entry))
    text(img, entry, font, 500 - w // 2, 340, (255, 255, 255))
    aw, ah = int(font.getlength("A")), math.ceil(font.size * 2384 / 2048)
    ImageDraw.Draw(img).rectangle((500 - w // 2 + w, 340, 500 - w // 2 + w + aw - 1, 340 + ah - 1),
                                  fill=(255, 255, 255, 255))
    return img


def buttons(game):
    strips = []
    for rel in ("gfx/gui/tabele/tabele.gui", "gfx/gui/wyborKraju/wyborKraju.gui",
                "gfx/gui/matchEndInfo/matchEndInfo.gui", "gfx/gui/profileManager/profileManager.gui",
                "gfx/gui/enterText/enterText.gui"):
        folder = os.path.dirname(game.path(rel))
        for kind, name, v in read_gui(game.path(rel)):
            if kind == "BUTTON" and "GFX" in v:
                strips.append(Image.open(os.path.join(folder, v["GFX"])).convert("RGBA"))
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
    ap.add_argument("--out", default="/tmp/fieldstack-tournament")
    args = ap.parse_args()
    game = Game(args.game_dir)
    os.makedirs(args.out, exist_ok=True)
    frames = [("tables-groups.png", lambda: tables_groups(game)), ("tables-knockout.png", lambda: tables_knockout(game)),
              ("country.png", lambda: country(game))]
    for screen in ("loseGame", "fazaPucharowa", "pucharowaLose", "winCup"):
        frames.append((screen + ".png", lambda s=screen: message(game, s)))
    for result in ("won", "lost", "draw"):
        frames.append(("matchEndInfo-%s.png" % result, lambda r=result: message(game, "matchEndInfo", r)))
    frames += [("profileManager.png", lambda: profile_manager(game)), ("enterText.png", lambda: enter_text(game)),
               ("buttons.png", lambda: buttons(game))]
    for name, make in frames:
        make().convert("RGB").save(os.path.join(args.out, name))
        print(os.path.join(args.out, name))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""The main menu's pictures, written under gfx/gui/mainMenu/ (mainMenu.gui
comes from gfx/frontdoor/, the flash spots from data/spots.dat):

  back.jpg          the loading screen's stadium without its title, cards and
                    progress band (tournament_art.stadium): the stand under
                    the logo's resting place darkened and warmed, the gold cup
                    standing on the centre spot (bowl at about x 454..570,
                    y 300..390) with a ball at its foot (around (604, 548)),
                    the right side (x 700..1024, y 330..720) shaded calm for
                    the four bars, and a dark band at the bottom for the
                    profile line written centred on (430, 734).
  logo.png          FIELDSTACK in gold as on the loading screen, with THE
                    FOOTBALL CARD GAME under it between two gold rules, in a
                    soft navy halo. The game hangs it by its top centre and
                    slides it down to rest with its top at y 6, centred on
                    x 512: the letters then run from x 152 to 877, y 32..119.
                    The menu draws its flashes under the logo and the cards,
                    so data/spots.dat puts them on this picture's own shiny
                    things: the floodlights, the cup, the ball, the stand.
  pasek.png         one bar, 340 x 80: a navy glass tab 68 px tall (y 4..72)
                    with a slanted gold-edged left end, running off the right
                    edge. The game hangs it at (250, 0): at rest its left end
                    is at about x 730, under the mouse at 705 (tinted red).
  cards.png         a run of five cards (10, J, Q, K, A) fanned from a pivot
                    below, 375 x 325, drawn with its top-left at (33, 208):
                    the fan's top lies at y 272, its right edge at x 408,
                    clear of the cup.
  flash.png         a four-pointed lens flash, 170 x 192, centred on its
                    handle (85, 96): warm white on transparent.
  button-play.png, button-options.png, button-credits.png, button-exit.png
                    the bars' labels as 4-cell strips (normal, hover,
                    pressed, inactive) of 280 x 68: the word white with a
                    navy edge and a small gold chevron, gold and glowing under
                    the mouse. The cells cover the bar's part that is always
                    on screen, so the whole bar answers the mouse.

Usage: main_menu_art.py --out-dir <game>/gfx/gui/mainMenu --font <display TTF>
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np  # noqa: E402
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont  # noqa: E402

import tournament_art as ta  # noqa: E402
from tournament_art import ca, gb, imaging, pal, tg  # noqa: E402

W, H = ta.W, ta.H

# Where the menu draws things, in screen pixels.
FLASH_HANDLE = (85, 96)
PROFILE_LINE_X = 430            # the centre of the profile button's text, with room on
PROFILE_LINE_Y = 734            # both sides for a greeting with a long name

# The cup on the centre spot and the ball beside it.
CUP_HEIGHT = 200
CUP_BASE = (512, 490)
BALL_AT = (604, 548)
BALL_SIZE = 40


# --- The logo --------------------------------------------------------------------------------

LOGO_SIZE = 118
LOGO_PAD = 24                   # room round the letters for the outline and shadow
LOGO_TAG = "THE  FOOTBALL  CARD  GAME"
LOGO_W, LOGO_H = 860, 190
LETTERS_TOP = 26                # the top of the capitals in the logo picture


def lettering(text, font_path, size, ss=2, shear=0.16):
    """Gold display lettering as the loading screen's title: a dark outline,
    a gold gradient with a bright sheen on top, a fine light rim and a forward
    lean. Returns RGBA at the final size and the capitals' top inside it."""
    font = ImageFont.truetype(font_path, size * ss)
    left, top, right, bottom = font.getbbox(text)
    pad = LOGO_PAD * ss
    tw, th = right - left + 2 * pad, bottom - top + 2 * pad
    mask = Image.new("L", (tw, th), 0)
    ImageDraw.Draw(mask).text((pad - left, pad - top), text, font=font, fill=255)
    stroke = Image.new("L", (tw, th), 0)
    ImageDraw.Draw(stroke).text((pad - left, pad - top), text, font=font, fill=255, stroke_width=5 * ss)
    lean = (1, shear, -shear * th / 2, 0, 1, 0)
    mask = mask.transform(mask.size, Image.AFFINE, lean, resample=Image.BICUBIC)
    stroke = stroke.transform(stroke.size, Image.AFFINE, lean, resample=Image.BICUBIC)

    fill = imaging.vertical_gradient(tw, th, [(0.0, pal.GOLD_LIGHT), (0.36, pal.GOLD_LIGHT), (0.52, pal.GOLD),
                                              (0.78, pal.GOLD_DEEP), (1.0, pal.GOLD_SHADOW)])
    sheen = imaging.vertical_mask(tw, th // 2, 90, 0)
    sheen_full = Image.new("L", (tw, th), 0)
    sheen_full.paste(sheen, (0, pad))
    fill = Image.composite(Image.new("RGB", (tw, th), (255, 250, 225)), fill, sheen_full)

    out = Image.new("RGBA", (tw, th), pal.NIGHT_NAVY_DEEP + (0,))
    out.paste(Image.new("RGBA", (tw, th), pal.scale(pal.NIGHT_NAVY_DEEP, 0.6) + (255,)), (0, 0), stroke)
    rim = ImageChops.subtract(mask.filter(ImageFilter.MaxFilter(5)), mask)
    out.paste(Image.new("RGBA", (tw, th), pal.GOLD_LIGHT + (255,)), (0, 0), rim)
    inner = Image.new("RGBA", (tw, th), (0, 0, 0, 0))
    inner.paste(fill.convert("RGBA"), (0, 0), mask)
    out.alpha_composite(inner)
    return imaging.downsample(out, ss), LOGO_PAD


def logo(font_path):
    """The logo picture: the lettering, its tag line and a soft halo."""
    img = Image.new("RGBA", (LOGO_W, LOGO_H), pal.NIGHT_NAVY_DEEP + (0,))
    # A soft navy halo so the gold reads on the stand while it slides.
    halo = ta.placed(imaging.radial_mask(LOGO_W * 1.02, LOGO_H * 1.05, power=1.1, inner=0.35),
                     LOGO_W / 2, LOGO_H * 0.46, (LOGO_W, LOGO_H))
    img.alpha_composite(ta.layer((LOGO_W, LOGO_H), pal.NIGHT_NAVY_DEEP, halo, 0.55))
    letters, pad = lettering("FIELDSTACK", font_path, LOGO_SIZE)
    x = (LOGO_W - letters.width) // 2
    y = LETTERS_TOP - pad
    shadow, m = imaging.drop_shadow(letters, blur=6, opacity=0.8, colour=pal.NIGHT_NAVY_DEEP)
    img.alpha_composite(shadow, (x - m + 4, y - m + 7))
    img.alpha_composite(letters, (x, y))

    # The line under the name: small capitals between two gold rules.
    tag_font = ImageFont.truetype(font_path, 22)
    tag_w = tag_font.getlength(LOGO_TAG)
    cx, ty = LOGO_W / 2, LETTERS_TOP + 87 + 40
    tag = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(tag)
    d.text((cx, ty), LOGO_TAG, font=tag_font, fill=pal.TEXT_WHITE + (255,), anchor="mm")
    for side in (-1, 1):
        x0 = cx + side * (tag_w / 2 + 16)
        x1 = cx + side * (tag_w / 2 + 120)
        d.line((x0, ty, x1, ty), fill=pal.GOLD + (255,), width=2)
        d.ellipse((x0 - 3, ty - 3, x0 + 3, ty + 3), fill=pal.GOLD + (255,))
    shade, m = imaging.drop_shadow(tag, blur=2, opacity=0.9, colour=pal.NIGHT_NAVY_DEEP)
    img.alpha_composite(shade.crop((m - 1, m - 2, m - 1 + LOGO_W, m - 2 + LOGO_H)))
    img.alpha_composite(tag)
    return ca.no_pure_black(img)


# --- The background ------------------------------------------------------------------------------

def background(font_path):
    img = ta.graded(ta.stadium(font_path), saturation=1.0, gain=0.96)
    # The stand under the logo's resting place: darker, with a warm glow, as
    # the loading screen's title has it.
    imaging.shade(img, ta.placed(imaging.radial_mask(1300, 330, power=1.0, inner=0.3), 512, 84),
                  pal.NIGHT_NAVY_DEEP, opacity=0.85)
    imaging.glow(img, (512, 80), 560, 120, pal.scale(pal.GOLD_DEEP, 0.45), strength=0.8, power=1.5)
    calm_right(img)
    cup_on_the_spot(img)
    profile_band(img)
    ta.vignette(img, 0.45)
    return img


def calm_right(img):
    """A soft navy shade over the right of the pitch, where the bars slide in,
    so the pitch lines and stripes there stay out of the way."""
    xx = np.arange(W, dtype=np.float32)[None, :]
    yy = np.arange(H, dtype=np.float32)[:, None]
    across = np.clip((xx - 640) / 140.0, 0, 1) ** 1.3
    down = np.clip((yy - 300) / 60.0, 0, 1) * np.clip((770 - yy) / 60.0, 0, 1)
    a = across * down * 0.72
    mask = Image.fromarray(np.clip(a * 255, 0, 255).astype(np.uint8), "L")
    imaging.shade(img, mask, pal.NIGHT_NAVY_DEEP)


def cup_on_the_spot(img):
    """The gold cup on the centre spot in its own pool of light, a halo
    behind it and a ball at its foot."""
    bx, by = CUP_BASE
    imaging.glow(img, (bx, by - 4), 230, 70, (70, 96, 60), strength=1.0, power=1.4)
    imaging.glow(img, (bx, by - CUP_HEIGHT * 0.62), 190, 170, pal.scale(pal.GOLD_DEEP, 0.5), strength=0.9,
                 power=1.6)
    canvas = img.convert("RGBA")
    floor = ta.placed(imaging.radial_mask(190, 26, power=1.3), bx + 6, by - 2)
    canvas.alpha_composite(ta.layer((W, H), pal.NIGHT_NAVY_DEEP, floor, 0.85))
    cup = ta.trophy(CUP_HEIGHT)
    canvas.alpha_composite(cup, (int(bx - cup.width / 2), int(by - cup.height)))
    # The ball: its shadow falls away from the floodlights.
    x, y = BALL_AT
    ball_floor = ta.placed(imaging.radial_mask(64, 16, power=1.2), x + 6, y + BALL_SIZE / 2 - 1)
    canvas.alpha_composite(ta.layer((W, H), pal.NIGHT_NAVY_DEEP, ball_floor, 0.8))
    ball = ta.shapes.football(BALL_SIZE, yaw=0.9, pitch=0.35, roll=0.5)
    canvas.alpha_composite(ball, (int(x - BALL_SIZE / 2), int(y - BALL_SIZE / 2)))
    img.paste(canvas.convert("RGB"))


def profile_band(img):
    """A dark band fading out to the sides behind the profile line at the
    bottom left, with a thin gold rule over it."""
    cx, cy = PROFILE_LINE_X, PROFILE_LINE_Y
    band = ta.placed(imaging.radial_mask(760, 70, power=0.9, inner=0.45), cx, cy)
    imaging.shade(img, band, pal.NIGHT_NAVY_DEEP, opacity=0.8)
    rule = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(rule)
    for x in range(cx - 250, cx + 250):
        t = 1.0 - abs(x - cx) / 250.0
        d.point((x, cy - 24), fill=int(200 * t * t))
    gold = Image.new("RGB", (W, H), pal.GOLD)
    img.paste(Image.composite(gold, img, rule))


# --- The bar ---------------------------------------------------------------------------------------

BAR_W, BAR_H = 340, 80
BAR_BODY = (4, 72)              # the tab's top and bottom in the picture
BAR_SLANT = 18                  # how far the left end leans


def bar_shape(inset=0.0):
    """The tab: a parallelogram end on the left (leaning right at the top),
    straight on to beyond the right edge; rounded corners."""
    y0, y1 = BAR_BODY[0] + inset, BAR_BODY[1] - inset
    x_top, x_bottom = 2 + BAR_SLANT + inset * 1.2, 2 + inset * 1.2

    def draw(d, f):
        d.polygon([(x_top * f, y0 * f), ((BAR_W + 20) * f, y0 * f), ((BAR_W + 20) * f, y1 * f),
                   (x_bottom * f, y1 * f)], fill=255)
    m = tg.shape_mask(BAR_W, BAR_H, draw)
    return tg.fillet(m, 1.2)


def bar():
    body = bar_shape()
    img = Image.new("RGBA", (BAR_W, BAR_H), pal.NIGHT_NAVY_DEEP + (0,))
    sh = ImageChops.offset(body, 0, 4).filter(ImageFilter.GaussianBlur(4))
    img.putalpha(tg.scaled_alpha(sh, 0.55))
    # Glass: lit from above; a warm lift in the red so the game's red tint
    # under the mouse turns it to a lit red rather than to black.
    y0, y1 = BAR_BODY
    grad = imaging.vertical_gradient(BAR_W, BAR_H, [
        (0.0, (88, 104, 150)), (y0 / BAR_H, (88, 104, 150)), ((y0 + 6) / BAR_H, (62, 78, 124)),
        ((y0 + 34) / BAR_H, (34, 48, 88)), (y1 / BAR_H, (16, 24, 52)), (1.0, (16, 24, 52))]).convert("RGBA")
    grad.putalpha(tg.scaled_alpha(body, 0.94))
    img = Image.alpha_composite(img, grad)
    # A gloss over the upper half.
    upper = Image.new("L", (BAR_W, BAR_H), 0)
    ImageDraw.Draw(upper).rectangle((0, y0, BAR_W, y0 + (y1 - y0) * 0.45), fill=255)
    gloss = ImageChops.multiply(tg.erode(body, 3), upper.filter(ImageFilter.GaussianBlur(3)))
    img = tg.paint(img, gloss, pal.FLOODLIGHT_COOL, 0.16)
    # Gold edges: a rule along the top and the slanted end, a dimmer one below.
    ring = tg.band(body, 0, 2)
    img = tg.paint(img, ImageChops.multiply(ring, tg.faces_up(body)), pal.GOLD, 1.0)
    bottom_edge = ImageChops.subtract(ring, tg.faces_up(body))
    img = tg.paint(img, bottom_edge, pal.GOLD_DEEP, 0.9)
    # A gold stripe across the left end, leaning like it.
    stripe = tg.shape_mask(BAR_W, BAR_H, lambda d, f: d.polygon([
        ((2 + BAR_SLANT + 14) * f, y0 * f), ((2 + BAR_SLANT + 22) * f, y0 * f), ((2 + 22) * f, y1 * f),
        ((2 + 14) * f, y1 * f)], fill=255))
    stripe = ImageChops.multiply(stripe, tg.erode(body, 2))
    img = tg.paint(img, stripe, pal.GOLD, 0.95)
    lit = ImageChops.multiply(stripe, imaging.vertical_mask(BAR_W, BAR_H, 255, 0))
    img = tg.paint(img, lit, pal.GOLD_LIGHT, 0.7)
    # A cool highlight just inside the top rule.
    inner = ImageChops.multiply(tg.band(body, 2, 3), tg.faces_up(body))
    img = tg.paint(img, inner, pal.FLOODLIGHT_COOL, 0.3)
    return ca.no_pure_black(img)


# --- The bars' labels ----------------------------------------------------------------------------

LABEL_CELL = (280, 68)
LABEL_SIZE = 30
LABEL_TRACKING = 2.4
CHEVRON_X = 30                  # the chevron's centre in the cell


def label_cell(state, word_mask, word_w, word_h):
    """One cell of a bar's label: a gold chevron near the bar's stripe and
    the word centred on the rest of the visible bar."""
    w, h = LABEL_CELL
    S = ca.SS
    img = ca.canvas(w, h)
    dy = 1.0 if state == "pressed" else 0.0
    layer = Image.new("L", (w * S, h * S), 0)
    cx = (CHEVRON_X + 24 + w) / 2
    layer.paste(word_mask, (int(round((cx - word_w / 2) * S)), int(round((h / 2 - word_h / 2 + dy) * S))))
    chev, cw, chh = ta.arrow_mask("right", 16, stroke=0.26)
    mark = Image.new("L", (w * S, h * S), 0)
    mark.paste(chev, (int(round((CHEVRON_X - cw / 2) * S)), int(round((h / 2 - chh / 2 + dy) * S))))
    if state == "hover":
        halo = gb.blurred(ImageChops.lighter(layer, mark).filter(ImageFilter.MaxFilter(2 * int(2 * S) + 1)), 3.0)
        ca.fill(img, halo, pal.GOLD, 0.55)
    if state != "inactive":
        both = ImageChops.lighter(layer, mark)
        edge = both.filter(ImageFilter.MaxFilter(2 * int(1.0 * S) + 1))
        ca.fill(img, gb.blurred(ca.shifted(edge, 0, 1.5), 1.0), pal.NIGHT_NAVY_DEEP, 0.8)
        ca.fill(img, edge, pal.NIGHT_NAVY_DEEP, 0.7)
    ink = {"normal": pal.TEXT_WHITE, "hover": pal.GOLD_LIGHT, "pressed": pal.GOLD,
           "inactive": pal.TEXT_MUTED}[state]
    mark_ink = {"normal": pal.GOLD, "hover": pal.GOLD_LIGHT, "pressed": pal.GOLD_DEEP,
                "inactive": pal.TEXT_MUTED}[state]
    ca.fill(img, mark, mark_ink)
    ca.fill(img, layer, ink)
    if state == "hover":
        top_lit = ImageChops.multiply(layer, gb.gradient(w, h, [(0.0, (255, 255, 255)), (1.0, (0, 0, 0))],
                                                         h / 2 - word_h / 2, h / 2 + word_h / 2).convert("L"))
        ca.fill(img, top_lit, (255, 252, 236), 0.5)
    return gb.finish(img, state)


def label_strip(word, font_path):
    mask, mw, mh = ta.word(word, font_path, LABEL_SIZE, LABEL_TRACKING)
    return imaging.strip([label_cell(s, mask, mw, mh) for s in gb.STATES])


# --- The cards -------------------------------------------------------------------------------------

RUN = [("10", 4), ("J", 2), ("Q", 1), ("K", 2), ("A", 1)]
CARD_SCALE = 1.85
FAN_ANGLES = [-20, -10, 0, 10, 20]
FAN_RADIUS = 250
FAN_TILT = -8                   # the whole fan leans left, away from the cup
FAN_TOP = 64                    # room above the fan: its top lies at y 272 on screen


def cards_picture(font_path):
    """A run of five cards fanned from a pivot far below, the fan leaning a
    little left, each card with a soft shadow; the fan's top lies FAN_TOP
    under the picture's top, beside the cup's bowl."""
    pivot = (400, 700)
    fan = Image.new("RGBA", (800, 900), (0, 0, 0, 0))
    for (rank, suit), angle in zip(RUN, FAN_ANGLES):
        turn = angle + FAN_TILT
        face = ta.big_card(rank, suit, font_path, CARD_SCALE)
        card = face.rotate(-turn, resample=Image.BICUBIC, expand=True)
        a = math.radians(turn)
        cx = pivot[0] + FAN_RADIUS * math.sin(a)
        cy = pivot[1] - FAN_RADIUS * math.cos(a)
        shadow, m = imaging.drop_shadow(card, blur=6, opacity=0.55, colour=pal.NIGHT_NAVY_DEEP)
        fan.alpha_composite(shadow, (int(cx - card.width / 2 - m + 6), int(cy - card.height / 2 - m + 9)))
        fan.alpha_composite(card, (int(cx - card.width / 2), int(cy - card.height / 2)))
    fan = fan.crop(fan.getbbox())
    out = Image.new("RGBA", (fan.width, fan.height + FAN_TOP), (0, 0, 0, 0))
    out.alpha_composite(fan, (0, FAN_TOP))
    return ca.no_pure_black(out)


# --- The flash ---------------------------------------------------------------------------------------

FLASH_W, FLASH_H = 170, 192


def flash():
    """A lens flash: a hot core, a soft halo, four long rays (the vertical
    pair longer, the picture is taller) and four faint diagonal ones."""
    w, h = FLASH_W, FLASH_H
    cx, cy = FLASH_HANDLE
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    dx, dy = xx + 0.5 - cx, yy + 0.5 - cy
    r = np.hypot(dx, dy)
    core = np.exp(-(r / 7.0) ** 2)
    halo = 0.55 * np.exp(-(r / 26.0) ** 2) + 0.18 * np.exp(-(r / 60.0) ** 2)

    def ray(along, across, length, width):
        return np.exp(-(across / (width * (1.0 + np.abs(along) / length * 0.4))) ** 2) * \
            np.clip(1.0 - np.abs(along) / length, 0, 1) ** 1.6

    rays = ray(dx, dy, 84.0, 1.6) + ray(dy, dx, 95.0, 1.6)
    d1, d2 = (dx + dy) / math.sqrt(2), (dx - dy) / math.sqrt(2)
    rays += 0.45 * (ray(d1, d2, 46.0, 1.3) + ray(d2, d1, 46.0, 1.3))
    a = np.clip(core + halo + rays, 0, 1)
    warm = np.clip(r / 40.0, 0, 1)[..., None]
    rgb = np.array(pal.FLOODLIGHT_WHITE, np.float32) * (1 - warm) + np.array(pal.FLOODLIGHT_WARM, np.float32) * warm
    rgb = np.where(core[..., None] > 0.5, 255.0, rgb)
    out = np.dstack([rgb, a * 255.0])
    return Image.fromarray(np.clip(np.round(out), 0, 255).astype(np.uint8), "RGBA")


# --- The files ---------------------------------------------------------------------------------------

LABELS = [("button-play.png", "PLAY"), ("button-options.png", "OPTIONS"), ("button-credits.png", "CREDITS"),
          ("button-exit.png", "EXIT")]


def pictures(font_path):
    yield "back.jpg", background(font_path)
    yield "logo.png", logo(font_path)
    yield "pasek.png", bar()
    yield "cards.png", cards_picture(font_path)
    yield "flash.png", flash()
    for filename, word in LABELS:
        yield filename, label_strip(word, font_path)


def main():
    imaging.write_pictures(__doc__, pictures, font_help="the display face (bold condensed TTF)")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""The game's icon for the desktop's menus, docks and software centres, at
every size the desktop's icon theme takes from an installed game:

  <size>x<size>/apps/fieldstack.png   for size 48, 64, 128 and 256

A rounded tile of match night: a navy sky with two floodlight glows over a
mown pitch, a gold rim; on it two of the game's cards fanned (a blue back with
its gold pitch markings and the ace of spades) and a football in front of
them at the lower right. Each size is drawn on its own, so rims and shadows
keep a width the eye can see at 48 pixels; the cards and the ball are the
game's own drawings (cards/backs.py, faces.py, tools/shapes.py).

Usage: app_icon.py --out-dir <build>/desktop/icons --font <display TTF>
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402

import tournament_art as ta  # noqa: E402
from tournament_art import ca, imaging, pal, tg  # noqa: E402

import backs  # noqa: E402  (cards/, on the path through tournament_art)
import shapes  # noqa: E402  (tools/, likewise)

SIZES = (48, 64, 128, 256)
ICON_NAME = "fieldstack.png"

# The design is laid out on a 256-unit square; every size scales it.
TILE = (14, 14, 242, 242)
TILE_RADIUS = 46
HORIZON = 104                  # where the sky meets the pitch
BACK_CARD = (100, 114, 12)     # centre x, centre y, turn (degrees, counter-clockwise)
FACE_CARD = (146, 118, -8)
CARD_HEIGHT = 132
BALL = (190, 188, 72)          # centre x, centre y, diameter


def tile_mask(size):
    u = size / 256.0
    return tg.shape_mask(size, size, lambda d, f: d.rounded_rectangle(
        tuple(v * u * f for v in TILE), radius=TILE_RADIUS * u * f, fill=255))


def backdrop(size):
    """The tile's picture without its rim: sky, floodlights, pitch."""
    u = size / 256.0
    img = imaging.vertical_gradient(size, size, [
        (0.0, pal.NIGHT_HAZE), (HORIZON / 256.0 * 0.8, pal.NIGHT_NAVY), (1.0, pal.NIGHT_NAVY)])
    # The pitch below the horizon: mown bands, lit from the top, darker below.
    pitch = imaging.vertical_gradient(size, size, [
        (0.0, pal.PITCH_GREEN_LIGHT), (0.55, pal.PITCH_GREEN_DARK), (1.0, pal.PITCH_GREEN_SHADE)])
    bands = Image.new("L", (size, size), 0)
    bd = ImageDraw.Draw(bands)
    step = 32 * u
    for i in range(0, 9, 2):
        bd.rectangle((i * step, 0, (i + 1) * step - 1, size), fill=34)
    pitch = Image.composite(Image.new("RGB", (size, size), pal.PITCH_GREEN_SHADE), pitch, bands)
    ground = imaging.vertical_mask(size, size, 0, 255).point(
        lambda v, h=HORIZON / 256.0: 255 if v / 255.0 >= h else 0)
    ground = ground.filter(ImageFilter.GaussianBlur(max(0.6, 1.2 * u)))
    img.paste(pitch, (0, 0), ground)
    # The centre circle's near half in faint pitch-line white.
    lines = tg.shape_mask(size, size, lambda d, f: d.ellipse(
        tuple(v * u * f for v in (46, 150, 210, 290)), outline=255, width=max(f, int(3 * u * f))))
    lines = ImageChops.multiply(lines, ground)
    imaging.shade(img, lines, pal.PITCH_LINE_WHITE, opacity=0.35)
    # Floodlights high in the two top corners, and their light on the grass.
    for x in (40, 216):
        imaging.glow(img, (x * u, 30 * u), 54 * u, 40 * u, pal.FLOODLIGHT_COOL, strength=0.9, power=1.8)
        imaging.glow(img, (x * u, 30 * u), 12 * u, 10 * u, pal.FLOODLIGHT_WHITE, strength=1.0, power=1.2)
    imaging.glow(img, (128 * u, (HORIZON + 26) * u), 150 * u, 60 * u, pal.FLOODLIGHT_WARM, strength=0.35)
    return img


def card_back_large(height):
    """Card back 1 of the game (backs.py) height pixels tall, shrunk from its
    supersampled drawing rather than blown up from the table's size."""
    keep = ca.shrink
    ca.shrink = lambda img: img
    try:
        big = backs.card_back(1)
    finally:
        ca.shrink = keep
    size = (int(round(ca.W * height / ca.H)), int(round(height)))
    return ca.no_pure_black(big.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA"))


def turned(card, degrees):
    """A card turned, drawn twice as large and shrunk for clean edges."""
    big = card.resize((card.width * 2, card.height * 2), Image.LANCZOS)
    big = big.rotate(degrees, resample=Image.BICUBIC, expand=True)
    return imaging.downsample(big, 2)


def place(canvas, picture, cx, cy, shadow_blur, shadow_offset):
    shadow, m = imaging.drop_shadow(picture, blur=shadow_blur, opacity=0.6, colour=pal.NIGHT_NAVY_DEEP)
    x, y = int(round(cx - picture.width / 2)), int(round(cy - picture.height / 2))
    canvas.alpha_composite(shadow, (x - m + int(round(shadow_offset / 2)), y - m + int(round(shadow_offset))))
    canvas.alpha_composite(picture, (x, y))


def icon(size, font_path):
    u = size / 256.0
    mask = tile_mask(size)
    tile = backdrop(size).convert("RGBA")
    tile.putalpha(mask)

    # The gold rim: light at the top (floodlights), deeper below; never
    # thinner than a pixel and a half.
    rim_w = max(1.5, 5.0 * u)
    inner = tg.shape_mask(size, size, lambda d, f: d.rounded_rectangle(
        tuple((v + (rim_w / u if i < 2 else -rim_w / u)) * u * f for i, v in enumerate(TILE)),
        radius=max(1.0, TILE_RADIUS * u - rim_w) * f, fill=255))
    rim = ImageChops.subtract(mask, inner)
    gold = imaging.vertical_gradient(size, size, [(0.0, pal.GOLD_LIGHT), (0.45, pal.GOLD), (1.0, pal.GOLD_DEEP)])
    tile.paste(gold, (0, 0), rim)

    art = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    blur, offset = max(1.0, 4.0 * u), max(1.0, 4.0 * u)
    height = CARD_HEIGHT * u
    bx, by, bturn = BACK_CARD
    place(art, turned(card_back_large(height), bturn), bx * u, by * u, blur, offset)
    fx, fy, fturn = FACE_CARD
    face = ta.big_card("A", 1, font_path, height / ca.H)
    place(art, turned(face, fturn), fx * u, fy * u, blur, offset)
    cx, cy, diameter = BALL
    ball = shapes.football(int(round(diameter * u)))
    place(art, ball, cx * u, cy * u, blur, offset * 0.7)

    # Nothing but the rim's own shadow reaches past the tile.
    art.putalpha(ImageChops.multiply(art.getchannel("A"), inner))
    tile.alpha_composite(art)

    # A soft shadow under the whole tile, inside the picture's margin.
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    shadow, m = imaging.drop_shadow(tile, blur=max(1.0, 3.0 * u), opacity=0.45, colour=pal.NIGHT_NAVY_DEEP)
    out.alpha_composite(shadow.crop((m, m - int(round(2 * u)), m + size, m + size - int(round(2 * u)))))
    out.alpha_composite(tile)
    return ca.no_pure_black(out)


def pictures(font_path):
    return [("%dx%d/apps/%s" % (s, s, ICON_NAME), icon(s, font_path)) for s in SIZES]


def main():
    imaging.write_pictures(__doc__, pictures, font_help="the display face (the ace's indices)")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""The tournament's message screens and the cup won, written under gfx/gui/:

  <screen>/back.jpg     the night stadium, graded for the news it brings:
                        loseGame      out in the groups: drained of colour,
                                      cold, rain falling through the lights;
                        pucharowaLose knocked out: dim and misty, a ball left
                                      alone on the grass;
                        fazaPucharowa into the knock-outs: bright, flares and
                                      coloured beams over the stands;
                        matchEndInfo  full time: the stadium as it is, a
                                      little dimmed;
                        winCup        the cup won: warm gold light, fireworks
                                      over the stands.
  <screen>/panel.png    the message panel, centred on the screen (glass x
                        282..742, y 204..564): a band behind the white title
                        at y 240, a gold rule under it, the body's room from
                        y 320 (x 310..710), a gold rule over the OK button
                        (y 478) and a badge on the top edge (a dim ball when
                        the news is bad, a lit ball for the knock-outs, a
                        whistle at full time; the cup screen's cup stands on
                        the edge instead). matchEndInfo's panel has a
                        scoreboard plate for the score line at y 405.
  <screen>/button-ok.png  the gold OK pill.
  winCup/karty.png      the four aces fanned, for the left of the panel
                        (drawn at (35, 205)).
  winCup/cup.png        the cup in a gold halo, 280 x 206, drawn at (373, 0):
                        its plinth ends on the panel's top edge (y 204).
  mainMenu/light-left.png, light-right.png
                        floodlight cones for additive drawing, 253 x 768: a
                        warm white beam from the top corner on transparent
                        black (the left one at (0, 0), the right one, its
                        mirror, with its handle at (253, 0) drawn at
                        (1024, 0)).

Usage: tournament_messages.py --out-dir <game>/gfx/gui --font <display TTF>
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np  # noqa: E402
from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402

import tournament_art as ta  # noqa: E402
from tournament_art import ca, dp, imaging, pal, tg  # noqa: E402

W, H = ta.W, ta.H
SCREENS = ("loseGame", "fazaPucharowa", "pucharowaLose", "matchEndInfo", "winCup")
BAD_NEWS = ("loseGame", "pucharowaLose")


# --- Backgrounds --------------------------------------------------------------------------------

def rain(img, seed):
    """Fine rain slanting down, brightest where it falls through the light."""
    rng = random.Random(seed)
    streaks = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(streaks)
    for _ in range(1400):
        x, y = rng.uniform(-60, W), rng.uniform(-40, H)
        length = rng.uniform(10, 26)
        d.line((x, y, x + length * 0.22, y + length), fill=rng.randint(60, 150), width=1)
    streaks = streaks.filter(ImageFilter.GaussianBlur(0.5))
    light = Image.new("L", (W, H), 70)
    for tx, ty in loading_towers():
        light = ImageChops.lighter(light, ta.placed(imaging.radial_mask(900, 900, power=1.2), tx, ty + 120))
    imaging.shade(img, ImageChops.multiply(streaks, light), (196, 210, 232), opacity=0.9)


def loading_towers():
    return ta.loading.FLOODLIGHT_TOWERS


def mist(img, seed):
    """A low mist lying over the pitch."""
    rng = np.random.default_rng(seed)
    n = rng.standard_normal((H // 32 + 2, W // 64 + 2)).astype(np.float32)
    n = np.asarray(Image.fromarray(n, "F").resize((W, H), Image.BICUBIC), np.float32)
    y = np.arange(H, dtype=np.float32)[:, None]
    band = np.exp(-((y - 420) / 130) ** 2)
    amount = np.clip(band * (0.55 + 0.25 * n), 0, 1)
    mask = Image.fromarray(np.clip(amount * 255, 0, 255).astype(np.uint8), "L")
    imaging.shade(img, mask, (150, 160, 180), opacity=0.55)


def lone_ball(img):
    """A ball left on the grass at the right, with its shadow."""
    ball = ta.shapes.football(64)
    canvas = img.convert("RGBA")
    shadow = ta.placed(imaging.radial_mask(120, 30, power=1.2), 874, 692)
    canvas.alpha_composite(ta.layer((W, H), pal.NIGHT_NAVY_DEEP, shadow, 0.9))
    lit = ta.graded(ball.convert("RGB"), saturation=0.6, gain=0.62, tint=(176, 164, 196), tint_amount=0.3
                    ).convert("RGBA")
    lit.putalpha(ball.getchannel("A"))
    canvas.alpha_composite(lit, (836, 632))
    img.paste(canvas.convert("RGB"))


def flares(img, seed):
    """Red and gold flares burning in the stands under plumes of lit smoke,
    coloured beams sweeping up from the touchline, and paper streamers
    thrown over the front of the stand."""
    rng = random.Random(seed)
    for x, y, colour in ((120, 296, (255, 70, 40)), (300, 300, pal.GOLD), (730, 298, (255, 80, 50)),
                         (910, 292, pal.GOLD), (215, 178, (255, 90, 60)), (820, 176, (255, 110, 60))):
        for k in range(5):
            imaging.glow(img, (x + rng.uniform(-25, 25), y - 40 - 34 * k), 90 + 20 * k, 70 + 10 * k,
                         pal.scale(colour, 0.42 - 0.06 * k), strength=1.0, power=1.5)
        imaging.glow(img, (x, y), 50, 40, colour, strength=1.0, power=1.3)
        imaging.glow(img, (x, y), 12, 12, (255, 250, 230), strength=1.0, power=0.8)
    beams = Image.new("L", (W // 4, H // 4), 0)
    d = ImageDraw.Draw(beams)
    for base_x, lean in ((60, 0.9), (330, -0.35), (700, 0.4), (960, -0.9)):
        bx, by = base_x / 4, 334 / 4
        tip_x = bx + lean * 70
        d.polygon([(bx - 2, by), (bx + 2, by), (tip_x + 16, -4), (tip_x - 16, -4)], fill=110)
    beams = beams.filter(ImageFilter.GaussianBlur(4)).resize((W, H), Image.BICUBIC)
    for colour, dx in ((pal.FLOODLIGHT_COOL, 0), (pal.GOLD_LIGHT, 2)):
        layer = ImageChops.multiply(Image.new("RGB", (W, H), pal.scale(colour, 0.5)),
                                    Image.merge("RGB", (beams, beams, beams)))
        imaging._paste_blend(img, layer, (dx, 0), ImageChops.screen)
    streamers(img, rng)


def streamers(img, rng):
    """Paper streamers in the crowd's colours hanging and curling down over
    the front of the stands: flat ribbons that show their darker back where
    they twist."""
    layer, d = imaging.supersampled(W, H, 2)
    colours = [(206, 40, 48), (240, 240, 240), (30, 84, 180), pal.GOLD, (40, 140, 70)]
    for _ in range(18):
        x, y = rng.uniform(0, W), rng.uniform(86, 190)
        length, phase = rng.uniform(70, 150), rng.uniform(0, 6.3)
        amp, turns = rng.uniform(6, 12), rng.uniform(1.2, 2.2)
        drift = rng.uniform(-0.35, 0.35)
        colour = rng.choice(colours)
        steps = 48
        centre = []
        for i in range(steps + 1):
            t = i / steps
            centre.append((x + t * length * drift + amp * math.sin(phase + t * turns * 2 * math.pi), y + t * length))
        for i in range(steps):
            t = i / steps
            twist = math.cos(phase * 1.7 + t * turns * 4 * math.pi)
            half = 0.6 + 2.6 * abs(twist)
            (x0, y0), (x1, y1) = centre[i], centre[i + 1]
            face = colour if twist > 0 else pal.scale(colour, 0.62)
            d.polygon([((x0 - half) * 2, y0 * 2), ((x0 + half) * 2, y0 * 2), ((x1 + half) * 2, y1 * 2 + 1),
                       ((x1 - half) * 2, y1 * 2 + 1)], fill=face + (255,))
    canvas = img.convert("RGBA")
    ribbons = imaging.downsample(layer, 2)
    shadow, m = imaging.drop_shadow(ribbons, blur=2, opacity=0.5, colour=pal.NIGHT_NAVY_DEEP)
    canvas.alpha_composite(shadow, (-m + 2, -m + 4))
    canvas.alpha_composite(ribbons)
    img.paste(canvas.convert("RGB"))


def fireworks(img, seed):
    """Bursts of gold and white sparks over the stands."""
    rng = random.Random(seed)
    layer, d = imaging.supersampled(W, H, 2, mode="RGB", fill=(0, 0, 0))
    bursts = [(170, 70, 95, pal.GOLD_LIGHT), (860, 60, 110, (255, 255, 255)), (300, 150, 70, pal.GOLD),
              (730, 165, 80, pal.GOLD_LIGHT), (60, 190, 60, (255, 255, 255)), (975, 200, 65, pal.GOLD)]
    for cx, cy, r, colour in bursts:
        for k in range(44):
            a = k / 44 * 2 * math.pi + rng.uniform(-0.04, 0.04)
            reach = r * rng.uniform(0.75, 1.0)
            x0, y0 = cx + math.cos(a) * reach * 0.35, cy + math.sin(a) * reach * 0.35
            x1, y1 = cx + math.cos(a) * reach, cy + math.sin(a) * reach + reach * 0.12
            d.line((x0 * 2, y0 * 2, x1 * 2, y1 * 2), fill=pal.scale(colour, 0.55), width=2)
            d.ellipse((x1 * 2 - 3, y1 * 2 - 3, x1 * 2 + 3, y1 * 2 + 3), fill=colour)
    sparks = imaging.downsample(layer, 2)
    glowing = sparks.filter(ImageFilter.GaussianBlur(4))
    img.paste(ImageChops.screen(img, ImageChops.add(sparks, glowing)))
    for cx, cy, r, colour in bursts:
        imaging.glow(img, (cx, cy), r * 1.3, r * 1.3, pal.scale(colour, 0.35), strength=0.8, power=1.8)


def gold_rain(img, seed):
    """Gold paper pieces caught in the light above the pitch."""
    rng = random.Random(seed)
    canvas = img.convert("RGBA")
    layer, d = imaging.supersampled(W, H, 2)
    for _ in range(260):
        x, y = rng.uniform(0, W), rng.uniform(0, H * 0.75)
        w, h = rng.uniform(3, 7), rng.uniform(2, 4)
        a = rng.uniform(0, math.pi)
        colour = rng.choice([pal.GOLD_LIGHT, pal.GOLD, pal.GOLD_DEEP, (255, 255, 255)])
        pts = [(x + math.cos(a) * w - math.sin(a) * h, y + math.sin(a) * w + math.cos(a) * h),
               (x - math.cos(a) * w - math.sin(a) * h, y - math.sin(a) * w + math.cos(a) * h),
               (x - math.cos(a) * w + math.sin(a) * h, y - math.sin(a) * w - math.cos(a) * h),
               (x + math.cos(a) * w + math.sin(a) * h, y + math.sin(a) * w - math.cos(a) * h)]
        d.polygon([(px * 2, py * 2) for px, py in pts], fill=colour + (rng.randint(150, 255),))
    canvas.alpha_composite(imaging.downsample(layer, 2))
    img.paste(canvas.convert("RGB"))


def background(screen, scene):
    img = scene.copy()
    if screen == "loseGame":
        img = ta.graded(img, saturation=0.3, gain=0.55, tint=(150, 172, 214), tint_amount=0.35)
        rain(img, 401)
        ta.vignette(img, 0.7)
    elif screen == "pucharowaLose":
        img = ta.graded(img, saturation=0.45, gain=0.6, tint=(176, 164, 196), tint_amount=0.3)
        mist(img, 402)
        lone_ball(img)
        ta.vignette(img, 0.7)
    elif screen == "fazaPucharowa":
        img = ta.graded(img, saturation=1.15, gain=0.9)
        flares(img, 403)
        ta.vignette(img, 0.45)
    elif screen == "matchEndInfo":
        img = ta.graded(img, saturation=0.9, gain=0.78)
        ta.vignette(img, 0.6)
    elif screen == "winCup":
        img = ta.graded(img, saturation=1.0, gain=0.85, tint=(255, 214, 140), tint_amount=0.3)
        imaging.glow(img, (512, 110), 520, 260, pal.scale(pal.GOLD_DEEP, 0.7), strength=0.9, power=1.5)
        fireworks(img, 405)
        gold_rain(img, 406)
        ta.vignette(img, 0.45)
    return img


# --- Panels -----------------------------------------------------------------------------------

PANEL_SIZE = (520, 440)
PANEL_ORIGIN = (512 - PANEL_SIZE[0] // 2, 384 - PANEL_SIZE[1] // 2)
GLASS = (282, 204, 742, 564)
TITLE_BAND = (300, 228, 724, 280)
TITLE_RULE_Y = 290
BUTTON_RULE_Y = 478
SCORE_PLATE = (388, 398, 636, 440)
BADGE_R = 28


def at(box):
    ox, oy = PANEL_ORIGIN
    return (box[0] - ox, box[1] - oy, box[2] - ox, box[3] - oy)


def badge(screen):
    """The badge on the panel's top edge: a ring round an emblem."""
    r = BADGE_R
    size = 2 * r + 16
    c = size / 2
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    disc = tg.shape_mask(size, size, lambda d, f: d.ellipse(((c - r) * f, (c - r) * f, (c + r) * f, (c + r) * f),
                                                           fill=255))
    img.alpha_composite(ta.layer((size, size), pal.NIGHT_NAVY_DEEP,
                                 ImageChops.offset(disc, 0, 3).filter(ImageFilter.GaussianBlur(4)), 0.7))
    ring = [(0.0, pal.GOLD_LIGHT), (0.5, pal.GOLD), (1.0, pal.GOLD_DEEP)]
    if screen in BAD_NEWS:
        ring = [(0.0, pal.scale(pal.TEXT_MUTED, 1.1)), (0.5, pal.TEXT_MUTED), (1.0, pal.scale(pal.TEXT_MUTED, 0.6))]
    g = imaging.vertical_gradient(size, size, ring).convert("RGBA")
    g.putalpha(disc)
    img.alpha_composite(g)
    ri = r - 4
    inner = tg.shape_mask(size, size, lambda d, f: d.ellipse(((c - ri) * f, (c - ri) * f, (c + ri) * f,
                                                              (c + ri) * f), fill=255))
    face = imaging.vertical_gradient(size, size, [(0.0, pal.NIGHT_HAZE), (1.0, pal.NIGHT_NAVY_DEEP)]).convert("RGBA")
    face.putalpha(inner)
    img.alpha_composite(face)
    if screen == "matchEndInfo":
        emblem = whistle(2 * (ri - 3))
    else:
        emblem = ta.shapes.football(2 * (ri - 5), lit=screen not in BAD_NEWS)
    tg.paste_centred(img, emblem, c, c)
    return img


def whistle(size):
    """The referee's whistle of the event card (pieces.py), enlarged to fit
    a disc of size pixels."""
    big = ca.canvas()
    ta.pieces.whistle(big, 36.0, 50.0)
    half = 17.0
    box = tuple(int(round(v * ca.SS)) for v in (36.5 - half, 50.0 - half, 36.5 + half, 50.0 + half))
    crop = big.crop(box)
    return ca.no_pure_black(crop.convert("RGBa").resize((size, size), Image.LANCZOS).convert("RGBA"))


def message_panel(screen):
    w, h = PANEL_SIZE
    img = dp.dialog_glass(w, h, at(GLASS))
    size = img.size
    glass = ta.rounded_mask(size, at(GLASS), 12)
    if screen in BAD_NEWS:
        img = tg.paint(img, tg.erode(glass, 3), pal.NIGHT_NAVY_DEEP, 0.3)
    band = ta.rounded_mask(size, at(TITLE_BAND), 8)
    img = tg.paint(img, band, pal.NIGHT_NAVY_DEEP, 0.55)
    img = tg.paint(img, ImageChops.multiply(tg.band(band, 0, 1), tg.faces_up(band)), pal.FLOODLIGHT_COOL, 0.12)
    ox, oy = PANEL_ORIGIN
    rule_colour = pal.TEXT_MUTED if screen in BAD_NEWS else pal.GOLD
    img = dp.gold_rule(img, 320 - ox, 704 - ox, TITLE_RULE_Y - oy) if rule_colour == pal.GOLD else \
        muted_rule(img, 320 - ox, 704 - ox, TITLE_RULE_Y - oy)
    img = dp.gold_rule(img, 340 - ox, 684 - ox, BUTTON_RULE_Y - oy)
    if screen == "matchEndInfo":
        x0, y0, x1, y1 = at(SCORE_PLATE)
        plate = tg.led_screen(x1 - x0, y1 - y0, radius=8)
        img.alpha_composite(plate, (x0 - 4, y0 - 4))
    if screen != "winCup":
        tg.paste_centred(img, badge(screen), w / 2, GLASS[1] - oy)
    return img


def muted_rule(img, x0, x1, y, fade=40):
    line = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(line)
    n = x1 - x0
    for i in range(n):
        d.point((x0 + i, y), fill=int(255 * min(1.0, i / fade, (n - 1 - i) / fade)))
    img = tg.paint(img, ImageChops.offset(line, 0, 1), pal.NIGHT_NAVY_DEEP, 0.8)
    return tg.paint(img, line, pal.TEXT_MUTED, 0.7)


# --- The cup won --------------------------------------------------------------------------------

CUP_SIZE = (280, 206)
CUP_HEIGHT = 188


def cup_picture():
    w, h = CUP_SIZE
    img = Image.new("RGBA", (w, h), pal.GOLD_LIGHT + (0,))
    cup = ta.trophy(CUP_HEIGHT)
    top = h - 2 - cup.height
    bowl_y = top + CUP_HEIGHT * 0.28
    halo = ta.placed(imaging.radial_mask(w * 1.05, h * 1.25, power=1.7), w / 2, bowl_y, (w, h))
    img.alpha_composite(ta.layer((w, h), pal.GOLD_LIGHT, halo, 0.85))
    rays = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(rays)
    for i in range(18):
        a = math.radians(i * 20 + 4)
        s = math.radians(2.6)
        far = 300
        d.polygon([(w / 2, bowl_y), (w / 2 + far * math.cos(a - s), bowl_y + far * math.sin(a - s)),
                   (w / 2 + far * math.cos(a + s), bowl_y + far * math.sin(a + s))], fill=170)
    rays = ImageChops.multiply(rays.filter(ImageFilter.GaussianBlur(2.5)), halo)
    img.alpha_composite(ta.layer((w, h), pal.FLOODLIGHT_WARM, rays, 0.9))
    # A soft floor shadow where the plinth stands on the panel.
    floor = ta.placed(imaging.radial_mask(150, 14, power=1.4), w / 2, h - 3, (w, h))
    img.alpha_composite(ta.layer((w, h), pal.NIGHT_NAVY_DEEP, floor, 0.6))
    img.alpha_composite(cup, ((w - cup.width) // 2, top))
    return ca.no_pure_black(img)


CARDS_MAX_W = 236  # from x 35 to the panel's edge at 282, less a margin
ACES = [(1, "spades"), (3, "diamonds"), (4, "clubs"), (2, "hearts")]


def cards_picture(font_path):
    """The four aces fanned from a pivot under them, each with a soft
    shadow; narrow enough to stay left of the panel (x 35..270)."""
    scale = 1.5
    angles = [-15, -5, 5, 15]
    radius = 130
    cards = []
    for (suit, _), angle in zip(ACES, angles):
        face = ta.big_card("A", suit, font_path, scale)
        cards.append((face.rotate(-angle, resample=Image.BICUBIC, expand=True), angle))
    fan = Image.new("RGBA", (600, 600), (0, 0, 0, 0))
    pivot = (300, 470)
    for card, angle in cards:
        a = math.radians(angle)
        cx = pivot[0] + radius * math.sin(a)
        cy = pivot[1] - radius * math.cos(a)
        shadow, m = imaging.drop_shadow(card, blur=5, opacity=0.55, colour=pal.NIGHT_NAVY_DEEP)
        fan.alpha_composite(shadow, (int(cx - card.width / 2 - m + 5), int(cy - card.height / 2 - m + 8)))
        fan.alpha_composite(card, (int(cx - card.width / 2), int(cy - card.height / 2)))
    fan = fan.crop(fan.getbbox())
    if fan.width > CARDS_MAX_W:
        imaging.fail("tournament_messages: the cards are %d px wide, more than %d" % (fan.width, CARDS_MAX_W))
    return ca.no_pure_black(fan)


# --- The floodlight cones ------------------------------------------------------------------------

LIGHT_W = 253


def light_cone():
    """A floodlight's cone from the top-left corner, angled down across the
    picture, soft at its edges and fading with distance, on transparent
    black: colour FLOODLIGHT_WARM, strength in the alpha (the game adds the
    colour times the alpha)."""
    w, h = LIGHT_W, H
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    sx, sy = -24.0, -36.0
    dx, dy = xx - sx, yy - sy
    dist = np.hypot(dx, dy)
    axis = math.atan2(h + 36.0, 200.0)           # toward (176, 768)
    ang = np.arctan2(dy, dx) - axis
    spread = 0.17
    beam = np.exp(-(ang / spread) ** 2)
    core = np.exp(-(ang / (spread * 0.35)) ** 2) * 0.35
    rng = np.random.default_rng(77)
    streak = rng.standard_normal(64).astype(np.float32)
    streak = np.interp(ang / (spread * 3) * 32 + 32, np.arange(64), np.convolve(streak, np.ones(5) / 5, "same"))
    along = np.clip(1.0 - dist / (h * 1.2), 0, 1) ** 1.1
    strength = (beam * (1.0 + 0.2 * streak) + core) * along
    source = np.exp(-(dist / 170.0) ** 2)
    strength = np.clip(strength * 0.95 + source, 0, 1)
    # Nothing may reach the picture's right edge (it is the screen's middle).
    strength *= np.clip((w - 1 - xx) / 60.0, 0, 1) ** 1.5
    alpha = np.clip(np.round(strength * 255), 0, 255).astype(np.uint8)
    rgb = np.empty((h, w, 3), np.uint8)
    rgb[...] = pal.FLOODLIGHT_WARM
    warm_core = np.clip(source * 2, 0, 1)[..., None]
    rgb = np.round(rgb * (1 - warm_core) + np.array(pal.FLOODLIGHT_WHITE) * warm_core).astype(np.uint8)
    return Image.fromarray(np.dstack([rgb, alpha]), "RGBA")


# --- The files --------------------------------------------------------------------------------

def pictures(font_path):
    scene = ta.stadium(font_path)
    ok = ta.pill(ta.word("OK", font_path, 19, 1.6), 140, 42, gold=True)
    for screen in SCREENS:
        yield screen + "/back.jpg", background(screen, scene)
        yield screen + "/panel.png", message_panel(screen)
        yield screen + "/button-ok.png", ok
    yield "winCup/cup.png", cup_picture()
    yield "winCup/karty.png", cards_picture(font_path)
    left = light_cone()
    yield "mainMenu/light-left.png", left
    yield "mainMenu/light-right.png", left.transpose(Image.FLIP_LEFT_RIGHT)


def main():
    imaging.write_pictures(__doc__, pictures, font_help="the display face (bold condensed TTF)")


if __name__ == "__main__":
    main()

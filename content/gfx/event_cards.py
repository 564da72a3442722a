#!/usr/bin/python3
"""The cards of the two lotteries of a match, written under
gfx/gui/eventPanel/cards/ and named by data/events.dat and data/enemyGoal.dat:

  event-1.png .. event-15.png   the event deck, one card per event id;
  attack-goal-1.png ..          the opponent's attack deck: the goal (three
  attack-goal-3.png             ways the ball goes in) and the six ways an
  attack-saved.png ...          attack fails (saved, wide, over the bar,
                                offside, cleared off the line, off the post).

Every card is 180 x 250: the game shows it at (512, 420), grows it to 1.2 x
when it is picked and slides it beside its description, with the title the
game writes above it. So a card carries no title, only what reads at a
glance: its colour (gold for a chance of a goal, pitch green for what helps
the player, red for what hurts, navy for a gamble), one pictogram of what
happened on the pitch in a dark floodlit medallion, and a tag under it with
what it does (a goal, cards leaving the deck or the table, the pass
multiplier, points, a wild card) in short lettering and small card icons.

Usage: event_cards.py --out-dir <game>/gfx/gui/eventPanel/cards --font <display TTF>
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "events"))

from PIL import Image, ImageChops, ImageFilter  # noqa: E402

import event_art as ea  # noqa: E402
from event_art import B, P, imaging, pal  # noqa: E402

W, H = 180, 250
RADIUS = 16
BORDER = 9                       # the paper border round the coloured panel
MX, MY, MR = 90.0, 107.0, 70.0   # the medallion: centre and outer radius
MR_IN = MR - 5.5                 # its dark face
ART_CENTRE = (90.0, 104.0)       # pictograms are drawn round this point with
ART_SCALE = 1.1                  # a face of radius 58, then scaled onto it
TAG = (26, 192, 154, 231)        # the tag under the medallion
TAG_SIZE = 24                    # its lettering

# Colours of the four kinds of card: the panel's gradient (top, bottom), the
# rays on it and the tag's lettering.
KINDS = {
    "chance": dict(top=pal.GOLD_LIGHT, bottom=pal.GOLD_DEEP, rays=pal.FLOODLIGHT_WHITE, ink=pal.GOLD_LIGHT,
                   rule=pal.GOLD_SHADOW),
    "good": dict(top=pal.mix(pal.PITCH_GREEN_LIGHT, pal.FLOODLIGHT_WHITE, 0.22),
                 bottom=pal.mix(pal.PITCH_GREEN_DARK, pal.PITCH_GREEN_SHADE, 0.45), rays=pal.FLOODLIGHT_WHITE,
                 ink=pal.mix(pal.PITCH_GREEN_LIGHT, pal.FLOODLIGHT_WHITE, 0.45), rule=pal.GOLD),
    "bad": dict(top=pal.mix(pal.CARD_RED, pal.FLOODLIGHT_WARM, 0.16), bottom=pal.scale(pal.CARD_RED, 0.52),
                rays=pal.FLOODLIGHT_WARM, ink=pal.mix(pal.CARD_RED, pal.FLOODLIGHT_WHITE, 0.38), rule=pal.GOLD),
    "gamble": dict(top=pal.scale(pal.NIGHT_HAZE, 1.25), bottom=pal.NIGHT_NAVY, rays=pal.FLOODLIGHT_COOL,
                   ink=pal.FLOODLIGHT_COOL, rule=pal.GOLD),
}

YOURS = pal.mix(pal.CARD_BACK_BLUE, pal.FLOODLIGHT_COOL, 0.25)   # the player's side's shirts
THEIRS = pal.CARD_RED                                            # the opponent's
NET_RED = pal.mix(pal.CARD_RED, pal.FLOODLIGHT_WHITE, 0.45)


# --- The card -------------------------------------------------------------------

def card_body(c, kind):
    k = KINDS[kind]
    outline = ea.rounded(c, (0, 0, W, H), RADIUS)
    c.fill(outline, pal.CARD_EDGE)
    paper = ea.rounded(c, (1.2, 1.2, W - 1.2, H - 1.2), RADIUS - 1.2)
    c.paint(paper, c.gradient([(0.0, (255, 253, 246)), (1.0, pal.mix(pal.CARD_FACE, pal.CARD_EDGE, 0.5))]))
    top_lip = ea.minus(paper, ea.shifted(paper, 0, 1.5))
    c.fill(top_lip, pal.FLOODLIGHT_WHITE, 0.9)
    box = (BORDER, BORDER, W - BORDER, H - BORDER)
    panel = ea.rounded(c, box, RADIUS - BORDER + 2)
    c.paint(panel, c.gradient([(0.0, k["top"]), (1.0, k["bottom"])], BORDER, H - BORDER))
    # Rays from the medallion, fading out toward the panel's edge.
    rays = c.blank()
    for i in range(18):
        a0 = math.radians(i * 20.0 - 90)
        a1 = math.radians(i * 20.0 - 90 + 10)
        far = 260
        pts = [(MX, MY), (MX + far * math.cos(a0), MY + far * math.sin(a0)),
               (MX + far * math.cos(a1), MY + far * math.sin(a1))]
        rays = ea.lighter(rays, ea.polygon(c, pts))
    fade = imaging.radial_mask(2 * 190 * ea.SS, 2 * 190 * ea.SS, power=1.2)
    fall = c.blank()
    fall.paste(fade, (int((MX - 190) * ea.SS), int((MY - 190) * ea.SS)))
    c.fill(ea.multiply(ea.multiply(rays, fall), panel), k["rays"], 0.16)
    # A fine rule inside the panel, and the panel's inner shadow under the paper.
    c.fill(ea.ring(ea.shrink(panel, 4.0), 1.1), k["rule"], 0.75)
    c.fill(ea.multiply(panel, ImageChops.invert(ea.shifted(panel, 0, 2.0)).filter(
        ImageFilter.GaussianBlur(1.5 * ea.SS))), pal.NIGHT_NAVY_DEEP, 0.45)
    # Corner stars on the panel.
    for x, y in ((BORDER + 12, BORDER + 12), (W - BORDER - 12, BORDER + 12),
                 (BORDER + 12, H - BORDER - 12), (W - BORDER - 12, H - BORDER - 12)):
        c.fill(ea.polygon(c, ea.star_points(x, y, 5.0, 2.1)), k["rule"], 0.8)
    return panel


def medallion(c):
    """The dark floodlit window the pictogram sits in; returns its face mask."""
    outer = ea.disc(c, MX, MY, MR)
    c.shadow(outer, dx=0, dy=3.0, blur=3.0, opacity=0.55)
    c.paint(outer, c.gradient([(0.0, pal.GOLD_LIGHT), (0.45, pal.GOLD), (1.0, pal.GOLD_DEEP)], MY - MR, MY + MR))
    c.fill(ea.disc(c, MX, MY, MR_IN + 1.0), pal.GOLD_SHADOW)
    face = ea.disc(c, MX, MY, MR_IN)
    c.paint(face, c.gradient([(0.0, pal.NIGHT_HAZE), (0.55, pal.NIGHT_NAVY), (1.0, pal.NIGHT_NAVY_DEEP)],
                             MY - MR_IN, MY + MR_IN))
    # Floodlight from above on the face.
    glow = imaging.radial_mask(2 * 50 * ea.SS, 2 * 36 * ea.SS, power=1.6)
    m = c.blank()
    m.paste(glow, (int((MX - 50) * ea.SS), int((MY - MR_IN * 0.55 - 36) * ea.SS)))
    c.fill(ea.multiply(m, face), pal.FLOODLIGHT_COOL, 0.22)
    return face


def glass(c, face):
    """A gloss over the top of the medallion, and a shade at its rim, once the
    pictogram is in."""
    hi = ea.multiply(ea.disc(c, MX, MY - MR_IN * 0.42, MR_IN * 0.82), face)
    hi = ea.multiply(hi, ea.shrink(face, 2.0)).filter(ImageFilter.GaussianBlur(1.0 * ea.SS))
    c.fill(ea.multiply(hi, ImageChops.invert(ea.disc(c, MX, MY + MR_IN * 0.3, MR_IN * 1.02))), pal.FLOODLIGHT_WHITE,
           0.10)
    rim = ea.minus(face, ea.shrink(face, 3.0)).filter(ImageFilter.GaussianBlur(1.5 * ea.SS))
    c.fill(ea.multiply(rim, face), pal.NIGHT_NAVY_DEEP, 0.6)


def tag(c, kind, font_path, text, icon=None):
    """The plate under the medallion: an optional small card icon and short
    lettering, in the kind's colour."""
    x0, y0, x1, y1 = TAG
    plate = ea.rounded(c, TAG, 10)
    c.shadow(plate, dx=0, dy=2.0, blur=2.0, opacity=0.5)
    c.paint(plate, c.gradient([(0.0, pal.NIGHT_NAVY), (1.0, pal.NIGHT_NAVY_DEEP)], y0, y1))
    c.fill(ea.ring(plate, 1.5), pal.GOLD)
    c.fill(ea.minus(ea.shrink(plate, 1.5), ea.shifted(ea.shrink(plate, 1.5), 0, 1.2)), pal.FLOODLIGHT_COOL, 0.25)
    m = ea.text_mask(text, font_path, TAG_SIZE, tracking=1.2 if len(text) > 2 else 0.6)
    tw = m.width / ea.SS
    iw = 0.0 if icon is None else 24.0
    gap = 0.0 if icon is None else 7.0
    limit = (x1 - x0) - 16 - iw - gap
    if tw > limit:
        m = m.resize((int(limit * ea.SS), m.height), Image.LANCZOS)
        tw = limit
    left = (x0 + x1) / 2 - (iw + gap + tw) / 2
    cy = (y0 + y1) / 2
    if icon is not None:
        icon(c, left + iw / 2, cy)
    ea.place(c, m, left + iw + gap + tw / 2, cy, KINDS[kind]["ink"], shadow=0.6)


# Small icons for the tag (centred on cx, cy, about 24 x 28).

def icon_deck(c, cx, cy):
    for k in range(3):
        ea.small_card(c, cx - 3 + k * 2.6, cy + 3 - k * 2.6, 14, 20, face="back")


def icon_table(c, cx, cy):
    for dx, dy in ((-6.5, 4.5), (6.5, 4.5), (0, -5.0)):
        ea.small_card(c, cx + dx, cy + dy, 11, 15.5, face="back")


def icon_wild(c, cx, cy):
    ea.small_card(c, cx, cy, 16, 23, angle=-8, face="wild")


# --- Pictograms (drawn round the medallion's centre; clipped to its face) --------

def p_goal_scored(c, font):
    ea.goal(c, 48, 132, 84, 140, depth=8, post=3.2, cols=12, rows=5)
    ea.ball(c, 66, 98, 24)
    c.fill(ea.speed_lines(c, 66, 98, 12, -140, length=22, px=2.4), pal.FLOODLIGHT_WHITE, 0.85)


def p_rain(c, font):
    cloud = c.blank()
    for x, y, r in ((70, 90, 15), (90, 80, 20), (110, 90, 15), (82, 96, 13), (100, 96, 13)):
        cloud = ea.lighter(cloud, ea.disc(c, x, y, r))
    cloud = ea.lighter(cloud, ea.rounded(c, (58, 88, 124, 108), 10))
    c.shadow(cloud, dy=2.5, blur=2.0, opacity=0.5)
    c.paint(cloud, c.gradient([(0.0, (236, 240, 248)), (1.0, (132, 142, 166))], 60, 108))
    drops = c.blank()
    for i, x in enumerate((62, 76, 90, 104, 118)):
        y = 116 + (i % 2) * 8
        drops = ea.lighter(drops, ea.polyline(c, [(x, y), (x - 5, y + 14)], 2.4))
        drops = ea.lighter(drops, ea.polyline(c, [(x - 9, y + 22), (x - 12, y + 30)], 2.4))
    c.fill(drops, pal.FLOODLIGHT_COOL, 0.9)
    bolt = ea.polygon(c, [(96, 104), (86, 124), (94, 124), (86, 146), (106, 118), (97, 118), (104, 104)])
    c.solid(bolt, pal.GOLD_LIGHT, shadow=0.4, outline=pal.GOLD_DEEP, outline_px=0.8)


def p_broken_pass(c, font):
    ea.ball(c, 50, 134, 22)
    # The pass: an arrow from the ball toward the top right, snapped in two
    # halfway; the front half drops away.
    path = ea.bezier((58, 124), (78, 84), (128, 78))
    whole = ea.arrow(c, path, 7.0, 18.0)
    crack = [(80, 72), (86, 82), (80, 90), (87, 97), (82, 108)]
    back_side = ea.polygon(c, [(0, 0), (80, 0)] + crack + [(82, 200), (0, 200)])
    left = ea.multiply(whole, back_side)
    front = ea.multiply(whole, ImageChops.invert(back_side))
    front = ea.rotated(ea.shifted(front, 10, 16), 32, 96, 100)
    c.solid(left, pal.BALL_WHITE, shadow=0.5)
    c.solid(front, pal.mix(pal.BALL_WHITE, pal.BALL_SHADE, 0.3), shadow=0.5)
    # Splinters flying from the break.
    bits = c.blank()
    for (x0, y0), (x1, y1) in (((88, 74), (94, 64)), ((92, 84), (101, 80)), ((82, 70), (80, 60))):
        bits = ea.lighter(bits, ea.polyline(c, [(x0, y0), (x1, y1)], 2.2))
    c.fill(bits, pal.GOLD_LIGHT, 0.95)


def p_find_three(c, font):
    # The three cards to find, face up: the ball between the two players
    # (the blue number 9 and the gold number 10 of the mini-game).
    for angle, x, y, face in ((-16, 64, 112, YOURS), (16, 116, 112, pal.GOLD), (0, 90, 104, "ball")):
        ea.small_card(c, x, y, 40, 56, angle=angle, face="face")
        if face == "ball":
            ea.ball(c, x, y + 2, 22, shadow=0.3)
        else:
            ea.shirt(c, x + (-2 if angle < 0 else 2), y - 10, 24, face,
                     trim=pal.FLOODLIGHT_WHITE if face == YOURS else pal.NIGHT_NAVY)
    q = ea.text_mask("?", font, 26)
    ea.place(c, q, 90, 64, pal.GOLD_LIGHT, outline=pal.NIGHT_NAVY_DEEP, outline_px=1.4)


def p_penalty(c, font):
    ea.goal(c, 54, 126, 62, 98, depth=6, post=2.8, cols=10, rows=4)
    spot = c.mask(lambda d: d.ellipse(B(80, 144, 100, 150), fill=255))
    c.fill(spot, pal.PITCH_LINE_WHITE, 0.8)
    path = ea.bezier((96, 128), (110, 100), (114, 74))
    c.fill(ea.arrow(c, path, 2.6, 9.0, dashed=(5.0, 3.5)), pal.GOLD_LIGHT, 0.95)
    ea.ball(c, 90, 138, 24)


def p_meter(c, font, rising):
    """The pass meter: an arc of ticks with the ball on it, high and climbing
    or low and sinking, and an arrow along the arc."""
    cx, cy, r = 90.0, 128.0, 44.0
    track = ea.polyline(c, ea.arc_points(cx, cy, r, r, 180, 360), 5.0)
    c.fill(track, pal.NIGHT_NAVY_DEEP, 0.9)
    c.fill(ea.shrink(track, 1.0), pal.FLOODLIGHT_COOL, 0.25)
    at = 318 if rising else 212
    lit = ea.polyline(c, ea.arc_points(cx, cy, r, r, 180, at), 3.4)
    colour = pal.mix(pal.PITCH_GREEN_LIGHT, pal.FLOODLIGHT_WHITE, 0.35) if rising else \
        pal.mix(pal.CARD_RED, pal.FLOODLIGHT_WHITE, 0.2)
    c.fill(lit, colour)
    ticks = c.blank()
    for i in range(7):
        a = math.radians(180 + i * 30)
        ticks = ea.lighter(ticks, ea.polyline(c, [(cx + (r - 11) * math.cos(a), cy + (r - 11) * math.sin(a)),
                                                  (cx + (r - 6) * math.cos(a), cy + (r - 6) * math.sin(a))], 2.0))
    c.fill(ticks, pal.TEXT_WHITE, 0.8)
    # The arrow running along the arc inside it, the way the meter goes.
    if rising:
        pts = ea.arc_points(cx, cy, r - 20, r - 20, 215, 300, n=24)
    else:
        pts = ea.arc_points(cx, cy, r - 20, r - 20, 325, 240, n=24)
    c.solid(ea.arrow(c, pts, 4.0, 11.0), colour, shadow=0.5)
    a = math.radians(at)
    ea.ball(c, cx + r * math.cos(a), cy + r * math.sin(a), 20)
    base = c.mask(lambda d: d.rectangle(B(cx - r - 8, cy + 4, cx + r + 8, cy + 6.5), fill=255))
    c.fill(base, pal.GOLD, 0.8)


def p_solo_run(c, font):
    for x, y in ((66, 118), (92, 96), (116, 120)):
        ea.shirt(c, x, y - 10, 22, THEIRS, trim=pal.FLOODLIGHT_WHITE)
    path = [(44, 150), (60, 140), (80, 130), (82, 110), (98, 114), (108, 100), (108, 84), (122, 74)]
    smooth = []
    for i in range(0, len(path) - 2, 2):
        smooth += ea.bezier(path[i], path[i + 1], path[i + 2], n=16)
    c.fill(ea.arrow(c, smooth, 2.6, 9.0, dashed=(5.0, 3.0)), pal.GOLD_LIGHT, 0.95)
    ea.ball(c, 128, 68, 18)


def p_one_two(c, font):
    ea.shirt(c, 58, 120, 26, YOURS, trim=pal.FLOODLIGHT_WHITE)
    ea.shirt(c, 118, 70, 26, YOURS, trim=pal.FLOODLIGHT_WHITE)
    ea.shirt(c, 92, 98, 22, THEIRS, trim=pal.FLOODLIGHT_WHITE)
    c.solid(ea.arrow(c, ea.bezier((68, 116), (86, 80), (110, 78)), 3.2, 10.0), pal.BALL_WHITE, shadow=0.5)
    c.solid(ea.arrow(c, ea.bezier((122, 98), (124, 120), (108, 140)), 3.2, 10.0), pal.BALL_WHITE, shadow=0.5)
    c.fill(ea.arrow(c, ea.bezier((60, 150), (82, 150), (98, 142)), 2.4, 8.0, dashed=(4.0, 3.0)), pal.GOLD_LIGHT, 0.95)
    ea.ball(c, 106, 142, 14)


def p_loose_ball(c, font):
    for x, angle in ((62, -8), (118, 8)):
        ea.small_card(c, x, 124, 34, 48, angle=angle, face="back")
    ea.ball(c, 90, 130, 22)
    ea.small_card(c, 92, 102, 34, 48, angle=-24, face="back")
    q = ea.text_mask("?", font, 34)
    ea.place(c, q, 118, 72, pal.GOLD_LIGHT, outline=pal.NIGHT_NAVY_DEEP, outline_px=1.6)


def p_showboat(c, font):
    burst = ea.polygon(c, ea.star_points(90, 104, 44, 26, n=12))
    c.fill(burst, pal.GOLD, 0.35)
    c.fill(ea.polygon(c, ea.star_points(90, 104, 36, 22, n=12)), pal.GOLD_LIGHT, 0.3)
    ea.ball(c, 90, 104, 36)
    for x, y, r in ((52, 70, 9), (130, 78, 7), (124, 140, 8), (58, 134, 6), (96, 58, 5)):
        c.solid(ea.sparkle(c, x, y, r), pal.FLOODLIGHT_WHITE, shadow=0.3)


def p_torn_wild(c, font):
    card = ea.Canvas(W, H)
    ea.small_card(card, 90, 104, 58, 82, face="wild")
    jag = [(90, 58), (84, 72), (94, 84), (86, 98), (96, 110), (88, 124), (95, 136), (90, 152)]
    left = ea.polygon(c, [(20, 40)] + jag + [(20, 160)])
    halves = []
    for mask, dx, angle in ((left, -7, -14), (ImageChops.invert(left), 7, 14)):
        part = Image.new("RGBA", card.img.size, (0, 0, 0, 0))
        part.paste(card.img, (0, 0), mask)
        part = part.rotate(-angle, resample=Image.BICUBIC, center=P(90 + dx * 0.5, 150))
        moved = Image.new("RGBA", part.size, (0, 0, 0, 0))
        moved.paste(part, (int(dx * ea.SS), 0))
        halves.append(moved)
    for part in halves:
        c.shadow(part.getchannel("A"), dx=1.0, dy=2.0, blur=2.0, opacity=0.55)
        c.img.alpha_composite(part)


def p_own_goal(c, font):
    ea.goal(c, 46, 134, 82, 142, depth=8, post=3.2, cols=12, rows=5, net_colour=NET_RED, net_alpha=0.8)
    ea.ball(c, 116, 132, 20)
    ripple = c.blank()
    for r in (14, 20):
        ripple = ea.lighter(ripple, ea.polyline(c, ea.arc_points(116, 132, r, r * 0.8, 200, 340), 1.6))
    c.fill(ripple, NET_RED, 0.8)


def p_substitution(c, font):
    board = ea.rounded(c, (52, 66, 128, 128), 7)
    c.solid(board, (20, 24, 34), shadow=0.6)
    c.fill(ea.ring(board, 2.0), pal.STAND_CONCRETE)
    def led(d):
        for y in range(72, 124, 4):
            for x in range(58, 124, 4):
                d.ellipse(B(x - 0.7, y - 0.7, x + 0.7, y + 0.7), fill=255)
    c.fill(ea.multiply(c.mask(led), ea.shrink(board, 2.0)), pal.FLOODLIGHT_COOL, 0.14)
    up = pal.mix(pal.PITCH_GREEN_LIGHT, pal.FLOODLIGHT_WHITE, 0.35)
    down = pal.mix(pal.CARD_RED, pal.FLOODLIGHT_WHITE, 0.15)
    c.fill(ea.arrow(c, [(76, 118), (76, 76)], 8.0, 16.0), up)
    c.fill(ea.arrow(c, [(104, 76), (104, 118)], 8.0, 16.0), down)
    handle = c.mask(lambda dd: dd.rectangle(B(86, 128, 94, 156), fill=255))
    c.solid(handle, pal.STAND_CONCRETE, shadow=0.5)


def p_super_sub(c, font):
    glow = imaging.radial_mask(2 * 46 * ea.SS, 2 * 46 * ea.SS, power=1.5)
    m = c.blank()
    m.paste(glow, (int((90 - 46) * ea.SS), int((104 - 46) * ea.SS)))
    c.fill(m, pal.GOLD_LIGHT, 0.45)
    ea.small_card(c, 90, 106, 52, 74, angle=8, face="wild")
    for x, y, r in ((54, 70, 9), (128, 74, 7), (130, 136, 8), (52, 132, 6)):
        c.solid(ea.sparkle(c, x, y, r), pal.FLOODLIGHT_WHITE, shadow=0.3)


# The attack deck.

def p_attack_goal(c, font, variant):
    ea.goal(c, 44, 136, 80, 142, depth=8, post=3.4, cols=13, rows=5, net_colour=NET_RED, net_alpha=0.85)
    if variant == 1:      # into the top corner
        ea.ball(c, 122, 94, 22)
        c.fill(ea.speed_lines(c, 122, 94, 11, -35, length=24, px=2.4), pal.FLOODLIGHT_WHITE, 0.85)
    elif variant == 2:    # low, inside the post
        ea.ball(c, 60, 130, 20)
        c.fill(ea.speed_lines(c, 60, 130, 10, 195, length=24, px=2.2), pal.FLOODLIGHT_WHITE, 0.85)
    else:                 # a header bulging the middle of the net
        ripple = c.blank()
        for r in (16, 23, 30):
            ripple = ea.lighter(ripple, ea.polyline(c, ea.arc_points(90, 100, r, r * 0.75, 0, 360, n=64), 1.5))
        c.fill(ripple, NET_RED, 0.75)
        ea.ball(c, 90, 100, 24)


def glove(c, gx, top, side):
    """A keeper's glove, fingers up, palm to the viewer, its thumb toward
    the middle (side -1 for the left glove, 1 for the right)."""
    g = ea.Canvas(W, H)
    fingers = g.blank()
    lengths = (0.78, 0.96, 1.0, 0.88) if side < 0 else (0.88, 1.0, 0.96, 0.78)
    fw = 7.4
    for k in range(4):
        fx = gx - 1.5 * fw + k * fw
        ft = top + (1.0 - lengths[k]) * 22
        fingers = ea.lighter(fingers, ea.rounded(g, (fx - fw / 2 + 0.3, ft, fx + fw / 2 - 0.3, top + 34), fw / 2))
    palm = ea.rounded(g, (gx - 2 * fw, top + 18, gx + 2 * fw, top + 48), 9)
    tx = gx - side * 2 * fw
    thumb = ea.rotated(ea.rounded(g, (tx - 4.5, top + 20, tx + 4.5, top + 42), 4.5), side * 38, tx, top + 40)
    shape = ea.lighter(ea.lighter(fingers, palm), thumb)
    g.shadow(shape, dy=2.5, blur=2.0, opacity=0.55)
    g.paint(shape, g.gradient([(0.0, (255, 250, 226)), (0.5, pal.GOLD_LIGHT), (1.0, pal.GOLD)], top, top + 48))
    g.fill(ea.ring(shape, 1.0), pal.GOLD_DEEP)
    gaps = g.blank()
    for k in range(1, 4):
        fx = gx - 2 * fw + k * fw
        gaps = ea.lighter(gaps, ea.polyline(g, [(fx, top + 8 + abs(k - 2) * 3), (fx, top + 28)], 1.1))
    g.fill(ea.multiply(gaps, shape), pal.GOLD_DEEP, 0.9)
    cuff = ea.rounded(g, (gx - 2 * fw + 1, top + 44, gx + 2 * fw - 1, top + 58), 4)
    g.solid(cuff, pal.CARD_RED, shadow=0.4)
    g.fill(ea.multiply(cuff, g.mask(lambda d: d.rectangle(B(gx - 20, top + 49, gx + 20, top + 52), fill=255))),
           pal.FLOODLIGHT_WHITE, 0.8)
    return g.img.rotate(side * -14, resample=Image.BICUBIC, center=P(gx, top + 50))


def p_saved(c, font):
    ea.ball(c, 90, 100, 34)
    for side in (-1, 1):
        c.img.alpha_composite(glove(c, 90 + side * 27, 70, side))


def p_wide(c, font):
    ea.goal(c, 40, 108, 80, 116, depth=6, post=3.0, cols=10, rows=4)
    path = ea.bezier((84, 152), (116, 120), (132, 76))
    c.fill(ea.arrow(c, path, 2.6, 9.0, dashed=(5.0, 3.5)), pal.GOLD_LIGHT, 0.95)
    ea.ball(c, 84, 150, 18)
    c.solid(ea.lighter(ea.polyline(c, [(118, 94), (130, 106)], 3.0), ea.polyline(c, [(130, 94), (118, 106)], 3.0)),
            pal.mix(pal.CARD_RED, pal.FLOODLIGHT_WHITE, 0.25), shadow=0.4)


def p_over(c, font):
    ea.goal(c, 48, 132, 102, 140, depth=6, post=3.0, cols=12, rows=4)
    path = ea.bezier((80, 150), (92, 76), (112, 62))
    c.fill(ea.arrow(c, path, 2.6, 9.0, dashed=(5.0, 3.5)), pal.GOLD_LIGHT, 0.95)
    ea.ball(c, 122, 58, 18)
    c.fill(ea.speed_lines(c, 122, 58, 9, -30, length=12, px=2.0), pal.FLOODLIGHT_WHITE, 0.7)


def p_offside(c, font):
    pole = ea.polyline(c, [(66, 156), (98, 58)], 4.0)
    c.solid(pole, (214, 220, 232), shadow=0.5)
    # The flag hangs from the top of the pole; its chequer in red and gold.
    a = math.atan2(58 - 156, 98 - 66)
    along = (math.cos(a), math.sin(a))
    right = (-along[1], along[0]) if along[1] < 0 else (along[1], -along[0])
    right = (abs(right[0]), right[1])
    top = (98, 58)

    def at(u, v):
        return (top[0] - along[0] * v * 40 + right[0] * u * 46, top[1] - along[1] * v * 40 + right[1] * u * 46 + u * 6)
    flag = ea.polygon(c, [at(0, 0), at(1, 0.05), at(1, 0.95), at(0, 1)])
    c.shadow(flag, dy=2.5, blur=2.0, opacity=0.5)
    for i in range(2):
        for j in range(2):
            q = ea.polygon(c, [at(i / 2, j / 2), at((i + 1) / 2, j / 2), at((i + 1) / 2, (j + 1) / 2),
                               at(i / 2, (j + 1) / 2)])
            c.fill(ea.multiply(q, flag), pal.CARD_RED if (i + j) % 2 == 0 else pal.GOLD)
    c.fill(ea.ring(flag, 0.8), pal.NIGHT_NAVY_DEEP, 0.5)
    c.solid(ea.disc(c, 98, 58, 3.4), pal.GOLD_LIGHT, shadow=0.3)


def p_cleared(c, font):
    line = c.mask(lambda d: d.rectangle(B(24, 130, 156, 133.5), fill=255))
    c.fill(line, pal.PITCH_LINE_WHITE, 0.9)
    ea.goal(c, 34, 150, 62, 131, depth=7, post=3.0, cols=14, rows=5, net_alpha=0.4)
    path = ea.bezier((80, 106), (70, 76), (44, 64))
    c.fill(ea.arrow(c, path, 3.0, 10.0), pal.GOLD_LIGHT, 0.95)
    ea.ball(c, 84, 119, 22)
    # The defender's boot, come in from the right to hook it off the line.
    boot = ea.polygon(c, [(92, 130), (96, 122), (106, 118), (118, 114), (126, 104), (138, 102), (140, 118),
                          (136, 130)])
    c.solid(boot, pal.GOLD_LIGHT, shadow=0.55, outline=pal.GOLD_SHADOW, outline_px=0.9)
    stripes = c.mask(lambda d: [d.line(P(x, 128) + P(x + 8, 112), fill=255, width=ea.width(2.2)) for x in (112, 119)])
    c.fill(ea.multiply(stripes, boot), pal.NIGHT_NAVY)
    studs = c.mask(lambda d: [d.rectangle(B(x, 130, x + 3.5, 133), fill=255) for x in (98, 108, 118, 130)])
    c.fill(studs, pal.STAND_CONCRETE)
    sock = ea.polygon(c, [(126, 104), (139, 103), (146, 58), (134, 56)])
    c.solid(sock, YOURS, shadow=0.4)
    c.fill(ea.multiply(sock, c.mask(lambda d: d.rectangle(B(120, 92, 150, 96), fill=255))), pal.FLOODLIGHT_WHITE, 0.9)


def p_post(c, font):
    post = c.mask(lambda d: d.rectangle(B(104, 40, 114, 170), fill=255))
    c.shadow(post, dx=2.0, dy=0, blur=2.0, opacity=0.5)
    c.paint(post, imaging.vertical_gradient(c.img.width, c.img.height, [(0.0, pal.BALL_WHITE), (1.0, pal.BALL_WHITE)]))
    shade = c.mask(lambda d: d.rectangle(B(110, 40, 114, 170), fill=255))
    c.fill(shade, pal.BALL_SHADE, 0.8)
    hit = (102, 100)
    burst = c.blank()
    for k in range(7):
        a = math.radians(120 + k * 20)
        burst = ea.lighter(burst, ea.polyline(c, [(hit[0] + 8 * math.cos(a), hit[1] + 8 * math.sin(a)),
                                                  (hit[0] + 17 * math.cos(a), hit[1] + 17 * math.sin(a))], 2.4))
    c.fill(burst, pal.GOLD_LIGHT, 0.95)
    path = ea.bezier((70, 118), (60, 126), (46, 140))
    c.fill(ea.arrow(c, path, 2.6, 9.0, dashed=(5.0, 3.0)), pal.GOLD_LIGHT, 0.95)
    ea.ball(c, 80, 108, 24)
    c.fill(ea.speed_lines(c, 80, 108, 12, 160, length=14, px=2.0, count=2), pal.FLOODLIGHT_WHITE, 0.6)


# --- The decks ------------------------------------------------------------------------

# Event id: (kind, pictogram, tag lettering, tag icon).
EVENTS = {
    1: ("chance", p_goal_scored, "GOAL", None),
    2: ("bad", p_rain, "-4", icon_deck),
    3: ("bad", p_broken_pass, "-2", icon_deck),
    4: ("chance", p_find_three, "FIND 3", None),
    5: ("chance", p_penalty, "SHOOT", None),
    6: ("good", lambda c, f: p_meter(c, f, True), "+0.3", None),
    7: ("good", p_solo_run, "-4", icon_table),
    8: ("good", p_one_two, "-2", icon_table),
    9: ("gamble", p_loose_ball, "FIND IT", None),
    10: ("bad", lambda c, f: p_meter(c, f, False), "-0.3", None),
    11: ("good", p_showboat, "+500", None),
    12: ("bad", p_torn_wild, "-1", icon_wild),
    13: ("bad", p_own_goal, "OWN GOAL", None),
    14: ("good", p_substitution, "+5", icon_deck),
    15: ("good", p_super_sub, "+1", icon_wild),
}

# Attack cards by file stem: (kind, pictogram, tag lettering). The stems are
# the ones data/attack_deck.py names.
ATTACKS = {
    "goal-1": ("bad", lambda c, f: p_attack_goal(c, f, 1), "GOAL"),
    "goal-2": ("bad", lambda c, f: p_attack_goal(c, f, 2), "GOAL"),
    "goal-3": ("bad", lambda c, f: p_attack_goal(c, f, 3), "GOAL"),
    "saved": ("good", p_saved, "NO GOAL"),
    "wide": ("good", p_wide, "NO GOAL"),
    "over": ("good", p_over, "NO GOAL"),
    "offside": ("good", p_offside, "NO GOAL"),
    "cleared": ("good", p_cleared, "NO GOAL"),
    "post": ("good", p_post, "NO GOAL"),
}


def card(kind, pictogram, font_path, text, icon=None):
    c = ea.Canvas(W, H)
    card_body(c, kind)
    face = medallion(c)
    art = ea.Canvas(W, H)
    pictogram(art, font_path)
    big = art.img.resize((int(round(art.img.width * ART_SCALE)), int(round(art.img.height * ART_SCALE))),
                         Image.LANCZOS)
    clipped = Image.new("RGBA", art.img.size, (0, 0, 0, 0))
    clipped.paste(big, (int(round((MX - ART_CENTRE[0] * ART_SCALE) * ea.SS)),
                        int(round((MY - ART_CENTRE[1] * ART_SCALE) * ea.SS))))
    clipped.putalpha(ea.multiply(clipped.getchannel("A"), face))
    c.img.alpha_composite(clipped)
    glass(c, face)
    tag(c, kind, font_path, text, icon)
    return c.finish()


def pictures(font_path):
    for n, (kind, pictogram, text, icon) in sorted(EVENTS.items()):
        yield "event-%d.png" % n, card(kind, pictogram, font_path, text, icon)
    for stem, (kind, pictogram, text) in ATTACKS.items():
        yield "attack-%s.png" % stem, card(kind, pictogram, font_path, text)


def main():
    imaging.write_pictures(__doc__, pictures, font_help="the display face (bold condensed TTF)")


if __name__ == "__main__":
    main()

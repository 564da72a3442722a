#!/usr/bin/python3
"""The pictures of the event mini-games, written under gfx/gui/miniGames/:

  findBall/fail-Card.png     find the ball: the faces under the game's card
  findBall/ball-Card.png     back, 72 x 100 like every card: nothing there (a
  findBall/score-Card.png    faint empty centre spot), the ball on a patch of
                             lit turf, and bonus points (a gold star-burst
                             with sparkles).
  find3cards/fail-Card.png   find three cards: the same empty face, the ball,
  find3cards/ball-Card.png   and the two players to find -- simple figures,
  find3cards/player-Card.png no likenesses: a blue number 9 and a gold
  find3cards/player-Card-2.png number 10.
  penaltyKick/ball.png       the penalty: the ball, 36 px;
  penaltyKick/paletka.png    the keeper seen from the front, gloves up, 72 x 52
                             (the picture is the keeper's reach: the game
                             takes its rectangle as the box the ball hits);
  penaltyKick/arrow.png      the aiming arrow, 28 x 140, pointing up; the game
                             turns it about (14, 125), the ball's centre, and
                             stretches it with the shot's power, so it starts
                             just above the ball and is empty below.

Usage: mini_games.py --out-dir <game>/gfx/gui/miniGames --font <display TTF>
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "events"))

from PIL import ImageChops, ImageFilter  # noqa: E402

import event_art as ea  # noqa: E402
from event_art import B, P, ca, imaging, pal, shapes  # noqa: E402

CW, CH = ca.W, ca.H
CX, CY = CW / 2, CH / 2
PLAYERS = {"player-Card.png": (pal.mix(pal.CARD_BACK_BLUE, pal.FLOODLIGHT_COOL, 0.25), pal.BALL_WHITE, "9"),
           "player-Card-2.png": (pal.GOLD, pal.NIGHT_NAVY, "10")}
SKIN = (222, 184, 150)
HAIR = (70, 52, 40)


# --- Card faces -----------------------------------------------------------------

def face(top=None, bottom=None):
    """A card face on the event canvas: the game's outline, paper and bevel,
    with a fine gold-deep rule inside."""
    c = ea.Canvas(CW, CH)
    body = ea.rounded(c, (0, 0, CW, CH), ca.RADIUS)
    c.fill(body, pal.CARD_EDGE)
    inner = ea.rounded(c, (1, 1, CW - 1, CH - 1), ca.RADIUS - 1)
    c.paint(inner, c.gradient([(0.0, top or (255, 252, 244)), (1.0, bottom or pal.mix(pal.CARD_FACE, pal.CARD_EDGE,
                                                                                          0.45))]))
    c.fill(ea.minus(inner, ea.shifted(inner, 0, 1.2)), pal.FLOODLIGHT_WHITE, 0.9)
    c.fill(ea.minus(inner, ea.shifted(inner, 0, -1.2)), pal.CARD_EDGE, 0.55)
    rule = ea.ring(ea.rounded(c, (5, 5, CW - 5, CH - 5), 4.5), 0.9)
    c.fill(rule, pal.mix(pal.CARD_FACE, pal.GOLD_DEEP, 0.45))
    return c


def empty_face():
    """Nothing under this card: a faint centre spot and circle, as on an
    empty pitch."""
    c = face()
    ring = ea.minus(ea.disc(c, CX, CY, 15), ea.disc(c, CX, CY, 14))
    line = c.mask(lambda d: d.line(P(8, CY) + P(CW - 8, CY), fill=255, width=ea.width(1.0)))
    c.fill(ea.lighter(ea.lighter(ring, line), ea.disc(c, CX, CY, 2.0)), pal.CARD_EDGE, 0.9)
    return c.finish()


def turf(c, cx, cy, rx, ry):
    """A patch of lit grass under something standing on the card."""
    patch = c.mask(lambda d: d.ellipse(B(cx - rx, cy - ry, cx + rx, cy + ry), fill=255))
    c.fill(patch.filter(ImageFilter.GaussianBlur(1.2 * ea.SS)), pal.PITCH_GREEN_DARK, 0.9)
    stripes = c.mask(lambda d: [d.rectangle(B(cx - rx + k * 8, cy - ry, cx - rx + k * 8 + 4, cy + ry), fill=255)
                                for k in range(int(2 * rx / 8) + 1)])
    c.fill(ea.multiply(stripes, ea.shrink(patch, 1.0)), pal.PITCH_GREEN_LIGHT, 0.6)


def ball_face():
    c = face()
    turf(c, CX, CY + 20, 26, 8)
    ea.ball(c, CX, CY + 2, 40, shadow=0.0)
    shadow = c.mask(lambda d: d.ellipse(B(CX - 16, CY + 17, CX + 16, CY + 25), fill=255))
    # The ball's shadow on the turf, under the ball.
    ball_disc = ea.disc(c, CX, CY + 2, 20)
    c.fill(ea.multiply(shadow.filter(ImageFilter.GaussianBlur(1.5 * ea.SS)), ImageChops.invert(ball_disc)),
           pal.NIGHT_NAVY_DEEP, 0.5)
    return c.finish()


def score_face():
    c = face(pal.mix(pal.CARD_FACE, pal.GOLD_LIGHT, 0.45), pal.mix(pal.CARD_FACE, pal.GOLD, 0.4))
    burst = ea.polygon(c, ea.star_points(CX, CY, 27, 15, n=12))
    c.shadow(burst, dy=1.2, blur=1.2, opacity=0.3, colour=pal.GOLD_SHADOW)
    c.paint(burst, c.gradient([(0.0, pal.GOLD_LIGHT), (0.5, pal.GOLD), (1.0, pal.GOLD_DEEP)], CY - 27, CY + 27))
    c.fill(ea.ring(burst, 1.0), pal.GOLD_DEEP, 0.8)
    star = ea.polygon(c, ea.star_points(CX, CY + 1, 13, 5.5))
    c.solid(star, pal.FLOODLIGHT_WHITE, shadow=0.35)
    for x, y, r in ((14, 16, 6), (58, 22, 4.5), (56, 84, 6), (16, 80, 4.5)):
        c.solid(ea.sparkle(c, x, y, r), pal.GOLD_DEEP, shadow=0.0)
    return c.finish()


def figure(c, cx, top, shirt, shorts, number, font_path, scale=1.0):
    """A footballer standing, seen from the front: head, shirt with number,
    shorts, socks and boots. No face features."""
    s = scale

    def X(u):
        return cx + u * s

    def Y(v):
        return top + v * s
    # Legs, socks and boots first.
    legs = c.blank()
    for side in (-1, 1):
        legs = ea.lighter(legs, ea.polygon(c, [(X(side * 3), Y(40)), (X(side * 10), Y(40)), (X(side * 9.5), Y(58)),
                                               (X(side * 4.5), Y(58))]))
    c.solid(legs, SKIN, shadow=0.4)
    socks = c.blank()
    for side in (-1, 1):
        socks = ea.lighter(socks, ea.rounded(c, (min(X(side * 4.5), X(side * 9.8)), Y(50),
                                                 max(X(side * 4.5), X(side * 9.8)), Y(60)), 1.0))
    c.fill(socks, shirt)
    boots = c.blank()
    for side in (-1, 1):
        x0, x1 = sorted((X(side * 3.5), X(side * 12.5)))
        boots = ea.lighter(boots, ea.rounded(c, (x0, Y(58), x1, Y(63)), 2.2))
    c.fill(boots, pal.CARD_INK)
    # Shorts.
    sh = ea.polygon(c, [(X(-11), Y(33)), (X(11), Y(33)), (X(12), Y(44)), (X(1), Y(44)), (X(0), Y(41)),
                        (X(-1), Y(44)), (X(-12), Y(44))])
    c.solid(sh, shorts, shadow=0.4, outline=pal.scale(shorts, 0.7) if shorts != pal.BALL_WHITE else pal.CARD_EDGE,
            outline_px=0.5)
    # Arms (skin below the sleeves) and the shirt.
    arms = c.blank()
    for side in (-1, 1):
        arms = ea.lighter(arms, ea.polyline(c, [(X(side * 14.5), Y(16)), (X(side * 16.5), Y(33))], 4.2 * s))
    c.solid(arms, SKIN, shadow=0.35)
    body, _ = ea.shirt(c, cx, Y(7), 34 * s, shirt, trim=pal.FLOODLIGHT_WHITE if shirt != pal.GOLD else pal.NIGHT_NAVY)
    digits = ea.text_mask(number, font_path, 12 * s, tracking=-0.6)
    ea.place(c, digits, cx, Y(22), pal.BALL_WHITE if shirt != pal.GOLD else pal.NIGHT_NAVY)
    # Head and hair.
    head = ea.disc(c, cx, Y(1), 6.2 * s)
    c.solid(head, SKIN, shadow=0.35)
    hair = ea.multiply(head, ea.disc(c, cx, Y(-2.2), 6.4 * s))
    c.fill(hair, HAIR)
    neck = c.mask(lambda d: d.rectangle(B(cx - 2.2 * s, Y(5.5), cx + 2.2 * s, Y(8.5)), fill=255))
    c.fill(neck, pal.scale(SKIN, 0.85))
    return body


def player_face(colours, font_path):
    shirt, shorts, number = colours
    c = face()
    turf(c, CX, CY + 34, 24, 6)
    figure(c, CX, CY - 30, shirt, shorts, number, font_path, scale=1.0)
    return c.finish()


# --- The penalty kick --------------------------------------------------------------

BALL_SIZE = 36
KEEPER = (72, 52)
ARROW = (28, 140)
PIVOT = (14, 125)


def keeper():
    """The opponent's keeper crouched on the line, arms up and wide, gloves
    at the top corners: a solid shape that fills its rectangle."""
    w, h = KEEPER
    c = ea.Canvas(w, h)
    cx = w / 2
    jersey = pal.CARD_RED
    # Legs astride and bent, with socks and boots.
    legs = c.blank()
    for side in (-1, 1):
        legs = ea.lighter(legs, ea.polygon(c, [(cx + side * 3, 34), (cx + side * 14, 33), (cx + side * 19, 45),
                                               (cx + side * 12, 47)]))
    c.solid(legs, SKIN, shadow=0.3)
    socks = c.blank()
    for side in (-1, 1):
        socks = ea.lighter(socks, ea.polygon(c, [(cx + side * 10.5, 41), (cx + side * 17.5, 40.5),
                                                 (cx + side * 19.5, 46), (cx + side * 12, 47.5)]))
    c.fill(socks, jersey)
    c.fill(ea.multiply(socks, c.mask(lambda d: d.rectangle(B(0, 42, w, 43.5), fill=255))), pal.FLOODLIGHT_WHITE, 0.8)
    boots = ea.lighter(ea.rounded(c, (cx - 25, 45.5, cx - 10, 51.5), 2.5), ea.rounded(c, (cx + 10, 45.5, cx + 25, 51.5),
                                                                                      2.5))
    c.fill(boots, pal.CARD_INK)
    shorts = ea.polygon(c, [(cx - 12.5, 27), (cx + 12.5, 27), (cx + 15, 38), (cx + 1.5, 38.5), (cx, 35.5),
                            (cx - 1.5, 38.5), (cx - 15, 38)])
    c.solid(shorts, pal.NIGHT_NAVY, shadow=0.3)
    # Arms up and out in the jersey's sleeves, to the gloves.
    arms = c.blank()
    for side in (-1, 1):
        arms = ea.lighter(arms, ea.polyline(c, [(cx + side * 10, 15), (cx + side * 19, 11), (cx + side * 26, 7)], 8.5))
    torso = ea.rounded(c, (cx - 13.5, 9, cx + 13.5, 31), 6)
    body = ea.lighter(arms, torso)
    c.shadow(body, dy=1.2, blur=1.0, opacity=0.4)
    c.paint(body, c.gradient([(0.0, pal.mix(jersey, pal.FLOODLIGHT_WHITE, 0.22)), (1.0, pal.scale(jersey, 0.72))],
                             4, 31))
    c.fill(ea.ring(body, 0.7), pal.scale(jersey, 0.55))
    c.fill(ea.multiply(torso, c.mask(lambda d: d.rectangle(B(cx - 14, 19, cx + 14, 22), fill=255))),
           pal.FLOODLIGHT_WHITE, 0.85)
    # The gloves: big and bright, fingers spread.
    for side in (-1, 1):
        gx = cx + side * 27.5
        palm = ea.rounded(c, (gx - 8, 4, gx + 8, 17), 5)
        fingers = c.blank()
        for k in range(4):
            fx = gx - 6 + k * 4
            fingers = ea.lighter(fingers, ea.rounded(c, (fx - 1.9, 0.3 + abs(k - 1.5) * 0.9, fx + 1.9, 9), 1.9))
        tx = gx - side * 10
        thumb = ea.rotated(ea.rounded(c, (tx - 2.3, 6, tx + 2.3, 14), 2.3), side * 30, tx, 13)
        glove = ea.lighter(ea.lighter(palm, fingers), thumb)
        c.shadow(glove, dy=1.0, blur=0.8, opacity=0.45)
        c.paint(glove, c.gradient([(0.0, (255, 250, 220)), (1.0, pal.GOLD)], 0, 17))
        c.fill(ea.ring(glove, 0.7), pal.GOLD_DEEP)
        c.fill(ea.multiply(palm, c.mask(lambda d, gx=gx: d.rectangle(B(gx - 8, 14, gx + 8, 17), fill=255))),
               pal.NIGHT_NAVY)
    # Head and hair.
    head = ea.disc(c, cx, 5.8, 6.0)
    c.solid(head, SKIN, shadow=0.3)
    c.fill(ea.multiply(head, ea.disc(c, cx, 2.6, 6.2)), HAIR)
    return c.finish()


def arrow():
    """Gold, pointing up from just above the ball to the tip at the top,
    widening toward its head, with a dark edge and a soft glow so it reads on
    the grass."""
    w, h = ARROW
    c = ea.Canvas(w, h)
    px, py = PIVOT
    start = py - BALL_SIZE / 2 - 3          # just clear of the ball
    head_base = 30
    shaft = ea.polygon(c, [(px - 2.5, start), (px + 2.5, start), (px + 4.5, head_base), (px - 4.5, head_base)])
    head = ea.polygon(c, [(px, 1.5), (w - 1.5, head_base + 1), (px + 4.5, head_base - 3), (px - 4.5, head_base - 3),
                          (1.5, head_base + 1)])
    shape = ea.lighter(shaft, head)
    glow = ea.grow(shape, 1.5).filter(ImageFilter.GaussianBlur(1.2 * ea.SS))
    c.fill(glow, pal.NIGHT_NAVY_DEEP, 0.55)
    c.fill(ea.grow(shape, 1.0), pal.NIGHT_NAVY_DEEP, 0.9)
    c.paint(shape, c.gradient([(0.0, pal.FLOODLIGHT_WHITE), (0.15, pal.GOLD_LIGHT), (0.6, pal.GOLD),
                               (1.0, pal.GOLD_DEEP)], 0, start))
    # A bright core down the shaft.
    core = ea.polygon(c, [(px - 0.8, start - 2), (px + 0.8, start - 2), (px + 1.2, head_base), (px - 1.2, head_base)])
    c.fill(core, pal.FLOODLIGHT_WHITE, 0.6)
    # The shaft fades in from the ball.
    img = c.finish()
    ramp = [255 if y < start - 18 else int(255 * max(0.0, (start - y) / 18.0)) for y in range(h)]
    alpha = img.getchannel("A")
    col = alpha.load()
    for y in range(h):
        for x in range(w):
            col[x, y] = col[x, y] * ramp[y] // 255
    img.putalpha(alpha)
    return img


def pictures(font_path):
    yield "findBall/fail-Card.png", empty_face()
    yield "findBall/ball-Card.png", ball_face()
    yield "findBall/score-Card.png", score_face()
    yield "find3cards/fail-Card.png", empty_face()
    yield "find3cards/ball-Card.png", ball_face()
    for name, colours in PLAYERS.items():
        yield "find3cards/" + name, player_face(colours, font_path)
    yield "penaltyKick/ball.png", ca.no_pure_black(shapes.football(BALL_SIZE))
    yield "penaltyKick/paletka.png", keeper()
    yield "penaltyKick/arrow.png", arrow()


def main():
    imaging.write_pictures(__doc__, pictures, font_help="the display face (bold condensed TTF)")


if __name__ == "__main__":
    main()

"""Drawing shared by the tournament screens (tournament_tables.py,
tournament_messages.py) and the profile dialogs (profile_dialogs.py).

  stadium()        the night stadium of the loading screen without its title,
                   card fan and progress band: the backdrop every tournament
                   background starts from, graded per screen;
  graded()         colour grading of a whole picture (saturation, gain, tint);
  pill()           a pill button strip (4 cells) with a word or a mask on it,
                   drawn like the dialogs' pills;
  arrow_mask(),    chevrons and triangles for button labels;
  round_button()   a small round gold-rimmed button with a pictogram, drawn like
                   the game screen's assist buttons;
  paper()          the cream paper of the boards and sheets the game writes
                   dark text on;
  trophy()         the gold cup, drawn as a turned (lathe) body with two
                   handles on a plinth, at any size;
  big_card()       a card face of the game drawn larger than on the table.

Everything is deterministic: random choices come from fixed seeds.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "cards"))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))

import numpy as np  # noqa: E402
from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402

import cardart as ca  # noqa: E402
import dialog_panels as dp  # noqa: E402
import faces  # noqa: E402
import game_buttons as gb  # noqa: E402
import loading  # noqa: E402
import pieces  # noqa: E402,F401  (the whistle, for the scripts using this module)
import shapes  # noqa: E402,F401  (the football)
import table_glass as tg  # noqa: E402
from cardart import imaging, pal  # noqa: E402

W, H = 1024, 768
S = ca.SS


# --- The stadium ----------------------------------------------------------------------

def stadium(font_path):
    """The loading screen's stadium at night (sky, floodlight towers, the far
    stand and its crowd, the boards, the mown pitch and its lights) without
    the title, the cards and the progress band. The same picture every time."""
    rng = random.Random(loading.SEED)
    img = Image.new("RGB", (W, H), pal.NIGHT_NAVY)
    loading.draw_sky(img, rng)
    loading.draw_towers(img)
    loading.draw_stand(img, rng)
    loading.draw_boards(img, font_path)
    loading.draw_pitch(img, rng)
    loading.light_pitch(img)
    loading.far_haze(img)
    loading.camera_flashes(img, rng)
    loading.light_beams(img)
    loading.light_towers(img)
    loading.vignette(img)
    return img


def to_array(img):
    return np.asarray(img.convert("RGB"), dtype=np.float32) / 255.0


def from_array(arr):
    return Image.fromarray(np.clip(np.round(arr * 255.0), 0, 255).astype(np.uint8), "RGB")


def graded(img, saturation=1.0, gain=1.0, tint=None, tint_amount=0.0, gamma=1.0):
    """The picture with its saturation scaled, its brightness multiplied by
    gain (after a gamma), and multiplied toward a tint colour."""
    a = to_array(img)
    grey = (a[..., 0:1] * 0.299 + a[..., 1:2] * 0.587 + a[..., 2:3] * 0.114)
    a = grey + (a - grey) * saturation
    a = np.clip(a, 0.0, 1.0) ** gamma * gain
    if tint is not None and tint_amount:
        t = np.array(tint, dtype=np.float32) / 255.0
        a = a * (1.0 - tint_amount) + a * t * tint_amount * 1.6
    return from_array(a)


def placed(mask, cx, cy, size=(W, H)):
    """An L mask of the picture's size holding mask centred on (cx, cy)."""
    full = Image.new("L", size, 0)
    full.paste(mask, (int(round(cx - mask.width / 2)), int(round(cy - mask.height / 2))))
    return full


def vignette(img, strength=0.6, inner=0.35, centre=(W / 2, H * 0.48)):
    v = imaging.radial_mask(W * 1.8, H * 1.8, power=1.5, inner=inner).point(lambda x: 255 - x)
    imaging.shade(img, placed(v, *centre), pal.NIGHT_NAVY_DEEP, opacity=strength)


# --- Buttons ------------------------------------------------------------------------------

def word(text, font_path, size=19, tracking=1.6):
    """A button label: the word as a supersampled mask, its width and height."""
    return dp.label_mask(text, font_path, size, tracking)


def arrow_mask(direction, size, stroke=0.22, chevron=True):
    """A chevron (or a filled triangle) pointing "left", "right", "up" or
    "down", size final pixels square, as a supersampled mask with its size."""
    n = int(round(size * S))
    m = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(m)
    if chevron:
        pts = [(0.3, 0.1), (0.72, 0.5), (0.3, 0.9)]
        w = int(round(size * stroke * S))
        d.line([(x * n, y * n) for x, y in pts], fill=255, width=w, joint="curve")
        for x, y in (pts[0], pts[-1]):
            d.ellipse((x * n - w / 2, y * n - w / 2, x * n + w / 2, y * n + w / 2), fill=255)
    else:
        d.polygon([(0.2 * n, 0.1 * n), (0.86 * n, 0.5 * n), (0.2 * n, 0.9 * n)], fill=255)
    turn = {"right": None, "left": Image.ROTATE_180, "up": Image.ROTATE_90, "down": Image.ROTATE_270}[direction]
    if turn is not None:
        m = m.transpose(turn)
    return m, size, size


def joined(parts, gap):
    """Label masks (mask, w, h) side by side, centred on one line, gap final
    pixels apart; returns (mask, w, h)."""
    w = sum(p[1] for p in parts) + gap * (len(parts) - 1)
    h = max(p[2] for p in parts)
    m = Image.new("L", (int(math.ceil(w * S)) + S, int(math.ceil(h * S)) + S), 0)
    x = 0.0
    for mask, pw, ph in parts:
        m.paste(mask, (int(round(x * S)), int(round((h - ph) / 2 * S))))
        x += pw + gap
    return m, w, h


def pill(label, width, height, gold=False):
    """A 4-cell pill strip (normal, hover, pressed, inactive): the pill is
    width x height with room round it for the glow; label is (mask, w, h)."""
    return dp.pill_strip(label, width, height, gold)


ROUND_STATES = gb.STATES


def round_cell(state, mask, size):
    """A round gold-rimmed navy button of size final pixels with a white
    pictogram (a supersampled mask of the cell's size), as the game screen's
    assist buttons are drawn."""
    n, c = size, size / 2
    r_out = c - 0.1
    rim = max(2.0, size * 0.075)
    img = ca.canvas(n, n)
    ca.paint(img, gb.disc(n, n, c, c, r_out), gb.gradient(n, n, gb.RIM[state], c - r_out, c + r_out))
    ca.fill(img, gb.disc(n, n, c, c, r_out - rim + 0.5), pal.GOLD_SHADOW if state != "inactive" else
            pal.NIGHT_NAVY)
    r = r_out - rim
    face = gb.disc(n, n, c, c, r)
    top, bottom = gb.FACE[state]
    ca.paint(img, face, gb.gradient(n, n, [(0.0, top), (1.0, bottom)], c - r, c + r))
    if state == "pressed":
        ca.fill(img, ImageChops.multiply(face, gb.blurred(ImageChops.invert(ca.shifted(face, 0, 2.0)), 1.2)),
                pal.NIGHT_NAVY_DEEP, 0.8)
    if state == "hover":
        ca.fill(img, ImageChops.multiply(face, gb.blurred(ImageChops.invert(gb.disc(n, n, c, c, r - 1.2)), 0.7)),
                pal.GOLD_LIGHT, 0.55)
    ca.fill(img, gb.gloss(n, n, (c - r, c - r, c + r, c + r), face), pal.FLOODLIGHT_COOL, gb.GLOSS[state])
    gb.ink(img, mask, state, 1.0 if state == "pressed" else 0.0)
    return gb.finish(img, state)


def round_button(label, size):
    """A round button strip (4 cells of size x size) with label (mask, w, h)
    centred on it."""
    mask, lw, lh = label
    cell = Image.new("L", (size * S, size * S), 0)
    cell.paste(mask, (int(round((size - lw) / 2 * S)), int(round((size - lh) / 2 * S))))
    return imaging.strip([round_cell(s, cell, size) for s in ROUND_STATES])


# --- Paper --------------------------------------------------------------------------------

PAPER_TOP = (250, 247, 238)
PAPER_BOTTOM = (236, 230, 214)


def paper(width, height, seed, top=PAPER_TOP, bottom=PAPER_BOTTOM, grain=0.035):
    """Cream paper width x height: a warm gradient with a faint fibre grain."""
    base = imaging.vertical_gradient(width, height, [(0.0, top), (1.0, bottom)])
    rng = np.random.default_rng(seed)
    noise = rng.standard_normal((height // 2 + 1, width // 2 + 1)).astype(np.float32)
    noise = np.asarray(Image.fromarray(noise, "F").resize((width, height), Image.BILINEAR), dtype=np.float32)
    fibres = rng.standard_normal((height, width // 6 + 1)).astype(np.float32)
    fibres = np.asarray(Image.fromarray(fibres, "F").resize((width, height), Image.BILINEAR), dtype=np.float32)
    a = to_array(base) * (1.0 + grain * (0.6 * noise + 0.4 * fibres))[..., None]
    return from_array(a)


def rounded_mask(size, box, radius):
    w, h = size
    return tg.shape_mask(w, h, lambda d, f: d.rounded_rectangle(tuple(v * f for v in box), radius=radius * f,
                                                                fill=255))


def layer(size, rgb, mask, opacity=1.0):
    """A flat RGBA layer of colour rgb shown through mask."""
    out = Image.new("RGBA", size, tuple(rgb) + (0,))
    out.putalpha(tg.scaled_alpha(mask, opacity) if opacity != 1.0 else mask)
    return out


def shadow_of(mask, blur, opacity, offset=(0, 4)):
    sh = ImageChops.offset(mask, *offset).filter(ImageFilter.GaussianBlur(blur))
    return layer(mask.size, pal.NIGHT_NAVY_DEEP, sh, opacity)


# --- The cup ------------------------------------------------------------------------------

GOLD_RAMP = [(0.00, (58, 32, 6)), (0.22, pal.GOLD_SHADOW), (0.45, pal.GOLD_DEEP), (0.68, pal.GOLD),
             (0.86, pal.GOLD_LIGHT), (1.00, (255, 252, 232))]


def gold_of(b):
    """Gold colours for brightness values b (a numpy array of 0..1)."""
    out = np.zeros(b.shape + (3,), np.float32)
    b = np.clip(b, 0.0, 1.0)
    for (t0, c0), (t1, c1) in zip(GOLD_RAMP[:-1], GOLD_RAMP[1:]):
        sel = (b >= t0) & (b <= t1)
        f = ((b - t0) / (t1 - t0))[sel][..., None]
        out[sel] = np.array(c0, np.float32) * (1 - f) + np.array(c1, np.float32) * f
    return out


def metal(u, tilt=0.0):
    """The brightness of polished gold across a turned body: u runs from -1
    (left rim) to 1 (right rim); tilt > 0 where the surface turns down and
    away from the floodlights above."""
    b = 0.46 + 0.22 * (1 - u * u)
    b += 0.55 * np.exp(-((u + 0.42) / 0.11) ** 2)     # the floodlight
    b += 0.22 * np.exp(-((u - 0.55) / 0.16) ** 2)     # a second, softer lamp
    b -= 0.20 * np.exp(-((u - 0.12) / 0.14) ** 2)     # the dark stand reflected
    b -= 0.34 * np.clip(np.abs(u) - 0.78, 0, 1) / 0.22  # the rims turn away
    return b - 0.35 * tilt


def _smooth(t):
    t = np.clip(t, 0.0, 1.0)
    return t * t * (3 - 2 * t)


def star(cx, cy, r_out, r_in, n=5):
    """The corners of an n-pointed star, its first point straight up."""
    return [(cx + (r_out if i % 2 == 0 else r_in) * math.cos(math.radians(-90 + i * 180.0 / n)),
             cy + (r_out if i % 2 == 0 else r_in) * math.sin(math.radians(-90 + i * 180.0 / n)))
            for i in range(2 * n)]


def trophy(height, ss=3):
    """The gold cup, height final pixels tall (the plinth included) and about
    as wide with its handles, drawn ss times larger and shrunk. Returns RGBA."""
    Hc = height * ss
    Wc = int(Hc * 0.98)
    yy, xx = np.mgrid[0:Hc, 0:Wc].astype(np.float32)
    cx = Wc / 2.0
    t = yy / Hc  # 0 at the top, 1 at the bottom

    # The turned profile: radius (in heights) by t, and a tilt (how far the
    # surface faces down) for the shading.
    bowl_top, bowl_bottom = 0.05, 0.50
    tb = (t - bowl_top) / (bowl_bottom - bowl_top)
    bowl_r = 0.29 * np.clip(1 - np.clip(tb, 0, 1) ** 2.6, 0, 1) ** 0.55
    bowl_r = np.maximum(bowl_r, 0.045)
    stem_r = 0.045 + 0.022 * np.exp(-((t - 0.575) / 0.022) ** 2)
    foot_r = 0.045 + 0.17 * _smooth((t - 0.60) / 0.10) ** 1.6
    radius = np.where(t < bowl_bottom, bowl_r, np.where(t < 0.60, stem_r, foot_r))
    radius = np.where(t < bowl_top, 0.0, radius)
    body_bottom = 0.72
    radius = np.where(t > body_bottom, 0.0, radius)
    tilt = np.where(t < bowl_bottom, np.clip(tb, 0, 1) ** 3 * 0.9, 0.0)
    tilt = np.where((t > 0.60) & (t < body_bottom), -0.25, tilt)

    r_px = radius * Hc
    u = np.where(r_px > 0, (xx - cx) / np.maximum(r_px, 1e-3), 9.0)
    inside = np.where(r_px > 0, np.clip((1.0 - np.abs(u)) * r_px + 0.5, 0, 1), 0.0)  # antialiased edge
    body_b = metal(np.clip(u, -1, 1), tilt)
    # A ring round the knot of the stem and a bead where the foot begins.
    body_b += 0.25 * np.exp(-((t - 0.575) / 0.006) ** 2) - 0.2 * np.exp(-((t - 0.60) / 0.005) ** 2)

    # The star embossed on the front of the bowl: raised, lit from the top left.
    star_img = Image.new("L", (Wc, Hc), 0)
    ImageDraw.Draw(star_img).polygon([(x * S, y * S) for x, y in star(cx / S, Hc * 0.255 / S, Hc * 0.085 / S,
                                                                     Hc * 0.036 / S)], fill=255)
    raised = np.asarray(star_img.filter(ImageFilter.GaussianBlur(0.6 * ss)), np.float32) / 255.0
    lit = np.asarray(ImageChops.offset(star_img, ss, ss).filter(ImageFilter.GaussianBlur(0.8 * ss)),
                     np.float32) / 255.0
    dark = np.asarray(ImageChops.offset(star_img, -ss, -ss).filter(ImageFilter.GaussianBlur(0.8 * ss)),
                      np.float32) / 255.0
    body_b = body_b + 0.12 * raised + 0.35 * np.clip(raised - lit, 0, 1) - 0.35 * np.clip(raised - dark, 0, 1)

    # The opening seen from a little above: the far inside of the bowl.
    rim_y, rim_ry = bowl_top * Hc + 1.5 * ss, 0.035 * Hc
    rim_rx = 0.29 * Hc
    e = ((xx - cx) / rim_rx) ** 2 + ((yy - rim_y) / rim_ry) ** 2
    opening = _smooth((1.0 - e) * rim_ry * 0.5)
    inner_b = 0.3 + 0.25 * ((yy - rim_y + rim_ry) / (2 * rim_ry))
    lip = _smooth((1.0 - np.abs(e - 1.0) * 8.0))

    # Handles: two ear-shaped loops from under the rim to the waist of the bowl.
    handle = np.zeros_like(xx)
    handle_b = np.zeros_like(xx)
    for side in (-1, 1):
        hx = cx + side * 0.27 * Hc
        hy = 0.22 * Hc
        ax, ay = 0.13 * Hc, 0.125 * Hc
        dx, dy = (xx - hx) / ax, (yy - hy) / ay
        rr = np.hypot(dx, dy)
        thick = 0.22 + 0.1 * np.clip(-dy, 0, 1)
        ring = np.clip((thick - np.abs(rr - 1.0)) * ax / 1.2, 0, 1)
        outward = (xx - hx) * side > -0.15 * ax
        ring = ring * outward
        v = np.clip((rr - 1.0) / thick, -1, 1)  # across the handle's round section
        hb = metal(v * side * -1.0, 0.0) * 0.9 + 0.15 * np.clip(-dy, 0, 1)
        handle_b = np.where(ring > handle, hb, handle_b)
        handle = np.maximum(handle, ring)

    # The plinth: two tiers of dark lacquer with a gold band on the upper one.
    plinth = np.zeros_like(xx)
    plinth_rgb = np.zeros(xx.shape + (3,), np.float32)
    tiers = [(0.72, 0.82, 0.19, True), (0.82, 0.995, 0.235, False)]
    for y0, y1, half, band in tiers:
        inside_t = ((t >= y0) & (t < y1)).astype(np.float32)
        ux = (xx - cx) / (half * Hc)
        edge = np.clip((1.0 - np.abs(ux)) * half * Hc + 0.5, 0, 1)
        m = inside_t * edge
        shade_v = 0.55 + 0.45 * (1 - ux * ux) - 0.25 * (t - y0) / (y1 - y0)
        col = np.array(pal.NIGHT_NAVY, np.float32)[None, None, :] * 1.4 * shade_v[..., None] + \
            np.array((30, 34, 52), np.float32) * 0.4 * np.exp(-((ux + 0.4) / 0.15) ** 2)[..., None]
        if band:
            in_band = ((t > y0 + 0.025) & (t < y1 - 0.025)).astype(np.float32)
            band_rgb = gold_of(metal(np.clip(ux, -1, 1)) * 0.85)
            col = col * (1 - in_band[..., None]) + band_rgb * in_band[..., None]
        top_edge = np.exp(-((t - y0) * Hc / (0.8 * ss)) ** 2)
        col = col + 60.0 * top_edge[..., None]
        plinth_rgb = np.where(m[..., None] > plinth[..., None], col, plinth_rgb)
        plinth = np.maximum(plinth, m)

    # Put the parts together, back to front: handles, body, opening, plinth.
    rgb = np.zeros(xx.shape + (3,), np.float32)
    alpha = np.zeros_like(xx)

    def over(src_rgb, src_a):
        nonlocal rgb, alpha
        rgb = src_rgb * src_a[..., None] + rgb * (1 - src_a[..., None])
        alpha = src_a + alpha * (1 - src_a)

    over(gold_of(handle_b), handle)
    over(gold_of(body_b), inside)
    over(gold_of(inner_b * 0.9), opening)
    over(gold_of(0.95 + 0 * xx), lip * ((yy < rim_y + rim_ry * 1.2).astype(np.float32)))
    over(plinth_rgb, plinth)

    # rgb is premultiplied by alpha: back to straight colour, then shrink.
    straight = rgb / np.maximum(alpha, 1e-4)[..., None]
    rgba = np.dstack([straight, alpha * 255.0]).astype(np.float32)
    img = Image.fromarray(np.clip(np.round(rgba), 0, 255).astype(np.uint8), "RGBA")
    img = imaging.downsample(img, ss) if ss > 1 else img
    return ca.no_pure_black(img)


# --- Cards ----------------------------------------------------------------------------------

def big_card(rank, suit, font_path, scale):
    """One of the game's card faces (faces.py) drawn scale times its table
    size, from the same supersampled drawing."""
    img = faces.face_blank()
    if rank == "A":
        faces.draw_ace(img, suit)
    elif rank in faces.COURT_CHEST:
        faces.draw_court(img, rank, suit, font_path)
    else:
        ca.draw_field_frame(img, faces.FACE_TOP)
        ca.draw_number_pips(img, int(rank), suit)
    ca.add_indices(img, ca.index_layer(rank, suit, font_path))
    size = (int(round(ca.W * scale)), int(round(ca.H * scale)))
    return ca.no_pure_black(img.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA"))

"""The card-game screen played through the layout player with scripted input
on a fixed seed and the virtual clock: a small layout of four kings is played
pair by pair, the points travel to the counter and make goals, the cleared
table ends the layout with its captions and the screen hands back
"GET-NEXT-LEVEL". With every wild card in the hand and a pair on the pair
row, both lie whole inside the picture, the MENU button stays uncovered,
and the in-game menu's veil darkens all of it. Screenshots of chosen frames
are kept in <build>/tests/e2e-shots/game_screen for looking at."""

import os
import shutil
import tempfile
import time

import harness

HERE = os.path.dirname(os.path.abspath(__file__))
LAYOUT = os.path.join(HERE, "data", "four_kings.lvl")

# Frames of the script. The cards spin in and the screen fades in during the
# first second; then the four kings (any two of them pair) are clicked two by
# two. The layout's end waits for its captions, which take turns; its summary
# is closed with "OK" (clicked again until it has come) and the screen fades
# out.
SCRIPT = """
40 shot spin-in.png
60 mouse 300 300
62 click 1
70 mouse 450 300
72 click 1
76 shot first-pair.png
100 mouse 600 300
102 click 1
110 mouse 750 300
112 click 1
118 shot table-cleared.png
170 shot goals.png
700 mouse 512 560
702 click 1
1000 click 1
1300 click 1
5000 close
"""


def play_four_kings(args, display):
    shots = harness.shots_folder(args, "game_screen")
    lines = harness.play_layout(args, display, shots, "script", LAYOUT, SCRIPT)
    pairs = [l for l in lines if l.startswith("SEQ COMBO : ")]
    assert len(pairs) == 2, f"two pairs expected, saw {len(pairs)}"
    match = next(l for l in lines if l.startswith("MATCH : "))
    score = match.split()[3]  # "FST g1:g2 OPP ..."
    home, away = (int(v) for v in score.split(":"))
    assert home >= 1 and away == 0, f"no goal for the player: {match}"
    for name in ("spin-in", "first-pair", "table-cleared", "goals"):
        harness.assert_drawn(shots, name)


# The developer keys deal the hand: H thirteen times gives a wild card of
# every rank. The first tip (the wild card's) is closed with clicks on the
# empty table; then two kings go to the pair row and the menu opens.
FULL_HAND = """
330 shot no-hand.png
340 key H
350 key H
360 key H
370 key H
380 key H
390 key H
400 key H
410 key H
420 key H
430 key H
440 key H
450 key H
460 key H
800 mouse 512 120
801 click 1
940 click 1
1040 shot full-hand.png
1050 mouse 300 300
1052 click 1
1060 mouse 450 300
1062 click 1
1070 mouse 512 120
1200 shot pair-row.png
1210 key ESCAPE
1360 shot menu.png
1370 key ESCAPE
1450 close
"""

# Places on the picture (x0, y0, x1, y1).
MENU_BUTTON = (898, 707, 1006, 755)
HAND = (706, 604, 1020, 706)
PAIR_ROW = (461, 702, 589, 766)
BOTTOM_EDGE = (0, 766, 1024, 768)
RIGHT_EDGE = (1022, 500, 1024, 768)
TABLE = (20, 120, 330, 480)          # beside the menu's panel
COUNTERS = (10, 700, 300, 766)


def cheat_folder(game_dir):
    """A game folder of links to the built one, with the developer keys on."""
    folder = tempfile.mkdtemp(prefix="fieldstack-cheats-")
    for name in ("data", "gfx", "sfx", "txt"):
        os.symlink(os.path.abspath(os.path.join(game_dir, name)), os.path.join(folder, name))
    open(os.path.join(folder, "cheats.txt"), "w").close()
    return folder


def full_hand_and_pair_row(args, display):
    from PIL import Image, ImageChops, ImageStat

    shots = harness.shots_folder(args, "game_screen")
    names = ("no-hand", "full-hand", "pair-row", "menu")
    for name in names:
        if os.path.exists(os.path.join(shots, name + ".png")):
            os.remove(os.path.join(shots, name + ".png"))
    script = os.path.join(shots, "full-hand.txt")
    with open(script, "w") as f:
        f.write(FULL_HAND)
    folder = cheat_folder(args.game_dir)
    player = os.path.abspath(os.path.join(args.tools_dir, "..", "tools", "playlayout"))
    game = harness.Game(args, display, command=[player, "--game-dir", folder, "--match", "2", LAYOUT], extra_env={
        "FIELDSTACK_VIRTUAL_CLOCK": "1", "FIELDSTACK_SEED": "7", "FIELDSTACK_SCRIPT": script,
        "FIELDSTACK_SCREENSHOT_DIR": shots})
    try:
        harness.wait_for(lambda: os.path.exists(os.path.join(shots, "menu.png")), 240, "screenshot of the menu")
        time.sleep(0.5)  # the file is written whole
        game.wait_exit(60)
    finally:
        game.cleanup()
        shutil.rmtree(folder, ignore_errors=True)
    pictures = {n: Image.open(harness.assert_drawn(shots, n)).convert("L") for n in names}
    # The shots have the window's size; places are given on the 1024 x 768
    # picture.
    width, height = pictures["full-hand"].size
    assert abs(width / height - 4 / 3) < 0.01, (width, height)
    k = width / 1024

    def at(box):
        x0, y0, x1, y1 = (round(v * k) for v in box)
        return x0, y0, max(x1, x0 + 1), max(y1, y0 + 1)

    def mean(name, box):
        return ImageStat.Stat(pictures[name].crop(at(box))).mean[0]

    def change(a, b, box):
        return ImageStat.Stat(ImageChops.difference(pictures[a].crop(at(box)), pictures[b].crop(at(box)))).mean[0]

    def card_face_share(name, box):
        region = pictures[name].crop(at(box))
        return sum(1 for v in region.getdata() if v > 200) / (region.width * region.height)

    # The hand shows its cards, and nothing of it reaches the MENU button or
    # the picture's edges (a card cut off by the picture would cross them).
    assert card_face_share("full-hand", HAND) > 0.4, "no hand of cards where it belongs"
    for box in (MENU_BUTTON, BOTTOM_EDGE, RIGHT_EDGE):
        assert change("full-hand", "no-hand", box) < 2, f"the hand reaches {box}"
    # The pair row shows its two cards whole, above the bottom edge.
    assert card_face_share("pair-row", PAIR_ROW) > 0.4, "no pair on the pair row"
    assert change("pair-row", "no-hand", BOTTOM_EDGE) < 2, "the pair row reaches the bottom edge"
    # The menu's veil darkens everything alike: the table, the counters, the
    # pair row and the hand.
    for box in (TABLE, COUNTERS, PAIR_ROW, HAND):
        before, veiled = mean("pair-row", box), mean("menu", box)
        assert veiled < before * 0.45, f"not darkened under the menu: {box} ({veiled:.1f} vs {before:.1f})"


if __name__ == "__main__":
    harness.run([("four kings played to the end", play_four_kings),
                 ("a full hand and the pair row inside the picture, all under the menu's veil", full_hand_and_pair_row)])

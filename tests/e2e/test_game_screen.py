"""The card-game screen played through the layout player with scripted input
on a fixed seed and the virtual clock: a small layout of four kings is played
pair by pair, the points travel to the counter and make goals, the cleared
table ends the layout with its captions and the screen hands back
"GET-NEXT-LEVEL". Screenshots of chosen frames are kept in
<build>/tests/e2e-shots/game_screen for looking at."""

import os

import harness

HERE = os.path.dirname(os.path.abspath(__file__))
LAYOUT = os.path.join(HERE, "data", "four_kings.lvl")

# Frames of the script. The cards spin in and the screen fades in during the
# first second; then the four kings (any two of them pair) are clicked two by
# two. The layout's end waits for its captions; its summary is closed with
# "OK" and the screen fades out.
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


if __name__ == "__main__":
    harness.run([("four kings played to the end", play_four_kings)])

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
    shots = os.path.abspath(os.path.join(args.tools_dir, "e2e-shots", "game_screen"))
    os.makedirs(shots, exist_ok=True)
    script = os.path.join(shots, "script.txt")
    with open(script, "w") as f:
        f.write(SCRIPT)
    player = os.path.abspath(os.path.join(args.tools_dir, "..", "tools", "playlayout"))
    game = harness.Game(args, display, command=[player, "--goal-score", "60", LAYOUT], extra_env={
        "FIELDSTACK_VIRTUAL_CLOCK": "1",
        "FIELDSTACK_SEED": "7",
        "FIELDSTACK_SCRIPT": script,
        "FIELDSTACK_SCREENSHOT_DIR": shots,
    })
    try:
        game.wait_line("WYNIK : GET-NEXT-LEVEL", 150)
        game.wait_line("MATCH : ", 10)
        assert game.wait_exit(15) == 0
        pairs = [l for l in game.lines if l.startswith("SEQ COMBO : ")]
        assert len(pairs) == 2, f"two pairs expected, saw {len(pairs)}"
        match = next(l for l in game.lines if l.startswith("MATCH : "))
        score = match.split()[3]  # "FST g1:g2 OPP ..."
        home, away = (int(v) for v in score.split(":"))
        assert home >= 1 and away == 0, f"no goal for the player: {match}"
        for name in ("spin-in", "first-pair", "table-cleared", "goals"):
            path = os.path.join(shots, name + ".png")
            assert os.path.exists(path), f"no screenshot {name}"
            mean, colours = harness.picture_stats(path)
            assert mean > 20 and colours > 2000, f"{name} looks empty ({mean:.1f}, {colours} colours)"
    finally:
        game.cleanup()


if __name__ == "__main__":
    harness.run([("four kings played to the end", play_four_kings)])

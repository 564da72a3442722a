"""The level editor in the real program, on the virtual clock with scripted
input: from the main menu's LEVEL EDITOR a card is placed, a line of cards
drawn out and finished, the padlock, its key and a reserve slot put down,
the page of keys opened and closed; SAVE opens the file chooser, a typed name
saves the layout into the game's level folder; TRY IT plays it in the card
game and the in-game menu brings the editor back. The saved file holds what
was built and the layout player plays it. Screenshots are kept in
<build>/tests/e2e-shots/editor for looking at."""

import os
import re

import harness

NAME = "e2e-editor-made"

# The main menu fades out toward the editor by frame ~330. The line is drawn
# by holding the button over 200 ms and dragging; a click beside it finishes
# it. The chooser saves on Enter.
SCRIPT = """
220 mouse 930 742
222 click 1
420 mouse 300 250
422 click 1
440 mouse 180 420
442 press 1
470 mouse 450 400
480 mouse 700 380
490 release 1
500 shot line.png
510 mouse 500 600
512 click 1
530 mouse 150 150
531 key K
540 mouse 860 150
541 key M
550 mouse 880 560
551 key SPACE
560 mouse 600 520
600 shot editor.png
610 key F1
640 shot keys.png
650 key ESCAPE
660 mouse 318 733
662 click 1
720 text {name}
740 shot chooser.png
750 key ENTER
800 shot saved.png
820 mouse 404 733
822 click 1
1000 shot trying.png
1010 key ESCAPE
1150 mouse 512 438
1152 click 1
1400 shot back-in-editor.png
1410 key ESCAPE
1600 key ESCAPE
"""


def editor_builds_saves_and_tries(args, display):
    shots = harness.shots_folder(args, "editor")
    saved = os.path.join(args.game_dir, "data", "levels", NAME + ".lvl")
    if os.path.exists(saved):
        os.remove(saved)
    game = harness.scripted_game(args, display, shots, "editor", SCRIPT.format(name=NAME),
                                 home=harness.home_with_profile())
    try:
        game.wait_line("WHERE : EDITOR", 60)
        harness.wait_for(lambda: os.path.exists(saved), 60, "the saved layout")
        game.wait_line("WYNIK : MAIN-MENU", 60)  # the try in the card game left
        assert game.wait_exit(60) == 0
        text = open(saved).read()
    finally:
        game.cleanup()
        if os.path.exists(saved):
            kept = os.path.join(shots, NAME + ".lvl")
            os.replace(saved, kept)
            saved = kept
    for name in ("line", "editor", "keys", "chooser", "saved", "trying", "back-in-editor"):
        harness.assert_drawn(shots, name)
    count = int(re.search(r"cards\s*\{\s*i\s*=\s*(\d+)", text).group(1))
    ids = [int(v) for v in re.findall(r"\bid\s*=\s*(\d+)", text)]
    # One card, a line of eleven, the padlock and its key.
    assert count == 14, f"{count} cards saved"
    assert ids.count(104) == 1 and ids.count(105) == 1, "padlock and key not saved"
    assert re.search(r"rezerwowi\s*\{\s*i\s*=\s*1\b", text), "the reserve slot was not saved"

    # The layout player reads it and deals it.
    script = os.path.join(shots, "play-made.txt")
    with open(script, "w") as f:
        f.write("300 shot play-made.png\n320 close\n")
    player = os.path.abspath(os.path.join(args.tools_dir, "..", "tools", "playlayout"))
    played = harness.Game(args, display, command=[player, saved], extra_env={
        "FIELDSTACK_VIRTUAL_CLOCK": "1", "FIELDSTACK_SEED": "3",
        "FIELDSTACK_SCRIPT": script, "FIELDSTACK_SCREENSHOT_DIR": shots})
    try:
        played.wait_exit(90)
        assert not [l for l in played.lines if "Napotkano problem" in l and NAME in l], played.lines[-10:]
    finally:
        played.cleanup()
    harness.assert_drawn(shots, "play-made")


if __name__ == "__main__":
    harness.run([("the editor builds a layout, saves it and tries it", editor_builds_saves_and_tries)])

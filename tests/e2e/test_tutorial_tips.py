"""The tutorial tips in the real program, on a fixed seed and the virtual
clock. Over the first layout the first tip shows with its arrows and a click
closes it (screenshots before and after are kept in
<build>/tests/e2e-shots/tutorial_tips). A fresh profile is shown the tables'
tip and the first layout's tips in order as the automatic player plays; after
the program is killed and started again the seen tips do not come back. A
profile with its tips switched off is shown none."""

import os
import signal
import time

import harness

# The layout player: the cards spin in and the first tip fades in over them;
# a click closes it.
ONE_LAYOUT = """
200 shot before-tip.png
420 shot tip-shown.png
600 mouse 512 700
601 click 1
700 shot tip-closed.png
"""

# From the main menu to the first layout: PLAY, a nation, PLAY on the tables.
TO_THE_TABLE = """
220 mouse 884 398
222 click 1
260 mouse 435 280
262 click 1
280 mouse 672 571
282 click 1
600 shot tables-tip.png
660 mouse 884 694
662 click 1
"""

# PLAY asks whether to continue; CONTINUE.
RESUME = """
160 mouse 884 398
162 click 1
210 mouse 512 392
212 click 1
"""

PROFILE = os.path.join(".Fieldstack", "Profiles", "66-79-66-", "profile.dat")


def tip_lines(lines):
    return [line for line in lines if line.startswith("TIP : ")]


def first_tip_shows_and_a_click_closes_it(args, display):
    shots = harness.shots_folder(args, "tutorial_tips")
    for name in ("before-tip", "tip-shown", "tip-closed"):
        if os.path.exists(os.path.join(shots, name + ".png")):
            os.remove(os.path.join(shots, name + ".png"))
    player = os.path.abspath(os.path.join(args.tools_dir, "..", "tools", "playlayout"))
    script = os.path.join(shots, "one-layout.txt")
    with open(script, "w") as f:
        f.write(ONE_LAYOUT)
    game = harness.Game(args, display, command=[player, "data/levels/g1-1.lvl"], extra_env={
        "FIELDSTACK_VIRTUAL_CLOCK": "1", "FIELDSTACK_SEED": "3", "FIELDSTACK_SCRIPT": script,
        "FIELDSTACK_SCREENSHOT_DIR": shots})
    try:
        game.wait_line("TIP : MAKE-A-PAIR", 60)
        harness.wait_for(lambda: os.path.exists(os.path.join(shots, "tip-closed.png")), 60, "screenshot after the click")
        time.sleep(0.5)  # the file is written whole
    finally:
        game.cleanup()
    for name in ("before-tip", "tip-shown", "tip-closed"):
        harness.assert_drawn(shots, name)
    # The panel covers the bottom of the table while it shows, and is gone
    # after the click.
    from PIL import Image, ImageChops, ImageStat

    def region(name):
        img = Image.open(os.path.join(shots, name + ".png")).convert("L")
        w, h = img.size
        return img.crop((int(w * 0.30), int(h * 0.70), int(w * 0.70), int(h * 0.90)))

    def change(a, b):
        return ImageStat.Stat(ImageChops.difference(region(a), region(b))).mean[0]

    assert change("tip-shown", "before-tip") > 20, "no tip panel over the table"
    assert change("tip-closed", "before-tip") < 5, "the tip did not close"


def tips_come_once_per_profile(args, display):
    shots = harness.shots_folder(args, "tutorial_tips")
    game = harness.scripted_game(args, display, shots, "fresh-profile", TO_THE_TABLE,
                                 home=harness.home_with_profile(), autoplay=True)
    home = game.home
    profile = os.path.join(home, PROFILE)
    try:
        game.wait_line("TIP : YOUR-GROUP", 120)
        game.wait_line("TIP : MAKE-A-PAIR", 120)
        game.wait_line("TIP : THE-DECK", 240)
        # Killed once a move after the tips has been saved.
        harness.wait_for(lambda: b"the-deck" in open(profile, "rb").read().lower().replace(b"\x00", b""), 60,
                 "save of the seen tips")
        os.kill(game.proc.pid, signal.SIGKILL)
        game.proc.wait(10)
        first = tip_lines(game.lines)
    finally:
        if game.proc.poll() is None:
            game.proc.kill()
    assert first[:3] == ["TIP : YOUR-GROUP", "TIP : MAKE-A-PAIR", "TIP : THE-DECK"], first

    again = harness.scripted_game(args, display, shots, "resumed-profile", RESUME, home=home, autoplay=True)
    try:
        again.wait_line("WHERE : MAIN-GAME", 120)
        for n in range(1, 6):
            again.wait_line("MOVE : %d" % n, 120)
        seen_again = [t for t in tip_lines(again.lines) if t in first]
        assert not seen_again, "tips shown again after a restart: %s" % seen_again
    finally:
        again.cleanup()
    harness.assert_drawn(shots, "tables-tip")


def no_tips_when_switched_off(args, display):
    shots = harness.shots_folder(args, "tutorial_tips")
    home = harness.home_with_profile()
    with open(os.path.join(home, PROFILE), "w") as f:
        f.write('profile {\n\tname = "Bob"\n\tshuffle = 1\n\trestore = 1\n\tundo = 1\n\tretry = 1\n\ttips = 0\n}\n')
    game = harness.scripted_game(args, display, shots, "tips-off", TO_THE_TABLE, home=home, autoplay=True)
    try:
        game.wait_line("WHERE : MAIN-GAME", 120)
        for n in range(1, 6):
            game.wait_line("MOVE : %d" % n, 120)
        assert not tip_lines(game.lines), tip_lines(game.lines)
    finally:
        game.cleanup()


if __name__ == "__main__":
    harness.run([("the first tip shows over the first layout and a click closes it",
                  first_tip_shows_and_a_click_closes_it),
                 ("tips come once per profile, also after a restart", tips_come_once_per_profile),
                 ("a profile with its tips off sees none", no_tips_when_switched_off)])

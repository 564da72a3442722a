#!/usr/bin/python3
"""The screenshots of the game's AppStream metadata, taken from the real
program: it runs under its own Xvfb on the virtual clock and a fixed seed,
for a player with a profile (tips off, so nothing covers the table), and an
input script walks it from the main menu through the choice of a nation and
the group tables into the first match, where the automatic player makes
moves; the program's own `shot` lines write the pictures at 1024 x 768.

Writes main-menu.png, nations.png, groups.png and table.png into --out-dir,
each only once all of them are taken and look like pictures (a blank or
missing one fails the build).

Usage: screenshots.py --game-dir <build>/game --tools-dir <build>/tests --out-dir <build>/desktop/screenshots
"""

import argparse
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

import harness  # noqa: E402  (the real program under Xvfb, as the end-to-end tests run it)

SHOTS = ["main-menu.png", "nations.png", "groups.png", "table.png"]

# The frames follow the tournament's end-to-end test: PLAY, a flag, PLAY,
# the tables' PLAY; the automatic player then clears pairs for a while.
SCRIPT = """
200 shot main-menu.png
220 mouse 884 398
222 click 1
260 mouse 435 280
262 click 1
270 mouse 560 330
290 shot nations.png
300 mouse 672 571
302 click 1
440 shot groups.png
470 mouse 884 694
472 click 1
760 shot table.png
"""


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game-dir", required=True)
    ap.add_argument("--tools-dir", required=True)
    ap.add_argument("--out-dir", required=True)
    args = ap.parse_args()

    work = tempfile.mkdtemp(prefix="fieldstack-screenshots-")
    home = harness.home_with_profile("Alex")
    with open(os.path.join(home, ".Fieldstack", "Profiles", "65-76-69-88-", "profile.dat"), "r+") as f:
        text = f.read().replace("\tretry = 1\n", "\tretry = 1\n\ttips = 0\n")
        f.seek(0)
        f.write(text)
    display = harness.Display()
    try:
        game = harness.scripted_game(args, display, work, "screenshots", SCRIPT, home=home, autoplay=True)
        try:
            last = os.path.join(work, SHOTS[-1])
            harness.wait_for(lambda: os.path.exists(last), 300, "picture " + SHOTS[-1])
        finally:
            game.cleanup()
        for name in SHOTS:
            harness.assert_drawn(work, name[:-len(".png")])
        os.makedirs(args.out_dir, exist_ok=True)
        for name in SHOTS:
            tmp = os.path.join(args.out_dir, name + ".tmp")
            shutil.copyfile(os.path.join(work, name), tmp)
            os.replace(tmp, os.path.join(args.out_dir, name))
    finally:
        display.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

"""Damaged and missing content files are named in the program's reports. A
copy of the game folder gets files of every kind read at start-up damaged the
ways a disk or a careless copy damages them (cut short, emptied, overwritten
with NULs or with random bytes, deleted); the real program runs to the main
menu and leaves. Every damaged file must be named in its output, no report
naming one may come twice, and no file that is whole may be reported."""

import argparse
import os
import random
import shutil
import tempfile

import harness

# (file under the game folder, how it is damaged). Every kind the game reads:
# TrueType and bitmap fonts, GUI definitions, sounds (effects, commentary,
# music), text files, data files, pictures.
CASES = [
    ("gfx/fonts/font.ttf", "cut"),
    ("gfx/fonts/terminal.ttf", "garbage"),
    ("gfx/gui/eventPanel/font.ttf", "gone"),
    ("gfx/gui/profileManager/font.ttf", "nul"),
    ("gfx/fonts/whitesmall_22.fnt", "cut"),
    ("gfx/gui/options/options.gui", "cut"),
    ("gfx/gui/winCup/winCup.gui", "nul"),
    ("gfx/gui/tabele/tabele.gui", "garbage"),
    ("gfx/gui/loseGame/loseGame.gui", "empty"),
    ("gfx/gui/resume/resume_quest.gui", "gone"),
    ("sfx/snd/deck.ogg", "cut"),
    ("sfx/snd/kick2.ogg", "gone"),
    ("sfx/comments/bad-2.ogg", "garbage"),
    ("sfx/music/level-1.ogg", "nul"),
    ("txt/mainGame.txt", "cut"),
    ("txt/popup.txt", "empty"),
    ("txt/events.txt", "nul"),
    ("txt/tabele.txt", "garbage"),
    ("txt/credits.txt", "gone"),
    ("data/spots.dat", "cut"),
    ("data/particles.dat", "nul"),
    ("data/enemyGoal.dat", "garbage"),
    ("gfx/gui/window/temat1.txt", "empty"),
    ("gfx/gui/mainMenu/logo.png", "cut"),
    ("gfx/cards/card-revers-2.png", "garbage"),
    ("gfx/effects/goal.png", "nul"),
    ("gfx/captions/cyfry/3.png", "empty"),
    ("gfx/flags/bra.png", "gone"),
    ("gfx/tutorial/tutorial-page-1.jpg", "cut"),
]

# A player with a profile comes straight to the main menu, which Escape
# leaves.
TO_MAIN_MENU = "200 shot menu.png\n220 key ESCAPE\n"


def game_copy(game_dir):
    """A folder standing for the game folder: its own folders, a link to each
    file, so a file is damaged by replacing its link."""
    root = tempfile.mkdtemp(prefix="fieldstack-damaged-")
    source = os.path.abspath(game_dir)
    for folder, _, files in os.walk(source):
        target = os.path.join(root, os.path.relpath(folder, source))
        os.makedirs(target, exist_ok=True)
        for name in files:
            os.symlink(os.path.join(folder, name), os.path.join(target, name))
    return root


def damage(root, rel, how, rng):
    """Damages one file of a game copy; the original behind the link is never
    written."""
    path = os.path.join(root, rel)
    with open(path, "rb") as f:
        data = f.read()
    os.remove(path)
    if how == "gone":
        return
    if how == "cut":
        data = data[:len(data) // 3]
    elif how == "empty":
        data = b""
    elif how == "nul":
        data = bytes(len(data))
    elif how == "garbage":
        data = bytes(rng.randrange(256) for _ in range(len(data)))
    else:
        raise ValueError(how)
    with open(path, "wb") as f:
        f.write(data)


def run_damaged(args, display, cases):
    """Runs the program from a game copy with the cases' files damaged, for a
    player with a profile, until it has ended; returns every line it wrote
    (standard output, then standard error)."""
    root = game_copy(args.game_dir)
    shots = tempfile.mkdtemp(prefix="fieldstack-shots-")
    rng = random.Random(5)
    try:
        for rel, how in cases:
            damage(root, rel, how, rng)
        copy_args = argparse.Namespace(game_dir=root, tools_dir=args.tools_dir)
        game = harness.scripted_game(copy_args, display, shots, "damaged", TO_MAIN_MENU,
                                     home=harness.home_with_profile())
        try:
            game.wait_line("WHERE : END", 120)
            game.wait_exit(30)
            return list(game.lines) + list(game.err_lines)
        finally:
            game.cleanup()
    finally:
        shutil.rmtree(root, ignore_errors=True)
        shutil.rmtree(shots, ignore_errors=True)


def naming(lines, rel):
    return [line for line in lines if rel in line]


def damaged_files_are_each_reported(args, display):
    lines = run_damaged(args, display, CASES)
    silent = [rel for rel, _ in CASES if not naming(lines, rel)]
    assert not silent, "no report names " + ", ".join(silent) + "\noutput:\n" + "\n".join(lines)
    for rel, _ in CASES:
        named = naming(lines, rel)
        repeated = sorted({line for line in named if named.count(line) > 1})
        assert not repeated, f"{rel} reported more than once: {repeated}"
    damaged = [rel for rel, _ in CASES]
    stray = [line for line in lines
             if line.startswith("Couldn't load") and not any(rel in line for rel in damaged)]
    assert not stray, "whole files reported:\n" + "\n".join(stray)


if __name__ == "__main__":
    harness.run([("damaged files are each reported", damaged_files_are_each_reported)])

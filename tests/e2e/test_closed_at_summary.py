"""The window closed while a finished layout's summary is shown, in the real
program on a fixed seed and the virtual clock: a new tournament's first
layout is one that asks at once what to do (three cards of different ranks,
an empty deck); "end" ends it with its three cards left, and the window is
closed once its summary ("ENDED WITH 3 CARDS LEFT") is up. The layout is kept
as decided. Started again, PLAY asks whether to continue, and CONTINUE goes on
to the match's next layout, dealt: no empty table, no question about it.
Screenshots are kept in <build>/tests/e2e-shots/closed_at_summary."""

import argparse
import os
import shutil

import harness

HERE = os.path.dirname(os.path.abspath(__file__))

# PLAY, a nation (the second flag), PLAY in the choice, PLAY on the tables;
# the question comes as the layout's cards are in, and "end" answers it.
FIRST_RUN = """
220 mouse 884 398
222 click 1
260 mouse 435 280
262 click 1
280 mouse 672 571
282 click 1
450 mouse 884 694
452 click 1
700 shot question.png
820 mouse 530 398
822 click 1
1400 shot summary.png
"""

# PLAY asks whether to continue; CONTINUE.
SECOND_RUN = """
160 mouse 884 398
162 click 1
200 shot resume-question.png
210 mouse 512 392
212 click 1
600 shot resumed.png
"""

PROFILE = os.path.join(".Fieldstack", "Profiles", "66-79-66-")


def close_window(game):
    game.helper("close", game.window_id()).wait(10)
    assert game.wait_exit(30) == 0, "closing did not end the run with status 0"


def stop(game):
    if game.proc.poll() is None:
        game.proc.kill()


def closed_at_summary(args, display):
    shots = harness.shots_folder(args, "closed_at_summary")
    for old in os.listdir(shots):
        os.remove(os.path.join(shots, old))
    layout = os.path.join(HERE, "data", "stuck_table.lvl")
    folder = harness.game_folder_with_levels(args.game_dir, {"g1-1.lvl": layout})
    game_args = argparse.Namespace(**vars(args))
    game_args.game_dir = folder
    home = harness.home_with_profile()
    try:
        game = harness.scripted_game(game_args, display, shots, "first-run", FIRST_RUN, home=home)
        try:
            game.wait_line("ZWROCONO : END", 120)
            game.wait_line("SUMMARY : ENDED WITH 3 CARDS LEFT", 60)
            # The summary waits for its OK; it is closed once looked at.
            harness.wait_for(lambda: os.path.exists(os.path.join(shots, "summary.png")), 60, "summary screenshot")
            close_window(game)
        finally:
            stop(game)
        with open(os.path.join(home, PROFILE, "questlevel.lvl"), encoding="latin-1") as f:
            assert "decided = 1" in f.read(), "the layout was not kept as decided"

        again = harness.scripted_game(game_args, display, shots, "second-run", SECOND_RUN, home=home)
        try:
            again.wait_line("WHERE : RESUME-QUEST", 120)
            again.wait_line("WHERE : MAIN-GAME", 60)
            again.wait_line("TABLE SAVED : ", 60)
            harness.wait_for(lambda: os.path.exists(os.path.join(shots, "resumed.png")), 60, "resumed screenshot")
            close_window(again)
            lines = again.lines
            places = [l for l in lines if l.startswith("WHERE : ")]
            assert places[:4] == ["WHERE : MAIN-MENU", "WHERE : RESUME-QUEST", "WHERE : GET-NEXT-LEVEL",
                                  "WHERE : MAIN-GAME"], places
            table = [l for l in lines if l.startswith("TABLE SAVED : ")][0].split()
            assert int(table[4]) > 3, f"the game went back to the ended layout: {table}"
            assert not any(l.startswith(("ZWROCONO : ", "SUMMARY : ")) for l in lines), "the ended layout came back"
        finally:
            stop(again)
    finally:
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(folder, ignore_errors=True)
    for name in ("question", "summary", "resume-question", "resumed"):
        harness.assert_drawn(shots, name)


if __name__ == "__main__":
    harness.run([("window closed at a finished layout's summary", closed_at_summary)])

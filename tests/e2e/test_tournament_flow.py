"""A player's tournament through the real program, on a fixed seed and the
virtual clock: a fresh start asks for a name (typed), PLAY opens the choice
of a nation (a flag clicked, then PLAY), the tables are shown, the first
layout of the first match starts and the automatic player makes its moves
with the real pointer; the program is killed (SIGKILL) once a move has been
saved. Started again, PLAY asks whether to continue and CONTINUE resumes the
layout exactly: left through the in-game menu, the layout it saves is the one
the killed program had saved. Screenshots of every screen are kept in
<build>/tests/e2e-shots/tournament_flow for looking at."""

import os
import signal

import harness

# Frames: the menu has faded in by 100 and asks for a name; the typed
# characters wait in the queue until the entry has faded in. In the game the
# automatic player makes the moves through the real pointer.
FIRST_RUN = """
80 text Bob
90 key ENTER
128 shot name-entry.png
200 shot menu.png
220 mouse 884 398
222 click 1
250 shot country-choice.png
260 mouse 435 280
262 click 1
270 mouse 500 300
275 shot country-picked.png
280 mouse 672 571
282 click 1
440 shot tables.png
450 mouse 884 694
452 click 1
700 shot playing.png
"""

# PLAY asks whether to continue; CONTINUE; later the in-game menu leads back
# to the main menu, and Escape leaves.
RESUME = """
150 shot menu-again.png
160 mouse 884 398
162 click 1
200 shot resume-question.png
210 mouse 512 392
212 click 1
560 shot resumed.png
570 key ESCAPE
720 shot in-game-menu.png
730 mouse 512 438
732 click 1
1000 shot back-at-menu.png
1010 key ESCAPE
"""

PROFILE = os.path.join(".Fieldstack", "Profiles", "66-79-66-")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def kill_and_resume(args, display):
    shots = harness.shots_folder(args, "tournament_flow")
    for old in os.listdir(shots):
        os.remove(os.path.join(shots, old))
    game = harness.scripted_game(args, display, shots, "first-run", FIRST_RUN, autoplay=True)
    home = game.home
    layout = os.path.join(home, PROFILE, "questlevel.lvl")
    try:
        game.wait_line("WHERE : TABELE", 120)
        game.wait_line("WHERE : MAIN-GAME", 60)
        harness.wait_for(lambda: os.path.exists(layout), 30, "layout saved on entering the game")
        at_start = read(layout)
        # The first move saves the layout again once everything it sent has
        # landed; the program is killed right then, in the middle of play.
        harness.wait_for(lambda: read(layout) != at_start, 60, "layout saved after a move")
        os.kill(game.proc.pid, signal.SIGKILL)
        game.proc.wait(10)
        saved = read(layout)
    finally:
        if game.proc.poll() is None:
            game.proc.kill()
    assert saved.count(b"card") < at_start.count(b"card"), "no pair gone from the saved layout"

    again = harness.scripted_game(args, display, shots, "resume", RESUME, home=home)
    try:
        again.wait_line("WHERE : RESUME-QUEST", 120)
        again.wait_line("WHERE : MAIN-GAME", 30)
        again.wait_line("WHERE : MAIN-MENU", 120)
        again.wait_line("WHERE : END", 60)
        assert again.wait_exit(30) == 0
        after = read(layout)
        if after != saved:
            for name, data in (("layout-at-kill.lvl", saved), ("layout-after-resume.lvl", after)):
                with open(os.path.join(shots, name), "wb") as f:
                    f.write(data)
        assert after == saved, "the resumed layout differs from the one saved before the kill (both kept)"
    finally:
        again.cleanup()
    for name in ("name-entry", "menu", "country-choice", "country-picked", "tables", "menu-again",
                 "resume-question", "resumed", "in-game-menu", "back-at-menu"):
        harness.assert_drawn(shots, name)


if __name__ == "__main__":
    harness.run([("kill during play and resume", kill_and_resume)])

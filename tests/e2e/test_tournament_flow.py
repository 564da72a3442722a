"""A player's tournament through the real program, on a fixed seed and the
virtual clock: a fresh start asks for a name (typed), N opens the choice of a
nation (a flag clicked, then PLAY), the tables are shown, the first layout of
the first match starts, a pair is made; the program is then killed
(SIGKILL) once that move has been saved. Started again, C resumes the
layout exactly: left through the in-game menu, the layout it saves is the one
the killed program had saved. Screenshots of every screen are kept in
<build>/tests/e2e-shots/tournament_flow for looking at."""

import os
import signal
import time

import harness

# Frames: the title card has faded in by 60 and asks for a name; the typed
# characters wait in the queue until the entry has faded in.
FIRST_RUN = """
70 shot name-entry.png
80 text Bob
90 key ENTER
150 shot menu.png
160 key N
230 shot country-choice.png
240 mouse 435 280
242 click 1
260 mouse 500 300
270 shot country-picked.png
280 mouse 672 571
282 click 1
380 shot tables.png
390 key ESCAPE
700 shot layout.png
710 mouse 565 300
712 click 1
720 mouse 698 300
722 click 1
900 shot paired.png
"""

RESUME = """
80 shot menu-again.png
90 key C
400 shot resumed.png
410 key ESCAPE
560 shot in-game-menu.png
570 mouse 512 438
572 click 1
700 shot back-at-menu.png
710 key ESCAPE
"""

PROFILE = os.path.join(".Fieldstack", "Profiles", "66-79-66-")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def start(args, display, shots, name, script, home=None):
    path = os.path.join(shots, name + ".txt")
    with open(path, "w") as f:
        f.write(script)
    return harness.Game(args, display, home=home, extra_env={
        "FIELDSTACK_VIRTUAL_CLOCK": "1",
        "FIELDSTACK_SEED": "11",
        "FIELDSTACK_SCRIPT": path,
        "FIELDSTACK_SCREENSHOT_DIR": shots,
    })


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return
        time.sleep(0.1)
    raise AssertionError("no " + what)


def kill_and_resume(args, display):
    shots = harness.shots_folder(args, "tournament_flow")
    for old in os.listdir(shots):
        os.remove(os.path.join(shots, old))
    game = start(args, display, shots, "first-run", FIRST_RUN)
    home = game.home
    layout = os.path.join(home, PROFILE, "questlevel.lvl")
    try:
        game.wait_line("WHERE : TABELE", 120)
        game.wait_line("WHERE : MAIN-GAME", 60)
        wait_for(lambda: os.path.exists(layout), 30, "layout saved on entering the game")
        at_start = read(layout)
        # Once the pair has reached the pile and its points the counter, the
        # layout is saved again.
        wait_for(lambda: os.path.exists(os.path.join(shots, "paired.png")), 120, "paired.png")
        wait_for(lambda: read(layout) != at_start, 30, "layout saved after the pair")
        time.sleep(0.5)
        saved = read(layout)
        os.kill(game.proc.pid, signal.SIGKILL)
        game.proc.wait(10)
    finally:
        if game.proc.poll() is None:
            game.proc.kill()
    assert saved.count(b"card") < at_start.count(b"card"), "the pair is still in the saved layout"

    again = start(args, display, shots, "resume", RESUME, home=home)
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
    for name in ("name-entry", "menu", "country-choice", "country-picked", "tables", "layout", "paired",
                 "resumed", "in-game-menu"):
        harness.assert_drawn(shots, name)


if __name__ == "__main__":
    harness.run([("kill during play and resume", kill_and_resume)])

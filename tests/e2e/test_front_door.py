"""The game through its own front door, as a player meets it, on a fixed seed
and the virtual clock.

A new player: a fresh start (a window, no profile) asks for a name, PLAY
leads to the choice of a nation and the tables, and the first layout of the
first match is played to its end by the automatic player at the real
pointer; the second layout starts. The player leaves with real input: Escape,
MAIN MENU in the in-game menu, EXIT on the main menu. Started again, PLAY
asks whether to continue and CONTINUE brings the second layout back; the
help pages are opened from the in-game menu on the way out.

Settings: the options dialog raises the music volume and switches to full
screen; both are in the settings file and still there after a restart. The
credits roll and end on a key.

Screenshots of every screen are kept in <build>/tests/e2e-shots/front_door."""

import os
import re
import tempfile
import time

import harness

WINDOWED = b"settings {\n\tfullScreen = 0\n\tmusicVolume = 0.300000012\n\tsoundVolume = 0.400000006\n" \
           b"\tcommentVolume = 1\n\tmute = 0\n}\n\n"

NEW_PLAYER = """
80 text Ann
90 key ENTER
128 shot name-entry.png
200 shot main-menu.png
220 mouse 884 398
222 click 1
260 mouse 490 320
262 click 1
280 mouse 672 571
282 click 1
440 shot tables.png
450 mouse 884 694
452 click 1
700 shot first-layout.png
"""

RETURNING = """
150 mouse 884 398
152 click 1
200 shot resume-question.png
210 mouse 512 392
212 click 1
560 shot second-layout.png
570 key ESCAPE
720 mouse 512 382
722 click 1
800 shot help-page-1.png
810 click 1
900 shot help-page-2.png
910 click 1
1000 mouse 512 438
1002 click 1
1250 key ESCAPE
"""

OPTIONS = """
150 mouse 884 491
152 click 1
200 shot options.png
210 mouse 674 297
212 click 1
220 click 1
230 mouse 648 522
232 click 1
300 shot options-changed.png
310 mouse 512 642
312 click 1
360 mouse 884 584
362 click 1
500 shot credits.png
510 key SPACE
600 key ESCAPE
"""

OPTIONS_AGAIN = """
150 mouse 884 491
152 click 1
200 shot options-again.png
210 mouse 512 642
212 click 1
300 key ESCAPE
"""


def settings_of(home):
    with open(os.path.join(home, ".Fieldstack", "Data", "settings.dat"), encoding="latin-1") as f:
        text = f.read()
    return {k: float(v) for k, v in re.findall(r"(\w+) = ([-0-9.]+)", text)}


def windowed(home):
    """The home with settings asking for a window (clicks then land 1:1)."""
    os.makedirs(os.path.join(home, ".Fieldstack", "Data"), exist_ok=True)
    with open(os.path.join(home, ".Fieldstack", "Data", "settings.dat"), "wb") as f:
        f.write(WINDOWED)
    return home


def click(game, wid, x, y):
    """A real click at a point of the 1024 x 768 picture, however large the
    window was made on this desktop."""
    geometry = game.x("xdotool", "getwindowgeometry", wid).stdout
    width, height = (int(v) for v in re.search(r"Geometry: (\d+)x(\d+)", geometry).groups())
    scale = min(width / 1024, height / 768)
    left, top = (width - 1024 * scale) / 2, (height - 768 * scale) / 2
    game.x("xdotool", "mousemove", "--window", wid, str(round(left + x * scale)), str(round(top + y * scale)))
    time.sleep(0.2)
    game.x("xdotool", "click", "1")


def new_player_leaves_and_returns(args, display):
    shots = harness.shots_folder(args, "front_door")
    home = windowed(tempfile.mkdtemp(prefix="fieldstack-home-"))
    game = harness.scripted_game(args, display, shots, "new-player", NEW_PLAYER, home, autoplay=True)
    try:
        game.wait_line("WHERE : TABELE", 120)
        game.wait_line("WHERE : MAIN-GAME", 60)
        game.wait_line("WYNIK : GET-NEXT-LEVEL", 240)  # the first layout, played to its end
        game.wait_line("WHERE : MAIN-GAME", 60)        # the second one starts
        # Leaving with real input: Escape, the in-game menu's MAIN MENU, EXIT.
        wid = game.window_id()
        game.focus(wid)
        time.sleep(1.0)
        game.key("Escape")
        time.sleep(3.0)
        click(game, wid, 512, 438)
        game.wait_line("WHERE : MAIN-MENU", 60)
        time.sleep(3.0)
        click(game, wid, 884, 677)
        game.wait_line("WHERE : END", 60)
        assert game.wait_exit(30) == 0
    finally:
        if game.proc.poll() is None:
            game.proc.kill()
    profile = os.path.join(home, ".Fieldstack", "Profiles", "65-78-78-", "profile.dat")
    with open(profile, encoding="latin-1") as f:
        assert re.search(r"levelID = 2\b", f.read()), "the second layout is not the one kept"

    again = harness.scripted_game(args, display, shots, "returning", RETURNING, home)
    try:
        again.wait_line("WHERE : RESUME-QUEST", 120)
        again.wait_line("WHERE : MAIN-GAME", 30)
        again.wait_line("WHERE : MAIN-MENU", 120)
        again.wait_line("WHERE : END", 60)
        assert again.wait_exit(30) == 0
    finally:
        again.cleanup()
    for name in ("name-entry", "main-menu", "tables", "first-layout", "resume-question", "second-layout",
                 "help-page-1", "help-page-2"):
        harness.assert_drawn(shots, name)


def settings_are_kept(args, display):
    shots = harness.shots_folder(args, "front_door")
    home = windowed(harness.home_with_profile())
    game = harness.scripted_game(args, display, shots, "options", OPTIONS, home)
    try:
        game.wait_line("WHERE : END", 120)
        assert game.wait_exit(30) == 0
    finally:
        if game.proc.poll() is None:
            game.proc.kill()
    changed = settings_of(home)
    assert changed["fullScreen"] == 1, changed
    assert changed["musicVolume"] > 0.31, changed

    again = harness.scripted_game(args, display, shots, "options-again", OPTIONS_AGAIN, home)
    try:
        again.wait_line("WHERE : END", 120)
        assert again.wait_exit(30) == 0
        assert settings_of(home) == changed, "the settings changed by a restart"
    finally:
        again.cleanup()
    for name in ("options", "options-changed", "credits", "options-again"):
        harness.assert_drawn(shots, name)


if __name__ == "__main__":
    harness.run([("a new player plays, leaves and comes back", new_player_leaves_and_returns),
                 ("settings are kept", settings_are_kept)])

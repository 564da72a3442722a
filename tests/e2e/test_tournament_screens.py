"""The tournament's screens a player meets deep into a tournament, each run
by the screen runner (build/tools/showscreen) from a prepared tournament on a
fixed seed and the virtual clock: the tables (a group tab clicked) and the
knock-out tree, the choice of a nation, the five message screens, the end of
a tournament (out in the groups, the cup won: the message, then the tables as
the tournament ended, left by MAIN MENU) and the profile dialog (a profile
that has won two cups, a profile made through the name entry). Each answer
is checked and a screenshot of each screen kept in
<build>/tests/e2e-shots/tournament_screens for looking at."""

import os

import harness

# The message screens: black clears (20 frames), the panel grows (50), the
# texts fade in (20); Enter asks to leave.
MESSAGE = """
100 shot {name}.png
110 key ENTER
"""

END = """
100 shot {name}-message.png
110 key ENTER
260 shot {name}.png
270 mouse 874 694
272 click 1
"""

CASES = [
    # screen, script, expected answer
    ("tables", """
40 shot tables.png
50 mouse 250 84
52 click 1
70 shot tables-group-b.png
80 key ESCAPE
""", "MAIN-GAME"),
    ("tables-knock-out", """
40 shot tables-knock-out.png
50 mouse 884 694
52 click 1
""", "MAIN-GAME"),
    ("country", """
40 mouse 490 320
42 click 1
60 mouse 600 400
70 shot country.png
80 mouse 672 571
82 click 1
""", None),
    ("lose-game", MESSAGE, "TABELE"),
    ("knock-out-start", MESSAGE, "TABELE"),
    ("knock-out-lost", MESSAGE, "TABELE"),
    ("match-won", MESSAGE, "TABELE"),
    ("match-drawn", MESSAGE, "TABELE"),
    ("match-lost", MESSAGE, "TABELE"),
    ("cup-won", MESSAGE, "TABELE"),
    # The message, then the tables: the last group table, or the finished
    # tree with the winner; MAIN MENU in PLAY's place.
    ("out-in-groups", END, "MAIN-MENU"),
    ("cup-won-end", END, "MAIN-MENU"),
    # NEW, a name typed into the entry, OK in the entry, OK in the dialog.
    ("profiles", """
40 shot profiles.png
50 mouse 344 598
52 click 1
80 text Ann
100 shot name-entry.png
110 key ENTER
150 shot profiles-new.png
160 mouse 408 648
162 click 1
""", "Ann"),
]


def screens(args, display):
    shots = harness.shots_folder(args, "tournament_screens")
    runner = os.path.abspath(os.path.join(args.tools_dir, "..", "tools", "showscreen"))
    for screen, script, expected in CASES:
        path = os.path.join(shots, screen + ".txt")
        with open(path, "w") as f:
            f.write(script.format(name=screen))
        home = harness.home_with_profile()
        if screen == "profiles":  # Bob has won two cups
            saved = os.path.join(home, ".Fieldstack", "Profiles", "66-79-66-", "profile.dat")
            with open(saved) as f:
                text = f.read().replace("\tretry = 1\n", "\tretry = 1\n\tcupsWon = 2\n")
            with open(saved, "w") as f:
                f.write(text)
        game = harness.Game(args, display, home=home, command=[runner, screen], extra_env={
            "FIELDSTACK_VIRTUAL_CLOCK": "1",
            "FIELDSTACK_SEED": "5",
            "FIELDSTACK_SCRIPT": path,
            "FIELDSTACK_SCREENSHOT_DIR": shots,
        })
        try:
            game.wait_line("RESULT : ", 90)
            result = [l for l in game.lines if l.startswith("RESULT : ")][0][len("RESULT : "):]
            if expected is not None:
                assert result == expected, f"{screen}: answered {result!r}, not {expected!r}"
            ending = {"out-in-groups": "LOSE-THE-WHOLE-GAME", "cup-won-end": "WIN-ALL"}.get(screen)
            if ending:
                assert "TOURNAMENT : " + ending in game.lines, f"{screen}: the tournament did not end so"
            assert game.wait_exit(15) == 0, f"{screen}: status not 0"
            if screen == "profiles":
                folder = os.path.join(game.home, ".Fieldstack", "Profiles")
                assert os.path.isfile(os.path.join(folder, "65-78-78-", "profile.dat")), "no profile of Ann"
                with open(os.path.join(folder, "profiles.dat"), encoding="latin-1") as f:
                    listed = f.read()
                assert "Bob" in listed and "Ann" in listed, listed
        finally:
            game.cleanup()
    for name in ("tables", "tables-group-b", "tables-knock-out", "country", "lose-game", "knock-out-start",
                 "knock-out-lost", "match-won", "match-drawn", "match-lost", "cup-won", "out-in-groups-message",
                 "out-in-groups", "cup-won-end-message", "cup-won-end", "profiles", "name-entry", "profiles-new"):
        harness.assert_drawn(shots, name)


if __name__ == "__main__":
    harness.run([("tournament screens", screens)])

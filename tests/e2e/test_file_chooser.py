"""The level file chooser in the real renderer, run by build/tools/choosefile
over a table on the virtual clock with scripted input: opening a level in a
sub-folder after scrolling with the wheel, saving under a typed name into the
player's own Levels folder when the folder asked for cannot be written, a
refused name and the question before a file is replaced, and the window
closed (in full screen). Screenshots are kept in
<build>/tests/e2e-shots/file_chooser for looking at."""

import os
import shutil
import tempfile

import harness

# Opening: the list's rows are 32 px apart from y 229 (their middles), the
# OK button at (432, 615). Saving: rows from y 200, OK at (432, 644).
OPEN = """
40 shot chooser-open.png
50 mouse 498 325
52 wheel -1
60 shot chooser-open-scrolled.png
70 wheel 1
80 mouse 498 261
82 click 1
100 mouse 498 261
102 click 1
110 shot chooser-open-cup.png
120 mouse 432 615
122 click 1
"""

SAVE_IN_OWN_FOLDER = """
40 text My Cup
60 shot chooser-save.png
70 key ENTER
"""

REFUSED_THEN_REPLACED = """
40 text a/b
50 key ENTER
60 shot chooser-refused.png
70 key BACKSPACE
72 key BACKSPACE
74 key BACKSPACE
80 text l01
90 key ENTER
110 shot chooser-replace.png
120 key ENTER
"""

CLOSED = """
40 shot chooser-full-screen.png
50 close
"""


def level_folder():
    """A folder of fourteen levels, a sub-folder with one and a file that is
    no level."""
    folder = tempfile.mkdtemp(prefix="fieldstack-levels-")
    os.makedirs(os.path.join(folder, "cup"))
    for name in ["cup/final.lvl", "notes.txt"] + ["l%02d.lvl" % i for i in range(1, 15)]:
        with open(os.path.join(folder, name), "w") as f:
            f.write("x")
    return folder


def choose(args, display, shots, name, script, options, home=None):
    """Runs the chooser with the script; returns its answer and the HOME it
    ran with (kept for the caller to look into, then removed)."""
    path = os.path.join(shots, name + ".txt")
    with open(path, "w") as f:
        f.write(script)
    tool = os.path.abspath(os.path.join(args.tools_dir, "..", "tools", "choosefile"))
    home = home or harness.home_with_profile()
    game = harness.Game(args, display, home=home, command=[tool] + options, extra_env={
        "FIELDSTACK_VIRTUAL_CLOCK": "1",
        "FIELDSTACK_SEED": "3",
        "FIELDSTACK_SCRIPT": path,
        "FIELDSTACK_SCREENSHOT_DIR": shots,
    })
    try:
        game.wait_line("CHOSEN : ", 90)
        assert game.wait_exit(15) == 0, f"{name}: status not 0"
        chosen = [line for line in game.lines if line.startswith("CHOSEN : ")][0][len("CHOSEN : "):]
        return chosen
    finally:
        if game.proc.poll() is None:
            game.proc.kill()


def chooser(args, display):
    shots = harness.shots_folder(args, "file_chooser")
    folder = level_folder()
    home = harness.home_with_profile()
    try:
        chosen = choose(args, display, shots, "open", OPEN, [folder], home)
        assert chosen == os.path.join(folder, "cup", "final.lvl"), chosen

        # A folder that cannot be written, as an installed game's is.
        blocked = os.path.join(folder, "notes.txt", "levels")
        chosen = choose(args, display, shots, "save-own-folder", SAVE_IN_OWN_FOLDER, ["--save", blocked], home)
        own = os.path.join(home, ".Fieldstack", "Levels")
        assert chosen == os.path.join(own, "My Cup.lvl"), chosen
        assert os.path.isdir(own), "no Levels folder made"
        assert not os.listdir(own), "the chooser wrote a file"

        chosen = choose(args, display, shots, "replace", REFUSED_THEN_REPLACED, ["--save", folder], home)
        assert chosen == os.path.join(folder, "l01.lvl"), chosen

        chosen = choose(args, display, shots, "closed", CLOSED, ["--full-screen", folder], home)
        assert chosen == "", chosen
    finally:
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(home, ignore_errors=True)
    for name in ("chooser-open", "chooser-open-scrolled", "chooser-open-cup", "chooser-save", "chooser-refused",
                 "chooser-full-screen"):
        harness.assert_drawn(shots, name)
    # The question is a dialog over the chooser, which it veils: a darker
    # picture, but a full one.
    mean, colours = harness.picture_stats(os.path.join(shots, "chooser-replace.png"))
    assert mean > 12 and colours > 2000, f"chooser-replace looks empty ({mean:.1f}, {colours} colours)"


if __name__ == "__main__":
    harness.run([("file chooser", chooser)])

"""Kills the real program again and again at random moments of a tournament
and checks that nothing beyond the move in flight is ever lost.

A tournament is started as a player would (name, nation, tables, PLAY); then,
run after run, the game is started, PLAY and CONTINUE resume the tournament,
the automatic player makes moves with the real pointer, and after a random
time the program is killed (SIGKILL). After each kill the saved files must
read back whole (list, profile with its tournament, layout), and the saved
layout must hold every move made but the last: the game writes, for each
save of a layout, "TABLE SAVED : moves tableCards deckCards", and the layout
on disk must be that of a save at most one move behind the last "MOVE : n".

KILL_LOOP_KILLS sets the number of kills (6 by default; the closing figures
come from runs of 100 or more). The figures are printed at the end."""

import os
import random
import re
import signal
import tempfile
import time

import harness
from test_tournament_flow import FIRST_RUN, PROFILE

# PLAY, then CONTINUE on the question; the automatic player does the rest.
RESUME = """
150 mouse 884 398
152 click 1
200 mouse 512 392
202 click 1
"""

KILLS = int(os.environ.get("KILL_LOOP_KILLS", "6"))


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def group_count(text, group):
    m = re.search(r"^\t" + group + r" \{\s*\n\t\ti = (\d+)", text, re.M)
    return int(m.group(1)) if m else None


def layout_counts(data):
    text = data.decode("latin-1")
    return group_count(text, "cards"), group_count(text, "deck")


def after_last(lines, marker):
    at = max((i for i, line in enumerate(lines) if line == marker), default=None)
    return None if at is None else lines[at + 1:]


def check_saved(home, lines):
    """Looks at the files a killed run left. Returns (status, moves lost
    beyond the last), status one of "ok", "between layouts", "ended",
    "damaged", "tournament lost"."""
    base = os.path.join(home, PROFILE)
    listed = read(os.path.join(home, ".Fieldstack", "Profiles", "profiles.dat"))
    profile = read(os.path.join(base, "profile.dat"))
    if not listed or b"ActProfile" not in listed or not profile or b"tutorial" not in profile:
        return "damaged", 0
    if any(line.startswith("WYNIK : LOSE-THE-WHOLE-GAME") or line.startswith("WYNIK : WIN-ALL") for line in lines):
        return "ended", 0
    if not re.search(rb"worldCup = 1", profile):
        return "tournament lost", 0
    segment = after_last(lines, "WHERE : MAIN-GAME")
    if segment is None or any(line.startswith("WHERE : ") for line in segment):
        return "between layouts", 0
    layout = read(os.path.join(base, "questlevel.lvl"))
    if not layout:
        return "damaged", 0
    counts = layout_counts(layout)
    if None in counts:
        return "damaged", 0
    made = max((int(line.split()[2]) for line in segment if line.startswith("MOVE : ")), default=0)
    saves = [tuple(int(v) for v in line.split()[3:6]) for line in segment if line.startswith("TABLE SAVED : ")]
    matching = [moves for moves, table, deck in saves if (table, deck) == counts]
    if not matching:
        return "damaged", 0
    return "ok", max(0, made - max(matching) - 1)


def kill_loop(args, display):
    shots = harness.shots_folder(args, "kill_loop")
    rng = random.Random(int(os.environ.get("KILL_LOOP_SEED", "5")))
    figures = {"kills": 0, "moves lost beyond the last": 0, "files damaged": 0, "tournaments lost": 0,
               "kills between layouts": 0, "moves made": 0}
    home = None
    started = time.monotonic()
    while figures["kills"] < KILLS:
        fresh = home is None
        if fresh:
            game = harness.scripted_game(args, display, shots, "first-run", FIRST_RUN, autoplay=True)
        else:
            game = harness.scripted_game(args, display, shots, "resume", RESUME, home=home, autoplay=True,
                                         seed=rng.randint(1, 10000))
        home = game.home
        try:
            game.wait_line("WHERE : MAIN-GAME", 150)
            time.sleep(rng.uniform(0.1, 8.0))
            os.kill(game.proc.pid, signal.SIGKILL)
            game.proc.wait(10)
        finally:
            if game.proc.poll() is None:
                game.proc.kill()
        time.sleep(0.2)  # the last output lines
        lines = list(game.lines)
        status, lost = check_saved(home, lines)
        figures["kills"] += 1
        figures["moves made"] += sum(1 for line in lines if line.startswith("MOVE : "))
        figures["moves lost beyond the last"] += lost
        if status == "damaged":
            figures["files damaged"] += 1
            kept = tempfile.mkdtemp(prefix="kill-loop-damaged-", dir=shots)
            with open(os.path.join(kept, "output.txt"), "w") as f:
                f.write("\n".join(lines))
            os.rename(home, os.path.join(kept, "home"))
            home = None
        elif status == "tournament lost":
            figures["tournaments lost"] += 1
            home = None
        elif status == "ended":
            home = None
        elif status == "between layouts":
            figures["kills between layouts"] += 1
        assert lost == 0, f"kill {figures['kills']}: {lost} moves lost beyond the last"
    figures["seconds"] = round(time.monotonic() - started)
    print("KILL LOOP : " + ", ".join(f"{k} {v}" for k, v in figures.items()))
    assert figures["files damaged"] == 0, "damaged saves are kept in " + shots
    assert figures["tournaments lost"] == 0


if __name__ == "__main__":
    harness.run([("kills at random moments lose nothing beyond the move in flight", kill_loop)])

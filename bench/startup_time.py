"""Start-up time of the real game: milliseconds from exec to the main menu
(the line "WHERE : MAIN-MENU") and to its buttons answering the pointer (the
line "MENU : READY", once the bars are in), medians of several runs, each with a fresh HOME, on a
private Xvfb display with Mesa's software renderer.

    /usr/bin/python3 bench/startup_time.py --game-dir build/game [--runs 5]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
import harness  # noqa: E402


def one_run(game_dir, display):
    # A returning player's home, so the menu's buttons are what comes first.
    home = harness.home_with_profile()
    env = dict(os.environ, DISPLAY=display.name, HOME=home, LIBGL_ALWAYS_SOFTWARE="1",
               ALSOFT_DRIVERS="null")
    start = time.monotonic()
    proc = subprocess.Popen(["./fieldstack"], cwd=game_dir, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    menu = ready = None
    for line in proc.stdout:
        if line.strip() == "WHERE : MAIN-MENU":
            menu = (time.monotonic() - start) * 1000.0
        if line.strip() == "MENU : READY":
            ready = (time.monotonic() - start) * 1000.0
            break
    proc.kill()
    proc.wait()
    shutil.rmtree(home, ignore_errors=True)
    return menu, ready


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game-dir", required=True)
    ap.add_argument("--runs", type=int, default=5)
    args = ap.parse_args()
    display = harness.Display()
    try:
        runs = [one_run(args.game_dir, display) for _ in range(args.runs)]
    finally:
        display.close()
    for i, label in enumerate(("main menu", "buttons answer")):
        times = [r[i] for r in runs]
        print(f"{label}: runs (ms) " + ", ".join(f"{t:.0f}" for t in times) +
              f"; median {statistics.median(times):.0f} ms")


if __name__ == "__main__":
    main()

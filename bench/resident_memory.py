"""Resident memory of the real game: at the main menu and during a match (a
new player's first layout, played by the automatic player at the real
pointer), on a private Xvfb display with Mesa's software renderer; then the
card games installed beside it (see startup_time.py) at their first window,
with the game's ratio to each.

    /usr/bin/python3 bench/resident_memory.py --game-dir build/game --tools-dir build/tests
"""

import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
import startup_time  # noqa: E402

# A new player: the name, PLAY, a nation, the tables' PLAY.
SCRIPT = """
80 text Ann
90 key ENTER
220 mouse 884 398
222 click 1
260 mouse 490 320
262 click 1
280 mouse 672 571
282 click 1
450 mouse 884 694
452 click 1
"""


def memory_kb(pid):
    values = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0])
    return values


def main():
    args = harness.parse_args()
    display = harness.Display()
    shots = tempfile.mkdtemp(prefix="fieldstack-memory-")
    game = harness.scripted_game(args, display, shots, "memory", SCRIPT, autoplay=True)
    try:
        game.wait_line("WHERE : MAIN-MENU", 60)
        time.sleep(3.0)
        menu = memory_kb(game.proc.pid)
        game.wait_line("WHERE : MAIN-GAME", 120)
        time.sleep(5.0)
        match = memory_kb(game.proc.pid)
        print(f"main menu: resident {menu['VmRSS'] / 1024:.0f} MB (peak so far {menu['VmHWM'] / 1024:.0f} MB)")
        print(f"during a match: resident {match['VmRSS'] / 1024:.0f} MB (peak so far {match['VmHWM'] / 1024:.0f} MB)")
        for name, command in startup_time.PEERS:
            if not shutil.which(command[0]):
                continue
            peer = startup_time.peer_round(command, display).get("resident (MiB)")
            if not peer:
                print(f"{name}: no window came up")
                continue
            print(f"{name} at its first window: resident {peer:.0f} MB; Fieldstack's menu / {name}: "
                  f"{menu['VmRSS'] / 1024 / peer:.2f}, match / {name}: {match['VmRSS'] / 1024 / peer:.2f}")
    finally:
        game.cleanup()
        display.close()
        shutil.rmtree(shots, ignore_errors=True)


if __name__ == "__main__":
    main()

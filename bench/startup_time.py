"""Start-up of the real game, side by side with other card games when they
are installed: for each, in interleaved rounds on one private Xvfb display
with Mesa's software renderer,
- wall time from exec to the first screen (the game: the line "WHERE :
  MAIN-MENU"; a peer: its first window mapped) and, for the game, to its
  buttons answering the pointer (the line "MENU : READY");
- CPU time (user + system, every thread) spent by then;
- CPU use over five seconds of the first screen left alone (idle);
- resident memory then.
Medians are printed, and the game's ratios to each peer.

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

# Peers looked for on PATH: (name shown, command).
PEERS = [("AisleRiot", ["sol"]), ("KPatience", ["kpat"]), ("GNOME Mahjongg", ["gnome-mahjongg"])]
IDLE_SECONDS = 5.0


def cpu_ms(pid):
    """User + system CPU time of a process and all its threads so far."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000.0 / os.sysconf("SC_CLK_TCK")


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def idle_and_memory(pid, figures):
    time.sleep(1.0)
    before = cpu_ms(pid)
    time.sleep(IDLE_SECONDS)
    figures["idle CPU (% of a core)"] = (cpu_ms(pid) - before) / (IDLE_SECONDS * 10.0)
    figures["resident (MiB)"] = resident_mb(pid)


def game_round(game_dir, display):
    # A returning player's home, so the menu's buttons are what comes first.
    home = harness.home_with_profile()
    env = dict(os.environ, DISPLAY=display.name, HOME=home, LIBGL_ALWAYS_SOFTWARE="1",
               ALSOFT_DRIVERS="null")
    start = time.monotonic()
    proc = subprocess.Popen(["./fieldstack"], cwd=game_dir, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    figures = {}
    for line in proc.stdout:
        if line.strip() == "WHERE : MAIN-MENU":
            figures["wall to first screen (ms)"] = (time.monotonic() - start) * 1000.0
            figures["CPU to first screen (ms)"] = cpu_ms(proc.pid)
        if line.strip() == "MENU : READY":
            figures["wall to interactive (ms)"] = (time.monotonic() - start) * 1000.0
            figures["CPU to interactive (ms)"] = cpu_ms(proc.pid)
            break
    idle_and_memory(proc.pid, figures)
    proc.kill()
    proc.wait()
    shutil.rmtree(home, ignore_errors=True)
    return figures


def window_mapped(display, pid):
    """Whether a window of the process is mapped (xdotool searches by pid)."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         env=dict(os.environ, DISPLAY=display.name), capture_output=True, text=True)
    return out.returncode == 0 and out.stdout.strip() != ""


def peer_round(command, display):
    home = tempfile.mkdtemp(prefix="peer-home-")
    env = dict(os.environ, DISPLAY=display.name, HOME=home, LIBGL_ALWAYS_SOFTWARE="1")
    start = time.monotonic()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    figures = {}
    while time.monotonic() - start < 60 and proc.poll() is None:
        if window_mapped(display, proc.pid):
            figures["wall to first screen (ms)"] = (time.monotonic() - start) * 1000.0
            figures["CPU to first screen (ms)"] = cpu_ms(proc.pid)
            figures["wall to interactive (ms)"] = figures["wall to first screen (ms)"]
            figures["CPU to interactive (ms)"] = figures["CPU to first screen (ms)"]
            idle_and_memory(proc.pid, figures)
            break
        time.sleep(0.005)
    proc.kill()
    proc.wait()
    shutil.rmtree(home, ignore_errors=True)
    return figures


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game-dir", required=True)
    ap.add_argument("--runs", type=int, default=5)
    args = ap.parse_args()
    peers = [(name, cmd) for name, cmd in PEERS if shutil.which(cmd[0])]
    results = {"Fieldstack": []}
    for name, _ in peers:
        results[name] = []
    display = harness.Display()
    try:
        for _ in range(args.runs):
            results["Fieldstack"].append(game_round(args.game_dir, display))
            for name, cmd in peers:
                figures = peer_round(cmd, display)
                if figures:
                    results[name].append(figures)
    finally:
        display.close()
    medians = {}
    for who, rounds in results.items():
        if not rounds:
            print(f"{who}: no window came up")
            continue
        medians[who] = {k: statistics.median(r[k] for r in rounds) for k in rounds[0]}
        print(f"{who} ({len(rounds)} rounds):")
        for key, value in medians[who].items():
            print(f"  {key}: {value:.0f}   (runs: " + ", ".join(f"{r[key]:.0f}" for r in rounds) + ")")
    if not peers:
        print("no peer installed (looked for: " + ", ".join(c[0] for _, c in PEERS) + ")")
    for name, _ in peers:
        if name not in medians:
            continue
        for key in ("wall to interactive (ms)", "CPU to interactive (ms)", "resident (MiB)"):
            peer = medians[name][key]
            if peer > 0:
                print(f"Fieldstack / {name}, {key}: {medians['Fieldstack'][key] / peer:.2f}")


if __name__ == "__main__":
    main()

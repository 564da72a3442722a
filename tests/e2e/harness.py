"""Shared machinery of the end-to-end tests: a private Xvfb display, a fresh
HOME, the real game started from its game folder, its output collected line
by line, and the X tools to act on its window."""

import argparse
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time


def parse_args():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game-dir", required=True)
    ap.add_argument("--tools-dir", required=True)
    return ap.parse_args()


class Display:
    """An Xvfb server on a free display number."""

    def __init__(self, width=1024, height=768):
        read_fd, write_fd = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as f:
            while not number.endswith(b"\n"):
                chunk = f.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number.decode().strip()

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()


class Game:
    """The real program with a fresh HOME on a display (or another program of
    the build, such as the layout player, given as command)."""

    def __init__(self, args, display, extra_env=None, home=None, command=None):
        self.args = args
        self.home = home or tempfile.mkdtemp(prefix="fieldstack-home-")
        env = dict(os.environ)
        env.update({
            "DISPLAY": display.name,
            "HOME": self.home,
            "LIBGL_ALWAYS_SOFTWARE": "1",
            "ALSOFT_DRIVERS": "null",
            "SDL_AUDIODRIVER": "dummy",
        })
        env.pop("FIELDSTACK_SCRIPT", None)
        env.pop("FIELDSTACK_VIRTUAL_CLOCK", None)
        if extra_env:
            env.update(extra_env)
        self.env = env
        self.display = display
        self.lines = []
        self.err_lines = []
        self._queue = queue.Queue()
        self.started = time.monotonic()
        self.proc = subprocess.Popen(
            command or ["./fieldstack"], cwd=args.game_dir, env=env,
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace")
        threading.Thread(target=self._pump, args=(self.proc.stdout, self.lines, True),
                         daemon=True).start()
        threading.Thread(target=self._pump, args=(self.proc.stderr, self.err_lines, False),
                         daemon=True).start()

    def _pump(self, stream, store, to_queue):
        for line in stream:
            line = line.rstrip("\n")
            store.append(line)
            if to_queue:
                self._queue.put((time.monotonic(), line))

    def wait_line(self, text, timeout=30.0):
        """Waits for a standard-output line equal to (or starting with) text;
        returns the seconds since start when it came."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                when, line = self._queue.get(timeout=0.1)
            except queue.Empty:
                if self.proc.poll() is not None and self._queue.empty():
                    break
                continue
            if line == text or line.startswith(text):
                return when - self.started
        raise AssertionError(f"no line {text!r} within {timeout}s; output so far:\n"
                             + "\n".join(self.lines) + "\nstderr:\n" + "\n".join(self.err_lines))

    def wait_exit(self, timeout=30.0):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise AssertionError("the game did not end; output:\n" + "\n".join(self.lines))

    def x(self, *cmd, check=True):
        return subprocess.run(list(cmd), env=self.env, check=check, capture_output=True, text=True)

    def window_id(self, timeout=15.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            r = self.x("xdotool", "search", "--name", "^Fieldstack$", check=False)
            ids = r.stdout.split()
            if ids:
                return ids[0]
            time.sleep(0.1)
        raise AssertionError("no Fieldstack window appeared")

    def focus(self, wid):
        self.x("xdotool", "windowfocus", "--sync", wid, check=False)

    def key(self, keys):
        self.x("xdotool", "key", "--delay", "50", keys)

    def screenshot(self, path):
        self.x("/usr/bin/import", "-display", self.display.name, "-window", "root", path)
        return path

    def helper(self, *args):
        return subprocess.Popen([os.path.join(self.args.tools_dir, "x11_helper"), *args],
                                env=self.env, stdout=subprocess.PIPE, text=True)

    def cleanup(self):
        if self.proc.poll() is None:
            self.proc.kill()
        shutil.rmtree(self.home, ignore_errors=True)


def wait_for(predicate, timeout, what):
    """Waits until predicate() holds; fails naming what did not come."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return
        time.sleep(0.1)
    raise AssertionError("no " + what)


def home_with_profile(name="Bob"):
    """A fresh HOME holding one profile, current, without a tournament (so the
    title card does not ask for a first name)."""
    home = tempfile.mkdtemp(prefix="fieldstack-home-")
    ident = "".join(f"{ord(c.upper())}-" for c in name)
    folder = os.path.join(home, ".Fieldstack", "Profiles", ident)
    os.makedirs(folder)
    with open(os.path.join(home, ".Fieldstack", "Profiles", "profiles.dat"), "w") as f:
        f.write(f'Profiles {{\n\ti = 1\n\tActProfile = "{ident}"\n\tProfile1 = "{name}", "{ident}"\n}}\n')
    with open(os.path.join(folder, "profile.dat"), "w") as f:
        f.write(f'profile {{\n\tname = "{name}"\n\tshuffle = 1\n\trestore = 1\n\tundo = 1\n\tretry = 1\n}}\n')
    return home


def scripted_game(args, display, shots, name, script, home=None, autoplay=False, seed=11):
    """The real program on the virtual clock and a fixed seed, driven by an
    input script (kept as <shots>/<name>.txt) whose screenshots go to shots;
    with autoplay the automatic player plays the game screen with the real
    pointer."""
    path = os.path.join(shots, name + ".txt")
    with open(path, "w") as f:
        f.write(script)
    env = {
        "FIELDSTACK_VIRTUAL_CLOCK": "1",
        "FIELDSTACK_SEED": str(seed),
        "FIELDSTACK_SCRIPT": path,
        "FIELDSTACK_SCREENSHOT_DIR": shots,
    }
    if autoplay:
        env["FIELDSTACK_AUTOPLAY"] = "1"
    return Game(args, display, home=home, extra_env=env)


def game_folder_with_levels(game_dir, levels):
    """A game folder of links to the built one in which the level files named
    in levels ({"g1-1.lvl": path, ...}) are replaced by copies of the given
    files, so a tournament plays a test layout; removed with shutil.rmtree."""
    root = tempfile.mkdtemp(prefix="fieldstack-game-")
    game_dir = os.path.abspath(game_dir)
    for name in os.listdir(game_dir):
        if name != "data":
            os.symlink(os.path.join(game_dir, name), os.path.join(root, name))
    data = os.path.join(game_dir, "data")
    os.makedirs(os.path.join(root, "data", "levels"))
    for name in os.listdir(data):
        if name != "levels":
            os.symlink(os.path.join(data, name), os.path.join(root, "data", name))
    for name in os.listdir(os.path.join(data, "levels")):
        target = os.path.join(root, "data", "levels", name)
        if name in levels:
            shutil.copy(levels[name], target)
        else:
            os.symlink(os.path.join(data, "levels", name), target)
    return root


def shots_folder(args, name):
    """The kept screenshots of an end-to-end test: <build>/tests/e2e-shots/<name>."""
    folder = os.path.abspath(os.path.join(args.tools_dir, "e2e-shots", name))
    os.makedirs(folder, exist_ok=True)
    return folder


def play_layout(args, display, shots, name, layout, script, goal_score=60, seed=7):
    """Plays a level file in the layout player with an input script (kept as
    <shots>/<name>.txt) on a fixed seed and the virtual clock, screenshots
    going to shots; waits until the layout's result and the match's score are
    printed and the program has ended. Returns its standard-output lines."""
    script_path = os.path.join(shots, name + ".txt")
    with open(script_path, "w") as f:
        f.write(script)
    player = os.path.abspath(os.path.join(args.tools_dir, "..", "tools", "playlayout"))
    game = Game(args, display, command=[player, "--goal-score", str(goal_score), layout], extra_env={
        "FIELDSTACK_VIRTUAL_CLOCK": "1",
        "FIELDSTACK_SEED": str(seed),
        "FIELDSTACK_SCRIPT": script_path,
        "FIELDSTACK_SCREENSHOT_DIR": shots,
    })
    try:
        game.wait_line("WYNIK : GET-NEXT-LEVEL", 150)
        game.wait_line("MATCH : ", 10)
        assert game.wait_exit(15) == 0
        return list(game.lines)
    finally:
        game.cleanup()


def assert_drawn(shots, name):
    """The screenshot exists and shows a picture rather than an empty screen."""
    path = os.path.join(shots, name + ".png")
    assert os.path.exists(path), f"no screenshot {name}"
    mean, colours = picture_stats(path)
    assert mean > 20 and colours > 2000, f"{name} looks empty ({mean:.1f}, {colours} colours)"
    return path


def picture_stats(path):
    """Mean brightness (0..255) and the number of distinct colours of a PNG."""
    from PIL import Image, ImageStat
    img = Image.open(path).convert("RGB")
    stat = ImageStat.Stat(img.convert("L"))
    colours = img.getcolors(maxcolors=1 << 20)
    return stat.mean[0], (len(colours) if colours else 1 << 20)


def run(tests):
    """Runs test functions (name, function(args, display)) and reports."""
    args = parse_args()
    failed = 0
    for name, fn in tests:
        display = Display()
        try:
            fn(args, display)
            print(f"PASS {name}")
        except Exception as e:  # noqa: BLE001 - report every failure and go on
            failed += 1
            print(f"FAIL {name}: {e}")
        finally:
            display.close()
    sys.exit(1 if failed else 0)

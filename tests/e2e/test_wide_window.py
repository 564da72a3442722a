"""In a window wider than the picture, the picture stands centred at the
window's height with black borders on either side, and nothing drawn beyond
the picture's edges shows in them: the main menu's bars slide in from beyond
its right edge, and the picture is drawn straight into the window."""

import os
import shutil
import tempfile
import time

import harness


def borders_stay_black(args, display):
    from PIL import Image
    game = harness.Game(args, display, home=harness.home_with_profile())
    shots = tempfile.mkdtemp(prefix="fieldstack-wide-")
    try:
        game.wait_line("WHERE : MAIN-MENU")
        # 1600 x 900: the picture is 1200 x 900 from x 200; the borders are
        # read a few pixels clear of its edges.
        for i in range(6):  # while the bars slide in, and after
            time.sleep(0.2)
            img = Image.open(game.screenshot(os.path.join(shots, f"menu-{i}.png"))).convert("RGB")
            assert img.size == (1600, 900), img.size
            for x0, x1 in ((0, 197), (1403, 1600)):
                brightest = max(max(img.getpixel((x, y))) for x in range(x0, x1, 3) for y in range(0, 900, 3))
                assert brightest == 0, f"shot {i}: the border {x0}..{x1} is not black ({brightest})"
        time.sleep(1.5)  # faded in
        mean, _ = harness.picture_stats(game.screenshot(os.path.join(shots, "menu.png")))
        assert mean > 20, f"no picture between the borders (mean {mean:.1f})"
        game.key("Escape")
        game.wait_line("WHERE : END", 15)
        assert game.wait_exit(15) == 0
    finally:
        game.cleanup()
        shutil.rmtree(shots, ignore_errors=True)


def wide(args, display):
    wide_display = harness.Display(1600, 900)
    try:
        borders_stay_black(args, wide_display)
    finally:
        wide_display.close()


if __name__ == "__main__":
    harness.run([("black borders beside the picture in a wide window", wide)])

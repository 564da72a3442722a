"""A new player's first screens, on a fixed seed and the virtual clock, full
screen at 1024 x 768 and once on a larger desktop (the picture scaled up):

- the name entry opens over the main menu once the logo has come to rest, so
  the logo is whole behind it;
- a space or a sign typed into the name is refused with a line under the
  entry, and a sixteenth letter with another;
- fifteen wide letters stay inside the entry's field, the profile list's row
  and, as the main menu's greeting, on the picture (also swollen under the
  mouse);
- dialogs stacked over the profile dialog (the name entry, the name-taken
  message over it, the delete question) veil what is below them, so the texts
  underneath do not show through their glass;
- the choice of nation offers no second page while the sides fit on one.

The screenshots are checked where these things show and are kept in
<build>/tests/e2e-shots/first_screens (the larger run's under large/)."""

import os

import harness

WIDE = "W" * 15

SCRIPT = "\n".join([
    "180 shot entry-open.png",
    "200 text Ann Lee",
    "220 shot entry-refused.png",
    *[f"{230 + 2 * i} key BACKSPACE" for i in range(6)],
    f"250 text {WIDE}WW",
    "270 shot entry-wide.png",
    "280 key ENTER",
    "500 shot greeting.png",
    "510 mouse 430 734",
    "540 shot greeting-hovered.png",
    "542 click 1",
    "600 shot profiles.png",
    "610 mouse 344 598",        # NEW
    "612 click 1",
    "680 shot entry-over-profiles.png",
    f"690 text {WIDE}",
    "700 key ENTER",            # a name already taken
    "760 shot name-taken.png",
    "770 key ESCAPE",
    *[f"{780 + 2 * i} key BACKSPACE" for i in range(16)],
    "820 text Bob",
    "830 key ENTER",
    "880 shot two-profiles.png",
    "890 mouse 616 598",        # DELETE
    "892 click 1",
    "950 shot delete-question.png",
    "960 key ESCAPE",
    "980 mouse 552 648",        # CANCEL
    "982 click 1",
    "1040 mouse 884 398",       # PLAY
    "1042 click 1",
    "1100 shot nation.png",
    "1110 key ESCAPE",          # leaves the game from the choice of nation
]) + "\n"


def luminance(p):
    r, g, b = p[:3]
    return 0.299 * r + 0.587 * g + 0.114 * b


class Shot:
    """A screenshot read in picture units of the 1024 x 768 picture."""

    def __init__(self, shots, name):
        from PIL import Image
        self.name = name
        self.img = Image.open(os.path.join(shots, name + ".png")).convert("RGB")
        self.scale = self.img.size[0] / 1024

    def pixels(self, box):
        x0, y0, x1, y1 = (round(v * self.scale) for v in box)
        return list(self.img.crop((x0, y0, x1, y1)).getdata())

    def bright(self, box):
        """Pixels of white text (or anything as light) in a box."""
        return sum(1 for p in self.pixels(box) if luminance(p) > 160)

    def gold(self, box):
        return sum(1 for r, g, b in self.pixels(box) if r > 150 and g > 100 and b < 90 and r - b > 80)

    def spread(self, box):
        """How far the lightest pixel of a row of the box stands above the
        row's median, at most: the contrast of anything showing through a
        plain area (row by row, as the glass darkens from top to bottom)."""
        x0, y0, x1, y1 = (round(v * self.scale) for v in box)
        worst = 0.0
        for y in range(y0, y1):
            ls = sorted(luminance(self.img.getpixel((x, y))) for x in range(x0, x1))
            worst = max(worst, ls[-1] - ls[len(ls) // 2])
        return worst

    def mean(self, box):
        ls = [luminance(p) for p in self.pixels(box)]
        return sum(ls) / len(ls)


def check_shots(shots):
    s = lambda name: Shot(shots, name)  # noqa: E731

    # The logo rests whole behind the name entry: its letters (y 32..119)
    # are there and nothing of it is cut off at the picture's top edge.
    entry = s("entry-open")
    assert entry.gold((150, 0, 880, 6)) == 0, "the logo is cut off at the top behind the name entry"
    assert entry.gold((150, 32, 880, 119)) > 5000, "no logo behind the name entry"

    # The refusal line under the field: none before a key was refused.
    line = (350, 380, 650, 404)
    assert entry.gold(line) == 0, "a refusal line before anything was typed"
    assert s("entry-refused").gold(line) > 200, "no line saying why the space was refused"
    wide = s("entry-wide")
    assert wide.gold(line) > 200, "no line saying the name is full"

    # Fifteen wide letters inside the field (x 336..664): the window's glass
    # beside it stays clear.
    for box in ((296, 336, 334, 372), (666, 336, 704, 372)):
        assert wide.bright(box) == 0, f"the name overflows the entry's field at {box}"

    # The greeting stays on the picture, also swollen under the mouse, and
    # clear of LEVEL EDITOR.
    for name in ("greeting", "greeting-hovered"):
        shot = s(name)
        assert shot.bright((0, 716, 8, 752)) == 0, f"{name}: the greeting is cut at the left edge"
        assert shot.bright((845, 716, 860, 752)) == 0, f"{name}: the greeting runs into LEVEL EDITOR"
        assert shot.bright((200, 716, 660, 752)) > 500, f"{name}: no greeting"

    # The profile list's first row holds the wide name within its slot
    # (x 318..642), clear of the scroll button.
    for name in ("profiles", "two-profiles"):
        shot = s(name)
        assert shot.bright((330, 288, 630, 314)) > 300, f"{name}: no name in the first row"
        for box in ((262, 282, 314, 318), (644, 282, 651, 318)):
            assert shot.bright(box) == 0, f"{name}: the name overflows its row at {box}"

    # Stacked dialogs: what lies under the top dialog's glass is veiled too
    # far to show: the profile dialog's title under the name entry and under
    # the delete question, the name entry's field under the name-taken
    # message.
    for name, box in (("entry-over-profiles", (420, 234, 540, 256)),
                      ("delete-question", (420, 234, 540, 252)),
                      ("name-taken", (360, 344, 440, 366))):
        spread = s(name).spread(box)
        assert spread < 12, f"{name}: the dialog below shows through (contrast {spread:.0f})"

    # The choice of nation: the 32 sides fit on one page, so there is no
    # button for a second one (the panel's light paper shows where it was).
    assert s("nation").mean((540, 562, 580, 580)) > 180, "a button for a page of empty slots"


def first_screens(args, display, folder):
    shots = harness.shots_folder(args, folder)
    game = harness.scripted_game(args, display, shots, "first-screens", SCRIPT)
    try:
        game.wait_line("WHERE : MAIN-MENU", 120)
        assert game.wait_exit(300) == 0
    finally:
        game.cleanup()
    check_shots(shots)


def at_1024(args, display):
    first_screens(args, display, "first_screens")


def scaled_up(args, display):
    large = harness.Display(1600, 1200)
    try:
        first_screens(args, large, os.path.join("first_screens", "large"))
    finally:
        large.close()
    size = Shot(harness.shots_folder(args, os.path.join("first_screens", "large")), "nation").img.size
    assert size == (1600, 1200), f"the picture was not scaled up: {size}"


if __name__ == "__main__":
    harness.run([("first screens at 1024 x 768", at_1024), ("first screens scaled up", scaled_up)])

#!/usr/bin/python3
"""A contact sheet of the national sides' flags, for looking at while
drawing (not part of the build).

Reads a built game folder the way the game does: data/teams.dat names the
names file and every side's flag stem. For each side, in file order, the
sheet shows the large flag at 1:1, the small flag at 1:1 on the navy of the
tournament screens and at 3x (nearest neighbour), with the id, short name and
goal score under it.

Usage: flags_sheet.py --game-dir <build>/game [--out /tmp/fieldstack-flags.png]
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))

from PIL import Image, ImageDraw, ImageFont  # noqa: E402

import palette as pal  # noqa: E402

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"


def read_data(path):
    """{key path (lower case): value text} of a data file, enough for teams.dat."""
    out, stack = {}, []
    for raw in open(path, encoding="latin-1"):
        line = raw.strip()
        if line.endswith("{"):
            stack.append(line[:-1].strip().lower())
        elif line == "}":
            stack.pop()
        elif "=" in line:
            key, value = line.split("=", 1)
            value = value.strip()
            out["::".join(stack + [key.strip().lower()])] = value[1:-1] if value.startswith('"') else value
    return out


def main():
    ap = argparse.ArgumentParser(description="Contact sheet of the flags.")
    ap.add_argument("--game-dir", required=True)
    ap.add_argument("--out", default="/tmp/fieldstack-flags.png")
    args = ap.parse_args()
    d = read_data(os.path.join(args.game_dir, "data", "teams.dat"))
    names = open(os.path.join(args.game_dir, d["teams::txt"]), encoding="latin-1").read().split("\n")
    n = int(float(d["teams::i"]))
    cols, cw, chh = 4, 290, 130
    rows = (n + cols - 1) // cols
    sheet = Image.new("RGB", (cols * cw, rows * chh), pal.NIGHT_NAVY)
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(FONT, 13)
    for i in range(1, n + 1):
        p = "teams::team%d::" % i
        stem = os.path.join(args.game_dir, d[p + "flag"])
        big = Image.open(stem + ".png").convert("RGBA")
        small = Image.open(stem + "_small.png").convert("RGBA")
        x, y = ((i - 1) % cols) * cw + 10, ((i - 1) // cols) * chh + 10
        sheet.paste(big, (x, y), big)
        sheet.paste(small, (x + 130, y), small)
        s3 = small.resize((small.width * 3, small.height * 3), Image.NEAREST)
        sheet.paste(s3, (x + 172, y), s3)
        line = int(float(d[p + "name"]))
        label = "%s %s  %s  goal %s  %s%%" % (d[p + "id"], names[line - 1], names[line], d[p + "goal"], d[p + "procent"])
        draw.text((x, y + 88), label, font=font, fill=pal.TEXT_WHITE)
    sheet.save(args.out)
    print(args.out)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""The opponent's attack deck: data/enemyGoal.dat and its texts,
txt/enemyGoal.txt.

When the opponent's goal card is paired, the attack panel cycles this deck
and the player stops it: a card with id 1 is a goal for the opponent, every
other card an attack that fails. So the share of goal cards in the deck is
how often an attack scores. It is set by --goal-cards (areas/events.cmake
holds the value); the misses below are always one card each.

The goal cards take turns through the ways the ball goes in (their picture
and description); they share one title line. Pictures are drawn by
gfx/event_cards.py as gfx/gui/eventPanel/cards/attack-<stem>.png.

Usage: attack_deck.py --goal-cards <n> --dat <game>/data/enemyGoal.dat
                      --txt <game>/txt/enemyGoal.txt
"""

import argparse
import os
import sys

PICTURES = "gfx/gui/eventPanel/cards/attack-%s.png"

GOAL_TITLE = "THEY SCORE!"
# The ways the opponent scores: picture stem, description.
GOALS = [
    ("goal-1", "Their striker curls it into the top corner. Your keeper has no chance: the opponent scores."),
    ("goal-2", "A low drive squeezes in just inside the post. The opponent scores."),
    ("goal-3", "A towering header from a corner bulges the net. The opponent scores."),
]

# The ways an attack fails, with their ids (2 up): picture stem, title, description.
MISSES = [
    ("saved", "SAVED!", "Your keeper flies across the goal and tips the shot round the post. No goal."),
    ("wide", "WIDE!", "Their striker drags the shot past the far post. No goal."),
    ("over", "OVER THE BAR!", "A wild strike sails high over the crossbar and into the crowd. No goal."),
    ("offside", "OFFSIDE!", "The flag goes up: their forward was a yard beyond your last defender. No goal."),
    ("cleared", "OFF THE LINE!", "Your defender hooks the ball away just before it crosses the line. No goal."),
    ("post", "OFF THE POST!", "The shot beats your keeper but rattles the post and bounces clear. No goal."),
]


def deck(goal_cards):
    """The text lines and the cards (id, picture, title line, description line)."""
    lines = [GOAL_TITLE]
    goal_lines = []
    for stem, text in GOALS:
        lines.append(text)
        goal_lines.append((stem, len(lines)))
    cards = []
    for k in range(goal_cards):
        stem, opis = goal_lines[k % len(goal_lines)]
        cards.append((1, PICTURES % stem, 1, opis))
    for n, (stem, title, text) in enumerate(MISSES):
        lines += [title, text]
        cards.append((n + 2, PICTURES % stem, len(lines) - 1, len(lines)))
    return lines, cards


def write(path, text):
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    os.replace(tmp, path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--goal-cards", type=int, required=True, help="goal cards (id 1) in the deck")
    ap.add_argument("--dat", required=True)
    ap.add_argument("--txt", required=True)
    args = ap.parse_args()
    if args.goal_cards < 1:
        sys.stderr.write("content: attack_deck.py: --goal-cards must be at least 1 "
                         "(the opponent must be able to score)\n")
        sys.exit(1)
    lines, cards = deck(args.goal_cards)
    blocks = []
    for i, (card_id, img, name, opis) in enumerate(cards, 1):
        blocks.append('\tev%d {\n\t\tid = %d\n\t\timg = "%s"\n\t\tname = %d\n\t\topis = %d\n\t}\n'
                      % (i, card_id, img, name, opis))
    write(args.dat, "events {\n\ti = %d\n" % len(cards) + "\n".join(blocks) + "}\n")
    write(args.txt, "".join(line + "\n" for line in lines))


if __name__ == "__main__":
    main()

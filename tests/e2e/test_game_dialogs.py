"""The dialogs over the card-game screen, played through the layout player
with scripted input on a fixed seed and the virtual clock: Escape opens the
in-game menu (its panel drops in and bounces, then its buttons fade in) and
Escape resumes the layout; a cleared table shows the layout-won summary,
whose "OK" ends the layout; a stuck table (no pair, nothing in the deck)
asks what to do, and "end" ends the layout. Screenshots are kept in
<build>/tests/e2e-shots/game_dialogs for looking at."""

import os

import harness

HERE = os.path.dirname(os.path.abspath(__file__))

# The four kings: the menu, then the pairs, then (once the end's captions
# have taken their turns) the summary and its OK.
MENU_AND_SUMMARY = """
60 key ESCAPE
200 shot menu.png
210 key ESCAPE
250 shot resumed.png
260 mouse 300 300
262 click 1
270 mouse 450 300
272 click 1
280 mouse 600 300
282 click 1
290 mouse 750 300
292 click 1
1250 shot summary.png
1270 mouse 512 560
1272 click 1
1600 click 1
5000 close
"""

# Three cards of different ranks and an empty deck: the question comes as
# soon as play starts; "end" is the answer.
STUCK = """
120 shot decision.png
130 mouse {end_x} {end_y}
132 click 1
700 shot stuck-summary.png
720 mouse 512 560
722 click 1
5000 close
"""


def play(args, display, name, layout, script):
    shots = harness.shots_folder(args, "game_dialogs")
    return harness.play_layout(args, display, shots, name, os.path.join(HERE, "data", layout), script), shots


def menu_and_summary(args, display):
    lines, shots = play(args, display, "menu-and-summary", "four_kings.lvl", MENU_AND_SUMMARY)
    assert len([l for l in lines if l.startswith("SEQ COMBO : ")]) == 2, "both pairs made after resuming"
    for name in ("menu", "resumed", "summary"):
        harness.assert_drawn(shots, name)
    # The menu darkens the table behind it; resumed, the table is bright again.
    menu_mean, _ = harness.picture_stats(os.path.join(shots, "menu.png"))
    resumed_mean, _ = harness.picture_stats(os.path.join(shots, "resumed.png"))
    assert menu_mean < resumed_mean * 0.85, f"menu veil missing ({menu_mean:.1f} vs {resumed_mean:.1f})"


def stuck_table(args, display):
    end_x, end_y = END_BUTTON
    lines, shots = play(args, display, "stuck", "stuck_table.lvl", STUCK.format(end_x=end_x, end_y=end_y))
    assert any(l == "ZWROCONO : END" for l in lines), "the decision was not answered with END"
    assert not any(l.startswith("SEQ COMBO : ") for l in lines), "no pair was possible"
    for name in ("decision", "stuck-summary"):
        harness.assert_drawn(shots, name)


# Where the decision's "end" button stands (its GUI file).
END_BUTTON = (530, 398)

if __name__ == "__main__":
    harness.run([("in-game menu and layout summary", menu_and_summary),
                 ("stuck table answered with end", stuck_table)])

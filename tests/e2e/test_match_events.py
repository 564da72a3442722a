"""The opposition in the real program, on a fixed seed and the virtual clock:
a layout whose deck deals an event card and an opponent-goal card first is
played through the layout player; each panel drops in, its cards are stopped
and confirmed by scripted clicks, and what was picked shows on the score. The
penalty kick is played by the automatic player over the card game with one
seed that scores and one that misses, the find games likewise, and a drawn
knock-out match of a prepared tournament goes to the shoot-out. Screenshots
are kept in <build>/tests/e2e-shots/match_events for looking at."""

import os

import harness

HERE = os.path.dirname(os.path.abspath(__file__))
LAYOUT = os.path.join(HERE, "data", "events_deck.lvl")

# The deck holds an event card and an opponent-goal card. Each deal lands on
# a spot and opens its panel: it drops in and bounces (about two seconds),
# its cards fade in and cycle; "stop" picks one, which grows, slides aside
# and is described; "ok" sends the panel away. Then the four kings are
# paired and, once the end's captions have taken their turns, the summary
# closed.
SCRIPT = """
70 mouse 170 560
72 click 1
150 shot event-bounce.png
230 shot event-cycling.png
240 mouse 512 640
242 click 1
262 shot event-picked.png
300 shot event-described.png
310 click 1
360 mouse 170 560
362 click 1
560 shot attack-cycling.png
570 mouse 512 640
572 click 1
630 shot attack-described.png
640 click 1
700 shot after-attack.png
760 mouse 300 300
762 click 1
770 mouse 450 300
772 click 1
780 mouse 600 300
782 click 1
790 mouse 750 300
792 click 1
1700 mouse 512 560
1702 click 1
2000 click 1
5000 close
"""


def panels_in_a_layout(args, display):
    shots = harness.shots_folder(args, "match_events")
    lines = harness.play_layout(args, display, shots, "panels", LAYOUT, SCRIPT)
    events = [int(l.split(":")[1]) for l in lines if l.startswith("EVENT : ")]
    attacks = [int(l.split(":")[1]) for l in lines if l.startswith("ATTACK : ")]
    assert len(events) == 1, f"one event card picked, saw {events}"
    assert len(attacks) == 1, f"one attack card picked, saw {attacks}"
    match = next(l for l in lines if l.startswith("MATCH : "))
    home, away = (int(v) for v in match.split()[3].split(":"))
    expected_away = (1 if attacks[0] == 1 else 0) + (1 if events[0] == 13 else 0)
    assert away == expected_away, f"the opponent's goals do not follow the cards: {match}, {events}, {attacks}"
    assert home >= 1, f"no goal for the player: {match}"
    for name in ("event-bounce", "event-cycling", "event-picked", "event-described", "attack-cycling",
                 "attack-described", "after-attack"):
        harness.assert_drawn(shots, name)
    # Under the panel the table is darkened; once it has left, it is bright.
    under, _ = harness.picture_stats(os.path.join(shots, "attack-cycling.png"))
    after, _ = harness.picture_stats(os.path.join(shots, "after-attack.png"))
    assert after > under, f"the table stays dark after the attack ({under:.1f} -> {after:.1f})"


# Screenshots of a mini-game run by the screen runner.
MINI_GAME_SHOTS = """
60 shot {name}-1.png
110 shot {name}-2.png
170 shot {name}-3.png
260 shot {name}-4.png
6000 close
"""


def run_screen(args, display, screen, seed, name):
    shots = harness.shots_folder(args, "match_events")
    script = os.path.join(shots, name + ".txt")
    with open(script, "w") as f:
        f.write(MINI_GAME_SHOTS.format(name=name))
    runner = os.path.abspath(os.path.join(args.tools_dir, "..", "tools", "showscreen"))
    game = harness.Game(args, display, command=[runner, screen], extra_env={
        "FIELDSTACK_VIRTUAL_CLOCK": "1",
        "FIELDSTACK_SEED": str(seed),
        "FIELDSTACK_AUTOPLAY": "1",
        "FIELDSTACK_SCRIPT": script,
        "FIELDSTACK_SCREENSHOT_DIR": shots,
    })
    try:
        game.wait_line("RESULT : ", 150)
        assert game.wait_exit(15) == 0
        line = next(l for l in game.lines if l.startswith("RESULT : "))
        return line.split(":", 1)[1].strip(), shots
    finally:
        game.cleanup()


def penalties(args, display):
    results = {}
    for seed in (1, 2):
        result, shots = run_screen(args, display, "penalty", seed, f"penalty-seed{seed}")
        results[seed] = result
        for n in (1, 2):
            harness.assert_drawn(shots, f"penalty-seed{seed}-{n}")
    assert results == {1: "0", 2: "1"}, f"one penalty missed and one scored: {results}"


def find_games(args, display):
    for screen in ("find-ball", "find-three"):
        result, shots = run_screen(args, display, screen, 3, screen)
        assert result in ("0", "1"), f"{screen} answered {result}"
        for n in (1, 2, 3):
            harness.assert_drawn(shots, f"{screen}-{n}")


def shoot_out(args, display):
    result, shots = run_screen(args, display, "knock-out-drawn", 5, "shoot-out")
    assert result in ("TABELE", "FAZA-PUCHAROWA-LOSE"), f"the shoot-out answered {result}"
    for n in (1, 2, 3, 4):
        harness.assert_drawn(shots, f"shoot-out-{n}")


if __name__ == "__main__":
    harness.run([
        ("an event card and an attack stopped by the player", panels_in_a_layout),
        ("a penalty scored and one missed", penalties),
        ("find the ball and find three cards", find_games),
        ("a drawn knock-out match decided by a shoot-out", shoot_out),
    ])

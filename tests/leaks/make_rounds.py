#!/usr/bin/env python3
"""Writes a replay script of ROUNDS whole playthroughs from the logo, each through all three
activities to the closing screen and its Replay: the two whole-game scenarios in turn (mane 1
and tail 2; mane 4 and tail 3 with menu visits and misses). The leak and memory checks play it.

    make_rounds.py ROUNDS OUT.replay
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scenarios"))
from make_decoration_playthroughs import first_run, second_run  # noqa: E402
from make_playthroughs import playthrough  # noqa: E402
from make_treats_playthroughs import closing, menu_mid_eating, treats  # noqa: E402


def round_of(k):
    if k % 2 == 0:
        body = playthrough(1, 2) + first_run() + treats(False)
    else:
        body = playthrough(4, 3) + second_run() + menu_mid_eating() + ["wait 1200"] + treats(True)
    body += closing()
    # The closing screen's picture is a test's own; the rounds need no screenshots.
    return [line for line in body if not line.startswith("shot ")]


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 1:
        sys.exit("usage: make_rounds.py ROUNDS OUT.replay")
    rounds = int(sys.argv[1])
    lines = [f"# {rounds} whole playthroughs, each ended by Replay. Written by make_rounds.py."]
    for k in range(rounds):
        lines += [f"# Round {k + 1}."] + round_of(k)
    Path(sys.argv[2]).write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

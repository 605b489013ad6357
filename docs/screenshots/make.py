#!/usr/bin/env python3
"""Renders the screenshots of README.md into this folder, 800 x 600, with the reference
renderer: one whole game from the logo played by the scenario generators' input, with a
`shot` at each moment shown. The carousel and the test banner need a feed server and the
simulated ad network; their pictures are made by hand (README.md says how).

    docs/screenshots/make.py [build/unicorn-salon]
"""
import os
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tests" / "scenarios"))
from make_decoration_playthroughs import first_run  # noqa: E402
from make_playthroughs import playthrough  # noqa: E402
from make_treats_playthroughs import treats  # noqa: E402

# (the line a shot follows, what to do first, the picture): the first line that starts so
SHOTS = [
    ("waitfor scene startPage", ["wait 1500"], "title"),
    ("waitfor visible @finaltxtS yes", ["wait 700"], "braids"),
    ("# A miss returns the item", [], "decoration"),
    ("waitfor frame @drmSc 3", ["wait 1100"], "treats"),
    ("waitfor scene finalPage", ["wait 1200"], "closing"),
]
GATE = ["click @rateBut", "wait 800", "click @rate_mc.rate", "wait 800"]


def script(out):
    lines, todo = [], list(SHOTS)
    for line in playthrough(1, 2) + first_run() + treats(False):
        lines.append(line)
        if todo and line.startswith(todo[0][0]):
            _, first, name = todo.pop(0)
            lines += first + [f'shot "{out / (name + ".png")}"']
    lines += GATE + [f'shot "{out / "parental-gate.png"}"']
    assert not todo, f"no moment for {[s[2] for s in todo]}"
    return "\n".join(lines) + "\n"


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else "build/unicorn-salon"
    with tempfile.TemporaryDirectory() as tmp:
        replay = Path(tmp) / "shots.replay"
        replay.write_text(script(HERE))
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", XDG_PICTURES_DIR=tmp)
        subprocess.run([game, "--headless", "--size", "800x600", "--replay", str(replay)], env=env, check=True)


if __name__ == "__main__":
    main()

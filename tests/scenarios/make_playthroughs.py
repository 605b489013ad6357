#!/usr/bin/env python3
"""Writes the replay scenarios that play the whole first activity, pointer input only.

The mane phase up to the first braid stroke is taken from wash_to_braid.replay; this adds
the braid strokes, the tail phase and the finish. Run it again after changing either.
"""
from pathlib import Path

HERE = Path(__file__).parent
MANE_STROKES = {1: 5, 2: 10, 3: 9, 4: 11}
TAIL_STROKES = {1: 8, 2: 7, 3: 7, 4: 5}
H = "@horseMc.horseMc1."


def mane_phase(mane):
    """The mane phase as the player plays it, up to funAA37, with the chosen style."""
    lines = []
    for line in (HERE / "wash_to_braid.replay").read_text().splitlines():
        if line.startswith("#") and not lines:
            continue  # the source's own header
        lines.append(line.replace("hairMc1", f"hairMc{mane}").replace("hairselect1 1", f"hairselect{mane} 1"))
    return lines


def strokes(n, first_wait=2000):
    """n braid strokes: a press arms, the pen passes the start and reaches the end twice."""
    out = []
    for i in range(n):
        out += [
            f"waitfor cursor 15 {first_wait if i == 0 else 2000}",
            "waitfor exists @dragarr1.arrowhit1 yes 2000",
            "press",
            "hot @dragarr1.arrowhit1",
            "hot @dragarr1.arrowhit4",
            "hot @dragarr1.arrowhit4",
            "release",
            "expect cursor 1",
            "expect frame @dragarr1 1",
        ]
    return out


def use(button, frame, cursor, action):
    return [f"waitfor frame @toolbox.{button} {frame} 8000", f"click @toolbox.{button}", f"expect cursor {cursor}"] + action + ["expect cursor 1"]


def tail_phase(tail):
    out = [
        "# The bubble after the mane, then the tail page.",
        "waitfor frame @selectPanel 2 8000",
        "wait 1100",
        f"click @selectPanel.hairMs{tail}",
        "wait 600",
        "click @selectPanel.nextbutM1",
        f"expect field tailselect{tail} 1",
        "# The tail: shower, shampoo, lather, rinse, towel, dryer, comb.",
    ]
    out += use("toolsMc7", 5, 16, [f"rub {H}waterr 199"])
    out += use("toolsMc8", 4, 17, [f"hot {H}shampooM1", "press", "release"])
    out += use("toolsMc9", 4, 18, [f"rub {H}waterr 199"])
    out += use("toolsMc7", 6, 19, [f"rub {H}waterr 201"])
    out += use("toolsMc10", 4, 20, [f"rub {H}waterr 200"])
    out += use("toolsMc11", 4, 21, [f"rub {H}waterr 199"])
    out += use("toolsMc5", 5, 22, [f"rub {H}hrrk 199"])
    return out


def playthrough(mane, tail):
    out = [f"# Mane style {mane}, tail style {tail}."]
    out += mane_phase(mane)
    out += [f"# The mane braid: {MANE_STROKES[mane]} strokes."] + strokes(MANE_STROKES[mane])
    out += tail_phase(tail)
    out += [f"# The tail braid: {TAIL_STROKES[tail]} strokes."] + strokes(TAIL_STROKES[tail], 5000)
    out += [
        "# The closing panel unlocks the second activity.",
        "waitfor visible @finaltxtS yes 3000",
        "wait 700",
        "click @finaltxtS.nextButW1",
        "expect scene selectPage",
        "expect field selectNo1 1",
        "wait 1200",
        "expect frame @iconMc1 3",
        "expect frame @iconMc2 1",
    ]
    return out


def write(name, header, body):
    (HERE / name).write_text("\n".join([f"# {header}", "# Written by make_playthroughs.py."] + body) + "\n")


def main():
    for mane, tail in [(1, 2), (4, 3)]:
        write(f"play_mane{mane}_tail{tail}.replay",
              f"The whole first activity with mane style {mane} and tail style {tail}.",
              playthrough(mane, tail))
    runs = []
    for k in range(1, 5):
        body = playthrough(k, k)
        if k > 1:  # from the chooser: the first activity is finished and starts again
            body = [l for l in body if not l.startswith(("waitfor scene startPage", "click @playbut"))]
        runs += body
    write("play_all_styles.replay", "All eight braid styles, across four runs of the first activity.", runs)


if __name__ == "__main__":
    main()

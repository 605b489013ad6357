#!/usr/bin/env python3
"""Writes the replay scenarios that play the whole game from the logo: the first activity
and the second (make_playthroughs.py, make_decoration_playthroughs.py), then the third by
pointer input, the closing screen with its photo, and Replay back to the title.

The treats activity: the intro card, every wish given from the things panel with its strip
stepped so the treat is in view, the cutting with its six knife strokes, misses of a treat,
of a piece and of a stroke. Run it again after changing any of them.
"""
from make_decoration_playthroughs import first_run, second_run
from make_playthroughs import playthrough, write

# Wishes in order: (bubble frame, item, cursor frame, foodMc frame, interlude after)
WISHES = [(3, 3, 158, 7, False), (5, 5, 159, 4, True), (2, 2, 160, 2, False), (4, 4, 161, 6, True),
          (6, 6, 167, 8, True), (1, 1, 168, 3, False), (7, 7, 169, 5, True), (10, 4, 170, 9, False),
          (11, 1, 171, 10, True), (12, 5, 172, 11, False)]
# The strip's stop (0..3) that shows each item whole between the tray's covers.
STOP_OF = {1: 0, 2: 0, 3: 0, 4: 1, 5: 1, 6: 3, 7: 3}


class Tray:
    def __init__(self):
        self.lines, self.stop = [], 0

    def say(self, *lines):
        self.lines += lines

    def reach(self, item):
        want = STOP_OF[item]
        while self.stop < want:
            self.say("click @thingsPanel.Nss1", "wait 1100")
            self.stop += 1
        while self.stop > want:
            self.say("click @thingsPanel.bss1", "wait 1100")
            self.stop -= 1
        return f"@thingsPanel.Mjj.itemMc{item}"

    def give(self, bubble, item, cursor, food, miss=False):
        button = self.reach(item)
        self.say(f"waitfor frame @drmSc {bubble} 8000", "wait 1100")
        if miss:
            self.say("# A miss: the treat goes back, the wish stays.", "clear", f"press {button}",
                     f"expect cursor {cursor}", "hot @thingsPanel", "release", "expect sound wrongsound",
                     "expect cursor 1", "expect pointer shown", f"expect frame @drmSc {bubble}")
        self.say("clear", f"press {button}", "expect sound rollsound", f"expect cursor {cursor}",
                 "expect pointer hidden", "expect frame @arrMs 2", "hot @arrMs.hitAc1", "release",
                 "expect sound clicksound", "expect cursor 1", "expect pointer shown",
                 f"expect frame @Model1.foodMc {food}", "waitfor sound eatsound 1000")

    def stroke(self, miss=False):
        self.say("waitfor exists @dragarr2.arrowhit1 yes 2000", "press")
        if miss:  # from the end without the start: nothing counts, the arrow stays
            self.say("hot @dragarr2.arrowhit4", "hot @dragarr2.arrowhit4", "release", "expect field starthit2 0",
                     "expect cursor 163", "press")
        self.say("hot @dragarr2.arrowhit1", "hot @dragarr2.arrowhit4", "hot @dragarr2.arrowhit4", "release",
                 "expect sound rollsound", "expect frame @dragarr2 1", "expect field starthit2 0",
                 "expect field drawing2 0", "wait 700")

    def carry(self, take, cursor, to, miss=False):
        if miss:
            self.say("# A piece dropped off the board goes back.", "clear", f"press @arrMs.{take}",
                     f"expect cursor {cursor}", "hot @thingsPanel", "release", "expect sound wrongsound",
                     "expect cursor 1")
        self.say("clear", f"press @arrMs.{take}", f"expect cursor {cursor}", f"hot @arrMs.{to}", "release",
                 "expect sound clicksound", "expect cursor 1", "wait 600")

    def cut(self, misses):
        self.say("# The cutting: two pieces, three cuts each.", "clear", "click @thingsPanel.Mjj.itemMc6",
                 "expect sound panel2sound", "expect frame @screen2 2", "wait 1100", "expect frame @arrMs 3")
        self.carry("hitAc2", 162, "hitAc3", misses)
        self.say("click @arrMs.hitAc4", "expect cursor 163", "expect frame @dragarr2 2")
        for i in range(3):
            self.stroke(misses and i == 1)
        self.say("expect frame @cutPanel.cutS.cab 4", "expect cursor 1")
        self.carry("hitAc5", 164, "hitAc6")
        self.carry("hitAc7", 165, "hitAc3")
        self.say("click @arrMs.hitAc8", "expect cursor 163", "expect frame @dragarr2 5")
        for _ in range(3):
            self.stroke()
        self.carry("hitAc9", 166, "hitAc6")
        self.say("wait 1100", "expect visible @cutPanel no", "expect frame @screen2 1",
                 "expect frame @thingsPanel.Mjj.itemMc6 2", "expect frame @drmSc.drk 5")


def enter(t):
    t.say("# The third activity: the intro card, then the tray.", "click @iconMc3", "expect scene level3",
          "expect prop @thingsPanel y 1000", "waitfor visible @txtPanelS yes 2000", "wait 1100",
          "expect prop @thingsPanel y 1000", "clear", "click @txtPanelS.nextButs1", "expect sound rollsound",
          "wait 1900", "expect prop @thingsPanel y 450", "expect frame @drmSc 3")


def treats(misses):
    t = Tray()
    enter(t)
    for n, (bubble, item, cursor, food, _) in enumerate(WISHES):
        t.say(f"# Wish {n + 1}: treat {item}.")
        if item == 6:
            t.reach(6)
            t.say("waitfor frame @drmSc 6 8000", "wait 1100")
            t.cut(misses)
        t.give(bubble, item, cursor, food, misses and n in (0, 7))
    t.say("# The closing panel.", "waitfor visible @finaltxtS1 yes 3000", "wait 1100",
          "expect prop @thingsPanel y 1000", "clear", "click @finaltxtS1.nextButW2", "expect sound rollsound",
          "expect field selectNo3 1", "expect field level1Played 1", "expect visible @Loading yes",
          "waitfor scene finalPage 3000")
    return t.lines


def menu_mid_eating():
    """Leaving by the menu while she eats; the next visit starts at the intro card."""
    t = Tray()
    enter(t)
    t.give(3, 3, 158, 7)
    t.say("# The menu while she eats: nothing of this visit follows.", "clear", "click @menuBut3",
          "expect scene selectPage", "expect sound clicksound", "expect pointer shown", "wait 4000",
          "expect scene selectPage", "expect field selectNo3 0")
    return t.lines


def closing():
    return ["# The closing screen: her picture, then Replay.", "wait 1200", "expect exists @bgMc.Model1 yes",
            "shot closing.png", "clear", "click @cameraBut", "expect frame @flashMc 2", "expect photo written", "expect sound shuttersound",
            "wait 1500", "clear", "click @replayBut", "expect scene startPage", "expect field selectNo3 0"]


def main():
    write("treats_mane1_tail2.replay",
          "From the logo: all three activities (mane 1, tail 2), the closing screen, its photo and Replay.",
          playthrough(1, 2) + first_run() + treats(False) + closing())
    write("treats_mane4_tail3.replay",
          "From the logo: the first two activities (mane 4, tail 3), the menu mid-eating, then the whole "
          "third activity with misses of a treat, a piece and a stroke, and the closing screen.",
          playthrough(4, 3) + second_run() + menu_mid_eating() + ["wait 1200"] + treats(True) + closing())


if __name__ == "__main__":
    main()

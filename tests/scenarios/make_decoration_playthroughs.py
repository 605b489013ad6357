#!/usr/bin/env python3
"""Writes the replay scenarios that play the second activity by pointer input, each after a
whole first-activity playthrough from the logo (make_playthroughs.py).

Every category is opened from the category panel, its strip stepped to the item, the item
dragged onto the unicorn (or, for the backgrounds, pressed), and the finish runs the loading
overlay back to the chooser with the capture checked. Run it again after changing either.
"""
from make_playthroughs import playthrough, write

# panel frame: (category button, letter, items, cursor base, buttons in view, stops, layers)
B = "@Model.Model1."
CATEGORIES = {
    1: ("butMc1", "a", 7, 22, 3, 3, [B + "deco4"]),
    2: ("butMc5", "b", 10, 42, 3, 4, [B + "deco7"]),
    3: ("butMc3", "c", 5, 29, 3, 2, [B + "deco5"]),
    4: ("butMc9", "d", 8, 68, 3, 3, [B + f"leg{n}.deco9" for n in range(1, 5)]),
    5: ("butMc6", "e", 8, 52, 3, 3, [B + "deco8"]),
    6: ("butMc4", "f", 8, 34, 3, 3, [B + "deco6"]),
    7: ("butMc8", "g", 8, 60, 3, 3, [B + "deco88"]),
    16: ("butMc10", "p", 9, 0, 3, 3, [f"@bgM.deco{n}" for n in range(10, 15)]),
}
for style in range(1, 5):
    CATEGORIES[7 + style] = ("butMc7", "hijk"[style - 1], 9, [76, 85, 94, 103][style - 1], 2, 5, ["@Model.deco2.aa1"])
    CATEGORIES[11 + style] = ("butMc2", "lmno"[style - 1], 9, [112, 121, 130, 139][style - 1], 2, 5,
                              [B + "deco3", "@Model.deco1.aa1"])
CATEGORY_STOPS, CATEGORIES_IN_VIEW = 4, 3


class Player:
    """Keeps track of where each strip stands, so that each press is on a button in view."""

    def __init__(self):
        self.lines = []
        self.category_stop = 0
        self.shown = 1  # the item panel's frame; another frame's strip starts at its first stop
        self.item_stop = 0

    def say(self, *lines):
        self.lines += lines

    def step(self, arrow, times):
        for _ in range(times):
            self.say(f"click {arrow}", "wait 1100")

    def reach(self, index, per_view, stops, now, forward, back):
        want = min(index // per_view, stops - 1)
        if want > now:
            self.step(forward, want - now)
        elif want < now:
            self.step(back, now - want)
        return want

    def open(self, frame):
        button = CATEGORIES[frame][0]
        n = int(button[5:])
        self.category_stop = self.reach(n - 1, CATEGORIES_IN_VIEW, CATEGORY_STOPS, self.category_stop,
                                        "@iconMc.Noo1", "@iconMc.boo1")
        if frame != self.shown:
            self.shown, self.item_stop = frame, 0
        self.say(f"click @iconMc.Mcc.{button}", "wait 1100", f"expect frame @SubPanel {frame}",
                 "expect prop @SubPanel x 775", "expect prop @iconMc x 1000")

    def item(self, frame, k):
        _, letter, _, _, per_view, stops, _ = CATEGORIES[frame]
        self.item_stop = self.reach(k - 1, per_view, stops, self.item_stop, f"@SubPanel.No{frame}",
                                    f"@SubPanel.bo{frame}")
        return f"@SubPanel.Mk{frame}.{letter}{k}"

    def dress(self, frame, k):
        _, _, _, base, _, _, layers = CATEGORIES[frame]
        button = self.item(frame, k)
        if base:
            self.say("clear", f"press {button}", f"expect cursor {base + k}", "expect pointer hidden",
                     "hot @Model", "release", "expect sound correctsound", "expect cursor 1",
                     "expect pointer shown")
        else:
            self.say("clear", f"click {button}", "expect sound rollsound", "expect cursor 1")
        self.say(*[f"expect frame {layer} {k}" for layer in layers])

    def miss(self, frame, k):
        button = self.item(frame, k)
        self.say("clear", f"press {button}", "hot @SubPanel.clsbtn", "release", "expect sound wrongsound",
                 "expect cursor 1")

    def close(self):
        self.say("click @SubPanel.clsbtn", "wait 1100", "expect prop @iconMc x 775", "expect visible @SubPanel no")

    def clear(self):
        self.say("clear", "click @SubPanel.clrbtn", "expect sound rollsound")


def enter(p, mane, tail):
    p.say(f"# The second activity, on mane style {mane} and tail style {tail}.",
          "click @iconMc2",
          "expect scene level2",
          f"expect frame @Model.deco1 {mane}",
          f"expect frame @Model.deco2 {tail}",
          "expect visible @showbut no",
          "waitfor visible @showbut yes 3000",
          "wait 1100",
          "expect prop @Model x 88",
          "expect prop @iconMc x 775")


def decorate(mane, tail, items):
    """Dresses every category with the item of `items` (by panel frame)."""
    p = Player()
    enter(p, mane, tail)
    for frame in [1, 2, 3, 4, 5, 6, 7, 7 + tail, 11 + mane, 16]:
        name = {7 + tail: "tail", 11 + mane: "mane", 16: "background"}.get(frame, f"category {frame}")
        p.say(f"# {name.capitalize()}: item {items[frame]}.")
        p.open(frame)
        p.dress(frame, items[frame])
        p.close()
    return p


def finish(p, expects):
    p.say("# The finish: the capture, then the overlay back to the chooser.",
          "clear", "click @showbut", "expect sound clicksound", "expect field selectNo2 1",
          "expect field level1Played 0", "expect visible @Loading yes",
          *[f"expect field {f} {v}" for f, v in expects],
          "waitfor scene selectPage 3000", "wait 1200", "expect frame @iconMc2 3", "expect frame @iconMc3 1")


def first_run():
    """Mane 1, tail 2: every category, a miss, a replaced item, a clear, then the finish."""
    items = {1: 7, 2: 10, 3: 5, 4: 8, 5: 3, 6: 6, 7: 2, 9: 9, 12: 4, 16: 8}
    p = decorate(1, 2, items)
    p.say("# A miss returns the item; a second horn replaces the first; the eyes are cleared.")
    p.open(1)
    p.miss(1, 1)
    p.say("expect frame @Model.Model1.deco4 7")
    p.dress(1, 2)
    p.close()
    p.open(3)
    p.clear()
    p.close()
    finish(p, [("condition2", 2), ("condition5", 10), ("condition7", 2), ("condition8", 8), ("condition1", 4),
               ("condition15", 4), ("condition16", 9), ("condition9", 8), ("condition13", 8)])
    return p.lines


def second_run():
    """Mane 4, tail 3: every category; the menu; a second visit finished bare."""
    items = {1: 1, 2: 4, 3: 2, 4: 1, 5: 8, 6: 8, 7: 8, 10: 1, 15: 9, 16: 1}
    p = decorate(4, 3, items)
    p.say("# The menu leaves without a capture.",
          "clear", "click @menuBut2", "expect scene selectPage", "expect sound clicksound",
          "expect field condition2 0", "expect field selectNo2 0", "wait 1200")
    p2 = Player()
    enter(p2, 4, 3)
    p2.say("# A second visit starts undecorated and finishes bare.",
           "expect frame @Model.deco1.aa1 1")
    finish(p2, [("condition15", 1), ("condition16", 1)])
    return p.lines + p2.lines


def overlay_run(loaded):
    """Through the simulated ad network: a bare finish, and the overlay's interstitial at its
    frame 43 either shown (and dismissed by the player) or, when its loads fail, asked for
    again and nothing shown."""
    p = Player()
    enter(p, 1, 2)
    p.say("# The finish runs the overlay; at its frame 43 it asks for the interstitial.",
          "clear", "click @showbut", "expect visible @Loading yes", "expect ad interstitial " +
          ("loaded" if loaded else "none"),
          "waitfor log \"Interstitials call\" 2000")
    if loaded:
        p.say("expect log \"true\"", "expect log \"Interstitials show\"", "expect ad interstitial showing",
              "expect ad banner hidden",
              "# The overlay plays on beneath and changes scene; the chooser's banner waits.",
              "waitfor scene selectPage 2000", "expect ad interstitial showing", "expect ad banner hidden",
              "ad dismiss", "expect ad banner shown", "expect ad interstitial loading",
              "waitfor ad interstitial loaded 2000")
    else:
        p.say("expect log \"false\"", "expect nolog \"Interstitials show\"", "expect ad interstitial loading",
              "waitfor scene selectPage 2000", "waitfor ad interstitial none 2000", "expect ad banner shown")
    p.say("expect frame @iconMc2 3", "expect frame @iconMc3 1")
    return p.lines


def main():
    runs = [(1, 2, first_run), (4, 3, second_run)]
    for mane, tail, run in runs:
        write(f"decorate_mane{mane}_tail{tail}.replay",
              f"From the logo: the first activity (mane {mane}, tail {tail}), then the whole second activity.",
              playthrough(mane, tail) + run())
    for loaded, name, sim in [(True, "loaded", "--ad-sim consent=not-required"),
                              (False, "not_loaded", "--ad-sim consent=not-required --ad-sim interstitial=fail")]:
        write(f"ads_overlay_{name}.replay",
              f"From the logo through both activities with test ads: the overlay's interstitial {name.replace('_', ' ')}.",
              [f"#options: --ads test {sim}"] + playthrough(1, 2) + overlay_run(loaded))


if __name__ == "__main__":
    main()

// Every name the first activity's tables use, walked from the tables themselves.
#include <string>

#include "levels/NameContract.h"
#include "levels/wash_braid/BraidStyles.h"
#include "levels/wash_braid/ChainRows.h"
#include "levels/wash_braid/PressHandler.h"
#include "levels/wash_braid/ReleaseRows.h"
#include "levels/wash_braid/ScenePaths.h"
#include "levels/wash_braid/ScrubRows.h"
#include "levels/wash_braid/StyleChoice.h"
#include "levels/wash_braid/ToolUses.h"

namespace game::test {

namespace {

using namespace game::wash;

std::string under(std::string_view parent, std::string_view name) {
  return std::string(parent) + "." + std::string(name);
}

// The meter frame of the scrub use with `cursor` in hand (0: none).
int meterOf(int cursor) {
  // The first use with this cursor wins. A cursor that no use has and a use without a meter both
  // give 0, which scrubs takes as no loader condition.
  for (const ToolUse& u : toolUses())
    if (u.cursorFrame == cursor) return u.meter;
  return 0;
}

// Besides the names, this fills cards with the frame of each Card row in chain order. presses
// reads that list, so chain has to run first.
void chain(LevelNames& n, std::vector<int>& cards) {
  for (const ChainRow& r : chainRows()) {
    const std::string row = std::string("chain ") + r.name;
    if (r.tool) n.paths.push_back({row, under(path::toolbox, r.tool)});
    if (r.idle) n.paths.push_back({row, under(path::toolbox, r.idle)});
    // Unlike tool and idle, side is already a full path and gets no toolbox prefix.
    if (r.side) n.paths.push_back({row, r.side, {}, 1});
    if (r.act == ChainAct::Card) {
      n.paths.push_back({row, std::string(path::cards), {}, r.frame});
      cards.push_back(r.frame);
    }
    if (r.act == ChainAct::StylePage) n.paths.push_back({row, std::string(path::styles), {}, r.frame});
    if (r.next) n.steps.push_back({row, r.next});
  }
}

void uses(LevelNames& n) {
  int i = 0;
  for (const ToolUse& u : toolUses()) {
    const std::string row = "tool use " + std::to_string(++i);
    n.paths.push_back({row, under(path::toolbox, u.button), {}, u.readyFrame});
    n.paths.push_back({row, std::string(path::cursor), {}, u.cursorFrame});
    if (u.hint) n.paths.push_back({row, std::string(path::hint), {}, u.hint});
    // The loader's clips count from 0 and its frames from 1: a meter of 3 gives ldM2, listed with
    // the loader on frame 3.
    if (u.meter)
      n.paths.push_back(
          {row, under(path::loader, "ldM" + std::to_string(u.meter - 1)), {{std::string(path::loader), u.meter}}});
    for (const char* p : u.primed) n.paths.push_back({row, p, {}, 2});
  }
}

void scrubs(LevelNames& n) {
  for (const ScrubRow& r : scrubRows()) {
    const std::string row = "scrub row of cursor " + std::to_string(r.cursor);
    // The conditions shared by the whole row, as pairs of clip path and frame: the cursor on the
    // row's frame, and the loader on the meter's frame when the use of that cursor has one.
    std::vector<std::pair<std::string, int>> on = {{std::string(path::cursor), r.cursor}};
    if (const int m = meterOf(r.cursor)) on.push_back({std::string(path::loader), m});
    n.paths.push_back({row, r.target, on});
    n.paths.push_back({row, r.bound, on, r.below});
    // Slots of advances may be null and are skipped; target and bound are taken without a test, so
    // a row must set both.
    for (const char* p : r.advances)
      if (p) n.paths.push_back({row, p, on, 2});
    if (r.sideClip) n.paths.push_back({row, r.sideClip, on, 2});
  }
}

void releases(LevelNames& n) {
  for (const ReleaseRow& r : releaseRows())
    for (const char* p : r.targets) n.paths.push_back({"release row of cursor " + std::to_string(r.cursor), p, {}, 2});
  // A cut gives two names: the piece, listed with frame 2, and its hit area, listed with no frame.
  for (const CutRow& c : cutRows()) {
    n.paths.push_back({std::string("cut ") + c.piece, c.piece, {}, 2});
    n.paths.push_back({std::string("cut ") + c.piece, c.hit});
  }
  // This path stands in neither table, so it is added by hand.
  n.paths.push_back({"the last cut", std::string(path::dustq1), {}, 2});
}

void pages(LevelNames& n) {
  // The frame of each page is fixed here, not read from the page: mane on 1, tail on 2. It serves
  // both as the row's label and as the condition on the styles clip.
  for (auto [page, frame] : {std::pair{&manePage(), 1}, std::pair{&tailPage(), 2}}) {
    const std::string row = "style page " + std::to_string(frame);
    const std::vector<std::pair<std::string, int>> on = {{std::string(path::styles), frame}};
    for (const char* o : page->options) n.paths.push_back({row, under(path::styles, o), on, 2});
    n.paths.push_back({row, under(path::styles, page->next), on});
    n.steps.push_back({row, page->then});
  }
}

// The cards open in chain order and their next buttons are tested in the same order.
void presses(LevelNames& n, const std::vector<int>& cards) {
  // Moves on only at a CloseCard test, so the first such test is paired with the first card that
  // chain collected, the second with the second, and so on. Inserting a card in one table without
  // the other shifts every later pair; at() throws if the tests close more cards than the chain
  // opens.
  size_t card = 0;
  for (const PressTest& t : pressTests()) {
    const std::string row = std::string("press test ") + PressHandler::nameOf(t);
    switch (t.act) {
      case PressAct::CloseCard:
        n.paths.push_back({row, under(path::cards, t.name), {{std::string(path::cards), cards.at(card++)}}});
        n.steps.push_back({row, t.next});
        break;
      case PressAct::Finish: n.paths.push_back({row, under(path::closing, t.name)}); break;
      case PressAct::PickUp:
        n.paths.push_back({row, under(path::toolbox, PressHandler::nameOf(t)), {}, PressHandler::readyFrameOf(t)});
        break;
      default: break;  // the style pages' own names, above
    }
  }
}

void braids(LevelNames& n) {
  for (const BraidStyle& s : braidStyles()) {
    const std::string row = std::string("braid style ") + s.container;
    const std::string clip = braidClipPath(s.part);
    n.paths.push_back({row, clip, {}, s.frame});
    n.paths.push_back({row, std::string(path::arrow), {}, s.lastArrow()});
    // The range includes lastArrow(): arrows 1 to 3 would give three frames with two zones each,
    // six names.
    for (int a = s.firstArrow; a <= s.lastArrow(); ++a)
      for (const char* zone : {"arrowhit1", "arrowhit4"})
        n.paths.push_back(
            {row + " arrow " + std::to_string(a), under(path::arrow, zone), {{std::string(path::arrow), a}}});
    for (const BraidStroke& k : s.strokes) {
      // A piece lies two levels down, in the style's container inside the braid clip, and is
      // listed with that clip on the style's frame. Null pieces are skipped.
      for (const char* piece : k.pieces)
        if (piece) n.paths.push_back({row, clip + "." + s.container + "." + piece, {{clip, s.frame}}});
      n.steps.push_back({row, k.next});
    }
    if (s.firstStep) n.steps.push_back({row, s.firstStep});
  }
}

}  // namespace

// The walks only append to n, so their order matters just for cards, which chain fills and presses
// uses up.
LevelNames washBraidNames() {
  LevelNames n;
  std::vector<int> cards;
  chain(n, cards);
  uses(n);
  scrubs(n);
  releases(n);
  pages(n);
  presses(n, cards);
  braids(n);
  return n;
}

}  // namespace game::test

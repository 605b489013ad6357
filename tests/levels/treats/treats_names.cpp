// Every name the treats activity's tables use, walked from the tables themselves.
#include <string>

#include "levels/NameContract.h"
#include "levels/treats/Chain.h"
#include "levels/treats/Cutting.h"
#include "levels/treats/Dressing.h"
#include "levels/treats/ScenePaths.h"
#include "levels/treats/Tray.h"
#include "levels/treats/Wishes.h"

namespace game::test {

namespace {

using namespace game::treats;

std::string item(const char* name) { return std::string(path::strip) + "." + name; }
std::string target(const char* name) { return std::string(path::targets) + "." + name; }

// Turns the wish table and the step chain into names to be checked, so a row added to either is
// covered without touching this function.
void wishRows(LevelNames& n) {
  for (const Wish& w : wishes()) {
    const std::string row = std::string("wish ") + w.eat;
    // One check at the higher frame covers both, as frames are numbered from 1. On its second
    // serving itemMc4 is carried at 3 and missed back to 2, so the row asks for 3.
    n.paths.push_back({row, item(w.item), {}, std::max(w.carried, w.missed)});
    n.paths.push_back({row, std::string(path::bubble), {}, w.bubble});
    n.paths.push_back({row, std::string(path::food), {}, w.food});
    n.paths.push_back({row, "dragMc", {}, w.cursor});
    n.steps.push_back({row, w.afterEating});
  }
  // hitAc1 is the mouth's target, looked for with the targets clip on frame 2.
  n.paths.push_back({"drop", target("hitAc1"), {{std::string(path::targets), 2}}});
  for (const ChainRow& r : chainRows()) {
    n.steps.push_back({"chain", r.name});
    // The row's own name labels its successor, so a broken link points at the step that leads to
    // it. A null next ends the chain and adds nothing.
    if (r.next) n.steps.push_back({r.name, r.next});
  }
}

void cutRows(LevelNames& n) {
  // The pieces are children of the board and tied to its frame: piece1 is looked for on frame 2,
  // piece2 on frame 3.
  const std::vector<std::pair<std::string, int>> onBoard = {{std::string(path::board), 2}};
  const std::vector<std::pair<std::string, int>> onBoard2 = {{std::string(path::board), 3}};
  auto shows = [&](const std::string& row, const Show& s) {
    // A null path marks a row that shows nothing, and it must be caught before the string is built
    // from it.
    if (!s.path) return;
    const std::string p = s.path;
    const auto on = p == std::string(path::piece1) ? onBoard : p == std::string(path::piece2) ? onBoard2 : std::vector<std::pair<std::string, int>>{};
    n.paths.push_back({row, p, on, s.frame});
  };
  for (const CutTake& t : cutTakes()) {
    const std::string row = std::string("take ") + t.target;
    n.paths.push_back({row, "dragMc", {}, t.cursor});
    n.paths.push_back({row, std::string(path::targets), {}, t.targetsThen});
    shows(row, t.also);
    // Only a take of the knife brings up an arrow; for other takes the arrow field is not read.
    if (t.knife) n.paths.push_back({row, std::string(path::arrows), {}, t.arrow});
  }
  for (const CutDrop& d : cutDrops()) {
    const std::string row = "drop " + std::to_string(d.cursor);
    for (const Show& s : d.good) shows(row, s);
    shows(row, d.missBack);
    // After a miss the targets clip goes back to missFrame, so the target to press again has to
    // exist on that very frame.
    n.paths.push_back({row, target(d.missTarget), {{std::string(path::targets), d.missFrame}}});
    n.steps.push_back({row, d.next});
  }
  for (const CutStroke& s : cutStrokes()) {
    const std::string row = "cut " + std::to_string(s.arrow);
    // A stroke runs from arrowhit1 to arrowhit4, so both zones must exist on the arrow frame of
    // its row.
    n.paths.push_back({row, std::string(path::arrows) + ".arrowhit1", {{std::string(path::arrows), s.arrow}}});
    n.paths.push_back({row, std::string(path::arrows) + ".arrowhit4", {{std::string(path::arrows), s.arrow}}});
    n.paths.push_back({row, std::string(path::board), {}, s.board});
    shows(row, s.piece);
    n.steps.push_back({row, s.next});
  }
  for (const CutStep& s : cutSteps()) {
    n.steps.push_back({"cutting", s.name});
    // Not every step enables a target; one that does needs it on the frame the step itself sets.
    if (s.enable) n.paths.push_back({s.name, target(s.enable), {{std::string(path::targets), s.targets}}});
  }
}

// Covers the names no row carries: the dressing layers, the fixed clips of the scene, and below
// them single frames that stand outside the tables.
void sceneRows(LevelNames& n) {
  for (const DecorationLayer& l : kDecorationLayers) n.paths.push_back({"dressing", path::layers.pathOf(l)});
  for (const char* p : {path::mane.c_str(), path::tail.c_str(), path::maneItem.c_str(), path::tailItem.c_str(),
                        path::eating.c_str(), path::intro.c_str(), path::introNext.c_str(),
                        path::shade.c_str(), path::closing.c_str(), path::closingNext.c_str(), path::burst.c_str(),
                        path::menu.c_str(), path::moreGames.c_str(), path::things.c_str(), path::forward.c_str(),
                        path::back.c_str(), path::cutPanel.c_str(), path::knife.c_str(), path::plate.c_str(),
                        path::hotSpot.c_str()})
    n.paths.push_back({"scene", p});
  n.paths.push_back({"scene", std::string(path::shade), {}, 2});
  n.paths.push_back({"cut done", std::string(path::bubbleCarrots), {{std::string(path::bubble), 6}}, 5});
  // Frame 2 is how either arrow looks when switched off at its end of the strip.
  n.paths.push_back({"strip", std::string(path::forward), {}, 2});
  n.paths.push_back({"strip", std::string(path::back), {}, 2});
  n.paths.push_back({"eating", std::string(path::eating), {}, 11});
}

}  // namespace

LevelNames treatsNames() {
  LevelNames n;
  wishRows(n);
  cutRows(n);
  sceneRows(n);
  return n;
}

}  // namespace game::test

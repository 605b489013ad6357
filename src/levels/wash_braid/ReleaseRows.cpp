/*
 * Applies the tool in hand to marked clips on release, chosen by the cursor's frame. release tries
 * the drop rows, where one target takes the tool, then the cut rows if the scissors are held.
 * Clips are looked up by path each time, and a missing one is skipped.
 */
#include "levels/wash_braid/ReleaseRows.h"

#include "levels/wash_braid/ScenePaths.h"
#include "shell/activity/ActivityContext.h"

namespace game::wash {

namespace {

constexpr const char* kShampoo[] = {path::shampooM};
constexpr const char* kShampoo1[] = {path::shampooM1};

// In the order they are tested.
constexpr ReleaseRow kReleaseRows[] = {
    {17, kShampoo1},
    {9, kShampoo},
    {3, path::germs},
    {5, path::sprays},
};

constexpr CutRow kCuts[] = {
    {path::extra1, path::extra1Hit, true},
    {path::extra2, path::extra2Hit, true},
    {path::extra3, path::extra3Hit, true},
    {path::extra4, path::extra4Hit, false},
};

}  // namespace

std::span<const ReleaseRow> releaseRows() { return kReleaseRows; }
std::span<const CutRow> cutRows() { return kCuts; }

void ReleaseRows::release() {
  // The cursor frame is read again for each row, since drop may have put the tool away.
  for (const ReleaseRow& r : kReleaseRows)
    if (m_.cursor().frame() == r.cursor) drop(r);
  if (m_.cursor().frame() == kCutCursor) cut();
}

void ReleaseRows::drop(const ReleaseRow& r) {
  for (const char* p : r.targets) {
    eng::Clip* t = m_.find(p);
    if (!t || t->currentFrame() != 2 || !m_.cursor().hotOver(*t)) continue;
    m_.sounds().play("rollsound");
    m_.cursor().putAway(path::cursorParkNear);
    t->gotoAndPlay(2);
    return;
  }
}

void ReleaseRows::cut() {
  for (const CutRow& c : kCuts) {
    eng::Clip* piece = m_.find(c.piece);
    eng::Clip* hit = m_.find(c.hit);
    if (!piece || !hit || piece->currentFrame() != 2 || !m_.cursor().hotOver(*hit)) continue;
    m_.sounds().play("clicksound");
    m_.with(path::cursorScissors, [](eng::Clip& s) { s.gotoAndPlay(2); });
    if (c.clearsDust) m_.with(path::dustq1, [](eng::Clip& d) { d.gotoAndStop(2); });
    // Frame 3 fails the frame 2 test above, so a piece is cut only once.
    piece->gotoAndStop(3);
  }
}

}  // namespace game::wash

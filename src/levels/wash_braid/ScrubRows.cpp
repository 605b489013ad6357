/*
 * Advances the scrubbing tools: each pointer move with the hot spot on the target steps the listed
 * clips by one frame. The constructor indexes the rows by cursor frame, arrive and prime turn
 * paths into weak handles, and move finds the row, tests it, sets the side clip and steps the
 * rest. Progress is kept in the bound clip's own frame, so successive uses of waterMc, with limits
 * 200, 400, 600 and 800, carry on from one another.
 */
#include "levels/wash_braid/ScrubRows.h"

#include "shell/kit/ClipHandle.h"
#include "levels/wash_braid/ScenePaths.h"
#include "shell/activity/ActivityContext.h"

namespace game::wash {

namespace {

using S = SideRule;

// With cursor 10, a move at waterMc frame 399 still counts and steps it to 400; the next one does
// not. The tail dryer cannot use waterr as its bound, because the earlier tail rows take that clip
// up to 800, far past 200.
constexpr ScrubRow kScrubRows[] = {
    {4, path::dustM1, path::dustM1, 180,
     {path::dustM1, path::ldM1}, S::PlayOnce, path::cursorDust},
    {6, path::combhair, path::combhair, 200,
     {path::combhair, path::ldM2}, S::Working, path::cursorWork},
    {8, path::waterMc, path::waterMc, 200,
     {path::waterMc, path::ldM3}},
    {10, path::waterMc, path::waterMc, 400,
     {path::waterMc, path::bubbleMc, path::shampooM, path::ldM4}},
    {11, path::waterMc, path::waterMc, 600,
     {path::waterMc, path::bubbleMc, path::dustM1, path::ldM5}},
    {12, path::waterMc, path::waterMc, 800,
     {path::waterMc, path::ldM6}},
    {13, path::dryerMc, path::dryerMc, 200,
     {path::dryerMc, path::ldM7}, S::Working, path::dryerS},
    {14, path::dryerMc, path::dryerMc, 400,
     {path::dryerMc, path::ldM8}, S::Working, path::cursorWork},
    {16, path::waterr, path::waterr, 200,
     {path::waterr, path::ldM9}},
    {18, path::waterr, path::waterr, 400,
     {path::waterr, path::bubb, path::shampooM1, path::ldM10}},
    {19, path::waterr, path::waterr, 600,
     {path::waterr, path::bubb, path::dust, path::ldM11}},
    {20, path::waterr, path::waterr, 800,
     {path::waterr, path::ldM12}},
    // The tail dryer: the meter is its own bound.
    {21, path::waterr, path::ldM13, 200, {path::ldM13}, S::Working,
     path::dryerS1},
    {22, path::hrrk, path::hrrk, 200,
     {path::hrrk, path::ldM14}, S::Working, path::cursorWork},
};
// One row for each meter, ldM1 to ldM14.
static_assert(std::size(kScrubRows) == 14);


}  // namespace

std::span<const ScrubRow> scrubRows() { return kScrubRows; }

ScrubRows::ScrubRows(ActivityContext& m) : m_(m) {
  // Stores the index plus one, so that 0 can mean no row: cursor 4 has index 0 and is stored as 1.
  for (size_t i = 0; i < std::size(kScrubRows); ++i) rowOf_[size_t(kScrubRows[i].cursor)] = int(i) + 1;
}

ScrubRows::~ScrubRows() = default;

void ScrubRows::resolve(size_t i) {
  const ScrubRow& r = kScrubRows[i];
  Cached& c = cache_[i];
  c.target = handle(m_.stage(), r.target);
  c.bound = handle(m_.stage(), r.bound);
  c.side = handle(m_.stage(), r.sideClip);
  for (size_t k = 0; k < c.advances.size(); ++k) c.advances[k] = handle(m_.stage(), r.advances[k]);
}

void ScrubRows::arrive() {
  hot_ = handle(m_.stage(), path::hotSpot);
  for (size_t i = 0; i < std::size(kScrubRows); ++i) resolve(i);
}

// Refreshes the hot spot and one tool's row; for a cursor without a row only the hot spot is
// looked up.
void ScrubRows::prime(int cursorFrame) {
  hot_ = handle(m_.stage(), path::hotSpot);
  if (cursorFrame < 0 || cursorFrame > kMaxCursor || !rowOf_[size_t(cursorFrame)]) return;
  resolve(size_t(rowOf_[size_t(cursorFrame)] - 1));
}

bool ScrubRows::move(int cursorFrame) {
  // False means that this cursor has no scrub row; a scrub tool returns true even when nothing
  // counts or a clip is missing.
  if (cursorFrame < 0 || cursorFrame > kMaxCursor || !rowOf_[size_t(cursorFrame)]) return false;
  const size_t i = size_t(rowOf_[size_t(cursorFrame)] - 1);
  const ScrubRow& r = kScrubRows[i];
  Cached& c = cache_[i];
  const eng::ClipPtr hot = hot_.lock(), target = c.target.lock(), bound = c.bound.lock();
  if (!hot || !target || !bound) return true;
  const bool counted = hot->overlaps(*target) && bound->currentFrame() < r.below;
  // The side clip first: the last counted move's hook sends a dryer's back to frame 1.
  if (const eng::ClipPtr side = c.side.lock()) {
    // Working follows the stroke both ways, while PlayOnce starts only from frame 1, so a running
    // animation is not restarted by further moves.
    if (r.side == SideRule::Working)
      side->gotoAndStop(counted ? 2 : 1);
    else if (r.side == SideRule::PlayOnce && counted && side->currentFrame() == 1)
      side->gotoAndPlay(2);
  }
  if (!counted) return true;
  // Every listed clip steps, also after a hook has put the tool away on this move.
  for (const auto& w : c.advances)
    if (const eng::ClipPtr a = w.lock()) a->nextFrame();
  return true;
}

}  // namespace game::wash

#include "levels/wash_braid/ScrubRows.h"

#include "levels/wash_braid/ClipHandle.h"
#include "levels/wash_braid/ScenePaths.h"
#include "shell/activity/ActivityContext.h"

namespace game::wash {

namespace {

using S = SideRule;

constexpr ScrubRow kRows[] = {
    {4, "horseMc.horseMc1.dustM1", "horseMc.horseMc1.dustM1", 180,
     {"horseMc.horseMc1.dustM1", "loaderClip.ldM1"}, S::PlayOnce, "dragMc.dragani3"},
    {6, "horseMc.horseMc1.combhair", "horseMc.horseMc1.combhair", 200,
     {"horseMc.horseMc1.combhair", "loaderClip.ldM2"}, S::Working, "dragMc.kk"},
    {8, "horseMc.horseMc1.waterMc", "horseMc.horseMc1.waterMc", 200,
     {"horseMc.horseMc1.waterMc", "loaderClip.ldM3"}},
    {10, "horseMc.horseMc1.waterMc", "horseMc.horseMc1.waterMc", 400,
     {"horseMc.horseMc1.waterMc", "horseMc.horseMc1.bubbleMc", "horseMc.horseMc1.shampooM", "loaderClip.ldM4"}},
    {11, "horseMc.horseMc1.waterMc", "horseMc.horseMc1.waterMc", 600,
     {"horseMc.horseMc1.waterMc", "horseMc.horseMc1.bubbleMc", "horseMc.horseMc1.dustM1", "loaderClip.ldM5"}},
    {12, "horseMc.horseMc1.waterMc", "horseMc.horseMc1.waterMc", 800,
     {"horseMc.horseMc1.waterMc", "loaderClip.ldM6"}},
    {13, "horseMc.horseMc1.dryerMc", "horseMc.horseMc1.dryerMc", 200,
     {"horseMc.horseMc1.dryerMc", "loaderClip.ldM7"}, S::Working, "horseMc.horseMc1.dryerS"},
    {14, "horseMc.horseMc1.dryerMc", "horseMc.horseMc1.dryerMc", 400,
     {"horseMc.horseMc1.dryerMc", "loaderClip.ldM8"}, S::Working, "dragMc.kk"},
    {16, "horseMc.horseMc1.waterr", "horseMc.horseMc1.waterr", 200,
     {"horseMc.horseMc1.waterr", "loaderClip.ldM9"}},
    {18, "horseMc.horseMc1.waterr", "horseMc.horseMc1.waterr", 400,
     {"horseMc.horseMc1.waterr", "horseMc.horseMc1.bubb", "horseMc.horseMc1.shampooM1", "loaderClip.ldM10"}},
    {19, "horseMc.horseMc1.waterr", "horseMc.horseMc1.waterr", 600,
     {"horseMc.horseMc1.waterr", "horseMc.horseMc1.bubb", "horseMc.horseMc1.dus", "loaderClip.ldM11"}},
    {20, "horseMc.horseMc1.waterr", "horseMc.horseMc1.waterr", 800,
     {"horseMc.horseMc1.waterr", "loaderClip.ldM12"}},
    // The tail dryer: the meter is its own bound.
    {21, "horseMc.horseMc1.waterr", "loaderClip.ldM13", 200, {"loaderClip.ldM13"}, S::Working,
     "horseMc.horseMc1.dryerS1"},
    {22, "horseMc.horseMc1.hrrk", "horseMc.horseMc1.hrrk", 200,
     {"horseMc.horseMc1.hrrk", "loaderClip.ldM14"}, S::Working, "dragMc.kk"},
};
static_assert(std::size(kRows) == 14);


}  // namespace

std::span<const ScrubRow> scrubRows() { return kRows; }

ScrubRows::ScrubRows(ActivityContext& m) : m_(m) {
  for (size_t i = 0; i < std::size(kRows); ++i) rowOf_[size_t(kRows[i].cursor)] = int(i) + 1;
}

ScrubRows::~ScrubRows() = default;

void ScrubRows::resolve(size_t i) {
  const ScrubRow& r = kRows[i];
  Cached& c = cache_[i];
  c.target = handle(m_.stage(), r.target);
  c.bound = handle(m_.stage(), r.bound);
  c.side = handle(m_.stage(), r.sideClip);
  for (size_t k = 0; k < c.advances.size(); ++k) c.advances[k] = handle(m_.stage(), r.advances[k]);
}

void ScrubRows::arrive() {
  hot_ = handle(m_.stage(), path::hotSpot);
  for (size_t i = 0; i < std::size(kRows); ++i) resolve(i);
}

void ScrubRows::prime(int cursorFrame) {
  hot_ = handle(m_.stage(), path::hotSpot);
  if (cursorFrame < 0 || cursorFrame > kMaxCursor || !rowOf_[size_t(cursorFrame)]) return;
  resolve(size_t(rowOf_[size_t(cursorFrame)] - 1));
}

bool ScrubRows::move(int cursorFrame) {
  if (cursorFrame < 0 || cursorFrame > kMaxCursor || !rowOf_[size_t(cursorFrame)]) return false;
  const size_t i = size_t(rowOf_[size_t(cursorFrame)] - 1);
  const ScrubRow& r = kRows[i];
  Cached& c = cache_[i];
  const eng::ClipPtr hot = hot_.lock(), target = c.target.lock(), bound = c.bound.lock();
  if (!hot || !target || !bound) return true;
  const bool counted = hot->overlaps(*target) && bound->currentFrame() < r.below;
  // The side clip first: the last counted move's hook sends a dryer's back to frame 1.
  if (const eng::ClipPtr side = c.side.lock()) {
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

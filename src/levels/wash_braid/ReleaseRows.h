// What a release does with a release or cut tool in hand (upfun1 after the stroke reset).
// Release rows: the first of the row's targets that shows its marked frame 2 and overlaps
// the hot spot takes the tool (rollsound, the cursor dropped at the near parking place) and
// plays from frame 2; at most one per release. Cut rows: every marked piece whose `hit`
// part the hot spot overlaps is cut; the scissors stay in hand.
#pragma once

#include <span>

namespace game {
class ActivityContext;
}

namespace game::wash {

struct ReleaseRow {
  int cursor;
  std::span<const char* const> targets;
};

struct CutRow {
  const char* piece;
  const char* hit;
  bool clearsDust;  // also sends the dust's dustq1 to frame 2
};

std::span<const ReleaseRow> releaseRows();
std::span<const CutRow> cutRows();

class ReleaseRows {
 public:
  explicit ReleaseRows(ActivityContext& m) : m_(m) {}
  void release();

  static constexpr int kCutCursor = 7;

 private:
  void drop(const ReleaseRow& r);
  void cut();
  ActivityContext& m_;
};

}  // namespace game::wash

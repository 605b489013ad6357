// The scrub table of the first activity: with a scrub tool in hand, every pointer move
// whose hot spot overlaps the row's target, while the bound clip is below its bound,
// advances the row's clips (and its meter) by one frame. Clips are resolved once per scene
// arrival and once per pick-up into cached pointers, so a move allocates nothing.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "shell/activity/ActivityForward.h"

namespace game::wash {

// What a row's side clip does.
enum class SideRule {
  None,
  Working,   // frame 2 on a counted move, frame 1 on any other move with the tool in hand
  PlayOnce,  // on a counted move that finds it on frame 1, played from frame 2
};

struct ScrubRow {
  int cursor;          // the tool cursor's frame in hand
  const char* target;  // the hot spot must overlap it
  const char* bound;   // counted only while this clip shows a frame below `below`
  int below;
  const char* advances[4];
  SideRule side = SideRule::None;
  const char* sideClip = nullptr;
};

std::span<const ScrubRow> scrubRows();

class ScrubRows {
 public:
  explicit ScrubRows(ActivityContext& m);
  ~ScrubRows();

  // Every row's clips, at each arrival on the scene.
  void arrive();
  // The row of `cursorFrame` again, once its meter and cursor parts exist (at pick-up).
  void prime(int cursorFrame);
  // One pointer move with `cursorFrame` in hand; false when no row has that frame.
  bool move(int cursorFrame);

 private:
  static constexpr int kMaxCursor = 22;
  struct Cached {
    std::weak_ptr<eng::Clip> target, bound, side;
    std::array<std::weak_ptr<eng::Clip>, 4> advances;
  };
  void resolve(size_t row);

  ActivityContext& m_;
  std::weak_ptr<eng::Clip> hot_;
  std::array<int, kMaxCursor + 1> rowOf_{};  // cursor frame -> row index + 1 (0: none)
  std::array<Cached, 14> cache_;
};

}  // namespace game::wash

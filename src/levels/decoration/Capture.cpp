#include "levels/decoration/Capture.h"

#include "engine/display/Clip.h"
#include "levels/decoration/ScenePaths.h"

namespace game::deco {

namespace {

using M = MakeoverState;

constexpr CaptureRow kRows[] = {
    {&M::condition1, "condition1", path::maneBody},
    {&M::condition2, "condition2", path::horn},
    {&M::condition3, "condition3", path::eyes},
    {&M::condition4, "condition4", path::chest},
    {&M::condition5, "condition5", path::wings},
    {&M::condition6, "condition6", path::tattoo},
    {&M::condition7, "condition7", path::guards},
    // The four hoof layers always show one item; the last leg stands for them.
    {&M::condition8, "condition8", path::hoof4},
    {&M::condition9, "condition9", path::bg1},
    {&M::condition10, "condition10", path::bg2},
    {&M::condition11, "condition11", path::bg3},
    {&M::condition12, "condition12", path::bg4},
    {&M::condition13, "condition13", path::bg5},
    {&M::condition15, "condition15", path::maneItem, StyleGroup::Mane},
    {&M::condition16, "condition16", path::tailItem, StyleGroup::Tail},
};

}  // namespace

std::span<const CaptureRow> captureRows() { return kRows; }

void capture(eng::Clip& root, MakeoverState& s) {
  for (const CaptureRow& r : kRows) {
    if (r.group != StyleGroup::None) {
      const int style = recordedStyle(s, r.group);
      if (!style) continue;
      if (eng::Clip* holder = root.find(r.group == StyleGroup::Mane ? path::mane : path::tail)) holder->gotoAndStop(style);
    }
    if (const eng::Clip* layer = root.find(r.layer)) s.*r.field = layer->currentFrame();
  }
}

}  // namespace game::deco

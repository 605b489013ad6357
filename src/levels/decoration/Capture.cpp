#include "levels/decoration/Capture.h"

#include "engine/display/Clip.h"
#include "levels/decoration/ScenePaths.h"

namespace game::deco {

namespace {

using M = MakeoverState;

constexpr CaptureRow kRows[] = {
    {&M::condition1, "condition1", "Model.Model1.deco3"},
    {&M::condition2, "condition2", "Model.Model1.deco4"},
    {&M::condition3, "condition3", "Model.Model1.deco5"},
    {&M::condition4, "condition4", "Model.Model1.deco6"},
    {&M::condition5, "condition5", "Model.Model1.deco7"},
    {&M::condition6, "condition6", "Model.Model1.deco8"},
    {&M::condition7, "condition7", "Model.Model1.deco88"},
    // The four hoof layers always show one item; the last leg stands for them.
    {&M::condition8, "condition8", "Model.Model1.leg4.deco9"},
    {&M::condition9, "condition9", "bgM.deco10"},
    {&M::condition10, "condition10", "bgM.deco11"},
    {&M::condition11, "condition11", "bgM.deco12"},
    {&M::condition12, "condition12", "bgM.deco13"},
    {&M::condition13, "condition13", "bgM.deco14"},
    {&M::condition15, "condition15", "Model.deco1.aa1", StyleGroup::Mane},
    {&M::condition16, "condition16", "Model.deco2.aa1", StyleGroup::Tail},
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

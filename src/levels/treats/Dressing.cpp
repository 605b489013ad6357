#include "levels/treats/Dressing.h"

#include "engine/display/Clip.h"
#include "levels/treats/ScenePaths.h"

namespace game::treats {

namespace {

using S = MakeoverState;

constexpr auto kHoof1 = path::body / "leg1" / "deco9";
constexpr auto kHoof2 = path::body / "leg2" / "deco9";
constexpr auto kHoof3 = path::body / "leg3" / "deco9";
constexpr auto kHoof4 = path::body / "leg4" / "deco9";
constexpr auto kDeco3 = path::body / "deco3";
constexpr auto kDeco4 = path::body / "deco4";
constexpr auto kDeco5 = path::body / "deco5";
constexpr auto kDeco6 = path::body / "deco6";
constexpr auto kDeco7 = path::body / "deco7";
constexpr auto kDeco8 = path::body / "deco8";
constexpr auto kDeco88 = path::body / "deco88";
constexpr auto kBg10 = path::background / "deco10";
constexpr auto kBg11 = path::background / "deco11";
constexpr auto kBg12 = path::background / "deco12";
constexpr auto kBg13 = path::background / "deco13";
constexpr auto kBg14 = path::background / "deco14";

constexpr DressRow kRows[] = {
    {kDeco3, &S::condition1}, {kDeco4, &S::condition2},  {kDeco5, &S::condition3},  {kDeco6, &S::condition4},
    {kDeco7, &S::condition5}, {kDeco8, &S::condition6},  {kDeco88, &S::condition7}, {kHoof1, &S::condition8},
    {kHoof2, &S::condition8}, {kHoof3, &S::condition8},  {kHoof4, &S::condition8},  {kBg10, &S::condition9},
    {kBg11, &S::condition10}, {kBg12, &S::condition11}, {kBg13, &S::condition12}, {kBg14, &S::condition13},
};

// The path below the root, without the root's own name.
eng::Clip* under(eng::Clip& root, const char* p) { return root.find(p); }

void style(eng::Clip& root, const char* group, const char* item, int n, int condition) {
  if (!n) return;  // none recorded: as the art authors it
  eng::Clip* g = under(root, group);
  if (!g) return;
  g->gotoAndStop(n);
  if (eng::Clip* i = under(root, item)) i->gotoAndStop(condition > 0 ? condition : 1);
}

}  // namespace

std::span<const DressRow> dressRows() { return kRows; }

void dress(eng::Clip& root, const MakeoverState& s) {
  for (const DressRow& r : kRows) {
    eng::Clip* layer = under(root, r.layer);
    if (!layer) continue;
    const int frame = s.*r.condition;
    if (frame > 0)
      layer->gotoAndStop(frame);
    else
      layer->gotoAndStop("end");
  }
  style(root, path::mane, path::maneItem, s.maneStyle(), s.condition15);
  style(root, path::tail, path::tailItem, s.tailStyle(), s.condition16);
}

}  // namespace game::treats

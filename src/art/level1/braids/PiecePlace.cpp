/*
 * Walks down the wash horse's symbols by placement name, multiplying matrices on the way, to reach
 * one braid piece's stage transform and drawing. Arrows.cpp hands both to outlinePoints, which
 * cuts the drawn edges into short steps and returns them as stage points for fitting the arrow.
 */
#include "art/level1/braids/PiecePlace.h"

#include <cmath>
#include <variant>

#include "art/level1/horse/WashHorse.h"
#include "engine/display/Symbol.h"

namespace art::level1::braids {

namespace {

// The first placement called `name` that holds `frame`.
const eng::Placement* placement(const eng::Symbol& s, const std::string& name, int frame) {
  for (const eng::Placement& p : s.placements)
    if (p.name == name && p.spans(frame, s.frames)) return &p;
  return nullptr;
}

eng::Affine matrixOf(const eng::Placement& p) {
  return eng::Affine::fromProps(p.x, p.y, p.scaleX, p.scaleY, p.rotation);
}

}  // namespace

bool placePiece(Hair hair, int style, int piece, PiecePlace& out) {
  const Pose pose = poseOf(hair);
  const bool mane = hair == Hair::Mane;
  struct Step {
    std::string name;
    int frame;
  };
  // Frame 1 of the hair slot is unbraided, so a style sits one frame later: mane style 2 is looked
  // up as hr2 on frame 3 of hairM.
  const Step steps[] = {
      {"horseMc1", 1},
      {mane ? "hairM" : "tailMc", 1},
      {(mane ? "hr" : "tr") + std::to_string(style), style + 1},
  };
  eng::Affine m = eng::Affine::fromProps(pose.x, pose.y, pose.scale, pose.scale, 0);
  const eng::Symbol* s = washHorse().get();
  for (const Step& step : steps) {
    const eng::Placement* p = placement(*s, step.name, step.frame);
    if (!p) return false;
    // The parent stays on the left, so a point passes through the innermost placement first and
    // the pose last.
    m = m * matrixOf(*p);
    s = p->symbol.get();
  }
  const eng::Placement* p = placement(*s, (mane ? "hd" : "td") + std::to_string(piece), 1);
  if (!p || !p->symbol->drawing) return false;
  out.container = m;
  out.piece = m * matrixOf(*p);
  out.drawing = p->symbol->drawing(1);
  return out.drawing != nullptr;
}

std::vector<eng::Point> outlinePoints(const eng::Drawing& d, const eng::Affine& m, double step) {
  std::vector<eng::Point> out;
  for (const eng::Element& e : d.elements()) {
    const auto* shape = std::get_if<eng::ShapeEl>(&e);
    if (!shape) continue;
    for (const auto& poly : shape->path.flatten(0.5)) {
      for (size_t i = 0; i + 1 < poly.size(); ++i) {
        const eng::Point a = poly[i], b = poly[i + 1];
        // At least 1, so a zero-length segment never divides by zero. Length 5 at step 2 gives n =
        // 3, with points at 0, 1/3 and 2/3; b is left to the next segment.
        const int n = std::max(1, int(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / step)));
        for (int k = 0; k < n; ++k) {
          const double t = double(k) / n;
          out.push_back(m.apply(eng::Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}));
        }
      }
    }
  }
  return out;
}

}  // namespace art::level1::braids

// Portraits cut to a disc: what lies inside is kept as drawn, what crosses the rim is cut
// to it, what lies outside goes; lines are cut where they leave the circle.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "art/level1/ui/UiKit.h"

namespace {

using art::level1::ui::clippedToDisc;

constexpr eng::Point kC{100, 100};
constexpr double kR = 50;
// The cut follows a fine polygon just outside the circle.
constexpr double kRim = kR * 1.001;

double farthest(const eng::Path& p) {
  double d = 0;
  for (const auto& poly : p.flatten())
    for (eng::Point q : poly) d = std::max(d, std::hypot(q.x - kC.x, q.y - kC.y));
  return d;
}

const eng::ShapeEl* only(const eng::Drawing& d) {
  return d.elements().size() == 1 ? std::get_if<eng::ShapeEl>(&d.elements()[0]) : nullptr;
}

TEST(DiscClip, FillsAreKeptCutOrDroppedByWhereTheyLie) {
  const struct {
    const char* what;
    eng::Path path;
    bool kept;
    double area;  // of what is left, about
  } cases[] = {
      {"inside", eng::Path().rect(80, 80, 40, 30), true, 40 * 30},
      {"crossing the rim", eng::Path().rect(100, 60, 100, 80), true, 0},
      {"covering the disc", eng::Path().rect(0, 0, 200, 200), true, M_PI * kR * kR},
      {"outside", eng::Path().rect(300, 300, 20, 20), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Drawing src;
    src.fill(c.path, eng::Paint::solid(eng::Color::hex(0xff66aa)));
    auto out = clippedToDisc(src, kC, kR);
    const eng::ShapeEl* s = only(*out);
    ASSERT_EQ(s != nullptr, c.kept);
    if (!s) continue;
    EXPECT_LE(farthest(s->path), kRim);
    const eng::Rect b = out->bounds();
    if (c.area > 0) {
      double area = 0;  // shoelace over the cut polygon
      for (const auto& poly : s->path.flatten())
        for (size_t i = 0; i < poly.size(); ++i) {
          const eng::Point p = poly[i], q = poly[(i + 1) % poly.size()];
          area += (p.x * q.y - q.x * p.y) / 2;
        }
      EXPECT_NEAR(std::abs(area), c.area, c.area * 0.01);
    } else {
      EXPECT_NEAR(b.x0, 100, 1e-9);          // the part left of the rect's edge stays out
      EXPECT_NEAR(b.x1, kC.x + kR, kR * 0.002);  // cut at the rim
    }
  }
}

TEST(DiscClip, LinesAreCutWhereTheyLeaveTheCircle) {
  eng::Drawing src;
  src.stroke(eng::Path().moveTo(0, 100).lineTo(200, 100), eng::Stroke{eng::Color::hex(0x000000), 2});
  src.stroke(eng::Path().moveTo(0, 0).lineTo(10, 0), eng::Stroke{eng::Color::hex(0x000000), 2});
  auto out = clippedToDisc(src, kC, kR);
  const eng::ShapeEl* s = only(*out);
  ASSERT_NE(s, nullptr);
  const eng::Rect b = out->bounds();  // the box takes in half the line's width
  EXPECT_NEAR(b.x0, kC.x - kR - 1, 1e-6);
  EXPECT_NEAR(b.x1, kC.x + kR + 1, 1e-6);
}

}  // namespace

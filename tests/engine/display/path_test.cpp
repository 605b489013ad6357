#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/display/Drawing.h"

namespace eng {
namespace {

std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g", std::abs(v) < 5e-4 ? 0.0 : v);
  return buf;
}

// "M0,0 L10,0 C1,2 3,4 5,6 Z"
std::string describe(const Path& p) {
  std::string out;
  auto pt = [&](Point q) { return num(q.x) + "," + num(q.y); };
  for (const PathCmd& c : p.cmds()) {
    if (!out.empty()) out += ' ';
    switch (c.op) {
      case PathCmd::Op::Move: out += "M" + pt(c.p[0]); break;
      case PathCmd::Op::Line: out += "L" + pt(c.p[0]); break;
      case PathCmd::Op::Cubic: out += "C" + pt(c.p[0]) + " " + pt(c.p[1]) + " " + pt(c.p[2]); break;
      case PathCmd::Op::Close: out += "Z"; break;
    }
  }
  return out;
}

Rect boxOf(const Path& p) {
  Rect r;
  for (const auto& poly : p.flatten(0.01))
    for (Point q : poly) r.add(q);
  return r;
}

// Captures the log lines written while it lives.
struct LogCapture {
  std::vector<std::string> lines;
  int handle;
  LogCapture() : handle(Log::global().addSink([this](std::string_view l) { lines.emplace_back(l); })) {}
  ~LogCapture() { Log::global().removeSink(handle); }
};

struct SvgCase {
  const char* data;
  const char* expected;
};

class SvgParse : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgParse, ReadsCommands) {
  LogCapture log;
  Path p;
  p.svg(GetParam().data);
  EXPECT_EQ(describe(p), GetParam().expected);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SvgParse,
    ::testing::Values(
        SvgCase{"M10 20 L30 40", "M10,20 L30,40"},
        SvgCase{"m10 20 l5 5 h10 v-5 z", "M10,20 L15,25 L25,25 L25,20 Z"},
        SvgCase{"M0 0 H10 V10 H0 Z", "M0,0 L10,0 L10,10 L0,10 Z"},
        // Pairs after a move are lines, relative after a relative move.
        SvgCase{"M0 0 10 0 10 10", "M0,0 L10,0 L10,10"},
        SvgCase{"m1 1 2 2 3 3", "M1,1 L3,3 L6,6"},
        SvgCase{"M0 0 L1 1 2 2 h1 1 v1 1", "M0,0 L1,1 L2,2 L3,2 L4,2 L4,3 L4,4"},
        // Separators may be missing where a sign or a second point ends a number.
        SvgCase{"M0,0L10-5", "M0,0 L10,-5"},
        SvgCase{"M.5.5L1e1,2E0 +3-.5", "M0.5,0.5 L10,2 L3,-0.5"},
        SvgCase{"  M 0 , 0\n\tL 1 , 2  ", "M0,0 L1,2"},
        SvgCase{"M0 0 C1 2 3 4 5 6 S 9 10 11 12", "M0,0 C1,2 3,4 5,6 C7,8 9,10 11,12"},
        SvgCase{"M0 0 c1 2 3 4 5 6 s4 4 6 6", "M0,0 C1,2 3,4 5,6 C7,8 9,10 11,12"},
        SvgCase{"M0 0 C1 2 3 4 5 6 7 8 9 10 11 12", "M0,0 C1,2 3,4 5,6 C7,8 9,10 11,12"},
        // S with no cubic before it starts from the current point.
        SvgCase{"M0 0 s 2 2 4 0", "M0,0 C0,0 2,2 4,0"},
        SvgCase{"M0 0 L6 0 S 8 2 10 0", "M0,0 L6,0 C6,0 8,2 10,0"},
        // Quadratics become cubics with controls 2/3 of the way to the quadratic control.
        SvgCase{"M0 0 Q 3 3 6 0 T 12 0", "M0,0 C2,2 4,2 6,0 C8,-2 10,-2 12,0"},
        SvgCase{"M0 0 q3 3 6 0 t6 0", "M0,0 C2,2 4,2 6,0 C8,-2 10,-2 12,0"},
        SvgCase{"M0 0 T 6 0", "M0,0 C0,0 2,0 6,0"},
        // After a close, relative commands start from the subpath's start.
        SvgCase{"M5 5 L10 5 Z l 5 5", "M5,5 L10,5 Z L10,10"},
        SvgCase{"M0 0 L1 0 Z m 2 2 l1 0", "M0,0 L1,0 Z M2,2 L3,2"},
        // A zero radius arc is a line; one that goes nowhere is nothing.
        SvgCase{"M0 0 A0 5 0 0 1 10 0", "M0,0 L10,0"},
        SvgCase{"M3 4 A5 5 0 0 1 3 4", "M3,4"}));

TEST(SvgArc, HalfCircleClockwiseGoesOverTheTop) {
  Path p;
  p.svg("M0 0 A10 10 0 0 1 20 0");
  for (const auto& poly : p.flatten(0.01))
    for (Point q : poly) EXPECT_NEAR(std::hypot(q.x - 10, q.y), 10, 0.02);
  const Rect r = boxOf(p);
  EXPECT_NEAR(r.y0, -10, 0.02);
  EXPECT_NEAR(r.y1, 0, 0.02);
  EXPECT_EQ(p.cmds().back().op, PathCmd::Op::Cubic);
  EXPECT_NEAR(p.cmds().back().p[2].x, 20, 1e-9);
}

TEST(SvgArc, FlagsPickOneOfFourArcs) {
  // From (0,0) to (10,10) on a radius-10 circle: centre (10,0) or (0,10), short or long way.
  struct Case {
    const char* data;
    double x0, y0, x1, y1;
  } cases[] = {
      {"M0 0 A10 10 0 0 0 10 10", 0, 0, 10, 10},      // short, centre (10,0)
      {"M0 0 A10 10 0 0 1 10 10", 0, 0, 10, 10},      // short, centre (0,10)
      {"M0 0 A10 10 0 1 0 10 10", -10, 0, 10, 20},    // long, centre (0,10)
      {"M0 0 A10 10 0 1 1 10 10", 0, -10, 20, 10},    // long, centre (10,0)
      {"M0 0 a10 10 0 1110 10", 0, -10, 20, 10},      // flags written together
  };
  for (const Case& c : cases) {
    Path p;
    p.svg(c.data);
    const Rect r = boxOf(p);
    EXPECT_NEAR(r.x0, c.x0, 0.02) << c.data;
    EXPECT_NEAR(r.y0, c.y0, 0.02) << c.data;
    EXPECT_NEAR(r.x1, c.x1, 0.02) << c.data;
    EXPECT_NEAR(r.y1, c.y1, 0.02) << c.data;
  }
}

TEST(SvgArc, RadiiTooSmallAreScaledUp) {
  Path p;
  p.svg("M0 0 A1 1 0 0 1 20 0");
  const Rect r = boxOf(p);
  EXPECT_NEAR(r.y0, -10, 0.02);
  EXPECT_NEAR(r.width(), 20, 0.02);
}

TEST(SvgArc, RotatedEllipse) {
  // The ellipse's long axis turned upright: half of it spans 40 down and 10 across.
  Path p;
  p.svg("M0 0 A20 10 90 0 1 0 40");
  const Rect r = boxOf(p);
  EXPECT_NEAR(r.height(), 40, 0.02);
  EXPECT_NEAR(r.width(), 10, 0.02);
}

struct BadCase {
  const char* data;
  const char* kept;
};

class SvgBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(SvgBad, LogsAndKeepsWhatParsed) {
  LogCapture log;
  Path p;
  p.svg(GetParam().data);
  EXPECT_EQ(describe(p), GetParam().kept);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("Path data"), std::string::npos) << log.lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SvgBad,
    ::testing::Values(BadCase{"M0 0 L10 10 X 5", "M0,0 L10,10"},
                      BadCase{"M0 0 L10", "M0,0"},            // a missing number
                      BadCase{"L10 10", ""},                  // no move first
                      BadCase{"10 10", ""},
                      BadCase{"M0 0 Z 5 5", "M0,0 Z"},        // nothing repeats a close
                      BadCase{"M0 0 A5 5 0 2 1 10 0", "M0,0"},  // a flag is 0 or 1
                      BadCase{"M0 0 L nan 3", "M0,0"},
                      BadCase{"M0 0 L1 1 C 1 2 3", "M0,0 L1,1"},
                      // Relative numbers that add up past the range of a double.
                      BadCase{"M0 0 l1e308 0 l1e308 0 l1 1", "M0,0 L1e+308,0"},
                      BadCase{"M0 0 h1e308 a5 5 0 0 1 1e308 0", "M0,0 L1e+308,0"},
                      BadCase{"M0 0 C0 0 1e308 0 1e308 0 s-1e308 0 1 1", "M0,0 C0,0 1e+308,0 1e+308,0"}));

TEST(SvgRead, ReadsOnlyItsOwnBytesWhenTheDataEndsInASign) {
  struct Case {
    const char* data;
    const char* kept;
  };
  const Case cases[] = {{"M+", ""}, {"M0 0 l5 5 l+", "M0,0 L5,5"}, {"M0 0 h-", "M0,0"}, {"M0 0 v5+", "M0,0 L0,5"}};
  for (const Case& c : cases) {
    // In a block of exactly its size, so that a read past the end is caught by the sanitizer.
    const size_t n = std::strlen(c.data);
    const auto bytes = std::make_unique<char[]>(n);
    std::memcpy(bytes.get(), c.data, n);
    LogCapture log;
    Path p;
    p.svg(std::string_view(bytes.get(), n));
    EXPECT_EQ(describe(p), c.kept) << c.data;
    EXPECT_EQ(log.lines.size(), 1u) << c.data;
  }
}

TEST(PathBuild, LineWithoutMoveStartsThere) {
  Path p;
  p.lineTo(3, 4).lineTo(5, 6);
  EXPECT_EQ(describe(p), "M3,4 L5,6");
}

TEST(PathBuild, ShapesHaveTheirBoxes) {
  struct Case {
    const char* name;
    Path path;
    Rect box;
  } cases[] = {
      {"rect", Path().rect(10, 20, 30, 40), Rect::of(10, 20, 30, 40)},
      {"roundRect", Path().roundRect(10, 20, 30, 40, 8), Rect::of(10, 20, 30, 40)},
      {"capsule", Path().roundRect(0, 0, 20, 10, 100), Rect::of(0, 0, 20, 10)},
      {"negative size", Path().roundRect(30, 40, -30, -40, 5), Rect::of(0, 0, 30, 40)},
      {"ellipse", Path().ellipse(50, 50, 20, 10), Rect::of(30, 40, 40, 20)},
      {"circle", Path().circle(0, 0, 5), Rect::of(-5, -5, 10, 10)},
  };
  for (const Case& c : cases) {
    const Rect r = boxOf(c.path);
    EXPECT_NEAR(r.x0, c.box.x0, 0.02) << c.name;
    EXPECT_NEAR(r.y0, c.box.y0, 0.02) << c.name;
    EXPECT_NEAR(r.x1, c.box.x1, 0.02) << c.name;
    EXPECT_NEAR(r.y1, c.box.y1, 0.02) << c.name;
  }
}

TEST(PathBuild, StarStartsWithATipStraightUp) {
  Path p;
  p.star(100, 100, 50, 20, 5);
  ASSERT_EQ(p.cmds().size(), 11u);  // ten corners and a close
  EXPECT_NEAR(p.cmds()[0].p[0].x, 100, 1e-9);
  EXPECT_NEAR(p.cmds()[0].p[0].y, 50, 1e-9);
  EXPECT_NEAR(std::hypot(p.cmds()[1].p[0].x - 100, p.cmds()[1].p[0].y - 100), 20, 1e-9);
}

TEST(PathBuild, HeartIsAboutTwiceItsSizeWideAndCentred) {
  Path p;
  p.heart(200, 100, 50);
  const Rect r = boxOf(p);
  EXPECT_NEAR(r.width(), 100, 1);
  EXPECT_NEAR(r.centre().x, 200, 0.5);
  EXPECT_NEAR(r.centre().y, 100, 0.05 * 50);
  EXPECT_GT(r.height(), 70);
  EXPECT_LT(r.height(), 100);
}

TEST(PathBuild, ArcContinuesThePathEitherWay) {
  Path cw;
  cw.moveTo(0, 0).arc(0, 0, 10, 0, M_PI / 2);  // a line out to the rim, then down to (0,10)
  EXPECT_EQ(cw.cmds()[1].op, PathCmd::Op::Line);
  EXPECT_NEAR(cw.cmds().back().p[2].x, 0, 1e-9);
  EXPECT_NEAR(cw.cmds().back().p[2].y, 10, 1e-9);

  Path ccw;
  ccw.arc(0, 0, 10, 0, -M_PI / 2);  // starts the path on the rim, ends at (0,-10)
  EXPECT_EQ(ccw.cmds()[0].op, PathCmd::Op::Move);
  EXPECT_EQ(ccw.cmds()[1].op, PathCmd::Op::Cubic);
  EXPECT_NEAR(ccw.cmds().back().p[2].y, -10, 1e-9);
}

TEST(PathFlatten, StaysWithinTheTolerance) {
  for (double r : {2.0, 50.0, 400.0}) {
    for (double tol : {0.1, 0.25, 1.0}) {
      Path p;
      p.circle(0, 0, r);
      const auto polys = p.flatten(tol);
      ASSERT_EQ(polys.size(), 1u);
      const auto& pts = polys[0];
      for (size_t i = 0; i < pts.size(); ++i) {
        const Point a = pts[i], b = pts[(i + 1) % pts.size()];
        const double bezierError = 3e-4 * r;  // four cubics are not quite a circle
        EXPECT_NEAR(std::hypot(a.x, a.y), r, bezierError);
        // A chord's middle sits furthest inside the curve.
        EXPECT_LE(r - std::hypot((a.x + b.x) / 2, (a.y + b.y) / 2), tol + bezierError) << r << " " << tol;
      }
    }
  }
  EXPECT_LT(Path().circle(0, 0, 2).flatten()[0].size(), Path().circle(0, 0, 400).flatten()[0].size());
}

TEST(PathFlatten, HugeAndOverflowedCurvesTakeBoundedChords) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    Path path;
    size_t points;  // the start and one per chord
  };
  const Case cases[] = {
      {"a curve far larger than the stage", Path().moveTo(0, 30).cubicTo(22, 42, 10, 40, 0, 3.1e33), 65},
      {"a curve with infinite controls", Path().moveTo(0, 0).cubicTo(inf, 0, 0, inf, 1, 1), 65},
      {"a curve whose controls cancel to NaN", Path().moveTo(0, 0).cubicTo(inf, 0, inf, 0, 1, 1), 2},
  };
  for (const Case& c : cases) {
    const auto polys = c.path.flatten();
    ASSERT_EQ(polys.size(), 1u) << c.what;
    EXPECT_EQ(polys[0].size(), c.points) << c.what;
  }
}

TEST(PathFlatten, OneShapePerSubpathAndNoneForABareMove) {
  Path p;
  p.moveTo(0, 0).moveTo(5, 5).lineTo(6, 6).close().rect(0, 0, 1, 1).moveTo(9, 9);
  const auto polys = p.flatten();
  ASSERT_EQ(polys.size(), 2u);
  EXPECT_EQ(polys[0].size(), 2u);
  EXPECT_EQ(polys[1].size(), 4u);
}

}  // namespace
}  // namespace eng

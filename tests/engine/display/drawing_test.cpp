/*
 * Checks the geometry of drawings: their bounding boxes, which points they contain, how one
 * drawing is added to another, and how ids and cached boxes follow changes. Most expected values
 * are worked out by hand from stroke widths, text sizes and curve formulas, while the curve cases
 * are compared with densely sampled points. Ghost elements recur throughout, as they count towards
 * the ink box but not towards the bounds or hits. The last test uses the program's allocation
 * counter to show that repeated queries reuse memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "alloc_count.h"
#include "engine/display/Drawing.h"

namespace eng {
namespace {

const Paint kRed = Paint::solid(Color::hex(0xff0000));

void expectRect(const Rect& r, double x0, double y0, double x1, double y1, const char* what = "") {
  EXPECT_NEAR(r.x0, x0, 0.01) << what;
  EXPECT_NEAR(r.y0, y0, 0.01) << what;
  EXPECT_NEAR(r.x1, x1, 0.01) << what;
  EXPECT_NEAR(r.y1, y1, 0.01) << what;
}

TEST(DrawingBounds, StrokesGrowByHalfTheirWidth) {
  Drawing d;
  // Half of the 10-wide outline lies outside the path, so each side moves out by 5.
  d.fill(Path().rect(0, 0, 100, 50), kRed, Stroke{Color::hex(0), 10});
  expectRect(d.bounds(), -5, -5, 105, 55);
  Drawing line;
  // The line's box also grows past its ends, by 2 in x as well as in y.
  line.stroke(Path().moveTo(0, 0).lineTo(10, 0), Stroke{Color::hex(0), 4});
  expectRect(line.bounds(), -2, -2, 12, 2);
}

TEST(DrawingBounds, CurvesReachTheirExtremesNotTheirControlPoints) {
  Drawing arch;  // control points 100 up; the curve itself rises 75
  // At the middle of the curve y is (3 * -100 + 3 * -100) / 8 = -75, and half the stroke adds 1,
  // giving -76. A box taken from the control points would reach -101.
  arch.stroke(Path().moveTo(0, 0).cubicTo(0, -100, 100, -100, 100, 0), Stroke{Color::hex(0), 2});
  expectRect(arch.bounds(), -1, -76, 101, 1);
  Drawing s;  // an S whose bulges pass both ends sideways
  // Here x is 180 * t * (1 - t) * (1 - 2t), which is antisymmetric about the middle. The bulges
  // therefore mirror each other at about 17.3 either side, well inside the handles at 60.
  s.fill(Path().moveTo(0, 0).cubicTo(60, 0, -60, 100, 0, 100).close(), kRed);
  const Rect b = s.bounds();
  EXPECT_NEAR(b.x1, -b.x0, 0.01);
  EXPECT_GT(b.x1, 10);
  EXPECT_LT(b.x1, 60);
  Drawing bare;  // a move alone draws nothing
  // The second move replaces the first, so (500, 500) must not stretch the box.
  bare.fill(Path().moveTo(500, 500).moveTo(0, 0).lineTo(10, 10), kRed);
  expectRect(bare.bounds(), 0, 0, 10, 10);
}

// The box of a curve drawn after other shapes, against the box of points along it: a curve
// whose handles lie inside what is already boxed adds nothing, one with a handle outside
// (on either axis, or just on the edge) still reaches its extremes.
struct CurveCase {
  const char* what;
  Point p0, p1, p2, p3;
};

class CurveAfterBox : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveAfterBox, ReachesExactlyWhereTheCurveGoes) {
  const CurveCase& c = GetParam();
  Drawing d;  // a square from 0 to 100 first, then the curve
  // Rectangle and curve share one path, so the box is already 0 to 100 when the curve is reached.
  d.fill(Path().rect(0, 0, 100, 100).moveTo(c.p0.x, c.p0.y).cubicTo(c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y),
         kRed);
  Rect want = Rect::of(0, 0, 100, 100);
  // Evaluates the cubic directly at 20001 points. Near an extreme the curve is flat, so the
  // sampled box falls short by far less than the 0.01 that expectRect allows.
  for (int i = 0; i <= 20000; ++i) {
    const double t = i / 20000.0, u = 1 - t;
    want.add(Point{u * u * u * c.p0.x + 3 * u * u * t * c.p1.x + 3 * u * t * t * c.p2.x + t * t * t * c.p3.x,
              u * u * u * c.p0.y + 3 * u * u * t * c.p1.y + 3 * u * t * t * c.p2.y + t * t * t * c.p3.y});
  }
  expectRect(d.bounds(), want.x0, want.y0, want.x1, want.y1, c.what);
}

// The cases cover handles within the box, beyond it on the right, top and bottom, and exactly on
// its left edge, where -0.0 has to compare equal to 0. The last one moves the end point itself
// outside.
INSTANTIATE_TEST_SUITE_P(
    DrawingBounds, CurveAfterBox,
    ::testing::Values(CurveCase{"handles inside", {10, 10}, {50, 90}, {90, 5}, {60, 60}},
                      CurveCase{"a handle past the right", {10, 50}, {180, 40}, {60, 60}, {20, 80}},
                      CurveCase{"a handle above the top", {50, 10}, {40, 20}, {70, -90}, {80, 30}},
                      CurveCase{"both handles below", {20, 90}, {30, 160}, {70, 170}, {80, 95}},
                      CurveCase{"a handle on the edge", {0, 50}, {0, 80}, {-0.0, 20}, {0, 60}},
                      CurveCase{"ends outside the box", {90, 90}, {95, 95}, {120, 130}, {150, 140}}));

TEST(DrawingBounds, TextBoxFollowsAlignAndLines) {
  // The width comes from the same estimator that the box uses, so this test fixes where the text
  // is placed, not how wide its letters are.
  const double size = 20, w = estimateTextWidth("Hello", size, true);
  struct Case {
    Align align;
    double x0;
  } cases[] = {{Align::Left, 100}, {Align::Centre, 100 - w / 2}, {Align::Right, 100 - w}};
  for (const Case& c : cases) {
    Drawing d;
    TextEl t;
    t.text = "Hello";
    t.pos = {100, 50};
    t.size = size;
    t.align = c.align;
    d.text(t);
    // The position's y is the baseline: the box runs from 0.8 of the size above to 0.4 below,
    // which is 34 to 58 here.
    expectRect(d.bounds(), c.x0, 50 - 0.8 * size, c.x0 + w, 50 + 0.4 * size);
  }
  // Two lines: the box is as wide as the longer one and two line heights tall.
  Drawing two;
  TextEl t;
  t.text = "Hi\nHello";
  t.pos = {0, 100};
  t.size = size;
  t.align = Align::Left;
  t.outline = Stroke{Color::hex(0xffffff), 4};
  two.text(t);
  // Each line is 1.2 times the size, so two take 48, from 84 to 132. Half of the 4-wide outline
  // then adds 2 on every side, and the width is that of "Hello".
  expectRect(two.bounds(), -2, 100 - 0.8 * size - 2, w + 2, 100 - 0.8 * size + 2.4 * size + 2);
}

TEST(DrawingBounds, EstimatedTextWidth) {
  EXPECT_EQ(estimateTextWidth("", 20, true), 0);
  EXPECT_GT(estimateTextWidth("WWW", 20, true), estimateTextWidth("iii", 20, true));
  // Width scales linearly with size, so doubling the size doubles the estimate.
  EXPECT_NEAR(estimateTextWidth("ab", 40, false), 2 * estimateTextWidth("ab", 20, false), 1e-9);
  // A letter is about half an em; a two-byte character counts once.
  EXPECT_NEAR(estimateTextWidth("abcdefghij", 10, true), 50, 10);
  EXPECT_NEAR(estimateTextWidth("\xc3\xa9", 10, true), estimateTextWidth("e", 10, true), 2);
}

TEST(DrawingBounds, ImagesAndEmptyDrawings) {
  Drawing d;
  EXPECT_TRUE(d.bounds().empty());
  EXPECT_FALSE(d.contains({0, 0}));
  auto bmp = std::make_shared<Bitmap>();
  bmp->width = bmp->height = 2;
  bmp->pixels.assign(4, 0xffffffff);
  // The rectangle is given as corner, width and height, so it ends at (50, 30). The 2 by 2 bitmap
  // is stretched to fill it, and its pixel size plays no part in the box.
  d.image(bmp, Rect::of(10, 10, 40, 20));
  expectRect(d.bounds(), 10, 10, 50, 30);
  EXPECT_TRUE(d.contains({20, 20}));
  // A shape with neither fill nor stroke draws nothing and adds nothing.
  d.fill(Path().rect(-100, -100, 10, 10), Paint::none());
  expectRect(d.bounds(), 10, 10, 50, 30);
  EXPECT_FALSE(d.contains({-95, -95}));
}

TEST(DrawingBounds, GhostsAreInkButNotBounds) {
  Drawing d;
  d.fill(Path().rect(0, 0, 10, 10), kRed);
  // The ghost flag stays on for later elements until ghost(false) clears it, so only this square
  // is left out of the bounds.
  d.ghost().fill(Path().rect(-50, -50, 10, 10), kRed);
  d.ghost(false).fill(Path().rect(100, 100, 10, 10), kRed);
  expectRect(d.bounds(), 0, 0, 110, 110);
  expectRect(d.inkBounds(), -50, -50, 110, 110);
  EXPECT_FALSE(d.contains({-45, -45}));
  EXPECT_TRUE(d.contains({105, 105}));
}

struct HitCase {
  const char* name;
  std::shared_ptr<Drawing> drawing;
  Point p;
  bool hit;
};

std::shared_ptr<Drawing> ringEvenOdd() {
  auto d = Drawing::make();
  // Even-odd counts contours: a point in the inner square lies within two of them, an even number,
  // and so is outside.
  d->fillEvenOdd(Path().rect(0, 0, 100, 100).rect(25, 25, 50, 50), kRed);
  return d;
}
std::shared_ptr<Drawing> ringSameWayNonzero() {
  auto d = Drawing::make();
  // Both rectangles run the same way, so the winding number in the middle is 2. Anything but zero
  // is filled, and no hole appears.
  d->fill(Path().rect(0, 0, 100, 100).rect(25, 25, 50, 50), kRed);
  return d;
}
std::shared_ptr<Drawing> ringReversedNonzero() {
  auto d = Drawing::make();
  // The inner square goes down first and then right, against the direction of rect, so the
  // windings cancel to 0 in the middle and leave a hole.
  d->fill(Path().rect(0, 0, 100, 100).svg("M25 25 V75 H75 V25 Z"), kRed);
  return d;
}
std::shared_ptr<Drawing> strokedCircle() {  // radius 50, 10 wide
  auto d = Drawing::make();
  // Ink lies between 45 and 55 from the centre. That puts 54.5 and 45.5 on the ring and leaves 56
  // and the centre itself off it.
  d->stroke(Path().circle(0, 0, 50), Stroke{Color::hex(0), 10});
  return d;
}
std::shared_ptr<Drawing> openCorner() {  // two strokes of an L, 4 wide, not closed
  auto d = Drawing::make();
  // The stroke reaches 2 from the path, and the cap reaches equally far beyond the end: x = -1.5
  // hits and -2.5 misses. (50, 50) would lie on a closing leg, which an open path does not have.
  d->stroke(Path().moveTo(0, 0).lineTo(100, 0).lineTo(100, 100), Stroke{Color::hex(0), 4});
  return d;
}
std::shared_ptr<Drawing> closedTriangle() {
  auto d = Drawing::make();
  // Closing adds a leg along the diagonal back to (0, 0), so (50, 50) hits. (70, 30) is about 28
  // from that leg and 30 from the other two, and without a fill it misses.
  d->stroke(Path().moveTo(0, 0).lineTo(100, 0).lineTo(100, 100).close(), Stroke{Color::hex(0), 4});
  return d;
}
std::shared_ptr<Drawing> label() {
  auto d = Drawing::make();
  TextEl t;
  t.text = "Play";
  t.pos = {0, 0};
  // With the baseline at 0, the box runs from -32 to 16. The test point at y = -10 is inside
  // whether or not it touches a letter.
  t.size = 40;
  d->text(t);
  return d;
}
std::shared_ptr<Drawing> invisibleHitArea() {
  auto d = Drawing::make();
  // Zero alpha is still a fill and takes hits, unlike Paint::none(), which adds nothing to a
  // drawing.
  d->fill(Path().circle(0, 0, 30), Paint::solid(Color::hex(0xffffff, 0)));
  return d;
}
std::shared_ptr<Drawing> ghostOnly() {
  auto d = Drawing::make();
  d->ghost().fill(Path().rect(0, 0, 100, 100), kRed, Stroke{Color::hex(0), 10});
  return d;
}

// Ten bubbles 30 apart, radius 10, as one outlined shape (as foam and drops are drawn).
std::shared_ptr<Drawing> bubbles() {
  auto d = Drawing::make();
  Path p;
  // The centres run from 0 to 270. With the outline each bubble reaches 10 + 3 = 13, so 12 above
  // the centre at 120 hits and 14 misses, while x = 135 is 15 from both neighbours.
  for (int i = 0; i < 10; ++i) p.circle(i * 30, 0, 10);
  d->fill(std::move(p), kRed, Stroke{Color::hex(0), 6});
  return d;
}
// A square, then a triangle drawn on from its corner after the close, without a move.
std::shared_ptr<Drawing> drawnOnAfterClose() {
  auto d = Drawing::make();
  // Closing the rectangle returns the current point to (0, 0), from where the triangle continues.
  // Its lower edge is y = x / 2, so at x = 80 it ends at 40: y = 10 is inside and 45 is outside.
  d->fill(Path().rect(0, 0, 50, 50).lineTo(100, 0).lineTo(100, 50), kRed);
  return d;
}

class DrawingContains : public ::testing::TestWithParam<HitCase> {};

TEST_P(DrawingContains, Hits) {
  const HitCase& c = GetParam();
  EXPECT_EQ(c.drawing->contains(c.p), c.hit) << c.name << " at " << c.p.x << "," << c.p.y;
}

// Each case calls its builder afresh, so no two share a drawing or anything cached in it.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DrawingContains,
    ::testing::Values(
        HitCase{"even-odd ring, in the ring", ringEvenOdd(), {10, 10}, true},
        HitCase{"even-odd ring, in the hole", ringEvenOdd(), {50, 50}, false},
        HitCase{"even-odd ring, outside", ringEvenOdd(), {150, 50}, false},
        HitCase{"nonzero, same direction fills the hole", ringSameWayNonzero(), {50, 50}, true},
        HitCase{"nonzero, reversed inner cuts it", ringReversedNonzero(), {50, 50}, false},
        HitCase{"nonzero, reversed inner, ring", ringReversedNonzero(), {90, 50}, true},
        HitCase{"circle stroke, on the line", strokedCircle(), {50, 0}, true},
        HitCase{"circle stroke, outer edge", strokedCircle(), {0, 54.5}, true},
        HitCase{"circle stroke, beyond it", strokedCircle(), {-56, 0}, false},
        HitCase{"circle stroke, inner edge", strokedCircle(), {0, -45.5}, true},
        HitCase{"circle stroke, inside is empty", strokedCircle(), {0, 0}, false},
        HitCase{"open stroke, first leg", openCorner(), {50, 1.5}, true},
        HitCase{"open stroke, second leg", openCorner(), {101.5, 50}, true},
        HitCase{"open stroke, no closing leg", openCorner(), {50, 50}, false},
        HitCase{"open stroke, round cap", openCorner(), {-1.5, 0}, true},
        HitCase{"open stroke, past the cap", openCorner(), {-2.5, 0}, false},
        HitCase{"closed stroke, closing leg", closedTriangle(), {50, 50}, true},
        HitCase{"closed stroke, inside", closedTriangle(), {70, 30}, false},
        HitCase{"text, in its box", label(), {0, -10}, true},
        HitCase{"text, below its box", label(), {0, 40}, false},
        HitCase{"transparent fill still takes the pointer", invisibleHitArea(), {10, 10}, true},
        HitCase{"ghost never counts", ghostOnly(), {50, 50}, false},
        HitCase{"ghost stroke never counts", ghostOnly(), {0, 0}, false},
        HitCase{"one of many bubbles", bubbles(), {121, 3}, true},
        HitCase{"between the bubbles", bubbles(), {135, 0}, false},
        HitCase{"a bubble's outline past its fill", bubbles(), {120, 12}, true},
        HitCase{"past a bubble's outline", bubbles(), {120, 14}, false},
        HitCase{"the part drawn on after a close", drawnOnAfterClose(), {80, 10}, true},
        HitCase{"outside the part drawn on", drawnOnAfterClose(), {80, 45}, false}));

TEST(DrawingAdd, MovesScalesAndKeepsGhosts) {
  Drawing part;
  part.fill(Path().rect(0, 0, 10, 10), Paint::linear({0, 0}, {10, 0}, {{0, Color::hex(0)}, {1, Color::hex(0xffffff)}}),
            Stroke{Color::hex(0), 2});
  part.ghost().fill(Path().circle(0, 0, 5), kRed);
  TextEl t;
  t.text = "A";
  t.pos = {5, 5};
  t.size = 10;
  part.text(t);

  Drawing d;
  // Points are scaled first and then moved, so the gradient's end at x = 10 becomes 10 * 2 + 10 =
  // 30 and the text at (5, 5) lands on (20, 30). Stroke width and text size double as well.
  d.add(part, 10, 20, 2);
  ASSERT_EQ(d.elements().size(), 3u);
  const auto& shape = std::get<ShapeEl>(d.elements()[0]);
  EXPECT_EQ(shape.stroke.width, 4);
  EXPECT_EQ(shape.fill.p1.x, 30);
  const auto& text = std::get<TextEl>(d.elements()[2]);
  EXPECT_EQ(text.size, 20);
  EXPECT_EQ(text.pos.x, 20);
  EXPECT_EQ(text.pos.y, 30);
  EXPECT_FALSE(d.contains({5, 15}));  // the ghost circle, now centred on (10,20), left out
  EXPECT_TRUE(d.contains({15, 25}));
  // The ghost's radius doubles to 10 around x = 10, so its ink starts at 0. The square also starts
  // at 10, but its outline, now 4 wide, brings the bounds only to 8.
  EXPECT_NEAR(d.inkBounds().x0, 0, 0.01);  // the ghost's edge
  EXPECT_NEAR(d.bounds().x0, 8, 0.01);     // the stroke's edge

  // Adding a drawing to itself doubles it.
  d.add(d, 100, 0);
  // The source list grows while it is being added, so the copying has to stop at the original
  // three elements. The hit at (115, 25) is the earlier (15, 25) moved by 100.
  EXPECT_EQ(d.elements().size(), 6u);
  EXPECT_TRUE(d.contains({115, 25}));
}

TEST(DrawingIds, UniqueAndRenewedByEveryChange) {
  Drawing a, b;
  EXPECT_NE(a.id(), b.id());
  const uint64_t before = a.id();
  a.fill(Path().rect(0, 0, 1, 1), kRed);
  EXPECT_NE(a.id(), before);
  // Reading the bounds here fills the cache; without this call the next fill would have no old box
  // to drop.
  expectRect(a.bounds(), 0, 0, 1, 1);
  a.fill(Path().rect(5, 5, 1, 1), kRed);  // the cached box is dropped too
  expectRect(a.bounds(), 0, 0, 6, 6);
}

TEST(DrawingContainsAlloc, PointerTestsDoNotAllocateOnceWarm) {
  Drawing d;
  d.fill(Path().heart(0, 0, 40), kRed, Stroke{Color::hex(0), 3});
  d.fillEvenOdd(Path().circle(100, 0, 30).circle(100, 0, 10), kRed);
  TextEl t;
  t.text = "Go";
  d.text(t);
  d.ghost().fill(Path().star(0, 0, 80, 30), kRed);
  (void)d.contains({0, 0});
  // Taken after one call to contains, so whatever that first query sets up is not counted.
  const uint64_t before = test::allocationCount();
  int hits = 0;
  // Only the queries belong in this loop, since the counter sees every operator new in the
  // program, including one made by a test macro. The points sweep x from -50 to 149 and y from 0
  // to 36, across filled and empty areas.
  for (int i = 0; i < 1000; ++i) {
    hits += d.contains({double(i % 200) - 50, double(i % 37)});
    hits += d.bounds().empty();
    hits += d.inkBounds().empty();
  }
  EXPECT_EQ(test::allocationCount(), before);
  // Neither box is empty, so those two terms add 0 and the total must come from contains. This
  // shows that the loop did real hits and not just early rejections.
  EXPECT_GT(hits, 0);
}

}  // namespace
}  // namespace eng

// The braids of the first activity: the mane's and the tail's style frames with their piece
// containers, what a container hides as it first shows, and the stroke arrows dragarr1 (one
// frame per stroke, its start and end zones over the piece that stroke shows, where that
// piece lies on the screen while it is braided).
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "art/level1/braids/Braids.h"
#include "art/level1/horse/WashHorse.h"
#include "engine/Runtime.h"
#include "engine/display/Clip.h"

namespace {

using eng::Clip;
using eng::Rect;

enum class Hair { Mane, Tail };

struct Style {
  Hair hair;
  int n;             // 1..4: frame n + 1, container hr<n> / tr<n>
  int pieces;        // hd1.. / td1..
  int firstArrow;
  std::vector<std::vector<int>> strokes;  // the pieces each stroke shows, in arrow order
};

std::vector<std::vector<int>> oneEach(int n) {
  std::vector<std::vector<int>> v;
  for (int i = 1; i <= n; ++i) v.push_back({i});
  return v;
}

const std::vector<Style>& styles() {
  static const std::vector<Style> s = {
      {Hair::Mane, 1, 5, 2, oneEach(5)},
      {Hair::Mane, 2, 10, 8, oneEach(10)},
      {Hair::Mane, 3, 9, 19, oneEach(9)},
      {Hair::Mane, 4, 12, 29, {{1}, {11, 2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {12}}},
      {Hair::Tail, 1, 8, 41, oneEach(8)},
      {Hair::Tail, 2, 11, 50, {{11}, {1}, {2}, {3}, {4}, {5}, {6, 7, 8, 9, 10}}},
      {Hair::Tail, 3, 8, 58, {{1}, {2}, {3}, {4}, {5}, {6}, {7, 8}}},
      {Hair::Tail, 4, 5, 66, oneEach(5)},
  };
  return s;
}

constexpr int kUnused[] = {7, 18, 28, 40, 49, 57, 65};

std::string hairPath(Hair h) { return h == Hair::Mane ? "horseMc.horseMc1.hairM" : "horseMc.horseMc1.tailMc"; }
std::string containerName(const Style& s) { return (s.hair == Hair::Mane ? "hr" : "tr") + std::to_string(s.n); }
std::string pieceName(Hair h, int i) { return (h == Hair::Mane ? "hd" : "td") + std::to_string(i); }

// The horse and the arrows on a root as the main timeline holds them, the horse posed as
// while that hair is braided: zoomed in for the mane, at home scale a little right for the tail.
struct World {
  eng::Runtime rt;
  World() {
    auto root = eng::Symbol::make("TestMain", 1);
    root->label(1, "level1");
    root->place("horseMc", art::level1::washHorse(), eng::at(365, 282));
    root->place("dragarr1", art::level1::braidArrows(), eng::at(0, 0));
    root->stopAt(1);
    rt.stage().setRoot(root);
  }
  Clip& clip(const std::string& path) {
    Clip* c = rt.stage().find(path);
    if (!c) throw std::runtime_error("missing clip " + path);
    return *c;
  }
  void pose(Hair h) {
    Clip& horse = clip("horseMc");
    if (h == Hair::Mane) {
      horse.setPos(318, 390);
      horse.setScale(1.7);
    } else {
      horse.setPos(396, 282);
      horse.setScale(1);
    }
  }
  Clip& container(const Style& s) {
    clip(hairPath(s.hair)).gotoAndStop(s.n + 1);
    return clip(hairPath(s.hair) + "." + containerName(s));
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) rt.tick();
  }
};

// --- the style frames and their containers

TEST(Braids, EachStyleFrameHoldsOnlyItsContainerWithItsPieces) {
  World w;
  for (const Style& s : styles()) {
    SCOPED_TRACE(containerName(s));
    Clip& hair = w.clip(hairPath(s.hair));
    EXPECT_EQ(hair.totalFrames(), 5);
    hair.gotoAndStop(1);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(hair.child((s.hair == Hair::Mane ? "hr" : "tr") + std::to_string(n)), nullptr);
    Clip& box = w.container(s);
    for (int n = 1; n <= 4; ++n)
      if (n != s.n) EXPECT_EQ(hair.child((s.hair == Hair::Mane ? "hr" : "tr") + std::to_string(n)), nullptr) << n;
    for (int i = 1; i <= s.pieces; ++i) EXPECT_NE(box.child(pieceName(s.hair, i)), nullptr) << pieceName(s.hair, i);
    EXPECT_EQ(box.child(pieceName(s.hair, s.pieces + 1)), nullptr);
    EXPECT_EQ(box.children().size(), size_t(s.pieces));
    // the style's hair before braiding is there under the pieces
    EXPECT_NE(box.drawing(), nullptr);
  }
}

TEST(Braids, AContainerHidesItsPiecesAsItFirstShowsTheManeKeepingHd1) {
  World w;
  for (const Style& s : styles()) {
    SCOPED_TRACE(containerName(s));
    Clip& box = w.container(s);
    for (int i = 1; i <= s.pieces; ++i) {
      const bool shown = s.hair == Hair::Mane && i == 1;
      EXPECT_EQ(box.child(pieceName(s.hair, i))->visible(), shown) << pieceName(s.hair, i);
    }
  }
}

TEST(Braids, PiecesShownByStrokesStayShown) {
  World w;
  for (const Style& s : styles()) {
    SCOPED_TRACE(containerName(s));
    Clip& box = w.container(s);
    box.child(pieceName(s.hair, 2))->setVisible(true);
    w.ticks(4);
    EXPECT_EQ(w.clip(hairPath(s.hair)).currentFrame(), s.n + 1);
    EXPECT_TRUE(w.clip(hairPath(s.hair) + "." + containerName(s) + "." + pieceName(s.hair, 2)).visible());
  }
}

TEST(Braids, EveryPieceHasItsOwnPictureOnTheHair) {
  World w;
  for (const Style& s : styles()) {
    SCOPED_TRACE(containerName(s));
    w.pose(s.hair);
    Clip& box = w.container(s);
    Rect hair = box.stageBounds();
    for (int i = 1; i <= s.pieces; ++i) {
      const Clip& p = *box.child(pieceName(s.hair, i));
      ASSERT_NE(p.drawing(), nullptr) << pieceName(s.hair, i);
      const Rect r = p.stageBounds();
      EXPECT_GT(r.width(), 8) << pieceName(s.hair, i);
      EXPECT_GT(r.height(), 8) << pieceName(s.hair, i);
      EXPECT_TRUE(r.overlaps(w.clip("horseMc").stageBounds()));
    }
    // no two pieces of a style are the same picture
    for (int i = 1; i <= s.pieces; ++i)
      for (int j = i + 1; j <= s.pieces; ++j)
        EXPECT_NE(box.child(pieceName(s.hair, i))->drawing(), box.child(pieceName(s.hair, j))->drawing()) << i << " " << j;
  }
}

// --- the arrows

TEST(BraidArrows, AreMadeOnceAndNeverTakeThePointer) {
  EXPECT_EQ(art::level1::braidArrows(), art::level1::braidArrows());
  World w;
  Clip& a = w.clip("dragarr1");
  EXPECT_EQ(a.totalFrames(), 70);
  EXPECT_FALSE(a.mouseEnabled());
  EXPECT_FALSE(a.mouseChildren());
  w.ticks(5);
  EXPECT_EQ(a.currentFrame(), 1);
  EXPECT_FALSE(a.isPlaying());
}

TEST(BraidArrows, FrameOneAndTheFramesBetweenStylesShowNothing) {
  World w;
  Clip& a = w.clip("dragarr1");
  std::vector<int> empty = {1};
  empty.insert(empty.end(), std::begin(kUnused), std::end(kUnused));
  for (int f : empty) {
    a.gotoAndStop(f);
    EXPECT_TRUE(a.children().empty()) << f;
    const eng::DrawingPtr d = a.drawing();
    EXPECT_TRUE(!d || d->elements().empty()) << f;
  }
}

struct Stroke {
  const Style* style;
  int frame;
  std::vector<int> pieces;
};

std::vector<Stroke> strokes() {
  std::vector<Stroke> v;
  for (const Style& s : styles())
    for (size_t i = 0; i < s.strokes.size(); ++i) v.push_back({&s, s.firstArrow + int(i), s.strokes[i]});
  return v;
}

TEST(BraidArrows, EveryStrokeFrameDrawsAnArrowWithItsTwoZones) {
  const auto all = strokes();
  ASSERT_EQ(all.size(), 70u - 1 - std::size(kUnused));
  World w;
  Clip& a = w.clip("dragarr1");
  for (const Stroke& s : all) {
    a.gotoAndStop(s.frame);
    ASSERT_NE(a.child("arrowhit1"), nullptr) << s.frame;
    ASSERT_NE(a.child("arrowhit4"), nullptr) << s.frame;
    EXPECT_EQ(a.children().size(), 2u) << s.frame;
    ASSERT_NE(a.drawing(), nullptr) << s.frame;
    // the picture covers both zones: the zones sit on the arrow drawn
    const Rect picture = a.drawing()->bounds();
    for (const char* z : {"arrowhit1", "arrowhit4"}) {
      const Rect zone = a.child(z)->stageBounds();
      EXPECT_TRUE(picture.contains(zone.centre())) << s.frame << " " << z;
      EXPECT_NEAR(zone.width(), 40, 10) << s.frame << " " << z;
      EXPECT_NEAR(zone.height(), 40, 10) << s.frame << " " << z;
      EXPECT_FALSE(a.child(z)->mouseEnabled());
    }
  }
}

TEST(BraidArrows, ZonesLieOverTheStrokesPieceAsItLiesOnTheScreenAndApart) {
  World w;
  Clip& a = w.clip("dragarr1");
  for (const Stroke& s : strokes()) {
    SCOPED_TRACE("arrow " + std::to_string(s.frame));
    w.pose(s.style->hair);
    Clip& box = w.container(*s.style);
    a.gotoAndStop(s.frame);
    const Rect start = a.child("arrowhit1")->stageBounds(), end = a.child("arrowhit4")->stageBounds();
    // both zones over one piece of the stroke (a stroke showing several follows one of them
    // or the group)
    Rect group;
    bool startOnOne = false, endOnOne = false;
    for (int p : s.pieces) {
      const Rect r = box.child(pieceName(s.style->hair, p))->stageBounds();
      group.add(r);
      startOnOne = startOnOne || start.overlaps(r);
      endOnOne = endOnOne || end.overlaps(r);
    }
    EXPECT_TRUE(startOnOne);
    EXPECT_TRUE(endOnOne);
    EXPECT_TRUE(start.overlaps(group) && end.overlaps(group));
    EXPECT_FALSE(start.overlaps(end)) << "start and end must be apart";
    EXPECT_GE(std::hypot(start.centre().x - end.centre().x, start.centre().y - end.centre().y), 55);
    // on the stage
    for (const Rect& z : {start, end}) {
      EXPECT_GE(z.x0, 0);
      EXPECT_LE(z.x1, 800);
      EXPECT_GE(z.y0, 0);
      EXPECT_LE(z.y1, 600);
    }
  }
}

// Each stroke has its own arrow: strokes from one spot (the ringlets from the band) end apart.
TEST(BraidArrows, ConsecutiveStrokesOfAStyleMoveOn) {
  World w;
  Clip& a = w.clip("dragarr1");
  auto ends = [&](int frame) {
    a.gotoAndStop(frame);
    return std::pair{a.child("arrowhit1")->stageBounds().centre(), a.child("arrowhit4")->stageBounds().centre()};
  };
  auto apart = [](eng::Point p, eng::Point q) { return std::hypot(p.x - q.x, p.y - q.y); };
  const auto all = strokes();
  for (size_t i = 1; i < all.size(); ++i) {
    if (all[i].style != all[i - 1].style) continue;
    const auto [s0, e0] = ends(all[i - 1].frame);
    const auto [s1, e1] = ends(all[i].frame);
    EXPECT_GT(apart(s0, s1) + apart(e0, e1), 20) << all[i].frame;
  }
}

}  // namespace

/*
 * Checks the unicorn's clips and pictures: the decoration layers reached by path, the frames they
 * rest on, the sizes of the model and the background, and the pieces that make up each hair style.
 * Most tests put one symbol on a fresh stage through the fixture, then move clips by hand or by
 * ticks and read back their frames and bounds. The layer builders are tested with a painter that
 * logs each item it paints, which shows when painting happens as well as what appears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>
#include <string>

#include "art/unicorn/Layers.h"
#include "art/unicorn/Pen.h"
#include "art/unicorn/Styles.h"
#include "art/unicorn/Unicorn.h"
#include "engine/Runtime.h"

namespace art::unicorn {
namespace {

using eng::at;

// The unicorn on a stage, placed at (400, 500) like in the scenes.
struct UnicornStage : ::testing::Test {
  eng::Runtime rt;

  // Builds a new root holding only this symbol and returns its clip. A second call in the same
  // test replaces the root, so look clips up again after it.
  eng::Clip& stageWith(const std::string& name, eng::SymbolPtr sym, double x = 400, double y = 500) {
    auto root = eng::Symbol::make("Root");
    root->place(name, std::move(sym), at(x, y));
    rt.stage().setRoot(root);
    return *rt.stage().find(name);
  }
  eng::Clip& clip(const std::string& path) {
    eng::Clip* c = rt.stage().find(path);
    if (!c) ADD_FAILURE() << "missing " << path;
    return *c;
  }
};

// Paths below the body. All four legs use the name deco9, so the leg has to be part of the path.
const char* const kBodyLayers[] = {"deco3", "deco4", "deco5", "deco6", "deco7", "deco8", "deco88",
                                   "leg1.deco9", "leg2.deco9", "leg3.deco9", "leg4.deco9"};

TEST_F(UnicornStage, EveryDecorationLayerIsWhereTheScenesLookForIt) {
  for (const char* body : {"Model1", "Model11"}) {
    // The body's name is both the argument and a step in the path, while deco1 and deco2 hang
    // directly on the model whichever body is used.
    stageWith("Model", unicornModel(body));
    for (const char* layer : kBodyLayers) {
      EXPECT_NE(rt.stage().find(std::string("Model.") + body + "." + layer), nullptr) << body << "." << layer;
    }
    EXPECT_NE(rt.stage().find("Model.deco1.aa1"), nullptr) << body;
    EXPECT_NE(rt.stage().find("Model.deco2.aa1"), nullptr) << body;
  }
}

TEST_F(UnicornStage, BodyLayersRestOnEndAndStayThere) {
  stageWith("Model", unicornModel("Model1"));
  // A layer left playing would move off its frame during these ticks.
  for (int i = 0; i < 5; ++i) rt.tick();
  for (const char* layer : kBodyLayers) {
    eng::Clip& c = clip(std::string("Model.Model1.") + layer);
    EXPECT_EQ(c.currentLabel(), "end") << layer;
    EXPECT_EQ(c.currentFrame(), c.symbol().frameOf("end")) << layer;
    EXPECT_FALSE(c.isPlaying()) << layer;
  }
}

TEST_F(UnicornStage, ManeAndTailShowFourStylesEachWithItsOwnBareLayer) {
  stageWith("Model", unicornModel("Model1"));
  for (const char* hair : {"Model.deco1", "Model.deco2"}) {
    eng::Clip& h = clip(hair);
    ASSERT_EQ(h.totalFrames(), 4) << hair;
    rt.tick();
    EXPECT_EQ(h.currentFrame(), 1) << hair << " holds its first style";
    std::set<std::pair<double, double>> anchors;
    // Going down from 4 means that style 1 is also reached by a jump, not only seen at rest.
    for (int style = 4; style >= 1; --style) {
      h.gotoAndStop(style);
      // Looked up again after each jump, because every style places its own layer and an earlier
      // reference may belong to another style.
      eng::Clip& aa1 = clip(std::string(hair) + ".aa1");
      EXPECT_EQ(aa1.currentFrame(), 1) << hair << " style " << style;
      EXPECT_FALSE(aa1.isPlaying());
      anchors.insert({aa1.x(), aa1.y()});
      EXPECT_FALSE(h.drawing()->bounds().empty()) << hair << " style " << style << " draws hair";
    }
    // The set drops equal positions, so four entries mean that no two styles share an anchor.
    EXPECT_EQ(anchors.size(), 4u) << hair << ": each style places its decoration on itself";
  }
}

TEST_F(UnicornStage, ModelStandsOnItsOriginAtTheDocumentedSize) {
  eng::Clip& m = stageWith("Model", unicornModel("Model1"));
  for (int style = 1; style <= 4; ++style) {
    clip("Model.deco1").gotoAndStop(style);
    clip("Model.deco2").gotoAndStop(style);
    const eng::Rect b = m.stageBounds();
    EXPECT_NEAR(b.height(), 350, 25) << "style " << style;
    EXPECT_NEAR(b.width(), 390, 30) << "style " << style;
    // y grows downwards, so y1 is the lowest point, and 500 is where the fixture placed the
    // origin.
    EXPECT_NEAR(b.y1, 500, 8) << "feet on the origin's line";
    EXPECT_LT(b.x0, 400 - 150);
    EXPECT_GT(b.x1, 400 + 150);
  }
}

TEST_F(UnicornStage, PictureIsAboutThreeHundredEightyTallOnItsFeet) {
  eng::Clip& p = stageWith("pic", unicornPicture());
  const eng::Rect b = p.stageBounds();
  EXPECT_NEAR(b.height(), 380, 25);
  EXPECT_NEAR(b.y1, 500, 10);
}

TEST_F(UnicornStage, BackgroundFillsTheViewAndItsLayersRestOnEnd) {
  eng::Clip& bg = stageWith("bgM1", unicornBackground(), 0, 0);
  const eng::Rect b = bg.stageBounds();
  EXPECT_NEAR(b.x0, 0, 2);
  EXPECT_NEAR(b.y0, 0, 2);
  EXPECT_NEAR(b.x1, 800, 2);
  EXPECT_NEAR(b.y1, 600, 2);
  for (int i = 10; i <= 14; ++i) {
    eng::Clip& layer = clip("bgM1.deco" + std::to_string(i));
    EXPECT_EQ(layer.currentLabel(), "end") << i;
    // With the layers at the background's own origin, items are drawn in the same coordinates as
    // the background.
    EXPECT_EQ(layer.x(), 0);
    EXPECT_EQ(layer.y(), 0);
  }
}

// The layer builders: the frame number is the item, "end" comes last; each frame is
// painted once, when it is first shown.
struct CountingPainter {
  // Shared, because the painter function keeps its own copy of the pointer: the test then reads
  // the same list that the layer's painter writes to.
  std::shared_ptr<std::vector<int>> painted = std::make_shared<std::vector<int>>();
  ItemPainter fn() const {
    return [log = painted](const Pen& p, int k) {
      log->push_back(k);
      // The radius is ten times the item number, so the size on show tells which item was painted.
      p.fill(eng::Path().circle(0, 0, 10 * k), eng::Paint::solid(eng::Color::hex(0xff0000)));
    };
  }
};

// A missing drawing and an empty one both count as radius 0, so a bare frame can have either.
double radiusShown(const eng::Clip& c) {
  const eng::DrawingPtr d = c.drawing();
  return d && !d->bounds().empty() ? d->bounds().width() / 2 : 0;
}

TEST_F(UnicornStage, DecoLayerPutsItemsBeforeEndAndPaintsThemOnDemand) {
  CountingPainter painter;
  eng::Clip& layer = stageWith("deco4", decoLayer("Test", 3, painter.fn()));
  EXPECT_EQ(layer.totalFrames(), 4);
  EXPECT_EQ(layer.symbol().frameOf("end"), 4);
  EXPECT_EQ(layer.currentFrame(), 4);
  EXPECT_EQ(radiusShown(layer), 0) << "end shows nothing";
  EXPECT_TRUE(painter.painted->empty()) << "nothing painted before it is shown";
  // Item 2 comes up twice, the second time after others. It must show again without being painted
  // again, so the log ends up as 2, 1, 3.
  for (int k : {2, 1, 3, 2}) {
    layer.gotoAndStop(k);
    rt.tick();
    EXPECT_EQ(layer.currentFrame(), k);
    EXPECT_NEAR(radiusShown(layer), 10 * k, 0.5);
  }
  EXPECT_EQ(*painter.painted, (std::vector<int>{2, 1, 3})) << "each item painted once";
}

TEST_F(UnicornStage, HairDecoLayerStartsBareWithItemsFromFrameTwo) {
  CountingPainter painter;
  eng::Clip& layer = stageWith("aa1", hairDecoLayer("Test", 3, painter.fn()));
  rt.tick();
  // The count takes in the bare frame: 3 gives three frames with items on 2 and 3, while decoLayer
  // given 3 adds a fourth for "end".
  EXPECT_EQ(layer.totalFrames(), 3);
  EXPECT_EQ(layer.currentFrame(), 1);
  EXPECT_EQ(radiusShown(layer), 0);
  layer.gotoAndStop(3);
  EXPECT_NEAR(radiusShown(layer), 30, 0.5);
  // Jumping straight to frame 3 must not paint item 2 on the way.
  EXPECT_EQ(*painter.painted, (std::vector<int>{3}));
}

// The braid level reveals these pieces stroke by stroke: their counts are part of each style.
TEST(UnicornStyles, PiecesMatchTheBraidStrokes) {
  struct Case { const StyleArt& (*style)(int); int n; size_t pieces; };
  const Case cases[] = {{maneStyle, 1, 5},  {maneStyle, 2, 10}, {maneStyle, 3, 9}, {maneStyle, 4, 12},
                        {tailStyle, 1, 8},  {tailStyle, 2, 11}, {tailStyle, 3, 8}, {tailStyle, 4, 5}};
  for (const Case& c : cases) {
    const StyleArt& s = c.style(c.n);
    EXPECT_EQ(s.pieces.size(), c.pieces) << (c.style == maneStyle ? "mane " : "tail ") << c.n;
    for (const auto& piece : s.pieces) EXPECT_FALSE(piece->bounds().empty());
    // Depth is optional. When given, it must hold as many distinct values as there are pieces,
    // running from 0 to the last index, so no piece is left out.
    if (!s.depth.empty()) {
      std::set<int> order(s.depth.begin(), s.depth.end());
      EXPECT_EQ(order.size(), s.pieces.size()) << "depth lists every piece once";
      EXPECT_EQ(*order.begin(), 0);
      EXPECT_EQ(*order.rbegin(), int(s.pieces.size()) - 1);
    }
  }
}

}  // namespace
}  // namespace art::unicorn

// A scene entered under an opaque cloth (the reveal's, closed on its first frame) has the
// pictures the cloth hides painted between frames, so the frame that opens the cloth paints
// nothing: even when the scene before filled the texture budget, and when those pictures
// together are more than guesses may take at once. A picture that an opaque picture kept from
// the scene before hides too (a floor under the unicorn's sky) does not show when the cloth
// opens, and does not take their room.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/PainterPool.h"
#include "engine/display/Clip.h"
#include "engine/display/Stage.h"
#include "engine/render/CompositorTargets.h"
#include "engine/render/SdlLookahead.h"

namespace eng {
namespace {

// Stage-sized pictures, none of them a plain rectangle: translucent, or (`opaque`) a backdrop.
DrawingPtr stagePicture(uint32_t rgb, bool opaque) {
  auto d = Drawing::make();
  d->fill(Path().rect(0, 0, 800, 600), Paint::radial({400, 300}, 500, {{0, Color::hex(rgb, opaque ? 1 : 0.5)},
                                                                      {1, Color::hex(rgb ^ 0x303030, opaque ? 1 : 0.4)}}));
  d->fill(Path().circle(400, 300, 120), Paint::solid(Color::hex(0xffffff, 0.5)));
  return d;
}

SymbolPtr still(const char* name, DrawingPtr d) {
  auto s = Symbol::make(name);
  s->draw(std::move(d));
  return s;
}

struct EntryAhead : ::testing::Test {
  // The scene before draws two stage-sized pictures and a sky that the next scene keeps; the
  // budget holds those and half a picture, so the next scene's entry is not painted during it.
  static constexpr int kOld = 2;
  static constexpr double kBudgetPictures = kOld + 1.5;
  testing::SoftTarget target{1600, 1200, testing::Backend::Software};
  std::unique_ptr<SdlCompositor> comp;
  Stage stage;
  Lookahead ahead;
  DisplayList list;
  DrawingPtr sky = stagePicture(0x88ccff, true), floor = stagePicture(0x6688cc, true),
             arch = stagePicture(0xcc6688, false), banner = stagePicture(0x66cc88, false);

  EntryAhead() {
    const size_t picture = size_t(1600 + 4) * (1200 + 4) * 4;  // a stage picture, with its padding
    SdlTextureCache::Limits l;
    l.budgetBytes = size_t(kBudgetPictures * double(picture));
    l.budgetScreens = kBudgetPictures;  // a screen: one stage picture; guesses take 1.25 at once
    l.tileSide = 0;
    comp = target.make(l);
    auto root = Symbol::make("Root", 2);
    root->place("floor", still("Floor", floor), at(0, 0).only(2));
    root->place("sky", still("Sky", sky), at(0, 0).frames(1, 2));
    for (int i = 0; i < kOld; ++i)
      root->place("old" + std::to_string(i), still("Old", stagePicture(0x224400u * uint32_t(i + 1), false)),
                  at(0, 0).only(1));
    root->place("arch", still("Arch", arch), at(0, 0).only(2));
    root->place("banner", still("Banner", banner), at(0, 0).only(2));
    auto cloth = Drawing::make();
    cloth->fill(Path().rect(0, 0, 800, 600), Paint::solid(Color::hex(0xff99cc)));
    root->place("cloth", still("Cloth", cloth), at(0, 0).only(2));
    stage.setRoot(root);
    stage.root().stop();
  }

  // Draws a frame, then looks ahead and lets the painters finish what that started.
  void frame() {
    buildDisplayList(stage.root(), list);
    comp->draw(list);
    ahead.paintAhead(list, stage, *comp);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (comp->cache().paintingAhead() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      comp->cache().paintAhead({}, comp->letterbox().scale, ahead.scene(), comp->stats().frame);
    }
  }
  bool inHand(const DrawingPtr& d) const { return comp->cache().peek(*d, 2, 0) != nullptr; }
};

TEST_F(EntryAhead, WhatTheClosedClothHidesIsPaintedBeforeItOpens) {
  if (PainterPool::shared().threads() == 0) GTEST_SKIP() << "no painters to paint ahead";
  ASSERT_TRUE(target.ok);
  for (int i = 0; i < 40; ++i) frame();
  ASSERT_FALSE(inHand(arch) || inHand(banner)) << "no room for the entry while the scene before shows";
  stage.root().gotoAndStop(2);  // the new scene, its cloth closed
  frame();
  EXPECT_EQ(comp->stats().rasterised, 0u) << "the closed cloth is filled, no picture";
  EXPECT_TRUE(inHand(arch)) << "painted under the cloth";
  EXPECT_TRUE(inHand(banner)) << "painted under the cloth";
  EXPECT_FALSE(inHand(floor)) << "hidden by the sky too: it does not show when the cloth opens";
  EXPECT_LE(comp->cache().bytes(), comp->cache().budget());
  stage.root().find("cloth")->setVisible(false);  // it opens
  buildDisplayList(stage.root(), list);
  ASSERT_TRUE(comp->draw(list));
  EXPECT_EQ(comp->stats().rasterised, 0u) << "the frame that shows them painted them";
  EXPECT_EQ(comp->stats().hidden, 1) << "the floor, under the sky";
}

}  // namespace
}  // namespace eng

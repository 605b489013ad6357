// What the next frames are expected to draw, guessed from the frame just drawn.
#include "engine/render/SdlLookahead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/display/Clip.h"
#include "engine/display/fixtures.h"
#include "engine/render/SdlTextureCache.h"

namespace eng {
namespace {

struct LookaheadTest : ::testing::Test {
  std::vector<DrawingPtr> frames;  // the animation's pictures by frame, 1-based
  DrawingPtr entryPicture = test::box(0, 0, 50, 50, 0x22aa44), badge = test::box(0, 0, 10, 10, 0xaa2244),
             soon = test::box(0, 0, 20, 20, 0x4422aa);
  Stage stage;
  Lookahead ahead;
  DisplayList list;

  LookaheadTest() {
    frames.push_back(nullptr);
    for (int f = 1; f <= 6; ++f) frames.push_back(test::box(0, 0, 20 + f, 20, 0x101010u * uint32_t(f)));
    auto anim = Symbol::make("Anim", 6);
    anim->drawFrames({frames.begin() + 1, frames.end()});
    anim->script(5, [](Clip&) {});  // may stop there
    auto entry = Symbol::make("Entry");
    entry->draw(entryPicture);
    auto badgeSym = Symbol::make("Badge");
    badgeSym->draw(badge);
    entry->place("badge", badgeSym, at(5, 6).scale(2));
    auto soonSym = Symbol::make("Soon");
    soonSym->draw(soon);
    // On its second frame (where a clip stopped bare at its start is played from); later ones not.
    entry->place("soon", soonSym, at(1, 2).frames(2, 0));
    entry->place("late", test::boxSymbol("Late"), at(0, 0).frames(Lookahead::kFrames + 2, 0));
    auto root = Symbol::make("Root", 2);
    root->place("anim", anim, at(100, 50).only(1));
    root->place("zoomer", test::boxSymbol("Zoomer", 40, 40), at(300, 300).only(1));
    root->place("entry", entry, at(400, 200).scale(0.5).only(2));
    root->place("hidden", test::boxSymbol("Hidden"), at(0, 0).only(2).hidden());
    stage.setRoot(root);
    stage.root().stop();
  }
  const std::vector<Upcoming>& look() {
    buildDisplayList(stage.root(), list);
    return ahead.after(list, stage.root());
  }
  Clip& clip(const char* name) { return *stage.root().find(name); }
  static bool has(const std::vector<Upcoming>& u, const DrawingPtr& d) {
    for (const Upcoming& x : u)
      if (x.drawing == d) return true;
    return false;
  }
};

TEST_F(LookaheadTest, APlayingClipsNextFramesUpToAFrameWithAScript) {
  struct Case {
    int at;
    bool playing;
    std::vector<int> expected;  // frames whose pictures are expected next
  };
  const Case cases[] = {
      {1, true, {2, 3}},   // where it stands, two frames on
      {4, true, {5}},      // frame 5 has a script
      {6, true, {1, 2}},   // it loops
      {2, false, {}},      // stopped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.at));
    Clip& anim = clip("anim");
    anim.gotoAndStop(c.at);
    if (c.playing) anim.play();
    std::vector<DrawingPtr> got;
    for (const Upcoming& u : look())
      if (u.scene == 1 && u.drawing != clip("zoomer").drawing()) {
        got.push_back(u.drawing);
        EXPECT_EQ(u.matrix.tx, 100);
        EXPECT_EQ(u.matrix.ty, 50);
      }
    std::vector<DrawingPtr> want;
    for (int f : c.expected) want.push_back(frames[size_t(f)]);
    EXPECT_EQ(got, want);
  }
}

TEST_F(LookaheadTest, AClipTheGameMovesFrameByFrameIsFollowedAsFarAgain) {
  Clip& anim = clip("anim");
  auto next = [&] {
    std::vector<DrawingPtr> got;
    for (const Upcoming& u : look())
      if (u.scene == 1 && u.drawing != clip("zoomer").drawing()) got.push_back(u.drawing);
    return got;
  };
  anim.gotoAndStop(1);
  EXPECT_TRUE(next().empty());
  anim.gotoAndStop(2);
  EXPECT_EQ(next(), (std::vector<DrawingPtr>{frames[3], frames[4]}));
  anim.gotoAndStop(4);  // two at a time, past the script's frame, not past the end
  EXPECT_EQ(next(), (std::vector<DrawingPtr>{frames[6]}));
  EXPECT_TRUE(next().empty()) << "held still";
}

TEST_F(LookaheadTest, AZoomIsFollowedToItsNextScaleStep) {
  clip("anim").stop();
  Clip& zoomer = clip("zoomer");
  const DrawingPtr picture = zoomer.drawing();
  zoomer.setScale(1.0);
  look();
  zoomer.setScale(1.1);
  bool found = false;
  for (const Upcoming& u : look())
    if (u.drawing == picture) {
      found = true;
      const double s = std::hypot(u.matrix.a, u.matrix.b);
      EXPECT_GT(SdlTextureCache::scaleStep(s), SdlTextureCache::scaleStep(1.1));
    }
  EXPECT_TRUE(found);
  look();  // standing still now
  EXPECT_FALSE(has(look(), picture));
}

TEST_F(LookaheadTest, TheNextScenesEntryFromItsSymbolsAlone) {
  clip("anim").stop();
  const std::vector<Upcoming>& u = look();
  EXPECT_EQ(ahead.scene(), 1);
  std::vector<const Upcoming*> entry;
  for (const Upcoming& x : u)
    if (x.scene == 2) entry.push_back(&x);
  ASSERT_EQ(entry.size(), 3u) << "the entry, its badge and what follows at once; not what is hidden or comes later";
  EXPECT_EQ(entry[0]->drawing, entryPicture);
  EXPECT_EQ(entry[0]->matrix.a, 0.5);
  EXPECT_EQ(entry[0]->matrix.tx, 400);
  EXPECT_EQ(entry[1]->drawing, badge);
  EXPECT_EQ(entry[1]->matrix.a, 1);
  EXPECT_EQ(entry[1]->matrix.tx, 402.5);
  EXPECT_EQ(entry[1]->matrix.ty, 203);
  EXPECT_EQ(entry[2]->drawing, soon);
  EXPECT_EQ(entry[2]->matrix.tx, 400.5);
  // On the last frame there is no next scene to look at.
  stage.root().gotoAndStop(2);
  for (const Upcoming& x : look()) EXPECT_EQ(x.scene, 2);
}

// A playing clip's children that come on its next frames (each painted for its one frame,
// as the reveal's cells are): listed where they will stand, up to a frame with a script.
TEST(LookaheadPlaced, TheChildrenAPlayingClipPlacesNext) {
  auto parent = Symbol::make("Parent", 5);
  parent->place("cloth", test::boxSymbol("Cloth", 10, 10));  // drawn on every frame
  std::vector<uint64_t> cellOf(6);  // the cell's picture on each frame, by id
  for (int f = 2; f <= 5; ++f) {
    auto cell = Symbol::make("Cell");
    cell->drawBy([f](Drawing& d, int) { d.fill(Path().rect(10 * f, 0, 10, 10), Paint::solid(Color::hex(0x808080))); }, 1);
    parent->place("cell", cell, at(5, 7).only(f));
    cellOf[size_t(f)] = cell->drawing(1)->id();
  }
  parent->script(4, [](Clip&) {});  // may stop there
  auto root = Symbol::make("Root");
  root->place("parent", parent, at(100, 50).scale(2));
  Stage stage;
  stage.setRoot(root);
  Clip& p = *stage.root().find("parent");
  struct Case {
    int at;
    bool playing;
    std::vector<int> expected;  // frames whose cells are expected next
  };
  const Case cases[] = {
      {1, true, {2, 3}},  // two frames on
      {3, true, {4}},     // frame 4 has a script
      {5, true, {}},      // its last frame
      {2, false, {}},     // stopped: nothing comes
  };
  Lookahead ahead;
  DisplayList list;
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.at));
    c.playing ? p.gotoAndPlay(c.at) : p.gotoAndStop(c.at);
    buildDisplayList(stage.root(), list);
    // Each where the parent (at 100, 50, twice the size) will show it.
    const Affine where = Affine::fromProps(110, 64, 2, 2, 0);
    std::vector<std::pair<uint64_t, Affine>> got, want;
    for (const Upcoming& u : ahead.after(list, stage.root())) got.emplace_back(u.drawing->id(), u.matrix);
    for (int f : c.expected) want.emplace_back(cellOf[size_t(f)], where);
    EXPECT_EQ(got, want);
  }
}

// A picture off the stage that moves towards it (the title's unicorn sliding in under the
// curtain) is listed where it comes onto the stage if it keeps moving as it did.
TEST(LookaheadPlaced, APictureMovingOntoTheStage) {
  auto root = Symbol::make("Root");
  root->place("slider", test::boxSymbol("Slider", 100, 100));
  Stage stage;
  stage.setRoot(root);
  Clip& slider = *stage.root().find("slider");
  struct Case {
    const char* what;
    Point from, to;
    bool listed;
    Point at;  // where it is expected
  };
  const Case cases[] = {
      {"arrives in two frames", {-200, 200}, {-150, 200}, true, {-50, 200}},
      {"arrives in one frame", {-190, 200}, {-110, 200}, true, {-30, 200}},
      {"from above", {300, -300}, {300, -150}, true, {300, 0}},
      {"too far to arrive soon", {-400, 200}, {-350, 200}, false, {}},
      {"held still off the stage", {-150, 200}, {-150, 200}, false, {}},
      {"moving away", {-150, 200}, {-200, 200}, false, {}},
      {"on the stage already", {100, 200}, {150, 200}, false, {}},
  };
  for (const Case& c : cases) {
    Lookahead ahead;
    DisplayList list;
    // Seen where it was, then where it is.
    slider.setX(c.from.x);
    slider.setY(c.from.y);
    buildDisplayList(stage.root(), list);
    ahead.after(list, stage.root());
    slider.setX(c.to.x);
    slider.setY(c.to.y);
    buildDisplayList(stage.root(), list);
    const Upcoming* found = nullptr;
    for (const Upcoming& u : ahead.after(list, stage.root()))
      if (u.drawing == slider.drawing()) found = &u;
    EXPECT_EQ(found != nullptr, c.listed) << c.what;
    if (found) {
      EXPECT_EQ(found->matrix.tx, c.at.x) << c.what;
      EXPECT_EQ(found->matrix.ty, c.at.y) << c.what;
    }
  }
}

// Where the game said it goes from this scene: that scene's entry instead of the next frame's;
// under a cover the scene ends beneath, what the cover hides is not asked for again.
TEST(LookaheadNextScene, TheEntryOfTheSceneTheGameSaidComesNext) {
  auto root = Symbol::make("Root", 3);
  const DrawingPtr seen = test::box(0, 0, 10, 10, 0x111111), under = test::box(0, 0, 30, 30, 0x222222),
                   two = test::box(0, 0, 40, 40, 0x333333), three = test::box(0, 0, 50, 50, 0x444444),
                   kept = test::box(0, 0, 60, 60, 0x555555);
  // "kept" stays from the first scene into the third (the unicorn the closing screen takes over).
  for (const auto& [name, d, first, last] :
       {std::tuple{"seen", seen, 1, 1}, {"two", two, 2, 2}, {"three", three, 3, 3}, {"kept", kept, 1, 3}}) {
    auto s = Symbol::make(name);
    s->draw(d);
    root->place(name, s, at(0, 0).frames(first, last));
  }
  Stage stage;
  stage.setRoot(root);
  stage.root().stop();
  DisplayList list;
  buildDisplayList(stage.root(), list);
  const std::vector<Upcoming> hidden{{under, Affine{}, 0, false, true}};
  struct Case {
    const char* what;
    Stage::NextScene next;
    DrawingPtr entry;
    bool hiddenListed;  // and not the pictures kept into the next scene
  };
  const Case cases[] = {
      {"none said: the next frame", {}, two, true},
      {"said, the scene goes on", {3, false}, three, true},
      {"said, the scene ends under its cover", {3, true}, three, false},
      {"said this scene itself: the next frame", {1, true}, two, true},
  };
  for (const Case& c : cases) {
    Lookahead ahead;  // on the scene's first frame: what is hidden shows when the cover goes
    bool hiddenListed = false, keptListed = false;
    std::vector<const Upcoming*> entry;
    for (const Upcoming& u : ahead.after(list, stage.root(), hidden, c.next)) {
      if (u.drawing == under) {
        hiddenListed = true;
        EXPECT_TRUE(u.hidden && u.scene == 1) << c.what << ": hidden in this scene, as sure to show as it was";
      }
      if (u.drawing == kept) {
        keptListed = true;
        EXPECT_TRUE(u.scene == 3 && u.afterCover) << c.what;
        continue;
      }
      if (u.scene != 1) entry.push_back(&u);
    }
    EXPECT_EQ(keptListed, !c.hiddenListed) << c.what;
    ASSERT_EQ(entry.size(), 1u) << c.what;
    EXPECT_EQ(entry[0]->drawing, c.entry) << c.what;
    EXPECT_EQ(entry[0]->afterCover, !c.hiddenListed) << c.what;
    EXPECT_EQ(hiddenListed, c.hiddenListed) << c.what;
  }
  // Past the scene's first frames (the entry's cloth open), what is hidden is only a guess.
  Lookahead later;
  for (int f = 0; f < Lookahead::kEntryFrames; ++f) later.after(list, stage.root(), hidden);
  bool listed = false;
  for (const Upcoming& u : later.after(list, stage.root(), hidden))
    if (u.drawing == under) {
      listed = true;
      EXPECT_FALSE(u.hidden);
    }
  EXPECT_TRUE(listed);
  // The stage forgets where the game said it goes once the main timeline moves on.
  stage.expectScene(3, true);
  EXPECT_EQ(stage.expectedScene().frame, 3);
  stage.root().gotoAndStop(2);
  EXPECT_EQ(stage.expectedScene().frame, 0);
}

}  // namespace
}  // namespace eng

/*
 * Brings the chooser on screen and turns a press on an open icon into a move to that icon's level.
 * Arrival works in layers: the second and third icons are first put on their locked frame and
 * closed to the pointer, then the progress fields pick one row of a table that sets all three
 * icons again. The press listener sits on the stage, finds the icon by its clip name, and the
 * icon's index gives the level, so the name and level tables must keep the same order.
 */
#include "shell/scenes/ChooserScene.h"

#include "shell/MainClass.h"
#include "promo/Ads.h"

namespace game {

namespace {

// Unlock rules: the icons' frames (1 open, 2 locked, 3 finished) and whether they take the
// pointer, by how far the run has come. The second activity finishes only after the first.
struct UnlockRow {
  int selectNo1, selectNo2;
  int frame[3];
  bool pressable[3];
  bool firstAlsoFlies;  // iconMc1 also flies in from the bottom, with its zoom
};
constexpr UnlockRow kUnlocks[] = {
    {0, 0, {1, 2, 2}, {true, false, false}, false},
    {1, 0, {3, 1, 2}, {true, true, false}, false},
    {1, 1, {3, 3, 1}, {true, true, true}, true},
};

constexpr const char* kIcons[] = {"iconMc1", "iconMc2", "iconMc3"};
constexpr std::string_view kLevels[] = {scene::level1, scene::level2, scene::level3};

}  // namespace

ChooserScene::ChooserScene(MainClass& m) : m_(m) {}

void ChooserScene::setup() {
  m_.ads().showBannerAd();
  m_.root().stop();
  m_.with("maskanim", [](eng::Clip& c) { c.gotoAndPlay(2); });
  m_.sounds().music("bg1soundChannel");
  m_.with("iconMc2", [](eng::Clip& c) { c.gotoAndStop(2); });
  m_.with("iconMc3", [](eng::Clip& c) { c.gotoAndStop(2); });
  m_.sounds().play("iconsound");
  m_.with("ModelY1", [this](eng::Clip& c) { m_.motion().flyIn(c, 4, 1); });
  m_.with("iconMc1", [this](eng::Clip& c) { m_.motion().zoomIn(c, 1); });
  m_.with("iconMc2", [this](eng::Clip& c) { m_.motion().flyIn(c, 8, 1); });
  m_.with("iconMc3", [this](eng::Clip& c) { m_.motion().flyIn(c, 8, 1); });
  for (const char* n : kIcons) m_.with(n, [this](eng::Clip& c) { m_.controls().live(c); });
  // Set after the live() loop and before applyUnlocks(), so the matching row has the last word on
  // which icons take the pointer.
  m_.with("iconMc2", [](eng::Clip& c) { c.setMouseEnabled(false); });
  m_.with("iconMc3", [](eng::Clip& c) { c.setMouseEnabled(false); });
  applyUnlocks();
  m_.stage().on(eng::PointerType::Press, "downfun10", [this](const eng::PointerEvent& e) { downfun10(e); });
  m_.with("moregames1", [this](eng::Clip& b) { m_.controls().liveClick(b, "gamesUrl", [this] { m_.ops().run("gamesUrl"); }); });
  for (const char* n : {"closeBtn", "snd_mc", "snd_mc1"}) m_.with(n, [](eng::Clip& c) { c.setVisible(false); });
}

void ChooserScene::applyUnlocks() {
  const MakeoverState& s = m_.state();
  for (const UnlockRow& row : kUnlocks) {
    // Both fields must match. With selectNo1 1 and selectNo2 0 the second row applies: frames 3,
    // 1, 2, with the third icon still closed. When no row fits, the state setup() gave the icons
    // stays.
    if (row.selectNo1 != s.selectNo1 || row.selectNo2 != s.selectNo2) continue;
    for (int i = 0; i < 3; ++i)
      m_.with(kIcons[i], [&](eng::Clip& c) {
        c.gotoAndStop(row.frame[i]);
        c.setMouseEnabled(row.pressable[i]);
      });
    if (row.firstAlsoFlies) m_.with("iconMc1", [this](eng::Clip& c) { m_.motion().flyIn(c, 8, 1); });
    return;
  }
}

void ChooserScene::downfun10(const eng::PointerEvent& e) {
  if (!e.target || !e.target->buttonMode()) return;
  for (int i = 0; i < 3; ++i) {
    if (e.target->name() != kIcons[i]) continue;
    m_.sounds().play("rollsound1");
    // Removed before the scene change so that a second quick press cannot start another one;
    // setup() adds it again on the next arrival.
    m_.stage().off(eng::PointerType::Press, "downfun10");
    m_.goToScene(kLevels[i]);
    return;
  }
}

}  // namespace game

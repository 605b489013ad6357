#include "levels/treats/TreatsLevel.h"

#include "engine/display/Stage.h"
#include "levels/treats/Chain.h"
#include "levels/treats/Dressing.h"
#include "levels/treats/ScenePaths.h"
#include "shell/activity/ActivityContext.h"

namespace game::treats {

namespace {

constexpr double kFirstStepMs = 600, kAfterIntroMs = 300;
constexpr double kLevelEatAwayX = -500, kLevelPanelAwayY = 1000;


}  // namespace

TreatsLevel::TreatsLevel(ActivityContext& m)
    : m_(m), tray_(m, [this] { return cutting_.open(); }), cutting_(m, starthit2_, drawing2_) {
  registerChain(m);
  m.fields().add("starthit2", &starthit2_);
  m.fields().add("drawing2", &drawing2_);
}

const ActivityInfo& TreatsLevel::info() const {
  static const ActivityInfo kInfo{
      .label = scene::level3,
      .menuButton = path::menu,
      .pressHandler = "downfunS2",
      .releaseHandler = "upfunS2",
      .moveHandler = "moveFun3",
      .cursorGivesWay = true,
  };
  return kInfo;
}

// After the shell's banner, hold, mask, music, handlers, menu and more-games buttons.
void TreatsLevel::setup() {
  m_.with(path::intro, [](eng::Clip& c) { c.setVisible(false); });
  m_.with(path::things, [](eng::Clip& c) { c.setY(kLevelPanelAwayY); });
  m_.with(path::eating, [](eng::Clip& c) { c.setX(kLevelEatAwayX); });
  m_.with(path::bubble, [](eng::Clip& c) { c.gotoAndStop("end"); });
  for (std::string_view p : {std::string_view(path::moreGames), std::string_view(path::menu),
                             std::string_view(path::cutPanel), std::string_view(path::closing)})
    m_.with(p, [](eng::Clip& c) { c.setVisible(false); });
  starthit2_ = 0;
  drawing2_ = false;
  if (m_.stage().hasRoot()) dress(m_.stage().root(), m_.state());
  m_.after(kFirstStepMs, "funUU1");
  cutting_.arrive();
  // The menu leaves before this scene's press handler sees the press: a treat, a piece or
  // the knife in hand goes back, so the pointer shows and nothing follows it to the chooser.
  m_.with(path::menu, [this](eng::Clip& c) {
    c.on(eng::PointerType::Press, "putBackTreat", [this](const eng::PointerEvent&) {
      for (Carried* held : carried_) held->putBack();
    });
  });
}

bool TreatsLevel::press(const eng::PointerEvent& e) {
  cutting_.arm();  // before every other test: a press with the knife in hand arms the stroke
  if (!e.target) return false;
  eng::Clip& target = *e.target;
  const std::string_view name = target.name();
  if (name == "nextButs1") {
    introNext(target);
    return true;
  }
  if (name == "nextButW2") {
    finish(target);
    return true;
  }
  if (tray_.arrow(target)) return true;
  for (Carried* c : carried_)
    if (c->take(target)) return true;
  return false;
}

void TreatsLevel::introNext(eng::Clip& b) {
  if (!b.buttonMode()) return;
  m_.sounds().play("rollsound");
  m_.controls().disable(b);
  m_.with(path::intro, [this](eng::Clip& c) { m_.motion().zoomOut(c, 1); });
  m_.with(path::shade, [](eng::Clip& c) { c.gotoAndStop(1); });
  m_.after(kAfterIntroMs, "funUU3");
}

void TreatsLevel::finish(eng::Clip& b) {
  if (!b.buttonMode()) return;
  m_.sounds().play("rollsound");
  m_.state().selectNo3 = 1;
  m_.controls().disable(b);
  // Handlers off, level1Played 1, then the overlay (or with noAds the closing screen).
  m_.finish();
}

void TreatsLevel::release(const eng::PointerEvent&) {
  cutting_.reset();  // before every other test
  for (Carried* c : carried_)
    if (c->drop()) return;
}

void TreatsLevel::move(const eng::PointerEvent&) {
  if (m_.cursor().frame() == kKnifeFrame) cutting_.step();
}

}  // namespace game::treats

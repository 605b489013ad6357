#include "levels/decoration/DecorationLevel.h"

#include "levels/decoration/Capture.h"
#include "levels/decoration/Categories.h"
#include "levels/decoration/Intro.h"
#include "levels/decoration/ScenePaths.h"
#include "levels/decoration/Strips.h"
#include "shell/activity/ActivityContext.h"

namespace game::deco {

DecorationLevel::DecorationLevel(ActivityContext& m) : m_(m), panels_(m) { registerIntro(m); }

const ActivityInfo& DecorationLevel::info() const {
  static const ActivityInfo kInfo{
      .label = scene::level2,
      .menuButton = "menuBut2",
      .pressHandler = "downfunS1",
      .releaseHandler = "upfunS1",
  };
  return kInfo;
}

// After the shell's banner, hold, mask, music, handlers, menu and more-games buttons.
void DecorationLevel::setup() {
  // The idle cursor follows the pointer from the start; its frame stays as it is.
  if (eng::Clip* cursor = m_.cursor().clip()) {
    eng::Stage& stage = m_.stage();
    stage.setFollower(cursor);
    const eng::Point p = stage.pointer();
    const eng::Point local = cursor->parent() ? cursor->parent()->stageToLocal(p) : p;
    cursor->setPos(local.x, local.y);
  }
  m_.ops().run("funSS1");
  for (const DecorationLayer& l : kDecorationLayers)
    if (!l.styled()) m_.with(path::layers.pathOf(l), [](eng::Clip& c) { c.gotoAndStop("end"); });
  m_.state().clearCapture();
  m_.with(path::items, [](eng::Clip& c) { c.setX(Panels::kAwayX); });
  m_.with(path::categories, [](eng::Clip& c) { c.setX(Panels::kAwayX); });
  for (std::string_view b : {path::moreGames.c_str(), path::menu.c_str(), path::finish.c_str()}) m_.with(b, [](eng::Clip& c) { c.setVisible(false); });
  m_.with(path::model, [](eng::Clip& c) { c.setX(-600); });
  m_.after(kIntroDelayMs, "funSS2");
  for (std::string_view b : {path::menu.c_str(), path::finish.c_str()}) m_.with(b, [this](eng::Clip& c) { m_.controls().live(c); });
  // The menu leaves before this scene's press handler sees the press: a release that never
  // came (the pointer left the window) must not leave the pointer hidden in the chooser.
  m_.with(path::menu, [this](eng::Clip& c) {
    c.on(eng::PointerType::Press, "putBackHeldItem", [this](const eng::PointerEvent&) { panels_.putBack(); });
  });
}

bool DecorationLevel::press(const eng::PointerEvent& e) {
  if (!e.target) return false;
  eng::Clip& target = *e.target;
  const std::string_view name = target.name();
  if (opensCategory(name)) {
    panels_.open(name);
  } else if (name == "clsbtn") {
    panels_.close();
  } else if (const ArrowRef a = stripOfArrow(name); a.strip) {
    panels_.step(a, target);
  } else if (const ItemRef item = itemOfButton(name); item.category) {
    if (item.category->cursorBase)
      panels_.pickUp(item);
    else
      panels_.applyBackground(item);
  } else if (name == "clrbtn") {
    panels_.clear();
  } else if (name == path::finish) {
    finish();
  } else {
    return false;
  }
  return true;
}

void DecorationLevel::release(const eng::PointerEvent&) { panels_.drop(); }

void DecorationLevel::finish() {
  m_.sounds().play("clicksound");
  // A release that never came (the pointer left the window) leaves no item in hand.
  panels_.putBack();
  MakeoverState& s = m_.state();
  s.selectNo2 = 1;
  capture(m_.stage().root(), s);
  // Handlers off, level1Played 0, then the overlay (or with noAds the chooser).
  m_.finish();
}

}  // namespace game::deco

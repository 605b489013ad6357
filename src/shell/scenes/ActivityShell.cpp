#include "shell/scenes/ActivityShell.h"

#include "promo/Ads.h"
#include "shell/MainClass.h"
#include "shell/activity/Activity.h"
#include "shell/scenes/LoadingOverlay.h"

namespace game {

namespace {

// How the scene flow goes on when an activity is finished.
struct Finish {
  std::string_view label;
  int MakeoverState::*done;  // selectNo1..3
  int level1Played;          // where the overlay leads: 0 the chooser, 1 the closing screen
  bool overlay;              // false: straight to the chooser
};
constexpr Finish kFinishes[] = {
    {scene::level1, &MakeoverState::selectNo1, 0, false},
    {scene::level2, &MakeoverState::selectNo2, 0, true},
    {scene::level3, &MakeoverState::selectNo3, 1, true},
};

}  // namespace

ActivityShell::ActivityShell(MainClass& m) : m_(m) {}

// The stage outlives the game (a test starts a new game on the same runtime).
ActivityShell::~ActivityShell() {
  for (const auto& a : activities_) removeHandlers(*a);
}

void ActivityShell::add(std::unique_ptr<Activity> a) {
  for (auto& old : activities_)
    if (old->info().label == a->info().label) {
      removeHandlers(*old);
      old = std::move(a);
      return;
    }
  activities_.push_back(std::move(a));
}

Activity* ActivityShell::on(std::string_view label) const {
  for (const auto& a : activities_)
    if (a->info().label == label) return a.get();
  return nullptr;
}

Activity* ActivityShell::current() const { return on(m_.label()); }

void ActivityShell::setup(std::string_view label) {
  m_.ads().showBannerAd();
  m_.root().stop();
  m_.with("maskanim", [](eng::Clip& c) { c.gotoAndPlay(2); });
  m_.sounds().music("bg2soundChannel");
  Activity* a = on(label);
  if (!a) return;
  const ActivityInfo& info = a->info();
  m_.stage().on(eng::PointerType::Press, info.pressHandler, [this, a](const eng::PointerEvent& e) {
    // The menu button needs no enabled flag: any press on it leaves.
    if (e.target && e.target->name() == a->info().menuButton) {
      leaveByMenu();
      return;
    }
    a->press(e);
  });
  m_.stage().on(eng::PointerType::Release, info.releaseHandler, [a](const eng::PointerEvent& e) { a->release(e); });
  if (info.moveHandler)
    m_.stage().on(eng::PointerType::Move, info.moveHandler, [a](const eng::PointerEvent& e) { a->move(e); });
  m_.with(info.menuButton, [this](eng::Clip& b) { m_.controls().live(b); });
  m_.with("moregames2", [this](eng::Clip& b) { m_.controls().liveClick(b, "gamesUrl", [this] { m_.ops().run("gamesUrl"); }); });
  a->setup();
}

void ActivityShell::removeHandlers(const Activity& a) {
  const ActivityInfo& info = a.info();
  m_.stage().off(eng::PointerType::Press, info.pressHandler);
  m_.stage().off(eng::PointerType::Release, info.releaseHandler);
  if (info.moveHandler) m_.stage().off(eng::PointerType::Move, info.moveHandler);
}

void ActivityShell::removeHandlers() {
  if (const Activity* a = current()) removeHandlers(*a);
}

void ActivityShell::leaveByMenu() {
  m_.sounds().play("clicksound");
  if (const Activity* a = current()) {
    removeHandlers(*a);
    // A shower, dryer or clock left running would follow the child into the chooser.
    for (const char* loop : a->info().loops) m_.sounds().stopChannel(loop);
  }
  m_.goToScene(scene::chooser);
}

void ActivityShell::finish(std::string_view label) {
  if (const Activity* a = on(label)) removeHandlers(*a);
  for (const Finish& f : kFinishes) {
    if (f.label != label) continue;
    MakeoverState& s = m_.state();
    s.*f.done = 1;
    s.level1Played = f.level1Played;
    if (!f.overlay)
      m_.goToScene(scene::chooser);
    else if (m_.noAds())
      m_.goToScene(f.level1Played ? scene::closing : scene::chooser);
    else
      m_.overlay().start();
    return;
  }
}

const char* ActivityShell::cursorMenu() const {
  const Activity* a = current();
  return a && a->info().cursorGivesWay ? a->info().menuButton : nullptr;
}

}  // namespace game

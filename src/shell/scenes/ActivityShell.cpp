#include "shell/scenes/ActivityShell.h"

#include "promo/Ads.h"
#include "shell/MainClass.h"
#include "shell/scenes/LoadingOverlay.h"

namespace game {

namespace {

struct Activity {
  std::string_view label;
  const char* menu;
  const char* press;    // stage handler names
  const char* release;
  const char* move;     // null: none
};
constexpr Activity kActivities[] = {
    {scene::level1, "menuBut1", "downfun1", "upfun1", "moveFun1"},
    {scene::level2, "menuBut2", "downfunS1", "upfunS1", nullptr},
    {scene::level3, "menuBut3", "downfunS2", "upfunS2", "moveFun3"},
};

}  // namespace

ActivityShell::ActivityShell(MainClass& m) : m_(m) {}

void ActivityShell::setHooks(int n, ActivityHooks hooks) { hooks_[n - 1] = std::move(hooks); }

void ActivityShell::setup(int n) {
  const Activity& a = kActivities[n - 1];
  ActivityHooks& h = hooks_[n - 1];
  m_.ads().showBannerAd();
  m_.root().stop();
  m_.with("maskanim", [](eng::Clip& c) { c.gotoAndPlay(2); });
  m_.sounds().music("bg2soundChannel");
  m_.stage().on(eng::PointerType::Press, a.press, [this, n, &a](const eng::PointerEvent& e) {
    // The menu button needs no enabled flag: any press on it leaves.
    if (e.target && e.target->name() == a.menu) {
      leaveByMenu(n);
      return;
    }
    if (hooks_[n - 1].press) hooks_[n - 1].press(e);
  });
  m_.stage().on(eng::PointerType::Release, a.release, [this, n](const eng::PointerEvent& e) {
    if (hooks_[n - 1].release) hooks_[n - 1].release(e);
  });
  if (a.move)
    m_.stage().on(eng::PointerType::Move, a.move, [this, n](const eng::PointerEvent& e) {
      if (hooks_[n - 1].move) hooks_[n - 1].move(e);
    });
  m_.with(a.menu, [this](eng::Clip& b) { m_.controls().live(b); });
  m_.with("moregames2", [this](eng::Clip& b) { m_.controls().liveClick(b, "gamesUrl", [this] { m_.ops().run("gamesUrl"); }); });
  if (h.setup) h.setup();
}

void ActivityShell::removeHandlers(int n) {
  const Activity& a = kActivities[n - 1];
  m_.stage().off(eng::PointerType::Press, a.press);
  m_.stage().off(eng::PointerType::Release, a.release);
  if (a.move) m_.stage().off(eng::PointerType::Move, a.move);
}

void ActivityShell::leaveByMenu(int n) {
  m_.sounds().play("clicksound");
  removeHandlers(n);
  // A shower, dryer or clock left running would follow the child into the chooser.
  for (const char* loop : {"watersoundChannel", "dryersoundChannel", "timesoundChannel"}) m_.sounds().stopChannel(loop);
  m_.goToScene(scene::chooser);
}

void ActivityShell::finish(int n) {
  MakeoverState& s = m_.state();
  removeHandlers(n);
  if (n == 1) {
    s.selectNo1 = 1;
    s.level1Played = 0;
    m_.goToScene(scene::chooser);
    return;
  }
  if (n == 2) {
    s.selectNo2 = 1;
    s.level1Played = 0;
  } else {
    s.selectNo3 = 1;
    s.level1Played = 1;
  }
  if (m_.noAds())
    m_.goToScene(n == 2 ? scene::chooser : scene::closing);
  else
    m_.overlay().start();
}

}  // namespace game

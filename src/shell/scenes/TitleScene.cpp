/*
 * Prepares the title on each arrival and plays its intro as a chain of named, delayed steps. Setup
 * hides or parks the clips and asks for the first step after 100 ms; each step then brings in its
 * clips and asks for the next 300 ms later, so the steps fall at about 100, 400, 700 and 1000 ms.
 * The play button ends the visit by leading to the chooser.
 */
#include "shell/scenes/TitleScene.h"

#include "promo/Ads.h"
#include "promo/Mobile.h"
#include "shell/MainClass.h"
#include "shell/lifecycle/Lifecycle.h"
#include "shell/scenes/ActivityShell.h"

namespace game {

TitleScene::TitleScene(MainClass& m) : m_(m) {
  // The names registered here are the ones after() and run() ask for below, so a renamed step has
  // to change in both places.
  Operations& ops = m.ops();
  ops.step(scene::title, "funV1", [this] { funV1(); });
  ops.step(scene::title, "funV2", [this] { funV2(); });
  // These two skip the scene test; delayed, they still act only in the visit that asked.
  ops.stepAnyLabel(scene::title, "funV4", [this] { funV4(); });
  ops.stepAnyLabel(scene::title, "funV5", [this] { funV5(); });
  ops.unguarded("playbutfunc", [this] { playbutfunc(); });
}

// On every arrival, in this order.
void TitleScene::setup() {
  m_.with("mcExitAnim", [](eng::Clip& c) { c.setVisible(false); });
  m_.lifecycle().wire();
  m_.ads().initGame();
  m_.ads().showBannerAd();
  m_.root().stop();
  m_.sounds().stopAll();
  m_.with("maskanim", [](eng::Clip& c) { c.gotoAndPlay(2); });
  m_.state().clearProgress();
  m_.with("playbut", [this](eng::Clip& b) { m_.controls().liveClick(b, "playbutfunc", [this] { m_.ops().run("playbutfunc"); }); });
  m_.with("moregames", [this](eng::Clip& b) { m_.controls().liveClick(b, "gamesUrl", [this] { m_.ops().run("gamesUrl"); }); });
  m_.hover().forget();
  m_.sounds().createChannels();  // music channel and volume setting, then the effect channels
  m_.sounds().music("bg1soundChannel");
  // Hidden until their own step brings them in: the title in funV1, the play button in funV4, more
  // games in funV5.
  for (const char* n : {"titleMc", "playbut", "moregames"}) m_.with(n, [](eng::Clip& c) { c.setVisible(false); });
  m_.with("ModelY1", [](eng::Clip& c) { c.setX(-500); });
  m_.after(100, "funV1");
  m_.with("snd_mc", [this](eng::Clip& t) {
    m_.hover().attach(t);
    t.setButtonMode(true);
  });
  // Both sound toggles listen on the root under different names and pass on the press target, so
  // telling the buttons apart is left to musicToggle and effectsToggle.
  m_.root().on(eng::PointerType::Press, "music", [this](const eng::PointerEvent& e) { m_.sounds().musicToggle(e.target); });
  m_.with("snd_mc1", [this](eng::Clip& t) {
    t.setButtonMode(true);
    m_.hover().attach(t);
  });
  m_.root().on(eng::PointerType::Press, "musicFun1", [this](const eng::PointerEvent& e) { m_.sounds().effectsToggle(e.target); });
  // cursorMenu() is asked at each move, not kept from here, because its answer depends on the
  // scene showing then.
  m_.stage().on(eng::PointerType::Move, "mmove_Fun",
                [this](const eng::PointerEvent&) { m_.cursor().mmoveFun(m_.activities().cursorMenu()); });
  m_.setMobile(&promo::Mobile::getInstance(m_.root(), m_.promoServices()));
}

void TitleScene::funV1() {
  m_.with("starMc", [](eng::Clip& c) { c.gotoAndPlay(2); });
  m_.with("titleMc", [this](eng::Clip& c) { m_.motion().zoomIn(c, 1); });
  m_.after(300, "funV2");
}

void TitleScene::funV2() {
  m_.sounds().play("panel2sound");
  m_.with("ModelY1", [this](eng::Clip& c) {
    m_.motion().move(c, {{eng::Prop::X, -21}}, 1);
    m_.motion().photoIn(c, 1.2);
  });
  m_.after(300, "funV4");
}

void TitleScene::funV4() {
  m_.sounds().play("dressupsound");
  m_.with("playbut", [this](eng::Clip& c) {
    m_.motion().zoomIn(c, 0.5);
    m_.motion().photoIn(c, 1.2);
  });
  // This step runs without a scene test, so it looks at the label itself; away from the title the
  // chain ends here.
  if (m_.label() == scene::title) m_.after(300, "funV5");
}

void TitleScene::funV5() {
  m_.sounds().play("dressupsound");
  m_.with("moregames", [this](eng::Clip& c) {
    m_.motion().zoomIn(c, 0.5);
    m_.motion().photoIn(c, 1.2);
  });
}

void TitleScene::playbutfunc() {
  m_.sounds().play("clicksound");
  // While this is 0, LoadingOverlay leads back to the chooser; any other value makes it lead to
  // the closing screen.
  m_.state().level1Played = 0;
  m_.goToScene(scene::chooser);
}

}  // namespace game

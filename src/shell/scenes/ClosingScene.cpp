#include "shell/scenes/ClosingScene.h"

#include "promo/Ads.h"
#include "shell/MainClass.h"

namespace game {

ClosingScene::ClosingScene(MainClass& m) : m_(m) {
  m.ops().unguarded("playbutbtn3", [this] { playbutbtn3(); });
}

void ClosingScene::setup() {
  m_.ads().showBannerAd();
  m_.root().stop();
  m_.with("maskanim", [](eng::Clip& c) { c.gotoAndPlay(2); });
  m_.sounds().music("bg1soundChannel");
  m_.with("starMc", [](eng::Clip& c) { c.gotoAndPlay(2); });
  m_.with("finaltext3", [this](eng::Clip& c) { m_.motion().zoomIn(c, 1); });
  m_.with("moregames4", [this](eng::Clip& c) { m_.motion().flyIn(c, 4, 0.7); });
  m_.with("replayBut", [this](eng::Clip& c) { m_.motion().flyIn(c, 6, 0.7); });
  m_.with("replayBut", [](eng::Clip& c) { c.setButtonMode(true); });
  m_.with("moregames4", [](eng::Clip& c) { c.setButtonMode(true); });
  // The treats scene's clips, as the player left them, above what bgMc holds.
  if (eng::Clip* frame = m_.find("bgMc"))
    for (const char* n : {"bgQ", "bgM1", "Model1"})
      if (eng::Clip* c = m_.root().child(n)) frame->addChild(c->shared_from_this());
  m_.with("replayBut", [this](eng::Clip& b) {
    m_.hover().attach(b);
    m_.controls().onClick(b, "playbutbtn3", [this] { m_.ops().run("playbutbtn3"); });
  });
  m_.with("moregames4", [this](eng::Clip& b) { m_.controls().liveClick(b, "gamesUrl", [this] { m_.ops().run("gamesUrl"); }); });
  for (const char* n : {"closeBtn", "snd_mc", "snd_mc1"}) m_.with(n, [](eng::Clip& c) { c.setVisible(true); });
}

void ClosingScene::playbutbtn3() {
  m_.sounds().play("rollsound1");
  m_.goToScene(scene::title);
}

}  // namespace game

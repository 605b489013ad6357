#include "shell/scenes/ClosingScene.h"

#include "engine/platform/PicturesFolder.h"
#include "engine/render/DisplayList.h"
#include "promo/Ads.h"
#include "shell/MainClass.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace game {

ClosingScene::ClosingScene(MainClass& m) : m_(m) {
  m.ops().unguarded("playbutbtn3", [this] { playbutbtn3(); });
  m.ops().unguarded("takePhoto", [this] { takePhoto(); });
  // Looks for the finished picture a few times a second, whatever scene shows by then.
  m.ops().unguarded("collectPhoto", [this] { collectPhoto(); });
}

namespace {
constexpr double kCollectMs = 100;
}

void ClosingScene::takePhoto() {
  eng::Clip* frame = m_.find("bgMc");
  if (!frame || photo_.busy()) return;  // one picture at a time
  m_.sounds().play("shuttersound");
  m_.with("flashMc", [](eng::Clip& c) { c.gotoAndPlay(2); });
  // The list is built here, on the game thread; drawing and writing it happen on another.
  eng::DisplayList list;
  eng::buildDisplayList(*frame, list);
  photo_.start(std::move(list), eng::picturesFolder() / "Unicorn Salon");
  m_.ops().after(kCollectMs, "collectPhoto");
}

void ClosingScene::collectPhoto() {
  if (std::optional<eng::PhotoResult> r = photo_.poll())
    report(*r);
  else if (photo_.busy())
    m_.ops().after(kCollectMs, "collectPhoto");
}

void ClosingScene::awaitPhoto() {
  if (std::optional<eng::PhotoResult> r = photo_.wait()) report(*r);
}

void ClosingScene::report(const eng::PhotoResult& r) {
  eng::Trace& t = m_.rt().trace();
  if (r.ok) {
    eng::logLine("Photo saved to " + r.path);
    t.emit({"photo", {{"path", eng::Trace::quote(r.path)}}});
  } else {
    eng::logLine("Photo not saved: " + r.error);
    t.emit({"photo", {{"error", eng::Trace::quote(r.error)}}});
  }
}

void ClosingScene::setup() {
  m_.ads().showBannerAd();
  m_.root().stop();
  // Replay is the way on: the title's entry is painted while the child looks.
  m_.expectScene(scene::title);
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
  m_.with("cameraBut", [this](eng::Clip& b) { m_.controls().liveClick(b, "takePhoto", [this] { m_.ops().run("takePhoto"); }); });
  for (const char* n : {"closeBtn", "snd_mc", "snd_mc1"}) m_.with(n, [](eng::Clip& c) { c.setVisible(true); });
}

void ClosingScene::playbutbtn3() {
  m_.sounds().play("rollsound1");
  m_.goToScene(scene::title);
}

}  // namespace game

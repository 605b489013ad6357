#include "shell/scenes/LoadingOverlay.h"

#include "promo/Ads.h"
#include "shell/MainClass.h"
#include "shell/Scenes.h"

namespace game {

LoadingOverlay::LoadingOverlay(MainClass& m) : m_(m) {
  // The overlay's own callbacks act without a scene test.
  m.ops().unguarded("showInterstitialAd", [this] { m_.ads().showInterstitialAd(); });
  m.ops().unguarded("loadingDone", [this] { done(); });
}

void LoadingOverlay::start() {
  // The sheet closes over this activity and opens on the next scene.
  m_.expectScene(next(), true);
  m_.with("Loading", [](eng::Clip& c) {
    c.setVisible(true);
    c.gotoAndPlay(2);
  });
}

std::string_view LoadingOverlay::next() const { return m_.state().level1Played == 0 ? scene::chooser : scene::closing; }

void LoadingOverlay::done() { m_.goToScene(next()); }

}  // namespace game

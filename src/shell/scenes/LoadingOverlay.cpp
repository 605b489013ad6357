#include "shell/scenes/LoadingOverlay.h"

#include "promo/Ads.h"
#include "shell/MainClass.h"

namespace game {

LoadingOverlay::LoadingOverlay(MainClass& m) : m_(m) {
  // The overlay's own callbacks act without a scene test.
  m.ops().unguarded("showInterstitialAd", [this] { m_.ads().showInterstitialAd(); });
  m.ops().unguarded("loadingDone", [this] { done(); });
}

void LoadingOverlay::start() {
  m_.with("Loading", [](eng::Clip& c) {
    c.setVisible(true);
    c.gotoAndPlay(2);
  });
}

void LoadingOverlay::done() { m_.goToScene(m_.state().level1Played == 0 ? scene::chooser : scene::closing); }

}  // namespace game

// The interstitial: created after every initialisation, loaded ahead, shown by the loading
// overlay, and loaded again as soon as it is dismissed.
#include <string>

#include "engine/core/Log.h"
#include "promo/Ads.h"

namespace promo {

using eng::logLine;

// Leaves interstitial_ null when the service creates nothing; the load and show methods test for
// that.
void Ads::createInterstitial() {
  if (!service_->interstitialsSupported()) return;
  logLine("Interstitials isSupported");
  interstitial_ = service_->createInterstitial();
  if (!interstitial_) return;
  applyRequestConfiguration();
  interstitial_->setAdUnitId(interstitialId_);
  loadInterstitialAd();
  // A raw pointer, because a shared one captured by the ad's own listeners could keep the ad alive
  // through itself.
  Interstitial* ad = interstitial_.get();
  ad->listen(InterstitialEvent::LoadError, "loadError", [](const AdEvent&) {});
  ad->listen(InterstitialEvent::Loaded, "loaded", guarded([this, ad](const AdEvent&) {
    ad->listen(InterstitialEvent::Shown, "shown", [](const AdEvent&) { logLine("interstitial_showHandler"); });
    ad->listen(InterstitialEvent::ShowFailed, "showFailed", [](const AdEvent& e) {
      logLine("interstitial_showFailedHandler: failed to show, error code " + std::to_string(e.errorCode));
    });
    // Closes the cycle on the same object: load, show, dismiss, load again. This callback uses the
    // controller and so is guarded; the two above only log.
    ad->listen(InterstitialEvent::Dismissed, "dismissed", guarded([this](const AdEvent&) {
      loadInterstitialAd();
      logLine("interstitial_dismissedHandler");
    }));
  }));
}

void Ads::loadInterstitialAd() {
  if (!service_->interstitialsSupported()) {
    logLine("Interstitials Ad not supported");
    return;
  }
  if (!interstitial_) return;
  logLine("interstitial load function call");
  // Only AdError is caught and logged here; other exceptions pass to the caller.
  try {
    interstitial_->load(AdRequest{});
  } catch (const AdError& e) {
    logLine(std::string("Interstitials not loaded") + e.what());
  }
}

// Shows an ad only if one is already loaded. Otherwise it requests a load and returns without
// waiting, so this call shows nothing and a later call may find the ad ready.
void Ads::showInterstitialAd() {
  if (!service_->interstitialsSupported()) {
    logLine("Interstitials not supported");
    return;
  }
  if (!interstitial_) return;  // the service has not finished initialising
  logLine("Interstitials call");
  const bool loaded = interstitial_->isLoaded();
  logLine(loaded ? "true" : "false");
  if (loaded) {
    logLine("Interstitials show");
    interstitial_->show();
  } else {
    loadInterstitialAd();
  }
}

}  // namespace promo

#include "promo/Ads.h"

#include "engine/core/Log.h"

namespace promo {

Ads::Ads(std::unique_ptr<AdService> service) : service_(std::move(service)) {
  if (!service_) service_ = std::make_unique<UnsupportedAdService>();
}
Ads::~Ads() = default;

void Ads::initGame() {
  if (!service_->isSupported()) {
    eng::logLine("Ads not supported on this platform");
    return;
  }
}

// Before a banner view exists, the banner calls do nothing.
void Ads::showBannerAd() {
  if (!hasBanner_) return;
  bannerShown_ = true;
}

void Ads::hideBannerAd() {
  if (!hasBanner_) return;
  bannerShown_ = false;
  eng::logLine("hide ad.**");
}

void Ads::showInterstitialAd() {
  if (!service_->isSupported()) {
    eng::logLine("Interstitials not supported");
    return;
  }
}

}  // namespace promo

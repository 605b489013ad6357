// The banner: created after every initialisation, centred at the top, shown at once and
// then shown and hidden by the scenes. A new view replaces the old one on the screen too.
#include <string>

#include "engine/core/Log.h"
#include "promo/Ads.h"

namespace promo {

using eng::logLine;

void Ads::showAdTop() {
  if (bannerId_.empty()) {
    logLine("[WARNING] no banner Id set in constructor!");
    return;
  }
  service_->createBannerView(guarded([this](std::shared_ptr<BannerView> v) { bannerCreated(std::move(v)); }));
}

void Ads::bannerCreated(std::shared_ptr<BannerView> view) {
  if (!view) {
    logLine("FAILED TO CREATE ADVIEW");
    return;
  }
  // The earlier view would stay on the screen under the new one, out of reach of the
  // scenes' hide and show: take it away.
  if (banner_) banner_->destroy();
  banner_ = std::move(view);
  applyRequestConfiguration();
  banner_->setAdUnitId(bannerId_);
  banner_->setAdaptiveSize();
  banner_->setPosition(BannerView::Position::TopCentre);
  banner_->listen(BannerEvent::Loaded, "loaded", [](const AdEvent&) { logLine("adView_loadedHandler"); });
  banner_->listen(BannerEvent::Error, "error", [](const AdEvent& e) {
    logLine("adView_errorHandler: " + std::to_string(e.errorCode));
  });
  banner_->load(AdRequest{});
  banner_->show();
}

void Ads::showBannerAd() {
  if (!banner_) return;
  try {
    banner_->show();
  } catch (const std::exception&) {
  }
}

void Ads::hideBannerAd() {
  if (!banner_) return;
  try {
    banner_->hide();
  } catch (const std::exception&) {
    return;
  }
  logLine("hide ad.**");
}

}  // namespace promo

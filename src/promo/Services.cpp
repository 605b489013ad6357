/*
 * Wraps the banner calls so that an exception derived from std::exception becomes a log line, and
 * a panel can still open or close.
 */
#include "promo/Services.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "promo/Ads.h"

namespace promo {

void showBannerQuietly(Ads& ads) {
  try {
    ads.showBannerAd();
  } catch (const std::exception& e) {
    eng::logLine(std::string("showBannerAd failed: ") + e.what());
  }
}

void hideBannerQuietly(Ads& ads) {
  try {
    ads.hideBannerAd();
  } catch (const std::exception& e) {
    eng::logLine(std::string("hideBannerAd failed: ") + e.what());
  }
}

}  // namespace promo

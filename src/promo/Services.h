// What the promotion controller works with: the runtime (scheduler, tweens, network), the ad
// operations, the way out to the system, and this run's settings.
#pragma once

#include <string>

namespace eng {
class Runtime;
class UrlOpener;
}  // namespace eng

namespace promo {

class Ads;

struct Services {
  eng::Runtime& rt;
  Ads& ads;
  eng::UrlOpener& urls;
  std::string feedHost;       // the build's, or --feed-host
  bool parentalGate = true;   // the build setting parentalGate, or --parental-gate
};

}  // namespace promo

namespace promo {

// The banner calls of the panels never fail outward.
void showBannerQuietly(Ads& ads);
void hideBannerQuietly(Ads& ads);

}  // namespace promo

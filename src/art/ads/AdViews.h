// The simulated ad network's views, drawn in the game's style and plainly marked as test
// ads. Each is placed by the network in window points; the sizes here are their design
// sizes, which the network scales.
//
//   "AdStrip"            100 x 100 plate behind the banner, stretched to the banner's size
//   "AdTestBanner"       640 x 100 banner content, origin top-left
//   "AdShade"            100 x 100 dim veil, stretched over the whole window
//   "AdTestInterstitial" 800 x 600 full-screen ad with its close button `closeBtn`
//   "AdConsentForm"      800 x 600 consent form with `yesBtn` and `noBtn`
//   "AdTrackingDialog"   800 x 600 tracking request with `allowBtn` and `denyBtn`
#pragma once

#include <vector>

#include "engine/display/Symbol.h"

namespace art::ads {

inline constexpr double kBannerW = 640, kBannerH = 100;
inline constexpr double kViewW = 800, kViewH = 600;

// Every symbol above.
std::vector<eng::SymbolPtr> adViews();

}  // namespace art::ads

// The static build settings of the game: ad unit identifiers and the flag noAds.
#pragma once

#include "promo/BuildSettings.h"

namespace promo {

struct Data {
  static constexpr bool noAds = build::kNoAds;
  // Ad units; the real identifiers are set for a store build.
  static constexpr const char* bannerId = "ca-app-pub-3940256099942544/6300978111";
  static constexpr const char* interstitialId = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* rewardedId = "";
};

}  // namespace promo

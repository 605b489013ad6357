// The static build settings of the game: the ad network's identifiers and the flag noAds.
// A development build carries the network's published sample identifiers, which never
// serve a real ad; a store build sets the maker's own (see docs/platforms.md).
#pragma once

#include "promo/BuildSettings.h"

namespace promo {

struct Data {
  static constexpr const char* adMobID = build::kAdMobId;  // nothing in the game reads it
  static constexpr const char* adMobBanner = build::kAdMobBanner;
  static constexpr const char* adMobInterstitial = build::kAdMobInterstitial;
  static constexpr const char* adMobReward = build::kAdMobReward;  // empty: no rewarded video
  static constexpr bool noAds = build::kNoAds;

  // The ad network's published sample units, taken by the test switch.
  static constexpr const char* sampleBanner = "ca-app-pub-3940256099942544/6300978111";
  static constexpr const char* sampleInterstitial = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* sampleReward = "ca-app-pub-3940256099942544/5224354917";
};

}  // namespace promo

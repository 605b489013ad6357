// The game's ad operations: initGame, the banner calls and the interstitial request.
// None of them returns anything the caller relies on; banner calls swallow their failures.
#pragma once

#include <memory>

#include "promo/AdService.h"

namespace promo {

class Ads {
 public:
  explicit Ads(std::unique_ptr<AdService> service);
  ~Ads();

  void initGame();
  void showBannerAd();
  void hideBannerAd();
  void showInterstitialAd();

  bool bannerShown() const { return bannerShown_; }
  AdService& service() { return *service_; }

 private:
  std::unique_ptr<AdService> service_;
  bool hasBanner_ = false;  // a banner view exists
  bool bannerShown_ = false;
};

}  // namespace promo

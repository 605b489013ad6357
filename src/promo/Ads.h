// The game's advertising controller: the ad set-up at every title entry, the banner at the
// top of every scene, the interstitial between activities, the dormant rewarded video, and
// the consent and tracking requests that follow initialisation. Every request carries the
// child-directed configuration. Failures are logged and otherwise ignored; none of the
// operations returns anything the caller relies on.
#pragma once

#include <memory>
#include <string>

#include "promo/ads/AdService.h"

namespace promo {

// The unit identifiers the controller uses.
struct AdUnitIds {
  std::string banner, interstitial, reward;
  static AdUnitIds fromBuild();   // the build settings
  static AdUnitIds samples();     // the ad network's published sample units
};

class Ads {
 public:
  // A null service is the platform without one.
  explicit Ads(AdService* service, AdUnitIds ids = AdUnitIds::fromBuild());
  ~Ads();
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;

  void initGame();
  void initAds();
  void showAdTop();
  void showBannerAd();
  void hideBannerAd();
  void showInterstitialAd();
  void loadInterstitialAd();
  void showRewardAd();
  void rewardVideoLoadNewOne();

  AdService& service() { return *service_; }
  // The newest objects (null before they exist).
  BannerView* banner() const { return banner_.get(); }
  Interstitial* interstitial() const { return interstitial_.get(); }
  RewardedVideo* rewardedVideo() const { return rewarded_.get(); }
  const std::string& bannerId() const { return bannerId_; }
  const std::string& interstitialId() const { return interstitialId_; }
  const std::string& rewardId() const { return rewardId_; }

 private:
  void initialised();
  void initAdmob();
  void createInterstitial();
  void createRewardedVideo();
  void requestTracking();
  void requestConsent();
  void consentUpdated();
  void bannerCreated(std::shared_ptr<BannerView> view);
  void applyRequestConfiguration();
  // Wraps a callback so that it does nothing once this controller is gone.
  template <class F>
  auto guarded(F f);

  std::unique_ptr<AdService> none_;  // the stand-in when no service was given
  AdService* service_;
  AdUnitIds build_;
  std::string bannerId_, interstitialId_, rewardId_;
  bool testEnabled_ = false;
  std::shared_ptr<BannerView> banner_;
  std::shared_ptr<Interstitial> interstitial_;
  std::shared_ptr<RewardedVideo> rewarded_;
  bool rewardAdLoaded_ = false, rewardReceived_ = false;
  std::shared_ptr<ConsentInformation> consentInfo_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

template <class F>
auto Ads::guarded(F f) {
  return [alive = std::weak_ptr<int>(alive_), f = std::move(f)](auto&&... args) {
    if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
  };
}

// The advertising identifier as it may be logged: its length and its last four characters.
std::string maskedIdentifier(const std::string& id);

}  // namespace promo

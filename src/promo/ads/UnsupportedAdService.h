// A platform without an ad service (the desktop): every "not supported" path. Nothing is
// ever created and no event is ever delivered.
#pragma once

#include "promo/ads/AdService.h"

namespace promo {

// Answers each query with a refusal: the support checks return false, the two create calls return
// null, and createBannerView and requestAuthorisation drop their callbacks unrun, so a caller must
// not wait for them. Only the request configuration is kept and read back. consent() and
// tracking() still return references to real members, so a caller tests the consent information
// for null, not the service.
class UnsupportedAdService : public AdService {
 public:
  bool isSupported() const override { return false; }
  bool isPlatformSupported(AdPlatform) const override { return false; }
  void setup(AdPlatform) override {}
  RequestConfiguration requestConfiguration() const override { return config_; }
  void setRequestConfiguration(const RequestConfiguration& c) override { config_ = c; }
  void initialise() override {}
  bool interstitialsSupported() const override { return false; }
  std::shared_ptr<Interstitial> createInterstitial() override { return nullptr; }
  bool rewardedVideosSupported() const override { return false; }
  std::shared_ptr<RewardedVideo> createRewardedVideo() override { return nullptr; }
  void createBannerView(std::function<void(std::shared_ptr<BannerView>)>) override {}
  ConsentService& consent() override { return consent_; }
  Tracking& tracking() override { return tracking_; }

 private:
  struct NoConsent : ConsentService {
    std::shared_ptr<ConsentInformation> consentInformation() override { return nullptr; }
  };
  struct NoTracking : Tracking {
    bool isSupported() const override { return false; }
    // Throws instead of returning an empty string, so a caller checks isSupported() first or
    // catches AdError.
    std::string version() const override { throw AdError("tracking is not supported"); }
    void requestAuthorisation(std::function<void(TrackingStatus)>) override {}
    void fetchAdvertisingId() override {}
  };
  RequestConfiguration config_;
  NoConsent consent_;
  NoTracking tracking_;
};

}  // namespace promo

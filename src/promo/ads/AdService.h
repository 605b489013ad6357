// The advertising service as the game sees it: set-up for the ad network, the request
// configuration, initialisation, and the factories of its ad objects, with the consent
// service and tracking authorisation beside it. Everything runs on the game's thread and
// completes later through events and callbacks.
//
// Implementations: UnsupportedAdService (the desktop default), the simulated network of
// `--ads test` (promo/sim), and the phone bridges described in docs/platforms.md.
#pragma once

#include <functional>
#include <memory>

#include "promo/ads/AdEvents.h"
#include "promo/ads/AdRequest.h"
#include "promo/ads/AdUnits.h"
#include "promo/ads/Consent.h"
#include "promo/ads/Tracking.h"

namespace promo {

enum class AdPlatform { AdMob };
enum class ServiceEvent { Initialised };

class AdService : public AdEvents<ServiceEvent, 1> {
 public:
  virtual ~AdService() = default;
  // Whether the platform has an ad service at all.
  virtual bool isSupported() const = 0;
  virtual bool isPlatformSupported(AdPlatform p) const = 0;
  virtual void setup(AdPlatform p) = 0;
  virtual RequestConfiguration requestConfiguration() const = 0;
  virtual void setRequestConfiguration(const RequestConfiguration& c) = 0;
  // Reports Initialised later.
  virtual void initialise() = 0;

  virtual bool interstitialsSupported() const = 0;
  virtual std::shared_ptr<Interstitial> createInterstitial() = 0;
  virtual bool rewardedVideosSupported() const = 0;
  virtual std::shared_ptr<RewardedVideo> createRewardedVideo() = 0;
  // The callback receives the view, or null when none could be made.
  virtual void createBannerView(std::function<void(std::shared_ptr<BannerView>)> created) = 0;

  virtual ConsentService& consent() = 0;
  virtual Tracking& tracking() = 0;
};

}  // namespace promo

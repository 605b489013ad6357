/*
 * Starts the ad service and creates the ad units once it reports ready. initAds() picks the unit
 * identifiers, checks support, applies the child settings and asks the service to initialise. The
 * rest runs from the Initialised event: interstitial, rewarded video, tracking and consent
 * requests, then the banner. Callbacks that use the controller are wrapped by guarded(), so a late
 * one does nothing after destruction.
 */
#include "promo/Ads.h"

#include "engine/core/Log.h"
#include "promo/Data.h"
#include "promo/ads/UnsupportedAdService.h"

namespace promo {

using eng::logLine;

AdUnitIds AdUnitIds::fromBuild() { return {Data::adMobBanner, Data::adMobInterstitial, Data::adMobReward}; }

AdUnitIds AdUnitIds::samples() {
  return {Data::sampleBanner, Data::sampleInterstitial, Data::sampleReward};
}

Ads::Ads(AdService* service, AdUnitIds ids) : service_(service), build_(std::move(ids)) {
  if (!service_) {
    none_ = std::make_unique<UnsupportedAdService>();
    service_ = none_.get();
  }
}

// The service outlives the controller (a test starts a new game on it): take off what this
// one listens for, and the banner, which the network would otherwise keep on the screen.
Ads::~Ads() {
  // The names must match those given to listen(), here and in requestTracking().
  service_->unlisten(ServiceEvent::Initialised, "initialised");
  service_->tracking().unlisten(TrackingEvent::IdentifierComplete, "identifier");
  if (banner_) banner_->destroy();
}

void Ads::initGame() { initAds(); }

void Ads::initAds() {
  testEnabled_ = false;
  if (testEnabled_) {
    logLine("Testadplay");
    const AdUnitIds s = AdUnitIds::samples();
    interstitialId_ = s.interstitial;
    bannerId_ = s.banner;
    rewardId_ = s.reward;
  } else {
    interstitialId_ = build_.interstitial;
    bannerId_ = build_.banner;
    rewardId_ = build_.reward;
  }
  // The identifiers are set before this test, so their accessors answer even where ads are
  // unsupported.
  if (!service_->isSupported()) {
    logLine("Ads not supported on this platform");
    return;
  }
  if (!service_->isPlatformSupported(AdPlatform::AdMob)) {
    logLine("AdMob not supported");
    return;
  }
  service_->setup(AdPlatform::AdMob);
  applyRequestConfiguration();
  // Listening comes before initialise(), so an event raised during that call is not missed.
  service_->listen(ServiceEvent::Initialised, "initialised", guarded([this](const AdEvent&) { initialised(); }));
  service_->initialise();
}

// Changes just the three child-related settings and writes the rest back as read. It runs before
// initialisation and again before each ad unit loads.
void Ads::applyRequestConfiguration() {
  RequestConfiguration c = service_->requestConfiguration();
  const RequestConfiguration kids = RequestConfiguration::forChildren();
  c.childDirected = kids.childDirected;
  c.underAgeOfConsent = kids.underAgeOfConsent;
  c.maxRating = kids.maxRating;
  service_->setRequestConfiguration(c);
}

void Ads::initialised() {
  logLine("Admob setup complete");
  initAdmob();
  showAdTop();
}

void Ads::initAdmob() {
  createInterstitial();
  createRewardedVideo();
  requestTracking();
  if (service_->isSupported()) requestConsent();
}

}  // namespace promo

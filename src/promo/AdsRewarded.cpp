// The rewarded video: complete, and dormant while its unit identifier is empty.
#include <string>

#include "engine/core/Log.h"
#include "promo/Ads.h"

namespace promo {

using eng::logLine;

// While the identifier is empty rewarded_ is not created, so showRewardAd() and
// rewardVideoLoadNewOne() return at once.
void Ads::createRewardedVideo() {
  if (rewardId_.empty() || !service_->rewardedVideosSupported()) return;
  logLine("rewardedVideoAds isSupported");
  rewarded_ = service_->createRewardedVideo();
  if (!rewarded_) return;
  applyRequestConfiguration();
  rewarded_->setAdUnitId(rewardId_);
  rewardVideoLoadNewOne();
  rewarded_->listen(RewardedEvent::Loaded, "loaded", guarded([this](const AdEvent&) {
    rewardAdLoaded_ = true;
    logLine("Reward Received");
  }));
  rewarded_->listen(RewardedEvent::LoadError, "loadError", [](const AdEvent& e) {
    logLine("ERROR receiving Reward Ad, error code: '" + std::to_string(e.errorCode) + "'");
  });
  rewarded_->listen(RewardedEvent::Reward, "reward", guarded([this](const AdEvent& e) {
    // For a floating-point amount std::to_string writes six decimals. Removing trailing zeros and
    // then a bare point turns 10.000000 into 10, 2.500000 into 2.5 and 0.000000 into 0.
    std::string amount = std::to_string(e.amount);
    amount.erase(amount.find_last_not_of('0') + 1);
    if (!amount.empty() && amount.back() == '.') amount.pop_back();
    logLine("Reward amount " + amount + " won for type " + e.text);
    rewardReceived_ = true;
  }));
}

void Ads::showRewardAd() {
  if (!rewarded_) return;
  if (!service_->rewardedVideosSupported()) {
    logLine("Reward Ad not supported");
    return;
  }
  logLine("Reward call");
  // Only a preloaded video is shown. Otherwise a load is requested and this call shows nothing;
  // the caller has to ask again.
  if (rewarded_->isLoaded()) {
    logLine("Show Reward Ad");
    rewarded_->show();
  } else {
    logLine("The rewarded video is not yet preloaded!");
    rewardVideoLoadNewOne();
  }
}

void Ads::rewardVideoLoadNewOne() {
  if (!rewarded_ || rewardId_.empty()) return;
  logLine("Reward load function call");
  // A load refused with AdError is logged and not retried here.
  try {
    rewarded_->load(AdRequest{});
  } catch (const AdError& e) {
    logLine(std::string("Reward not loaded") + e.what());
  }
}

}  // namespace promo

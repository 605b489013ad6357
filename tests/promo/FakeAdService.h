// A scriptable ad service for the controller's tests. Every call is written to a journal
// with the request configuration in force at that moment, and each outcome is scripted in
// `script` before the call. Events arrive through the game's scheduler `delayMs` later,
// never inside the call, and an event for an object the controller has let go of is dropped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "promo/ads/AdService.h"

namespace promo::test {

struct Script {
  bool supported = true, admob = true, initialises = true;
  bool interstitials = true, interstitialLoads = true, interstitialThrows = false, showFails = false;
  bool rewarded = false, rewardedLoads = true;
  bool bannerCreated = true, bannerLoads = true;
  bool updateOk = true, formAvailable = true, formLoads = true;
  ConsentStatus status = ConsentStatus::Required;
  bool tracking = true, versionThrows = false;
  TrackingStatus trackingAnswer = TrackingStatus::Authorised;
  std::string identifier = "6D92078A-8246-4BA4-AE5B-76104861E7DC";
  double delayMs = 10;
};

struct Call {
  std::string what;
  RequestConfiguration config;  // in force when it was made
};

class FakeAdService : public AdService {
 public:
  explicit FakeAdService(eng::Scheduler& s);
  ~FakeAdService() override;

  Script script;
  std::vector<Call> journal;
  // The calls alone, in order.
  std::vector<std::string> calls() const;
  int count(const std::string& what) const;
  // Ad objects made and still held by someone.
  int liveObjects() const;
  // The consent form's dismissal, while it shows (empty otherwise).
  std::function<void()> formDismissed;
  // A rewarded video's reward, delivered later to the newest one.
  void reward(double amount, const std::string& type);

  bool isSupported() const override { return script.supported; }
  bool isPlatformSupported(AdPlatform) const override { return script.admob; }
  void setup(AdPlatform) override { note("setup"); }
  RequestConfiguration requestConfiguration() const override { return config_; }
  void setRequestConfiguration(const RequestConfiguration& c) override;
  void initialise() override;
  bool interstitialsSupported() const override { return script.interstitials; }
  std::shared_ptr<Interstitial> createInterstitial() override;
  bool rewardedVideosSupported() const override { return script.rewarded; }
  std::shared_ptr<RewardedVideo> createRewardedVideo() override;
  void createBannerView(std::function<void(std::shared_ptr<BannerView>)> created) override;
  ConsentService& consent() override;
  Tracking& tracking() override;

  void note(std::string what) { journal.push_back({std::move(what), config_}); }
  void later(std::function<void()> f);
  // `f(object)` later, unless the object is gone by then.
  template <class T, class F>
  void later(const std::shared_ptr<T>& object, F f) {
    later([w = std::weak_ptr<T>(object), f = std::move(f)] {
      if (auto p = w.lock()) f(*p);
    });
  }
  void track(std::shared_ptr<void> object) { made_.push_back(object); }

 private:
  struct Parts;
  eng::Scheduler& sched_;
  RequestConfiguration config_;
  std::vector<std::weak_ptr<void>> made_;
  std::unique_ptr<Parts> parts_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::weak_ptr<RewardedVideo> newestRewarded_;
};

}  // namespace promo::test

// The simulated ad network of `--ads test`: an ad service that behaves like the real one on
// the game's clock (so replays are deterministic) and shows its parts above the game as the
// real one would: a test banner of the adaptive size centred at the top, a full-screen test
// interstitial with a close button, the consent form and the tracking request, each of the
// last three taking all input while it shows. The scenario decides every outcome.
//
// Every completion arrives later through the scheduler, never inside the call that caused
// it, and an event for an object the game has let go of is dropped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Overlay.h"
#include "promo/ads/AdService.h"
#include "promo/sim/SimScenario.h"

namespace eng {
class Runtime;
class Clip;
}  // namespace eng

namespace promo::sim {

class SimBanner;
class SimInterstitial;
class SimScreen;

// One ad request as the network received it.
struct Request {
  std::string kind;  // banner, interstitial, rewarded
  std::string unit;
  RequestConfiguration config;
  bool defaultRequest = true;  // no keywords, no extras
};

class SimNetwork : public AdService, public eng::Overlay {
 public:
  SimNetwork(eng::Runtime& rt, Scenario scenario);
  ~SimNetwork() override;
  SimNetwork(const SimNetwork&) = delete;
  SimNetwork& operator=(const SimNetwork&) = delete;

  // --- AdService
  bool isSupported() const override { return true; }
  bool isPlatformSupported(AdPlatform) const override { return scenario_.admob; }
  void setup(AdPlatform) override {}
  RequestConfiguration requestConfiguration() const override { return config_; }
  void setRequestConfiguration(const RequestConfiguration& c) override { config_ = c; }
  void initialise() override;
  bool interstitialsSupported() const override;
  std::shared_ptr<Interstitial> createInterstitial() override;
  bool rewardedVideosSupported() const override { return scenario_.rewarded; }
  std::shared_ptr<RewardedVideo> createRewardedVideo() override;
  void createBannerView(std::function<void(std::shared_ptr<BannerView>)> created) override;
  ConsentService& consent() override;
  Tracking& tracking() override;

  // --- eng::Overlay
  double reservedTop(double w, double h) const override;
  void build(double w, double h, eng::DisplayList& out) override;
  bool pointer(eng::PointerType type, double x, double y, double w, double h) override;
  bool key(int code) override;

  // --- what a player does
  // Closes the interstitial on the screen; false when none shows.
  bool dismiss();
  // Answers the consent form; false when it is not on the screen.
  bool answerConsent(bool yes);
  // Answers the tracking request; false when it is not on the screen.
  bool answerTracking(bool allow);

  // --- what is on the screen, for replays and tests
  enum class BannerState { None, Shown, Hidden };
  enum class InterstitialState { None, Loading, Loaded, Showing };
  BannerState bannerState() const;
  InterstitialState interstitialState() const;
  bool consentShown() const;
  bool trackingShown() const;
  const std::vector<Request>& requests() const { return requests_; }
  // Views the network holds on to (banners not destroyed, interstitials alive).
  size_t liveViews() const;

  // --- for the network's own objects
  const Scenario& scenario() const { return scenario_; }
  void later(double ms, std::function<void()> f);
  void received(std::string kind, const std::string& unit, const AdRequest& r);
  SimBanner* bannerOnScreen() const;
  SimInterstitial* presented() const { return presented_.get(); }
  void present(std::shared_ptr<SimInterstitial> ad);

 private:
  struct Privacy;
  eng::Runtime& rt_;
  Scenario scenario_;
  RequestConfiguration config_;
  bool initialised_ = false;
  std::vector<Request> requests_;
  std::vector<std::weak_ptr<SimBanner>> banners_;
  std::weak_ptr<SimInterstitial> newestInterstitial_;
  std::shared_ptr<SimInterstitial> presented_;  // held while on the screen, as a real SDK does
  std::unique_ptr<Privacy> privacy_;
  std::unique_ptr<SimScreen> screen_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace promo::sim

// The simulated network's ad objects: the banner view, the interstitial and the rewarded
// video. They hold the network by reference; the network outlives them.
#pragma once

#include <memory>
#include <string>

#include "promo/ads/AdUnits.h"

namespace promo::sim {

class SimNetwork;

class SimBanner : public BannerView, public std::enable_shared_from_this<SimBanner> {
 public:
  explicit SimBanner(SimNetwork& n) : net_(n) {}
  void setAdUnitId(const std::string& id) override { unit_ = id; }
  void setAdaptiveSize() override { adaptive_ = true; }
  void setPosition(Position p) override { position_ = p; }
  void load(const AdRequest& request) override;
  void show() override { visible_ = true; }
  void hide() override { visible_ = false; }
  void destroy() override { destroyed_ = true; }

  bool visible() const { return visible_ && !destroyed_; }
  bool destroyed() const { return destroyed_; }
  bool hasContent() const { return content_; }
  // A tap on the banner: logged, and it opens nothing.
  void tapped();

 private:
  SimNetwork& net_;
  std::string unit_;
  bool adaptive_ = false;
  Position position_ = Position::TopCentre;
  bool visible_ = false, destroyed_ = false, content_ = false;
};

class SimInterstitial : public Interstitial, public std::enable_shared_from_this<SimInterstitial> {
 public:
  enum class State { Idle, Loading, Loaded, Showing };
  explicit SimInterstitial(SimNetwork& n) : net_(n) {}
  void setAdUnitId(const std::string& id) override { unit_ = id; }
  void load(const AdRequest& request) override;
  bool isLoaded() const override { return state_ == State::Loaded; }
  void show() override;
  State state() const { return state_; }
  // The player closed it.
  void dismissed();

 private:
  SimNetwork& net_;
  std::string unit_;
  State state_ = State::Idle;
  unsigned loads_ = 0;  // a completion for an earlier load does nothing
};

class SimRewarded : public RewardedVideo, public std::enable_shared_from_this<SimRewarded> {
 public:
  explicit SimRewarded(SimNetwork& n) : net_(n) {}
  void setAdUnitId(const std::string& id) override { unit_ = id; }
  void load(const AdRequest& request) override;
  bool isLoaded() const override { return loaded_; }
  void show() override;

 private:
  SimNetwork& net_;
  std::string unit_;
  bool loaded_ = false;
};

}  // namespace promo::sim

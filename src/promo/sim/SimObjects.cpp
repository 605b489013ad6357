#include "promo/sim/SimObjects.h"

#include "engine/core/Log.h"
#include "promo/sim/SimNetwork.h"

namespace promo::sim {

namespace {

constexpr int kNoFill = 3;          // the network's "no fill" error code
constexpr int kShowFailed = 1;      // the network's "ad reused / not ready" code
constexpr double kShowMs = 50;      // from a show request to the view on the screen
constexpr double kRewardedMs = 500;

// `f(object)` later, unless the game has let go of the object by then.
template <class T, class F>
void later(SimNetwork& net, double ms, const std::shared_ptr<T>& object, F f) {
  net.later(ms, [w = std::weak_ptr<T>(object), f = std::move(f)] {
    if (auto p = w.lock()) f(*p);
  });
}

}  // namespace

void SimBanner::load(const AdRequest& request) {
  net_.received("banner", unit_, request);
  const bool ok = net_.scenario().banner == Scenario::Banner::Ok;
  later(net_, net_.scenario().bannerMs, shared_from_this(), [ok](SimBanner& b) {
    if (b.destroyed_) return;
    b.content_ = ok;
    if (ok)
      b.emit(BannerEvent::Loaded);
    else
      b.emit(BannerEvent::Error, AdEvent::error(kNoFill));
  });
}

void SimBanner::tapped() { eng::logLine("Test banner tapped: it opens nothing"); }

void SimInterstitial::load(const AdRequest& request) {
  net_.received("interstitial", unit_, request);
  if (state_ == State::Showing) return;  // the one on the screen is not replaced
  state_ = State::Loading;
  const unsigned n = ++loads_;
  const bool ok = net_.scenario().interstitial == Scenario::Interstitial::Ok;
  later(net_, net_.scenario().interstitialMs, shared_from_this(), [ok, n](SimInterstitial& a) {
    if (n != a.loads_ || a.state_ != State::Loading) return;
    a.state_ = ok ? State::Loaded : State::Idle;
    if (ok)
      a.emit(InterstitialEvent::Loaded);
    else
      a.emit(InterstitialEvent::LoadError, AdEvent::error(kNoFill));
  });
}

void SimInterstitial::show() {
  if (state_ != State::Loaded) return;
  if (!net_.scenario().showOk) {
    state_ = State::Idle;  // spent
    later(net_, kShowMs, shared_from_this(),
          [](SimInterstitial& a) { a.emit(InterstitialEvent::ShowFailed, AdEvent::error(kShowFailed)); });
    return;
  }
  state_ = State::Showing;
  net_.present(shared_from_this());
  later(net_, 0, shared_from_this(), [](SimInterstitial& a) {
    if (a.state_ == State::Showing) a.emit(InterstitialEvent::Shown);
  });
}

void SimInterstitial::dismissed() {
  state_ = State::Idle;
  later(net_, 0, shared_from_this(), [](SimInterstitial& a) { a.emit(InterstitialEvent::Dismissed); });
}

void SimRewarded::load(const AdRequest& request) {
  net_.received("rewarded", unit_, request);
  later(net_, kRewardedMs, shared_from_this(), [](SimRewarded& r) {
    r.loaded_ = true;
    r.emit(RewardedEvent::Loaded);
  });
}

// The simulated video plays to its end at once and rewards.
void SimRewarded::show() {
  if (!loaded_) return;
  loaded_ = false;
  later(net_, 0, shared_from_this(), [](SimRewarded& r) {
    AdEvent e;
    e.amount = 1;
    e.text = "star";
    r.emit(RewardedEvent::Reward, e);
  });
}

}  // namespace promo::sim

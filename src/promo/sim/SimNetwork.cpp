/*
 * Runs the simulated ad service: it creates the ad objects, records their requests, and feeds
 * completions back through the runtime's scheduler. The network keeps weak references to banners
 * and to the newest interstitial, so the game owns them; the one strong reference is to the
 * interstitial on the screen. Consent and tracking calls go on to the Privacy members, and drawing
 * and input go to SimScreen, which asks this class what is showing and calls dismiss() or an
 * answer method when a button is used.
 */
#include "promo/sim/SimNetwork.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/core/Trace.h"
#include "promo/sim/SimObjects.h"
#include "promo/sim/SimPrivacy.h"
#include "promo/sim/SimScreen.h"

namespace promo::sim {

struct SimNetwork::Privacy {
  explicit Privacy(SimNetwork& n) : consent(n), tracking(n) {}
  SimConsent consent;
  SimTracking tracking;
};

// The privacy objects and the screen receive a reference to a network still under construction, so
// their constructors may store it but not call through it. Registering as the overlay comes last
// because overlay calls go straight to screen_.
SimNetwork::SimNetwork(eng::Runtime& rt, Scenario scenario)
    : rt_(rt),
      scenario_(scenario),
      privacy_(std::make_unique<Privacy>(*this)),
      screen_(std::make_unique<SimScreen>(*this, rt.stage())) {
  rt_.setOverlay(this);
}

SimNetwork::~SimNetwork() {
  // Another overlay may have taken the place since, and that one must stay registered.
  if (rt_.overlay() == this) rt_.setOverlay(nullptr);
}

// The scheduled call holds only a weak reference to alive_, which dies with the network. A
// callback still waiting then is dropped, which is why callers may capture `this` or a reference
// to one of the network's members.
void SimNetwork::later(double ms, std::function<void()> f) {
  rt_.scheduler().after(ms, [alive = std::weak_ptr<int>(alive_), f = std::move(f)] {
    if (!alive.expired()) f();
  });
}

void SimNetwork::initialise() {
  // With reinit off, a second call does nothing, even while the first event is still on its way;
  // with it on, each call schedules its own Initialised event.
  if (initialised_ && !scenario_.reinit) return;
  initialised_ = true;
  later(scenario_.initMs, [this] { emit(ServiceEvent::Initialised); });
}

bool SimNetwork::interstitialsSupported() const { return scenario_.interstitial != Scenario::Interstitial::Unsupported; }

std::shared_ptr<Interstitial> SimNetwork::createInterstitial() {
  if (!interstitialsSupported()) return nullptr;
  auto a = std::make_shared<SimInterstitial>(*this);
  newestInterstitial_ = a;
  return a;
}

std::shared_ptr<RewardedVideo> SimNetwork::createRewardedVideo() {
  if (!scenario_.rewarded) return nullptr;
  return std::make_shared<SimRewarded>(*this);
}

void SimNetwork::createBannerView(std::function<void(std::shared_ptr<BannerView>)> created) {
  // Stays null when the scenario has no banner; the callback still runs and must accept null.
  std::shared_ptr<SimBanner> view;
  if (scenario_.banner != Scenario::Banner::None) {
    view = std::make_shared<SimBanner>(*this);
    // Dropping released and destroyed banners here keeps the list short and leaves the rest in
    // order of creation, which bannerOnScreen() relies on.
    std::erase_if(banners_, [](const std::weak_ptr<SimBanner>& w) { return w.expired() || w.lock()->destroyed(); });
    banners_.push_back(view);
  }
  // The callback holds the view strongly, since banners_ alone would let it die before the game
  // receives it.
  later(0, [created = std::move(created), view] { created(view); });
}

ConsentService& SimNetwork::consent() { return privacy_->consent; }
Tracking& SimNetwork::tracking() { return privacy_->tracking; }

void SimNetwork::received(std::string kind, const std::string& unit, const AdRequest& r) {
  // Stores a copy of the configuration as it is now, so a later change does not alter requests
  // already recorded.
  requests_.push_back({kind, unit, config_, r.isDefault()});
  auto flag = [](bool v) { return std::string(v ? "true" : "false"); };
  rt_.trace().emit(eng::TraceEvent{"ad",
                                   {{"request", eng::Trace::quote(kind)},
                                    {"unit", eng::Trace::quote(unit)},
                                    {"childDirected", flag(config_.childDirected)},
                                    {"underAgeOfConsent", flag(config_.underAgeOfConsent)},
                                    {"maxRating", eng::Trace::quote(config_.maxRating)},
                                    {"default", flag(r.isDefault())}}});
}

// The newest banner view the scenes keep shown, unless a full-screen ad covers it.
SimBanner* SimNetwork::bannerOnScreen() const {
  if (presented_) return nullptr;
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
    if (auto b = it->lock(); b && b->visible()) return b.get();
  return nullptr;
}

void SimNetwork::present(std::shared_ptr<SimInterstitial> ad) { presented_ = std::move(ad); }

bool SimNetwork::dismiss() {
  if (!presented_) return false;
  // Moving the pointer out empties presented_ before dismissed() runs, and the local keeps the ad
  // alive through that call even if the game has released it.
  std::shared_ptr<SimInterstitial> ad = std::move(presented_);
  ad->dismissed();
  return true;
}

bool SimNetwork::answerConsent(bool yes) { return privacy_->consent.answer(yes); }
bool SimNetwork::answerTracking(bool allow) { return privacy_->tracking.answer(allow); }

SimNetwork::BannerState SimNetwork::bannerState() const {
  // One banner not yet destroyed is enough to leave None. It counts as Hidden both after hide()
  // and while an interstitial covers it.
  for (const auto& w : banners_)
    if (auto b = w.lock(); b && !b->destroyed()) return bannerOnScreen() ? BannerState::Shown : BannerState::Hidden;
  return BannerState::None;
}

SimNetwork::InterstitialState SimNetwork::interstitialState() const {
  // Checked first because the ad on the screen need not be the newest one created.
  if (presented_) return InterstitialState::Showing;
  auto a = newestInterstitial_.lock();
  if (!a) return InterstitialState::None;
  switch (a->state()) {
    case SimInterstitial::State::Loading: return InterstitialState::Loading;
    case SimInterstitial::State::Loaded: return InterstitialState::Loaded;
    case SimInterstitial::State::Showing: return InterstitialState::Showing;
    // Idle covers an ad never loaded, one that failed and one already closed; all are reported as
    // None.
    case SimInterstitial::State::Idle: break;
  }
  return InterstitialState::None;
}

bool SimNetwork::consentShown() const { return privacy_->consent.formShown(); }
bool SimNetwork::trackingShown() const { return privacy_->tracking.dialogShown(); }

size_t SimNetwork::liveViews() const {
  size_t n = presented_ ? 1 : 0;
  for (const auto& w : banners_)
    if (auto b = w.lock(); b && !b->destroyed()) ++n;
  // The ad on the screen was counted above, so the newest is added only when it is a different
  // one: one ad showing gives 1, and a second created behind it gives 2.
  if (!newestInterstitial_.expired() && newestInterstitial_.lock() != presented_) ++n;
  return n;
}

double SimNetwork::reservedTop(double w, double h) const { return screen_->reservedTop(w, h); }
void SimNetwork::build(double w, double h, eng::DisplayList& out) { screen_->build(w, h, out); }
bool SimNetwork::pointer(eng::PointerType type, double x, double y, double w, double h) {
  return screen_->pointer(type, x, y, w, h);
}

bool SimNetwork::key(int code) { return screen_->key(code); }

}  // namespace promo::sim

/*
 * Plays the consent service and the system's tracking authorisation, with the scenario choosing
 * the outcome until the player answers. Info and Form are thin objects given to the game; the
 * state lives in SimConsent, so it outlasts them. A consent flow goes from an update to loading a
 * form to showing it, and ends when answer() releases the stored callback. Tracking requests queue
 * while undecided, and one answer settles them together. Replies go out through the network's
 * later(), not within the call.
 */
#include "promo/sim/SimPrivacy.h"

#include "engine/core/Log.h"
#include "promo/sim/SimNetwork.h"

namespace promo::sim {

namespace {

constexpr double kUpdateMs = 100;   // a consent-information update
constexpr double kFormMs = 100;     // loading the form
// A fixed test identifier: the same in every run.
constexpr const char* kTestIdentifier = "7E57AD1D-0000-4000-8000-00000000C0DE";

using C = Scenario::Consent;

class Form : public ConsentForm {
 public:
  explicit Form(SimConsent& c) : consent_(c) {}
  void show(std::function<void()> dismissed) override { consent_.showForm(std::move(dismissed)); }

 private:
  SimConsent& consent_;
};

// Replies are guarded by a weak reference to this object, so the caller must hold it until an
// answer comes; if it is released earlier, neither callback runs.
class Info : public ConsentInformation, public std::enable_shared_from_this<Info> {
 public:
  Info(SimNetwork& n, SimConsent& c) : net_(n), consent_(c) {}

  void requestUpdate(std::function<void()> success, Failure failure) override {
    // The outcome is fixed when the call is made, not when the reply is delivered.
    const bool fails = net_.scenario().consent == C::UpdateFails;
    net_.later(kUpdateMs, [w = weak_from_this(), fails, success, failure] {
      if (w.expired()) return;
      if (fails)
        failure(2, "Test network: the consent information could not be updated");
      else
        success();
    });
  }
  bool isConsentFormAvailable() const override { return net_.scenario().consent != C::NoForm; }
  ConsentStatus status() const override { return consent_.status(); }
  void loadForm(std::function<void(std::shared_ptr<ConsentForm>)> loaded,
                std::function<void(const std::string&)> failed) override {
    const bool fails = net_.scenario().consent == C::FormFails;
    net_.later(kFormMs, [w = weak_from_this(), fails, loaded, failed, &c = consent_] {
      if (w.expired()) return;
      if (fails)
        failed("Test network: the consent form could not be loaded");
      else
        loaded(std::make_shared<Form>(c));
    });
  }

 private:
  SimNetwork& net_;
  SimConsent& consent_;
};

}  // namespace

std::shared_ptr<ConsentInformation> SimConsent::consentInformation() { return std::make_shared<Info>(net_, *this); }

// Obtained means that the player has answered, whichever way: a "no" counts as well. Before that
// the scenario decides.
ConsentStatus SimConsent::status() const {
  if (answer_) return ConsentStatus::Obtained;
  return net_.scenario().consent == C::NotRequired ? ConsentStatus::NotRequired : ConsentStatus::Required;
}

void SimConsent::showForm(std::function<void()> dismissed) {
  showing_ = true;
  dismissed_ = std::move(dismissed);
}

bool SimConsent::answer(bool yes) {
  if (!showing_) return false;
  showing_ = false;
  answer_ = yes;
  eng::logLine(std::string("Test consent form answered: ") + (yes ? "consent" : "no consent"));
  // The callback is moved out and scheduled, and an empty one is skipped. A moved-from
  // std::function has no specified content, hence the explicit reset after it.
  if (auto d = std::move(dismissed_)) net_.later(0, std::move(d));
  dismissed_ = nullptr;
  return true;
}

bool SimTracking::isSupported() const { return net_.scenario().tracking != Scenario::Tracking::Unsupported; }

// The player's answer outranks the scenario. The default case takes in both the undecided and the
// unsupported scenario.
TrackingStatus SimTracking::status() const {
  if (decided_) return *decided_;
  switch (net_.scenario().tracking) {
    case Scenario::Tracking::Authorised: return TrackingStatus::Authorised;
    case Scenario::Tracking::Denied: return TrackingStatus::Denied;
    default: return TrackingStatus::NotDetermined;
  }
}

void SimTracking::requestAuthorisation(std::function<void(TrackingStatus)> done) {
  const TrackingStatus s = status();
  // Only an undecided, supported scenario waits for the dialog. An unsupported one is told
  // NotDetermined on the next scheduler turn, and no dialog opens.
  if (s == TrackingStatus::NotDetermined && isSupported()) {
    waiting_.push_back(std::move(done));  // the dialog shows until the player answers
    return;
  }
  net_.later(0, [done = std::move(done), s] { done(s); });
}

bool SimTracking::answer(bool allow) {
  if (waiting_.empty()) return false;
  decided_ = allow ? TrackingStatus::Authorised : TrackingStatus::Denied;
  eng::logLine(std::string("Test tracking request answered: ") + (allow ? "allow" : "deny"));
  // Each waiting request gets its own call with the same decision. Clearing the list afterwards
  // also closes the dialog, because dialogShown() tests just that list.
  for (auto& done : waiting_) net_.later(0, [done = std::move(done), s = *decided_] { done(s); });
  waiting_.clear();
  return true;
}

void SimTracking::fetchAdvertisingId() {
  // Without authorisation no event follows, so a caller must not wait for one.
  if (status() != TrackingStatus::Authorised) return;
  // Capturing the bare `this` relies on later() dropping the call once the network, which owns
  // this object, is gone.
  net_.later(0, [this] {
    AdEvent e;
    e.text = kTestIdentifier;
    e.flag = false;
    emit(TrackingEvent::IdentifierComplete, e);
  });
}

}  // namespace promo::sim

// The simulated consent service (with its form) and the simulated system's tracking
// authorisation (with its dialog). An answer is remembered for the run, as the real ones
// remember it: a later update finds consent obtained, a later request the status decided.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "promo/ads/Consent.h"
#include "promo/ads/Tracking.h"

namespace promo::sim {

class SimNetwork;

class SimConsent : public ConsentService {
 public:
  explicit SimConsent(SimNetwork& n) : net_(n) {}
  std::shared_ptr<ConsentInformation> consentInformation() override;

  ConsentStatus status() const;
  bool formShown() const { return showing_; }
  void showForm(std::function<void()> dismissed);
  bool answer(bool yes);

 private:
  SimNetwork& net_;
  std::optional<bool> answer_;
  bool showing_ = false;
  std::function<void()> dismissed_;
};

class SimTracking : public Tracking {
 public:
  explicit SimTracking(SimNetwork& n) : net_(n) {}
  bool isSupported() const override;
  std::string version() const override { return "14.5 (simulated)"; }
  void requestAuthorisation(std::function<void(TrackingStatus)> done) override;
  void fetchAdvertisingId() override;

  bool dialogShown() const { return !waiting_.empty(); }
  bool answer(bool allow);

 private:
  TrackingStatus status() const;
  SimNetwork& net_;
  std::optional<TrackingStatus> decided_;
  std::vector<std::function<void(TrackingStatus)>> waiting_;  // while the dialog shows
};

}  // namespace promo::sim

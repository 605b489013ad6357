// What follows initialisation besides the ad units: the app-tracking authorisation and the
// consent flow. Neither holds back or reloads the ads already asked for.
#include <string>

#include "engine/core/Log.h"
#include "promo/Ads.h"

namespace promo {

using eng::logLine;

// A 36-character identifier ending in 9abc becomes "...9abc (36 characters)". With four characters
// or fewer the tail would be the whole identifier, so only the count is returned.
std::string maskedIdentifier(const std::string& id) {
  const std::string count = "(" + std::to_string(id.size()) + " characters)";
  if (id.size() <= 4) return count;
  return "..." + id.substr(id.size() - 4) + " " + count;
}

void Ads::requestTracking() {
  Tracking& t = service_->tracking();
  if (!t.isSupported()) return;
  // An exception from version() or listen() is logged, and authorisation is still requested below.
  try {
    logLine("IDFA Supported: true");
    logLine("IDFA Version:   " + t.version());
    t.listen(TrackingEvent::IdentifierComplete, "identifier", [](const AdEvent& e) {
      // The identifier is personal data: never in the log in full.
      logLine("identifier: " + maskedIdentifier(e.text));
      logLine(std::string("isLimitAdTrackingEnabled: ") + (e.flag ? "true" : "false"));
    });
  } catch (const std::exception& e) {
    logLine(std::string("ERROR::") + e.what());
  }
  // Only an authorised answer fetches the identifier, which then arrives at the listener set
  // above.
  t.requestAuthorisation(guarded([this](TrackingStatus s) {
    if (s == TrackingStatus::Authorised) service_->tracking().fetchAdvertisingId();
  }));
}

void Ads::requestConsent() {
  // Kept as a member because the update and form callbacks read it after this method has returned.
  consentInfo_ = service_->consent().consentInformation();
  if (!consentInfo_) return;
  consentInfo_->requestUpdate(guarded([this] { consentUpdated(); }), [](int number, const std::string& message) {
    logLine("ERROR: [" + std::to_string(number) + "] " + message);
  });
}

// Second stage of the consent flow: it loads a form only if one is available after the update.
void Ads::consentUpdated() {
  if (!consentInfo_ || !consentInfo_->isConsentFormAvailable()) return;
  logLine("consent information has been updated");
  consentInfo_->loadForm(
      guarded([this](std::shared_ptr<ConsentForm> form) {
        logLine(" Form loaded and ready to be shown");
        // The status is read when the form arrives, so a form no longer required is dropped. The
        // first message means the form callback ran, the second that the form is about to show.
        if (!form || !consentInfo_ || consentInfo_->status() != ConsentStatus::Required) return;
        logLine(" Form loaded and ready to be showed");
        form->show([] { logLine(" Handle form dismissal"); });
      }),
      [](const std::string&) { logLine(" An error occurred"); });
}

}  // namespace promo

/*
 * Carries a replay's ad answers to the simulated network and compares what the network shows with
 * what the replay expects. Each function tests for a null network first and fails with the same
 * message, so a run without the simulation cannot pass an ad condition by accident. The state
 * checks return the current word on a mismatch, which the caller can put into its own message.
 */
#include "app/AdProbe.h"

#include "promo/sim/SimNetwork.h"

namespace app::ads {

namespace {

using promo::sim::SimNetwork;

constexpr const char* kNoNetwork = "no simulated ad network (run with --ads test)";

// Both tables are indexed by the integer value of the network's state, so their order must follow
// its enums; a state added there needs its word here.
constexpr const char* kBanner[] = {"none", "shown", "hidden"};
constexpr const char* kInterstitial[] = {"none", "loading", "loaded", "showing"};

}  // namespace

Outcome perform(Action a, SimNetwork* net) {
  if (!net) return std::string(kNoNetwork);
  bool done = false;
  const char* nothing = "";
  switch (a) {
    case Action::Dismiss:
      done = net->dismiss();
      nothing = "no interstitial on the screen to dismiss";
      break;
    case Action::ConsentYes:
    case Action::ConsentNo:
      done = net->answerConsent(a == Action::ConsentYes);
      nothing = "no consent form on the screen to answer";
      break;
    case Action::TrackingAllow:
    case Action::TrackingDeny:
      done = net->answerTracking(a == Action::TrackingAllow);
      nothing = "no tracking request on the screen to answer";
      break;
  }
  // The network's own answer decides: the text in `nothing` is used only when it reports that
  // nothing was done.
  if (done) return std::nullopt;
  return std::string(nothing);
}

Outcome banner(const SimNetwork* net, std::string_view want) {
  if (!net) return std::string(kNoNetwork);
  const char* now = kBanner[int(net->bannerState())];
  if (want == now) return std::nullopt;
  return std::string(now);
}

Outcome interstitial(const SimNetwork* net, std::string_view want) {
  if (!net) return std::string(kNoNetwork);
  const char* now = kInterstitial[int(net->interstitialState())];
  if (want == now) return std::nullopt;
  return std::string(now);
}

Outcome consent(const SimNetwork* net, std::string_view want) {
  if (!net) return std::string(kNoNetwork);
  const char* now = net->consentShown() ? "shown" : "none";
  if (want == now) return std::nullopt;
  return std::string(now);
}

Outcome tracking(const SimNetwork* net, std::string_view want) {
  if (!net) return std::string(kNoNetwork);
  const char* now = net->trackingShown() ? "shown" : "none";
  if (want == now) return std::nullopt;
  return std::string(now);
}

Outcome requests(const SimNetwork* net, double n) {
  if (!net) return std::string(kNoNetwork);
  const size_t sent = net->requests().size();
  // The count must match exactly: with 3 sent and 2 wanted, the outcome is "3".
  if (double(sent) == n) return std::nullopt;
  return std::to_string(sent);
}

Outcome childDirected(const SimNetwork* net) {
  if (!net) return std::string(kNoNetwork);
  const auto& all = net->requests();
  // An empty list fails, or the condition would hold without a single request having been checked.
  if (all.empty()) return std::string("no requests");
  for (size_t i = 0; i < all.size(); ++i)
    if (!(all[i].config == promo::RequestConfiguration::forChildren()))
      return "request " + std::to_string(i + 1) + " (" + all[i].kind + ") without the child-directed configuration";
  return std::nullopt;
}

}  // namespace app::ads

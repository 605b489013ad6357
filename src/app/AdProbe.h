// The replay's view of the simulated ad network: the player's answers (`ad dismiss`,
// `ad consent yes|no`, `ad tracking allow|deny`) and what the `expect ad ...` conditions
// read. Each returns nullopt when it was done or held, else what went wrong or was seen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace promo::sim {
class SimNetwork;
}

namespace app::ads {

using Outcome = std::optional<std::string>;

enum class Action { Dismiss, ConsentYes, ConsentNo, TrackingAllow, TrackingDeny };

// The action of `ad` followed by `words` ("consent yes"), or nullopt when there is none.
std::optional<Action> readAction(std::string_view words);
std::string_view describe(Action a);
// Fails when there is nothing on the screen to answer.
Outcome perform(Action a, promo::sim::SimNetwork* net);

// `want` is one of the condition's words.
Outcome banner(const promo::sim::SimNetwork* net, std::string_view want);        // none|shown|hidden
Outcome interstitial(const promo::sim::SimNetwork* net, std::string_view want);  // none|loading|loaded|showing
Outcome consent(const promo::sim::SimNetwork* net, std::string_view want);       // none|shown
Outcome tracking(const promo::sim::SimNetwork* net, std::string_view want);       // none|shown
Outcome requests(const promo::sim::SimNetwork* net, double n);
Outcome childDirected(const promo::sim::SimNetwork* net);

}  // namespace app::ads

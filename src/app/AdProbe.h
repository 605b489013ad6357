// The replay's view of the simulated ad network: the player's answers (`ad dismiss`,
// `ad consent yes|no`, `ad tracking allow|deny`, read in AdActions.h) and what the
// `expect ad ...` conditions read. Each returns nullopt when it was done or held, else what
// went wrong or was seen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/AdActions.h"

namespace promo::sim {
class SimNetwork;
}

namespace app::ads {

using Outcome = std::optional<std::string>;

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

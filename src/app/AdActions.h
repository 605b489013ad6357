// The player's answers to the simulated ad network that a replay script can give: `ad
// dismiss`, `ad consent yes|no`, `ad tracking allow|deny`.
#pragma once

#include <optional>
#include <string_view>

namespace app::ads {

enum class Action { Dismiss, ConsentYes, ConsentNo, TrackingAllow, TrackingDeny };

// The action of `ad` followed by `words` ("consent yes"), or nullopt when there is none.
std::optional<Action> readAction(std::string_view words);
std::string_view describe(Action a);

}  // namespace app::ads

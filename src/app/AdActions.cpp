/*
 * Translates between a replay's words and the action they name, both ways through one table, so
 * the two directions cannot disagree.
 */
#include "app/AdActions.h"

namespace app::ads {

namespace {

struct ActionRow {
  std::string_view words;
  Action action;
};
// Words must match whole: "consent yes" finds its row, "consent" alone gives nullopt.
constexpr ActionRow kActions[] = {
    {"dismiss", Action::Dismiss},           {"consent yes", Action::ConsentYes},
    {"consent no", Action::ConsentNo},      {"tracking allow", Action::TrackingAllow},
    {"tracking deny", Action::TrackingDeny},
};

}  // namespace

std::optional<Action> readAction(std::string_view words) {
  for (const ActionRow& r : kActions)
    if (r.words == words) return r.action;
  return std::nullopt;
}

std::string_view describe(Action a) {
  for (const ActionRow& r : kActions)
    if (r.action == a) return r.words;
  return {};
}

}  // namespace app::ads

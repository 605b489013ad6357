// What goes with an ad request: the service-wide request configuration and the request
// itself (keywords and extras, which the game never sets).
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace promo {

struct RequestConfiguration {
  bool childDirected = false;       // child-directed treatment
  bool underAgeOfConsent = false;   // treat the user as under the age of consent
  std::string maxRating;            // maximum ad content rating: "G", "PG", "T", "MA"; "" unset
  bool operator==(const RequestConfiguration&) const = default;

  // The configuration of every request of this game for children.
  static RequestConfiguration forChildren() { return {true, true, "G"}; }
};

struct AdRequest {
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
  bool isDefault() const { return keywords.empty() && extras.empty(); }
};

// What the service's calls raise when they cannot be carried out.
struct AdError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace promo

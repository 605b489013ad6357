// How the simulated ad network behaves: the scenario knobs of `--ad-sim KEY=VALUE`, each
// defaulting to the first of its values.
#pragma once

#include <string>
#include <string_view>

namespace promo::sim {

struct Scenario {
  enum class Banner { Ok, Fail, None };
  enum class Interstitial { Ok, Fail, Unsupported };
  enum class Consent { Required, NotRequired, NoForm, UpdateFails, FormFails };
  enum class Tracking { Authorised, Denied, NotDetermined, Unsupported };

  bool admob = true;
  double initMs = 300;
  bool reinit = true;  // a repeated set-up reports initialisation again
  Banner banner = Banner::Ok;
  double bannerMs = 200;
  Interstitial interstitial = Interstitial::Ok;
  double interstitialMs = 500;
  bool showOk = true;
  bool rewarded = false;
  Consent consent = Consent::Required;
  Tracking tracking = Tracking::Authorised;

  // Applies one "KEY=VALUE"; returns what is wrong with it, or "" when it was applied.
  std::string set(std::string_view keyValue);
  // The keys and their values, for messages and --help.
  static std::string describeKeys();
};

}  // namespace promo::sim

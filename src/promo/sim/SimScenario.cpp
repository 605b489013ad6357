/*
 * Turns "KEY=VALUE" texts into Scenario fields through one table of knobs. Each row names a key,
 * the values it takes and a function that writes the field; set() finds the row, checks the value
 * and applies it. The same table supplies the error messages and the key list, so a new knob needs
 * only a new row and its field.
 */
#include "promo/sim/SimScenario.h"

#include <charconv>
#include <functional>
#include <vector>

#include "engine/core/Compat.h"

namespace promo::sim {

namespace {

constexpr double kMaxDelayMs = 60000;

struct Knob {
  const char* key;
  const char* values;  // "a|b|c", or "MS" for a delay
  // Applies the value's index among `values` (or the delay); false: not one of them.
  std::function<void(Scenario&, int, double)> apply;
};

// Casts the position in the value list to the enum, so a row must list its values in the order of
// the enumerators: "denied" is at index 1 in the tracking row and becomes Tracking::Denied.
template <class E>
std::function<void(Scenario&, int, double)> choice(E Scenario::*field) {
  return [field](Scenario& s, int i, double) { s.*field = E(i); };
}
// The first word of the row means true, whatever it says: "ok" in the show row sets showOk.
std::function<void(Scenario&, int, double)> yesNo(bool Scenario::*field) {
  return [field](Scenario& s, int i, double) { s.*field = i == 0; };
}
std::function<void(Scenario&, int, double)> delay(double Scenario::*field) {
  return [field](Scenario& s, int, double ms) { s.*field = ms; };
}

const std::vector<Knob>& knobs() {
  // The rewarded row has its own function because its first value, "unsupported", must give false,
  // where yesNo would give true.
  static const std::vector<Knob> k = {
      {"admob", "yes|no", yesNo(&Scenario::admob)},
      {"init_ms", "MS", delay(&Scenario::initMs)},
      {"reinit", "yes|no", yesNo(&Scenario::reinit)},
      {"banner", "ok|fail|none", choice(&Scenario::banner)},
      {"banner_ms", "MS", delay(&Scenario::bannerMs)},
      {"interstitial", "ok|fail|unsupported", choice(&Scenario::interstitial)},
      {"interstitial_ms", "MS", delay(&Scenario::interstitialMs)},
      {"show", "ok|fail", yesNo(&Scenario::showOk)},
      {"rewarded", "unsupported|supported", [](Scenario& s, int i, double) { s.rewarded = i == 1; }},
      {"consent", "required|not-required|no-form|update-fails|form-fails", choice(&Scenario::consent)},
      {"tracking", "authorised|denied|not-determined|unsupported", choice(&Scenario::tracking)},
  };
  return k;
}

// The index of `v` among "a|b|c", or -1.
int indexOf(std::string_view values, std::string_view v) {
  // Looking for "fail" in "ok|fail|none", the first bar is at 2 and "ok" differs; the search
  // resumes at 3 with i = 1, and the four characters before the bar at 7 match, giving 1. For the
  // last value there is no bar, and substr clips the huge length to the end of the text.
  int i = 0;
  for (size_t from = 0;; ++i) {
    const size_t bar = values.find('|', from);
    if (values.substr(from, bar - from) == v) return i;
    if (bar == std::string_view::npos) return -1;
    from = bar + 1;
  }
}

}  // namespace

std::string Scenario::set(std::string_view kv) {
  const size_t eq = kv.find('=');
  if (eq == std::string_view::npos) return "--ad-sim needs KEY=VALUE, not \"" + std::string(kv) + "\"";
  const std::string_view key = kv.substr(0, eq), value = kv.substr(eq + 1);
  for (const Knob& k : knobs()) {
    if (key != k.key) continue;
    if (std::string_view(k.values) == "MS") {
      double ms = -1;
      auto r = eng::compat::from_chars(value.data(), value.data() + value.size(), ms);
      // The number must use up the whole value, so "200ms" is refused. Writing !(ms >= 0) also
      // refuses NaN, which a test for ms < 0 would let through.
      if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size() || !(ms >= 0) || ms > kMaxDelayMs)
        return "--ad-sim " + std::string(key) + " is milliseconds from 0 to 60000, not \"" + std::string(value) + "\"";
      k.apply(*this, 0, ms);
      return {};
    }
    const int i = indexOf(k.values, value);
    // The value is checked before apply runs, so a refused one leaves the scenario unchanged.
    if (i < 0) return "--ad-sim " + std::string(key) + " is " + k.values + ", not \"" + std::string(value) + "\"";
    k.apply(*this, i, 0);
    return {};
  }
  return "--ad-sim has no key \"" + std::string(key) + "\" (keys: " + describeKeys() + ")";
}

// The text starts "admob=yes|no, init_ms=MS", in table order.
std::string Scenario::describeKeys() {
  std::string out;
  for (const Knob& k : knobs()) {
    if (!out.empty()) out += ", ";
    out += std::string(k.key) + "=" + k.values;
  }
  return out;
}

}  // namespace promo::sim

// The simulated network's scenario knobs: each value lands in its field; anything else is
// refused with the key's values.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "promo/sim/SimScenario.h"

namespace promo::sim {
namespace {

using S = Scenario;

// Other tests lean on these values without naming them: the waits of one second in the game tests
// assume 300 ms for initialisation and 500 ms for the interstitial, and the consent form test
// assumes that consent is required.
TEST(SimScenario, DefaultsAreTheFirstValues) {
  const S s;
  EXPECT_TRUE(s.admob);
  EXPECT_EQ(s.initMs, 300);
  EXPECT_TRUE(s.reinit);
  EXPECT_EQ(s.banner, S::Banner::Ok);
  EXPECT_EQ(s.bannerMs, 200);
  EXPECT_EQ(s.interstitial, S::Interstitial::Ok);
  EXPECT_EQ(s.interstitialMs, 500);
  EXPECT_TRUE(s.showOk);
  EXPECT_FALSE(s.rewarded);
  EXPECT_EQ(s.consent, S::Consent::Required);
  EXPECT_EQ(s.tracking, S::Tracking::Authorised);
}

TEST(SimScenario, EachValueLandsInItsField) {
  struct Row {
    const char* kv;
    std::function<bool(const S&)> holds;
  };
  // Every value here differs from its default, so a knob that was accepted but changed nothing
  // would fail its row. For init_ms, 0 and 60000 are the two ends of the range and both are
  // allowed; the table of refusals has their neighbours -1 and 60001.
  const Row rows[] = {
      {"admob=no", [](const S& s) { return !s.admob; }},
      {"init_ms=0", [](const S& s) { return s.initMs == 0; }},
      {"init_ms=60000", [](const S& s) { return s.initMs == 60000; }},
      {"reinit=no", [](const S& s) { return !s.reinit; }},
      {"banner=fail", [](const S& s) { return s.banner == S::Banner::Fail; }},
      {"banner=none", [](const S& s) { return s.banner == S::Banner::None; }},
      {"banner_ms=1500", [](const S& s) { return s.bannerMs == 1500; }},
      {"interstitial=fail", [](const S& s) { return s.interstitial == S::Interstitial::Fail; }},
      {"interstitial=unsupported", [](const S& s) { return s.interstitial == S::Interstitial::Unsupported; }},
      {"interstitial_ms=20", [](const S& s) { return s.interstitialMs == 20; }},
      {"show=fail", [](const S& s) { return !s.showOk; }},
      {"rewarded=supported", [](const S& s) { return s.rewarded; }},
      {"consent=not-required", [](const S& s) { return s.consent == S::Consent::NotRequired; }},
      {"consent=no-form", [](const S& s) { return s.consent == S::Consent::NoForm; }},
      {"consent=update-fails", [](const S& s) { return s.consent == S::Consent::UpdateFails; }},
      {"consent=form-fails", [](const S& s) { return s.consent == S::Consent::FormFails; }},
      {"tracking=denied", [](const S& s) { return s.tracking == S::Tracking::Denied; }},
      {"tracking=not-determined", [](const S& s) { return s.tracking == S::Tracking::NotDetermined; }},
      {"tracking=unsupported", [](const S& s) { return s.tracking == S::Tracking::Unsupported; }},
  };
  for (const Row& r : rows) {
    // A fresh scenario for each row keeps one knob from hiding what another did.
    S s;
    EXPECT_EQ(s.set(r.kv), "") << r.kv;
    EXPECT_TRUE(r.holds(s)) << r.kv;
  }
  // Here both knobs go to the same scenario. Setting the default value again has to undo the
  // failure, not just leave the field alone.
  S s;
  s.set("banner=fail");
  s.set("banner=ok");
  EXPECT_EQ(s.banner, S::Banner::Ok) << "a later knob wins";
}

TEST(SimScenario, BadKnobsAreRefusedWithTheirValues) {
  struct Row {
    const char* kv;
    const char* error;
  };
  // A missing "=" and an empty value are different errors. Values are matched exactly, so OK is
  // not ok, and the split is at the first "=": "consent=required=yes" has the key consent and the
  // value "required=yes". Numbers must be whole: "2s" is refused and not read as 2.
  const Row rows[] = {
      {"banner", "--ad-sim needs KEY=VALUE, not \"banner\""},
      {"banner=", "--ad-sim banner is ok|fail|none, not \"\""},
      {"banner=OK", "--ad-sim banner is ok|fail|none, not \"OK\""},
      {"show=yes", "--ad-sim show is ok|fail, not \"yes\""},
      {"consent=required=yes", "--ad-sim consent is required|not-required|no-form|update-fails|form-fails, not \"required=yes\""},
      {"init_ms=-1", "--ad-sim init_ms is milliseconds from 0 to 60000, not \"-1\""},
      {"init_ms=60001", "--ad-sim init_ms is milliseconds from 0 to 60000, not \"60001\""},
      {"banner_ms=2s", "--ad-sim banner_ms is milliseconds from 0 to 60000, not \"2s\""},
      {"interstitial_ms=nan", "--ad-sim interstitial_ms is milliseconds from 0 to 60000, not \"nan\""},
  };
  for (const Row& r : rows) {
    S s;
    EXPECT_EQ(s.set(r.kv), r.error) << r.kv;
  }
  // An empty key is reported like an unknown one. Only the start of the message is compared, so
  // whatever follows the key may change without breaking this test.
  EXPECT_EQ(S().set("=ok").rfind("--ad-sim has no key \"\"", 0), 0u);
}

}  // namespace
}  // namespace promo::sim

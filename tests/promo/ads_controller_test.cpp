// The ad controller over the scriptable fake service: the set-up and its failures, the
// request configuration at each point it is applied, the interstitial's lifecycle, repeated
// set-ups, the dormant rewarded video, consent and tracking.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "promo/Ads.h"
#include "promo/FakeAdService.h"

namespace promo::test {
namespace {

// Member order matters: svc takes the scheduler of rt, and ads, declared after svc, is destroyed
// before it. The destructor removes the sink before any member goes, so nothing logged during
// teardown is written to a dead vector.
struct AdsTest : ::testing::Test {
  eng::Runtime rt;
  FakeAdService svc{rt.scheduler()};
  // The reward unit is empty by default, which keeps the rewarded video out of the tests that do
  // not set it.
  AdUnitIds ids{"ca-app-pub-1111111111111111/2222222222", "ca-app-pub-1111111111111111/3333333333", ""};
  std::unique_ptr<Ads> ads;
  std::vector<std::string> log;
  int sink = eng::Log::global().addSink([this](std::string_view l) { log.emplace_back(l); });
  ~AdsTest() override { eng::Log::global().removeSink(sink); }

  // Uses ids as they stand now, so a test must change them before this call. The new controller is
  // built before the assignment destroys the previous one.
  void make() { ads = std::make_unique<Ads>(&svc, ids); }
  // Each reply costs one delay, and a reply may lead to another request. At the default 10 ms, 200
  // ms leaves room for twenty such hops in a row.
  void settle(double ms = 200) { rt.scheduler().advanceBy(ms); }
  void start() {
    make();
    ads->initGame();
    settle();
  }
  bool logged(const std::string& l) const { return std::find(log.begin(), log.end(), l) != log.end(); }
  // Index of the first line equal to `l`, or -1.
  int at(const std::string& l) const {
    auto it = std::find(log.begin(), log.end(), l);
    return it == log.end() ? -1 : int(it - log.begin());
  }
};

TEST_F(AdsTest, AnUnsupportedServiceStopsTheSetUpWithOneLine) {
  struct Row {
    bool supported, admob;
    const char* line;
  };
  for (const Row& r : {Row{false, true, "Ads not supported on this platform"}, Row{true, false, "AdMob not supported"}}) {
    SCOPED_TRACE(r.line);
    log.clear();
    svc.journal.clear();
    svc.script.supported = r.supported;
    svc.script.admob = r.admob;
    start();
    EXPECT_EQ(log, std::vector<std::string>{r.line});
    // Not even setup may be called; the two support questions leave no journal entry of their own.
    EXPECT_TRUE(svc.calls().empty());
    ads->showBannerAd();
    ads->hideBannerAd();
    EXPECT_EQ(log.size(), 1u) << "the banner calls do nothing without a view";
  }
}

TEST_F(AdsTest, TheDesktopWithoutAServiceTakesTheUnsupportedPaths) {
  // A null service has to behave like an unsupported one, with the same first line and no call
  // through the pointer.
  Ads none(nullptr, ids);
  none.initGame();
  none.showInterstitialAd();
  none.loadInterstitialAd();
  EXPECT_EQ(log, (std::vector<std::string>{"Ads not supported on this platform", "Interstitials not supported",
                                           "Interstitials Ad not supported"}));
}

TEST_F(AdsTest, InitialisationRunsTheWholeSequenceInOrder) {
  start();
  ASSERT_TRUE(logged("Admob setup complete"));
  EXPECT_EQ(ads->bannerId(), ids.banner);
  EXPECT_EQ(ads->interstitialId(), ids.interstitial);
  for (const char* l : {"Interstitials isSupported", "interstitial load function call", "IDFA Supported: true",
                        "IDFA Version:   1.4", "consent information has been updated",
                        " Form loaded and ready to be shown", " Form loaded and ready to be showed",
                        "adView_loadedHandler"})
    EXPECT_TRUE(logged(l)) << l;
  // at() gives -1 for a missing line, which would pass as the smaller side; the presence checks
  // above cover that case.
  EXPECT_LT(at("Admob setup complete"), at("Interstitials isSupported"));
  EXPECT_LT(at("Interstitials isSupported"), at("IDFA Supported: true"));
  EXPECT_FALSE(logged("Testadplay"));
  const std::vector<std::string> c = svc.calls();
  // A call that was not made gets the position c.size(), past every real one, so it fails as the
  // left side of the comparisons below.
  auto pos = [&](const std::string& s) { return int(std::find(c.begin(), c.end(), s) - c.begin()); };
  // Interstitial, tracking and consent are asked for before the banner.
  EXPECT_LT(pos("interstitial.create"), pos("tracking.request"));
  EXPECT_LT(pos("tracking.request"), pos("consent.update"));
  EXPECT_LT(pos("consent.update"), pos("banner.create"));
  for (const char* call : {"banner.adaptive", "banner.top", "banner.load", "banner.show"}) EXPECT_EQ(svc.count(call), 1) << call;
  EXPECT_EQ(svc.count("interstitial.unit " + ids.interstitial), 1);
  EXPECT_EQ(svc.count("banner.unit " + ids.banner), 1);
}

// The configuration is applied after `from` and before `to`, and is the children's one then.
TEST_F(AdsTest, TheChildDirectedConfigurationIsAppliedAtEachOfItsPoints) {
  ids.reward = "ca-app-pub-1111111111111111/4444444444";
  svc.script.rewarded = true;
  // Starts from a configuration that differs from the children's one, so the checks cannot pass on
  // the starting value. It also writes a "config" entry at the head of the journal, which does not
  // count because the first search begins at "setup".
  svc.setRequestConfiguration({false, false, "MA"});  // what a service may hold before the game sets it
  start();
  struct Point {
    const char* from;
    std::string to;
  };
  const Point points[] = {{"setup", "initialise"},
                          {"interstitial.create", "interstitial.unit " + ids.interstitial},
                          {"rewarded.create", "rewarded.unit " + ids.reward},
                          {"banner.create", "banner.unit " + ids.banner}};
  const std::vector<std::string> c = svc.calls();
  for (const Point& p : points) {
    SCOPED_TRACE(p.to);
    const auto from = std::find(c.begin(), c.end(), p.from);
    // Searching onward from the first call fixes the order. If that call is missing, both
    // iterators are at the end and the assertion below fails.
    const auto to = std::find(from, c.end(), p.to);
    ASSERT_NE(to, c.end());
    // find returns its end, here to, when no "config" lies between the two calls.
    EXPECT_NE(std::find(from, to, "config"), to) << "no configuration applied in between";
    // calls() has one entry for each journal entry, so a position in one is valid in the other.
    EXPECT_EQ(svc.journal[size_t(to - c.begin())].config, RequestConfiguration::forChildren());
  }
  // The match is on a part of the name, so it also takes in consent.loadForm, and
  // interstitial.load+extras, which the second check then rejects.
  for (const Call& call : svc.journal)
    if (call.what.find(".load") != std::string::npos) {
      EXPECT_EQ(call.config, RequestConfiguration::forChildren()) << call.what;
      EXPECT_EQ(call.what.find("extras"), std::string::npos) << "a fresh default request";
    }
}

TEST_F(AdsTest, AShowBeforeInitialisationDoesNothing) {
  make();
  // No settle() here: the scheduler does not advance, so Initialised is still pending when the
  // three calls arrive. The empty log also shows that initGame writes nothing before that event.
  ads->initGame();
  ads->showInterstitialAd();
  ads->showBannerAd();
  ads->hideBannerAd();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(svc.count("banner.show"), 0);
}

TEST_F(AdsTest, ALoadedInterstitialShowsAndItsDismissalLoadsTheNextBeforeItsLine) {
  start();
  log.clear();
  ads->showInterstitialAd();
  // Checked before time advances, so these three lines come from the call itself; the handlers'
  // lines follow only after settle().
  EXPECT_EQ(log, (std::vector<std::string>{"Interstitials call", "true", "Interstitials show"}));
  settle();
  ASSERT_TRUE(logged("interstitial_dismissedHandler"));
  EXPECT_LT(at("interstitial_showHandler"), at("interstitial load function call"));
  EXPECT_LT(at("interstitial load function call"), at("interstitial_dismissedHandler"));
  // One load from the set-up and one from the dismissal.
  EXPECT_EQ(svc.count("interstitial.load"), 2);
}

TEST_F(AdsTest, AnInterstitialNotLoadedIsAskedForAgainAndShowsNothing) {
  svc.script.interstitialLoads = false;
  start();
  log.clear();
  ads->showInterstitialAd();
  EXPECT_EQ(log, (std::vector<std::string>{"Interstitials call", "false", "interstitial load function call"}));
  EXPECT_EQ(svc.count("interstitial.show"), 0);
  // The failed load of the set-up and the new one that the show asked for.
  EXPECT_EQ(svc.count("interstitial.load"), 2);
}

TEST_F(AdsTest, InterstitialFailuresAreLoggedAndNothingElse) {
  svc.script.interstitialThrows = true;
  start();
  EXPECT_TRUE(logged("Interstitials not loaded: no fill"));
  svc.script.interstitialThrows = false;
  svc.script.showFails = true;
  // The load that threw left nothing ready, so one has to succeed before the show can reach its
  // own failure.
  ads->loadInterstitialAd();
  settle();
  log.clear();
  ads->showInterstitialAd();
  settle();
  EXPECT_TRUE(logged("interstitial_showFailedHandler: failed to show, error code 7"));
  EXPECT_FALSE(logged("interstitial_showHandler"));
  EXPECT_FALSE(logged("interstitial_dismissedHandler"));
}

TEST_F(AdsTest, EveryInitialisationMakesNewObjectsAndLetsTheOldOnesGo) {
  start();
  // Taken after one complete set-up, so the same number after a hundred more means that no old
  // object is still held.
  const int live = svc.liveObjects();
  for (int i = 0; i < 100; ++i) {
    ads->initGame();
    settle();
  }
  EXPECT_EQ(svc.count("interstitial.create"), 101);
  EXPECT_EQ(svc.count("banner.create"), 101);
  // One less than the 101 created, because the last view is still up.
  EXPECT_EQ(svc.count("banner.destroy"), 100) << "each earlier banner view leaves the screen";
  EXPECT_EQ(svc.liveObjects(), live);
  EXPECT_EQ(svc.count("tracking.request"), 101);
  EXPECT_EQ(svc.count("consent.update"), 101);
}

TEST_F(AdsTest, EventsForAnObjectLetGoOrAGoneControllerDoNothing) {
  svc.script.delayMs = 50;
  start();
  ads->initGame();
  // With a 50 ms delay Initialised arrives at 50 and the next replies at 100, so stopping at 60
  // falls between the two.
  rt.scheduler().advanceBy(60);  // initialised: new objects asked for; the old ones' loads still pending
  ads.reset();                   // the game goes away with everything in flight
  log.clear();
  settle(1000);
  // front() is evaluated only when the check fails, and then the log has a line to show.
  EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(AdsTest, TheRewardedVideoStaysDormantWithoutItsUnit) {
  // The service offers rewarded videos here, so the empty unit is the only thing left to keep them
  // dormant.
  svc.script.rewarded = true;
  start();
  EXPECT_FALSE(logged("rewardedVideoAds isSupported"));
  EXPECT_EQ(svc.count("rewarded.create"), 0);
  log.clear();
  ads->showRewardAd();
  ads->rewardVideoLoadNewOne();
  EXPECT_TRUE(log.empty());
}

TEST_F(AdsTest, TheRewardedVideoWithAUnitLoadsShowsAndRewards) {
  ids.reward = "ca-app-pub-1111111111111111/4444444444";
  svc.script.rewarded = true;
  // The first load must fail so that the first show finds nothing ready and takes the path that
  // asks for another load.
  svc.script.rewardedLoads = false;
  start();
  EXPECT_TRUE(logged("rewardedVideoAds isSupported"));
  EXPECT_TRUE(logged("Reward load function call"));
  EXPECT_TRUE(logged("ERROR receiving Reward Ad, error code: '2'"));
  log.clear();
  // Set before the show, because the fake reads the script at the moment load is called.
  svc.script.rewardedLoads = true;
  ads->showRewardAd();
  EXPECT_EQ(log, (std::vector<std::string>{"Reward call", "The rewarded video is not yet preloaded!", "Reward load function call"}));
  settle();
  EXPECT_TRUE(logged("Reward Received"));
  log.clear();
  ads->showRewardAd();
  EXPECT_EQ(log, (std::vector<std::string>{"Reward call", "Show Reward Ad"}));
  // The fake's show posts nothing, so the test sends the reward itself.
  svc.reward(10, "coins");
  settle();
  EXPECT_TRUE(logged("Reward amount 10 won for type coins"));
}

TEST_F(AdsTest, TheConsentFormShowsOnlyWhenAvailableAndRequired) {
  struct Row {
    const char* name;
    bool updateOk, available, loads;
    ConsentStatus status;
    std::vector<std::string> lines;  // after "IDFA Version"
    bool shown;
  };
  // Two lines differ only in their last word: "shown" is logged once the form has loaded, "showed"
  // only in the row where the status is Required and the form goes up.
  const std::string upd = "consent information has been updated", loaded = " Form loaded and ready to be shown";
  const Row rows[] = {
      {"required", true, true, true, ConsentStatus::Required, {upd, loaded, " Form loaded and ready to be showed"}, true},
      {"not required", true, true, true, ConsentStatus::NotRequired, {upd, loaded}, false},
      {"obtained", true, true, true, ConsentStatus::Obtained, {upd, loaded}, false},
      {"no form", true, false, true, ConsentStatus::Required, {}, false},
      {"update fails", false, true, true, ConsentStatus::Required, {"ERROR: [5] Publisher misconfiguration"}, false},
      {"form fails", true, true, false, ConsentStatus::Required, {upd, " An error occurred"}, false},
  };
  // All rows share one service and only the controller is new, so script, journal, log and the
  // stored dismissal are set afresh each time. The "no form" row expects no lines even though its
  // update succeeds: the update line depends on a form being available.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    svc.script.updateOk = r.updateOk;
    svc.script.formAvailable = r.available;
    svc.script.formLoads = r.loads;
    svc.script.status = r.status;
    svc.formDismissed = nullptr;
    svc.journal.clear();
    log.clear();
    start();
    std::vector<std::string> consent;
    // Keeps the consent lines in their order and drops the rest. "onsent" matches with either case
    // of the first letter, and "ERROR: [" must open the line, which leaves out tracking errors
    // written with two colons.
    for (const std::string& l : log)
      if (l.find("onsent") != std::string::npos || l.find("Form") != std::string::npos ||
          l.find("ERROR: [") == 0 || l == " An error occurred")
        consent.push_back(l);
    EXPECT_EQ(consent, r.lines);
    EXPECT_EQ(svc.count("consent.show"), r.shown ? 1 : 0);
    EXPECT_TRUE(logged("adView_loadedHandler")) << "ads go on whatever the consent outcome";
    if (r.shown) {
      ASSERT_TRUE(svc.formDismissed);
      // Stands in for the player closing the form.
      svc.formDismissed();
      EXPECT_TRUE(logged(" Handle form dismissal"));
    }
  }
}

TEST_F(AdsTest, TheIdentifierIsFetchedOnlyWhenAuthorisedAndLoggedMasked) {
  struct Row {
    TrackingStatus answer;
    bool fetched;
  };
  for (const Row& r : {Row{TrackingStatus::Authorised, true}, Row{TrackingStatus::Denied, false},
                       Row{TrackingStatus::NotDetermined, false}, Row{TrackingStatus::Restricted, false}}) {
    SCOPED_TRACE(int(r.answer));
    svc.script.trackingAnswer = r.answer;
    svc.journal.clear();
    log.clear();
    start();
    EXPECT_EQ(svc.count("tracking.fetch"), r.fetched ? 1 : 0);
    // The last four characters and the length are the whole of what may be logged: the scripted
    // identifier ends in E7DC and is 36 long.
    EXPECT_EQ(logged("identifier: ...E7DC (36 characters)"), r.fetched);
    EXPECT_EQ(logged("isLimitAdTrackingEnabled: true"), r.fetched);
    // Looks through the whole log, so the full identifier may not turn up in some other line
    // either.
    for (const std::string& l : log) EXPECT_EQ(l.find(svc.script.identifier), std::string::npos) << l;
  }
}

TEST_F(AdsTest, TrackingErrorsAreLoggedAndTheStepGoesOn) {
  svc.script.versionThrows = true;
  start();
  EXPECT_TRUE(logged("IDFA Supported: true"));
  EXPECT_TRUE(logged("ERROR::no tracking service"));
  EXPECT_EQ(svc.count("tracking.request"), 1);
  // The scripted answer is Authorised by default, so the fetch still follows the request although
  // the version could not be read.
  EXPECT_EQ(svc.count("tracking.fetch"), 1);
}

TEST_F(AdsTest, WithoutTrackingNoTrackingStepRuns) {
  svc.script.tracking = false;
  start();
  EXPECT_FALSE(logged("IDFA Supported: true"));
  EXPECT_EQ(svc.count("tracking.request"), 0);
}

TEST_F(AdsTest, MaskingKeepsOnlyTheLengthAndTheLastFour) {
  struct Row {
    const char* id;
    const char* masked;
  };
  // Five characters is the shortest identifier that shows its ending. At four the ending would be
  // the whole of it, so only the length is given.
  for (const Row& r : {Row{"6D92078A-8246-4BA4-AE5B-76104861E7DC", "...E7DC (36 characters)"},
                       Row{"ABCDE", "...BCDE (5 characters)"}, Row{"ABCD", "(4 characters)"}, Row{"", "(0 characters)"}})
    EXPECT_EQ(maskedIdentifier(r.id), r.masked);
}

TEST_F(AdsTest, BannerFailuresAreLoggedAndTheViewStaysInPlace) {
  svc.script.bannerLoads = false;
  start();
  EXPECT_TRUE(logged("adView_errorHandler: 1"));
  EXPECT_EQ(svc.count("banner.load"), 1) << "not retried";
  ads->hideBannerAd();
  EXPECT_TRUE(logged("hide ad.**"));
  ads->showBannerAd();
  // The first show belongs to the set-up and the second to this call, so a failed load leaves the
  // view usable.
  EXPECT_EQ(svc.count("banner.show"), 2);
}

TEST_F(AdsTest, NoBannerViewMeansNoBannerCalls) {
  struct Row {
    const char* name;
    std::string bannerId;
    bool created;
    const char* line;
  };
  for (const Row& r : {Row{"empty identifier", "", true, "[WARNING] no banner Id set in constructor!"},
                       Row{"creation fails", ids.banner, false, "FAILED TO CREATE ADVIEW"}}) {
    SCOPED_TRACE(r.name);
    // Each row copied its identifier when the list was built, before the loop began, so emptying
    // ids.banner in the first row does not empty it in the second.
    ids.banner = r.bannerId;
    svc.script.bannerCreated = r.created;
    svc.journal.clear();
    log.clear();
    start();
    EXPECT_TRUE(logged(r.line));
    // Both calls must pass quietly without a view: no hide line in the log and no banner.show in
    // the journal.
    ads->showBannerAd();
    ads->hideBannerAd();
    EXPECT_FALSE(logged("hide ad.**"));
    EXPECT_EQ(svc.count("banner.show"), 0);
    EXPECT_TRUE(logged("interstitial load function call")) << "the interstitial is unaffected";
  }
}

}  // namespace
}  // namespace promo::test

// The whole game with the simulated ad network: what the player sees of the ads and how
// each scenario knob plays out, through the harness.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/CairoBackend.h"
#include "promo/sim/SimNetwork.h"
#include "shell/game_fixture.h"
#include "shell/scenes/ActivityShell.h"

namespace game::test {
namespace {

using promo::sim::SimNetwork;
using Banner = SimNetwork::BannerState;
using Inter = SimNetwork::InterstitialState;

// Runs the game at a window size of 800 x 600. The network belongs to the world; `sim` only points
// at it and is fetched anew by each play().
struct SimGame : GameFixture {
  SimNetwork* sim = nullptr;

  void play(std::vector<std::string> knobs, Config cfg = {}) {
    promo::sim::Scenario s;
    // An empty string means that the knob was accepted. The scenario goes into the settings before
    // start(), so the network is set up with it.
    for (const std::string& k : knobs) ASSERT_EQ(s.set(k), "") << k;
    world.settings().testAds = s;
    start(cfg);
    sim = world.adNetwork();
  }
  void TearDown() override { world.stop(); }
  // Height in window pixels that the banner takes from the game: 90 while it shows, 0 while it is
  // absent or hidden.
  double strip() const { return sim->reservedTop(800, 600); }
  // The stage point under window point (x, y) of the 800 x 600 window, through the letterbox.
  eng::Point stageAt(double x, double y) const {
    // The harness takes stage coordinates while the network's own views are laid out in the
    // window, so points on them are converted here. The result depends on the strip at the time of
    // the call.
    return eng::Letterbox::fitBelow(800, 600, strip()).toStage({x, y});
  }
  // Enters the title again, as Replay on the closing screen does.
  void titleAgain() {
    // Going by way of the chooser leaves the title first, so that its arrival runs again.
    main().goToScene("selectPage");
    main().goToScene("startPage");
  }
  bool logged(const std::string& l) const {
    const auto lines = h->logLines();
    return std::find(lines.begin(), lines.end(), l) != lines.end();
  }
  // Index of the first line equal to `l`, for comparing the order of two lines. A missing line
  // gives -1, below every index, so EXPECT_LT fails when the line expected later is absent.
  int at(const std::string& l) const {
    const auto lines = h->logLines();
    auto it = std::find(lines.begin(), lines.end(), l);
    return it == lines.end() ? -1 : int(it - lines.begin());
  }
  // Runs the second activity's finish up to the overlay's frame 43.
  void toFrame43() {
    main().goToScene("level2");
    h->wait(500);
    // Drops the lines of the set-up, so what is logged afterwards comes from the finish. A test
    // that needs an earlier line must look for it before calling this.
    h->clear();
    main().activities().finish(scene::level2);
    frames(41);
    ASSERT_EQ(clip("Loading")->currentFrame(), 43);
  }
};

TEST_F(SimGame, ASceneEnteredBeforeInitialisationShowsTheBannerLater) {
  play({"init_ms=4000", "consent=not-required"});
  toChooser();
  EXPECT_EQ(sim->bannerState(), Banner::None);
  EXPECT_EQ(strip(), 0) << "nothing reserved before there is a banner";
  // The wait and the time already spent on the way to the chooser add up to more than the 4000 ms
  // of initialisation. No scene is entered in between, so the banner appears from the request made
  // earlier.
  h->wait(3000);
  EXPECT_EQ(scene(), "selectPage");
  EXPECT_EQ(sim->bannerState(), Banner::Shown);
  EXPECT_EQ(strip(), 90);
}

TEST_F(SimGame, TheBannerTakesItsOwnTapsAndTheStageKeepsItsUnits) {
  play({"consent=not-required"});
  toTitle();
  h->wait(1000);
  ASSERT_EQ(sim->bannerState(), Banner::Shown);
  // A negative stage y lies above the stage's top edge, which here is the 90 pixel strip.
  expectOk(h->click(400, -40));  // above the letterboxed stage: on the banner
  EXPECT_TRUE(logged("Test banner tapped: it opens nothing"));
  EXPECT_EQ(scene(), "startPage");
  expectOk(h->click("playbut"));  // the same stage point reaches the same button
  EXPECT_EQ(scene(), "selectPage");
}

TEST_F(SimGame, MoreGamesHidesTheBannerAndClosingTheCarouselShowsIt) {
  play({"consent=not-required"});
  toTitle();
  h->wait(1000);
  expectOk(h->click("moregames"));
  EXPECT_EQ(sim->bannerState(), Banner::Hidden);
  EXPECT_EQ(strip(), 0);
  expectOk(h->click("ad_mc2.close"));
  EXPECT_EQ(sim->bannerState(), Banner::Shown);
}

TEST_F(SimGame, ALoadedInterstitialShowsAtFrame43TakesAllInputAndReloadsOnDismissal) {
  play({"consent=not-required"});
  toTitle();
  // By default initialisation takes 300 ms and the interstitial's load 500 ms, 800 in all, so one
  // second is enough for both.
  h->wait(1000);
  ASSERT_EQ(sim->interstitialState(), Inter::Loaded);
  toFrame43();
  EXPECT_LT(at("Interstitials call"), at("true"));
  EXPECT_LT(at("true"), at("Interstitials show"));
  EXPECT_EQ(sim->interstitialState(), Inter::Showing);
  frames(10);  // the overlay goes on underneath
  EXPECT_EQ(scene(), "selectPage");
  EXPECT_TRUE(logged("interstitial_showHandler"));
  EXPECT_EQ(sim->bannerState(), Banner::Hidden) << "the chooser's show request waits for the dismissal";
  EXPECT_EQ(strip(), 0);
  // The same wait comes before the iconMc1 tap that does open level1 in the failure test below, so
  // the refusal here is due to the interstitial and not to a chooser that is still arriving.
  h->wait(1200);
  expectOk(h->click("iconMc1"));
  EXPECT_EQ(scene(), "selectPage") << "the game beneath gets no input";
  ASSERT_TRUE(sim->dismiss());
  // One showing can be dismissed once; the second call finds nothing and says so.
  EXPECT_FALSE(sim->dismiss());
  // The game hears of the dismissal through the scheduler, so a little game time has to pass
  // before its handler's line is there.
  h->wait(10);
  ASSERT_TRUE(logged("interstitial_dismissedHandler"));
  // The new load is asked for before the handler writes its line, which is why the state is
  // already Loading below. It takes 500 ms, and the 600 ms wait covers it.
  EXPECT_LT(at("interstitial load function call"), at("interstitial_dismissedHandler"));
  EXPECT_EQ(sim->bannerState(), Banner::Shown);
  EXPECT_EQ(sim->interstitialState(), Inter::Loading);
  h->wait(600);
  EXPECT_EQ(sim->interstitialState(), Inter::Loaded);
}

TEST_F(SimGame, WithoutALoadedInterstitialFrame43ShowsNothingAndAsksForALoad) {
  play({"consent=not-required", "interstitial=fail"});
  toTitle();
  h->wait(1000);
  EXPECT_EQ(sim->interstitialState(), Inter::None) << "a failed load leaves nothing loaded";
  toFrame43();
  EXPECT_LT(at("Interstitials call"), at("false"));
  EXPECT_LT(at("false"), at("interstitial load function call"));
  EXPECT_FALSE(logged("Interstitials show"));
  // No time has passed since frame 43, so the new load is still under way; with this knob it would
  // end in a failure again.
  EXPECT_EQ(sim->interstitialState(), Inter::Loading);
  frames(10);
  EXPECT_EQ(scene(), "selectPage");
  EXPECT_EQ(sim->bannerState(), Banner::Shown);
}

TEST_F(SimGame, EachFailureKnobLeavesTheGamePlayingOn) {
  struct Row {
    std::vector<std::string> knobs;
    const char* line;  // written by the set-up or at frame 43
    Banner banner;
    bool interstitialShown;
  };
  const Row rows[] = {
      {{"admob=no"}, "AdMob not supported", Banner::None, false},
      {{"banner=none"}, "FAILED TO CREATE ADVIEW", Banner::None, true},
      {{"banner=fail"}, "adView_errorHandler: 3", Banner::Shown, true},  // the empty view stays in place
      {{"interstitial=unsupported"}, "Interstitials not supported", Banner::Shown, false},
      {{"show=fail"}, "interstitial_showFailedHandler: failed to show, error code 1", Banner::Shown, false},
      {{"consent=update-fails"}, "ERROR: [2] Test network: the consent information could not be updated", Banner::Shown, true},
      {{"consent=form-fails"}, " An error occurred", Banner::Shown, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.knobs.front());
    std::vector<std::string> knobs = r.knobs;
    // Consent is required by default, and its form would take all input and block the taps below.
    // The consent rows set that knob themselves.
    if (r.knobs.front().rfind("consent", 0) != 0) knobs.push_back("consent=not-required");
    play(knobs);
    toTitle();
    h->wait(1000);
    EXPECT_EQ(sim->bannerState(), r.banner);
    EXPECT_FALSE(sim->consentShown());
    // Looked up now because toFrame43() clears the log; lines of the set-up would be lost to the
    // check after it.
    bool seen = logged(r.line);
    toFrame43();
    h->wait(100);
    EXPECT_TRUE(seen || logged(r.line)) << r.line;
    EXPECT_EQ(sim->interstitialState() == Inter::Showing, r.interstitialShown);
    // The result is ignored: in the rows where no interstitial shows there is nothing to dismiss.
    sim->dismiss();
    h->wait(1000);
    EXPECT_EQ(scene(), "selectPage");
    h->wait(1200);
    expectOk(h->click("iconMc1"));
    EXPECT_EQ(scene(), "level1") << "the chooser still plays";
  }
}

TEST_F(SimGame, TheConsentFormWaitsForItsAnswerAndIsNotAskedAgain) {
  play({});
  toTitle();
  h->wait(1000);
  ASSERT_TRUE(sim->consentShown());
  EXPECT_EQ(sim->bannerState(), Banner::Shown) << "ads are not held back by the consent flow";
  // Both points are worked out once and stay valid because the banner keeps its strip while the
  // form is up.
  const eng::Point text = stageAt(400, 200), consent = stageAt(250, 360);  // the form's question, its Consent button
  expectOk(h->click(text.x, text.y));
  EXPECT_TRUE(sim->consentShown()) << "a tap beside the buttons answers nothing";
  expectOk(h->press(consent.x, consent.y));
  expectOk(h->release(text.x, text.y));
  EXPECT_TRUE(sim->consentShown()) << "a press slid off the button answers nothing";
  EXPECT_EQ(scene(), "startPage") << "the form takes all input";
  expectOk(h->click(consent.x, consent.y));
  EXPECT_FALSE(sim->consentShown());
  EXPECT_TRUE(logged("Test consent form answered: consent"));
  EXPECT_FALSE(sim->answerConsent(true)) << "nothing left to answer";
  h->wait(10);
  EXPECT_TRUE(logged(" Handle form dismissal"));
  expectOk(h->click("playbut"));
  EXPECT_EQ(scene(), "selectPage");
  // Removes the first round's "Form loaded" line, so its absence below speaks for the second title
  // entry alone. The consent information is still updated then, but the answer given stands.
  h->clear();
  titleAgain();
  h->wait(2000);
  EXPECT_TRUE(logged("consent information has been updated"));
  EXPECT_FALSE(logged(" Form loaded and ready to be showed"));
  EXPECT_FALSE(sim->consentShown());
}

TEST_F(SimGame, TheConsentFormShowsOnlyWhenAvailableAndRequired) {
  for (const char* knob : {"consent=not-required", "consent=no-form"}) {
    SCOPED_TRACE(knob);
    play({knob});
    toTitle();
    h->wait(1000);
    EXPECT_FALSE(sim->consentShown());
    EXPECT_FALSE(logged(" Form loaded and ready to be showed"));
    // With no-form neither line is written, so the update line tells the two knobs apart.
    EXPECT_EQ(logged("consent information has been updated"), std::string(knob) == "consent=not-required");
  }
}

TEST_F(SimGame, TheTrackingStatusDecidesWhetherTheIdentifierIsFetched) {
  struct Row {
    const char* knob;
    bool dialog;
    const char* answer;  // "allow", "deny" or "" for none
    bool identifier;
  };
  for (const Row& r : {Row{"tracking=authorised", false, "", true}, Row{"tracking=denied", false, "", false},
                       Row{"tracking=not-determined", true, "allow", true},
                       Row{"tracking=not-determined", true, "deny", false},
                       Row{"tracking=unsupported", false, "", false}}) {
    SCOPED_TRACE(std::string(r.knob) + " " + r.answer);
    play({r.knob, "consent=not-required"});
    toTitle();
    h->wait(1000);
    EXPECT_EQ(sim->trackingShown(), r.dialog);
    // Support is separate from permission: the line is there for denied and undecided tracking
    // too.
    EXPECT_EQ(logged("IDFA Supported: true"), std::string(r.knob) != "tracking=unsupported");
    if (r.dialog) {
      ASSERT_TRUE(sim->answerTracking(std::string(r.answer) == "allow"));
      h->wait(10);
      EXPECT_FALSE(sim->trackingShown());
    }
    // The identifier appears only where tracking is authorised from the start or allowed in the
    // dialog.
    EXPECT_EQ(logged("identifier: ...C0DE (36 characters)"), r.identifier);
    EXPECT_FALSE(sim->answerTracking(true));
  }
}

TEST_F(SimGame, WithNoAdsTheBannerAndTheSetUpStayAndOnlyTheOverlayGoes) {
  play({"consent=not-required"}, Config{.noAds = true});
  toChooser();
  h->wait(500);
  EXPECT_EQ(sim->bannerState(), Banner::Shown);
  EXPECT_TRUE(logged("Admob setup complete"));
  main().goToScene("level2");
  h->wait(500);
  EXPECT_EQ(sim->bannerState(), Banner::Shown);
  main().activities().finish(scene::level2);
  // No frames are run after the finish: with noAds the chooser follows at once instead of after
  // the overlay.
  EXPECT_EQ(scene(), "selectPage");
  h->wait(2000);
  EXPECT_FALSE(logged("Interstitials call"));
}

TEST_F(SimGame, AHundredTitleEntriesKeepTheNetworkFlatAndEveryRequestChildDirected) {
  play({"consent=not-required"});
  toTitle();
  h->wait(1000);
  // Taken after the first title entry as the level to hold. If a replaced banner view were kept,
  // the count would grow with the hundred entries that follow.
  const size_t views = sim->liveViews();
  for (int i = 0; i < 100; ++i) {
    titleAgain();
    h->wait(1000);
  }
  EXPECT_EQ(sim->liveViews(), views);
  EXPECT_EQ(sim->bannerState(), Banner::Shown);
  // The first entry and the hundred repeats make 101, each with at least a banner and an
  // interstitial request: 2 x 101 = 202.
  ASSERT_GE(sim->requests().size(), 202u);
  for (const promo::sim::Request& r : sim->requests()) {
    EXPECT_EQ(r.config, promo::RequestConfiguration::forChildren()) << r.kind;
    EXPECT_TRUE(r.defaultRequest);
  }
}

TEST_F(SimGame, WithoutReinitialisationTheObjectsOfTheFirstStay) {
  play({"consent=not-required", "reinit=no"});
  toTitle();
  h->wait(1000);
  titleAgain();
  h->wait(1000);
  const auto lines = h->logLines();
  // The second title entry must not complete a set-up of its own, so the line stays at one while
  // banner and interstitial remain usable.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Admob setup complete"), 1);
  EXPECT_EQ(sim->bannerState(), Banner::Shown);
  EXPECT_EQ(sim->interstitialState(), Inter::Loaded);
}

}  // namespace
}  // namespace game::test

/*
 * Drives Mobile on a small hand-built stage, so panel discovery and feed addresses are checked
 * without the game's art. The instance is shared through a static, so the fixture resets it before
 * and after each test; otherwise getInstance would hand back an object tied to another test's
 * runtime. Each test then creates it from the stage root and the fixture's services.
 */
#include "promo/Mobile.h"

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/platform/UrlOpener.h"
#include "promo/Ads.h"

namespace promo {
namespace {

// A root with a carousel panel that has a close button, and no other panel.
struct MobileTest : ::testing::Test {
  eng::Runtime rt;
  Ads ads{nullptr};
  eng::UrlOpener urls;
  Services services{rt, ads, urls, "https://cdn.test/", true};
  void SetUp() override {
    Mobile::reset();
    auto box = eng::Drawing::make();
    box->fill(eng::Path().rect(0, 0, 50, 50), eng::Paint::solid(eng::Color::hex(0xff0000)));
    auto close = eng::Symbol::make("Close");
    close->draw(box);
    auto panel = eng::Symbol::make("Panel");
    // The 50 x 50 box sits at (100, 100) in the panel, so the tap at (120, 120) lands inside it.
    panel->place("close", close, eng::at(100, 100));
    auto root = eng::Symbol::make("Root");
    root->place("ad_mc2", panel);
    rt.stage().setRoot(root);
  }
  void TearDown() override { Mobile::reset(); }
};

TEST_F(MobileTest, OneInstanceForTheRunAndASecondDirectCreationFails) {
  Mobile& a = Mobile::getInstance(rt.stage().root(), services);
  Mobile& b = Mobile::getInstance(rt.stage().root(), services);
  EXPECT_EQ(&a, &b);
  try {
    Mobile again(rt.stage().root(), services);
    FAIL() << "a second Mobile was created";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Singleton... use getInstance()");
  }
}

TEST_F(MobileTest, HidesThePanelsItFindsSkipsTheOthersAndWiresTheCarouselClose) {
  eng::Clip* panel = rt.stage().find("ad_mc2");
  Mobile& m = Mobile::getInstance(rt.stage().root(), services);
  EXPECT_FALSE(panel->visible());
  EXPECT_TRUE(m.carousel());
  EXPECT_FALSE(m.single());
  EXPECT_FALSE(m.rate());
  m.showRate();  // no prompt in this art: nothing happens
  m.showAd();
  // Creation hid the panel, so it has to be visible again before its close button can take the
  // tap.
  panel->setVisible(true);
  rt.stage().pointerDown(120, 120);
  rt.stage().pointerUp(120, 120);
  EXPECT_FALSE(panel->visible());
}

TEST_F(MobileTest, FeedAddressesAreTheHostAndTheTwoPaths) {
  for (const char* host : {"https://cdn.test/", "https://cdn.test"}) {
    // Without the reset the second pass would get the first instance back, built with the other
    // host.
    Mobile::reset();
    Services s = services;
    s.feedHost = host;
    Mobile& m = Mobile::getInstance(rt.stage().root(), s);
    EXPECT_EQ(m.XML_URL(), "https://cdn.test/mobileGameAd.xml");
    EXPECT_EQ(m.XML_URL2(), "https://cdn.test/mobileGameAd2.xml");
  }
  EXPECT_EQ(Mobile::RATE_URL().rfind("market://details?id=", 0), 0u);
}

}  // namespace
}  // namespace promo

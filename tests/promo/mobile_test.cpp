#include "promo/Mobile.h"

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "promo/Ads.h"

namespace promo {
namespace {

// A root with a carousel panel that has a close button, and no other panel.
struct MobileTest : ::testing::Test {
  eng::Runtime rt;
  Ads ads{nullptr};
  void SetUp() override {
    Mobile::reset();
    auto box = eng::Drawing::make();
    box->fill(eng::Path().rect(0, 0, 50, 50), eng::Paint::solid(eng::Color::hex(0xff0000)));
    auto close = eng::Symbol::make("Close");
    close->draw(box);
    auto panel = eng::Symbol::make("Panel");
    panel->place("close", close, eng::at(100, 100));
    auto root = eng::Symbol::make("Root");
    root->place("ad_mc2", panel);
    rt.stage().setRoot(root);
  }
  void TearDown() override { Mobile::reset(); }
};

TEST_F(MobileTest, OneInstanceForTheRunAndASecondDirectCreationFails) {
  Mobile& a = Mobile::getInstance(rt.stage().root(), ads);
  Mobile& b = Mobile::getInstance(rt.stage().root(), ads);
  EXPECT_EQ(&a, &b);
  try {
    Mobile again(rt.stage().root(), ads);
    FAIL() << "a second Mobile was created";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Singleton... use getInstance()");
  }
}

TEST_F(MobileTest, HidesThePanelsItFindsAndWiresTheCarouselClose) {
  eng::Clip* panel = rt.stage().find("ad_mc2");
  Mobile::getInstance(rt.stage().root(), ads);
  EXPECT_FALSE(panel->visible());
  panel->setVisible(true);
  rt.stage().pointerDown(120, 120);
  rt.stage().pointerUp(120, 120);
  EXPECT_FALSE(panel->visible());
}

}  // namespace
}  // namespace promo

#include "promo/Mobile.h"

#include "engine/core/Log.h"
#include "engine/display/Clip.h"
#include "promo/Ads.h"

namespace promo {

namespace {
std::unique_ptr<Mobile>& instance() {
  static std::unique_ptr<Mobile> m;
  return m;
}
bool creating = false;
}  // namespace

Mobile& Mobile::getInstance(eng::Clip& root, Ads& ads) {
  auto& m = instance();
  if (!m) {
    creating = true;
    m.reset(new Mobile(root, ads));
    creating = false;
  }
  return *m;
}

Mobile* Mobile::existing() { return instance().get(); }
void Mobile::reset() { instance().reset(); }

Mobile::Mobile(eng::Clip& root, Ads& ads) : root_(root.shared_from_this()), ads_(ads) {
  if (!creating) throw std::logic_error("Singleton... use getInstance()");
  init();
}

Mobile::~Mobile() = default;

// Creation: hide every panel there is and wire its close button.
void Mobile::init() {
  if (eng::Clip* rate = root_->child("rate_mc")) {
    rate_ = rate->shared_from_this();
    rate->setVisible(false);
  }
  if (eng::Clip* panel = root_->child("ad_mc2")) {
    carousel_ = panel->shared_from_this();
    panel->setVisible(false);
    if (eng::Clip* close = panel->child("close"))
      close->on(eng::PointerType::Click, "closeCarousel", [this](const eng::PointerEvent&) { closeCarousel(); });
  }
  if (eng::Clip* panel = root_->child("ad_mc")) {
    single_ = panel->shared_from_this();
    panel->setVisible(false);
    if (eng::Clip* close = panel->child("close"))
      close->on(eng::PointerType::Click, "closeSingle", [this](const eng::PointerEvent&) { closeSingle(); });
  }
}

// A close button shows the banner again, then hides its panel.
void Mobile::closeCarousel() {
  ads_.showBannerAd();
  if (auto p = carousel_.lock()) p->setVisible(false);
}

void Mobile::closeSingle() {
  ads_.showBannerAd();
  if (auto p = single_.lock()) p->setVisible(false);
}

}  // namespace promo

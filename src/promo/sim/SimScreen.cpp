/*
 * Draws the network's views above the game and turns pointer and key input into player actions. It
 * keeps almost no state of its own: every layout asks the network what is showing, then places and
 * scales clips that were made once in the constructor. Input is tested against those same clips,
 * so layout() must run for the current size before a hit test. A button's name leads to dismiss()
 * or an answer on the network, and the next layout shows the result.
 */
#include "promo/sim/SimScreen.h"

#include <algorithm>
#include <cmath>

#include "art/Library.h"
#include "engine/display/Clip.h"
#include "engine/display/Symbol.h"
#include "promo/sim/SimNetwork.h"
#include "promo/sim/SimObjects.h"

namespace promo::sim {

namespace {

// The views' design sizes.
constexpr double kPlate = 100;                      // AdStrip and AdShade
constexpr double kBannerW = 640, kBannerH = 100;    // AdTestBanner
constexpr double kViewW = 800, kViewH = 600;        // the full-screen views

std::shared_ptr<eng::Clip> make(eng::Stage& stage, const char* className) {
  eng::SymbolPtr s = art::symbols().find(className);
  if (!s) s = eng::Symbol::make(className);  // an empty view rather than none
  return eng::Clip::create(stage, s, className);
}

// The right and bottom edges are excluded, so two buttons that share an edge never both claim a
// point.
bool inside(const eng::Clip& c, double x, double y) {
  const eng::Rect b = c.stageBounds();
  return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
}

}  // namespace

SimScreen::SimScreen(SimNetwork& net, eng::Stage& stage) : net_(net) {
  root_ = eng::Clip::create(stage, eng::Symbol::make("AdLayer"));
  strip_ = make(stage, "AdStrip");
  banner_ = make(stage, "AdTestBanner");
  shade_ = make(stage, "AdShade");
  interstitial_ = make(stage, "AdTestInterstitial");
  consent_ = make(stage, "AdConsentForm");
  tracking_ = make(stage, "AdTrackingDialog");
  for (const auto& c : {strip_, banner_, shade_, interstitial_, consent_, tracking_}) {
    c->stop();
    root_->addChild(c);
  }
}

SimScreen::~SimScreen() = default;

// The anchored adaptive size: the full width, and a height that grows with the screen
// from 50 to 90 points, never more than a sixth of a short screen.
double SimScreen::bannerHeight(double w, double h) {
  // An 800 by 600 screen gives 90, the upper limit. At a height of 240 the lower limit of 50 gives
  // way to a sixth, 40. At 320 by 640 a quarter of the width, 80, is the smallest, which keeps the
  // banner from growing too tall for a narrow screen.
  const double grown = std::clamp(std::round(h * 0.15), 50.0, 90.0);
  return std::max(0.0, std::min({grown, std::round(h / 6), w / 4}));
}

// Uses the same height as layout(), so the space reserved matches the strip drawn. It falls to 0
// while an interstitial covers the banner.
double SimScreen::reservedTop(double w, double h) const {
  return net_.bannerOnScreen() ? bannerHeight(w, h) : 0;
}

// The order is the precedence when several are pending: one view shows at a time, and the next
// appears once the one before it is answered.
SimScreen::Modal SimScreen::modal() const {
  if (net_.trackingShown()) return Modal::Tracking;
  if (net_.consentShown()) return Modal::Consent;
  if (net_.presented()) return Modal::Interstitial;
  return Modal::None;
}

void SimScreen::layout(double w, double h) {
  SimBanner* b = net_.bannerOnScreen();
  const double bh = b ? bannerHeight(w, h) : 0;
  strip_->setVisible(b != nullptr);
  strip_->setPos(0, 0);
  strip_->setScaleX(w / kPlate);
  strip_->setScaleY(bh / kPlate);
  // The strip appears as soon as the banner is shown, but the ad in it waits for a successful
  // load.
  banner_->setVisible(b && b->hasContent());
  // One scale for both directions keeps the ad's proportions. On an 800 by 600 screen bh is 90, so
  // the scale is min(0.9, 1.25) = 0.9, the ad is 576 wide and starts at x = 112.
  const double bs = std::min(bh / kBannerH, w / kBannerW);
  banner_->setScale(bs);
  banner_->setPos((w - kBannerW * bs) / 2, (bh - kBannerH * bs) / 2);

  const Modal m = modal();
  shade_->setVisible(m != Modal::None);
  shade_->setPos(0, 0);
  shade_->setScaleX(w / kPlate);
  shade_->setScaleY(h / kPlate);
  // The largest scale at which the whole view fits; the rest is split evenly. At 1000 by 600 it is
  // 1, with 100 free on either side.
  const double vs = std::min(w / kViewW, h / kViewH);
  for (auto [view, mine] : {std::pair{interstitial_.get(), Modal::Interstitial}, {consent_.get(), Modal::Consent},
                            {tracking_.get(), Modal::Tracking}}) {
    view->setVisible(m == mine);
    view->setScale(vs);
    view->setPos((w - kViewW * vs) / 2, (h - kViewH * vs) / 2);
  }
}

void SimScreen::build(double w, double h, eng::DisplayList& out) {
  layout(w, h);
  eng::buildDisplayList(*root_, out);
}

// Gives the name of the first child of the showing view that contains the point, or an empty
// string. The child need not be a button: act() ignores names it does not know.
std::string SimScreen::buttonAt(double x, double y) const {
  const eng::Clip* view = nullptr;
  switch (modal()) {
    case Modal::Interstitial: view = interstitial_.get(); break;
    case Modal::Consent: view = consent_.get(); break;
    case Modal::Tracking: view = tracking_.get(); break;
    case Modal::None: return {};
  }
  for (const eng::ClipPtr& c : view->children())
    if (inside(*c, x, y)) return c->name();
  return {};
}

void SimScreen::act(const std::string& button) {
  if (button == "closeBtn") net_.dismiss();
  else if (button == "yesBtn") net_.answerConsent(true);
  else if (button == "noBtn") net_.answerConsent(false);
  else if (button == "allowBtn") net_.answerTracking(true);
  else if (button == "denyBtn") net_.answerTracking(false);
}

bool SimScreen::key(int code) {
  const Modal m = modal();
  if (m == Modal::None) return false;
  // Back closes only the interstitial; the consent form and the tracking request need an answer.
  // Any other key is still swallowed while a view shows.
  if (m == Modal::Interstitial && code == eng::key::Back) net_.dismiss();
  return true;
}

bool SimScreen::pointer(eng::PointerType type, double x, double y, double w, double h) {
  // Places the clips for this size first, since buttonAt() reads their bounds.
  layout(w, h);
  if (modal() != Modal::None) {
    // A full-screen view takes every event; a button acts when pressed and released on it.
    if (type == eng::PointerType::Press) pressed_ = buttonAt(x, y);
    if (type == eng::PointerType::Release) {
      const std::string on = buttonAt(x, y);
      // Sliding off the button before release cancels it. The empty check keeps a press and
      // release that both miss from counting as a match.
      if (!on.empty() && on == pressed_) act(on);
      pressed_.clear();
    }
    return true;
  }
  // Forgets a press left over from a view that has closed, so that it cannot pair with a release
  // in the next one.
  pressed_.clear();
  SimBanner* b = net_.bannerOnScreen();
  const bool onBanner = b && y >= 0 && y < bannerHeight(w, h) && x >= 0 && x < w;
  if (type == eng::PointerType::Press) bannerPressed_ = onBanner;
  if (type == eng::PointerType::Release) {
    // A release goes where its press went: a drag from the game that ends over the banner
    // still ends in the game.
    const bool was = bannerPressed_;
    bannerPressed_ = false;
    if (was && onBanner) b->tapped();
    // A press that began on the banner keeps its release from the game even when it ends
    // elsewhere, though only a release on the banner counts as a tap.
    return was;
  }
  return onBanner;
}

}  // namespace promo::sim

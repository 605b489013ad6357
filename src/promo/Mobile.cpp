/*
 * Creates the promotion panels, fetches their feeds and gives them one way out of the game. The
 * single instance is built by getInstance; init then looks up each panel on the root, and for each
 * one found starts a fetch whose answer arrives later and is handed to that panel. Links and the
 * store address go through openOutside, which asks the parental gate first. Work that finishes
 * later holds a weak reference to alive_ and does nothing once this object is gone.
 */
#include "promo/Mobile.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/display/Clip.h"
#include "engine/net/Network.h"
#include "engine/platform/UrlOpener.h"
#include "promo/BuildSettings.h"
#include "promo/Carousel.h"
#include "promo/Feeds.h"
#include "promo/ParentalGate.h"
#include "promo/RatePrompt.h"
#include "promo/SingleGamePanel.h"

namespace promo {

namespace {
std::unique_ptr<Mobile>& instance() {
  static std::unique_ptr<Mobile> m;
  return m;
}
// True only while getInstance runs the constructor, which is how the public constructor tells a
// direct call from a permitted one.
bool creating = false;

// Joins with exactly one slash: host "h" and host "h/" both give "h/mobileGameAd.xml". An empty
// host gives an empty address, which fetchFeed skips.
std::string feedUrl(const std::string& host, const char* path) {
  if (host.empty()) return {};
  return host.back() == '/' ? host + path : host + "/" + path;
}
}  // namespace

// After the first successful call both arguments are ignored and the existing object is returned.
// While the constructor runs, existing() still gives null.
Mobile& Mobile::getInstance(eng::Clip& root, const Services& s) {
  auto& m = instance();
  if (!m) {
    creating = true;
    try {
      m.reset(new Mobile(root, s));
    } catch (...) {
      // Clear the flag on failure too, or a later direct construction would be let through. The
      // holder stays null, so the next getInstance tries again.
      creating = false;
      throw;
    }
    creating = false;
  }
  return *m;
}

Mobile* Mobile::existing() { return instance().get(); }
void Mobile::reset() { instance().reset(); }

std::string Mobile::RATE_URL() { return std::string("market://details?id=") + build::kPackageId; }

Mobile::Mobile(eng::Clip& root, const Services& s)
    : root_(root.shared_from_this()),
      s_(s),
      xmlUrl_(feedUrl(s.feedHost, kSingleFeed)),
      xmlUrl2_(feedUrl(s.feedHost, kCarouselFeed)) {
  if (!creating) throw std::logic_error("Singleton... use getInstance()");
  init();
}

Mobile::~Mobile() = default;

void Mobile::init() {
  if (s_.feedHost.empty() && (root_->child("ad_mc2") || root_->child("ad_mc")))
    eng::logLine("No feed host in this build: the panels show only their art");
  // Made first and unconditionally, even without gate art, because openOutside and gate() use it
  // without a null check.
  gate_ = std::make_unique<ParentalGate>(*root_, s_.rt.stage().random(), s_.parentalGate);
  if (eng::Clip* p = root_->child("rate_mc"))
    rate_ = std::make_unique<RatePrompt>(*p, RATE_URL(), [this](const std::string& url, std::function<void()> after) {
      openOutside(url, std::move(after));
    });
  if (eng::Clip* panel = root_->child("ad_mc2")) {
    panel->setVisible(false);
    carousel_ = std::make_unique<Carousel>(*panel, s_, [this](const std::string& link) { openOutside(link); });
    if (eng::Clip* close = panel->child("close"))
      close->on(eng::PointerType::Click, "closeCarousel", [this](const eng::PointerEvent&) { closeCarousel(); });
    // The carousel must exist before this call, since carouselFeed uses it unchecked.
    fetchFeed(xmlUrl2_, "image", TOTAL_GAMES, &Mobile::carouselFeed);
  }
  if (eng::Clip* panel = root_->child("ad_mc")) {
    panel->setVisible(false);
    // The panel keeps a reference to s_, this object's own copy of the services, so s_ must stay
    // declared before the panels and outlive them.
    single_ = std::make_unique<SingleGamePanel>(*panel, s_, [this](const std::string& link) { openOutside(link); });
    if (eng::Clip* close = panel->child("close"))
      close->on(eng::PointerType::Click, "closeSingle", [this](const eng::PointerEvent&) { closeSingle(); });
    // Reads only as many games as needed to reach GAME_NUMBER: with 0, one game.
    fetchFeed(xmlUrl_, PORTRAIT ? "portrait" : "landscape", GAME_NUMBER + 1, &Mobile::singleFeed);
  }
  if (carousel_)
    s_.rt.scheduler().after(kWireArrowsMs, [this, alive = std::weak_ptr<int>(alive_)] {
      // carousel_ is set only in init and lives as long as this object, so a live token is enough
      // to use it.
      if (!alive.expired()) carousel_->wireArrows();
    });
}

// Fetches one feed and passes it to `arrived` once it has been read. A missing network, a failed
// fetch or a refused document ends in a log line, with no retry, and the panel is left as it was.
void Mobile::fetchFeed(const std::string& url, const char* pictureTag, size_t games, void (Mobile::*arrived)(const Feed&)) {
  if (url.empty()) return;  // no host: said once at creation
  eng::net::Network* net = s_.rt.network();
  if (!net) {
    eng::logLine("Feed failed: " + url + " (no network)");
    return;
  }
  net->fetcher().fetch(url, eng::net::kFeedLimit,
                       [this, url, tag = std::string(pictureTag), games, arrived,
                        alive = std::weak_ptr<int>(alive_)](eng::net::Response r) {
                         // Must come before any use of a member: the answer can arrive after
                         // reset() has destroyed this object, and the captured `this` would then
                         // dangle.
                         if (alive.expired()) return;
                         if (!r.ok) {
                           eng::logLine("Feed failed: " + url + " (" + r.error + ")");
                           return;
                         }
                         const Feed feed = readFeed(r.body, tag, games);
                         if (!feed.ok()) {
                           eng::logLine("Feed refused: " + url + " (" + feed.error + ")");
                           return;
                         }
                         (this->*arrived)(feed);
                       });
}

void Mobile::carouselFeed(const Feed& f) { carousel_->feedArrived(f); }
void Mobile::singleFeed(const Feed& f) { single_->feedArrived(f); }

// The address and `after` are captured by value because the answer may come long after the caller
// has returned. If the gate is closed or failed, neither the opening nor `after` happens.
void Mobile::openOutside(const std::string& url, std::function<void()> after) {
  gate_->ask([this, url, after = std::move(after)] {
    s_.urls.open(url);
    if (after) after();
  });
}

void Mobile::showRate() {
  if (rate_) rate_->show();
}

void Mobile::showAd() {
  if (single_) single_->show();
}

void Mobile::closeCarousel() {
  if (carousel_) carousel_->close();
}

void Mobile::closeSingle() {
  if (single_) single_->close();
}

int Mobile::currentImage() const { return carousel_ ? carousel_->currentImage() : 0; }
// Without a carousel no page move can be running, so the lock reads as free.
bool Mobile::tweenEnded() const { return carousel_ ? carousel_->tweenEnded() : true; }

}  // namespace promo

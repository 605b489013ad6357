/*
 * Fills a two-page strip of game pictures from a feed and opens a game's link when its picture is
 * clicked. feedArrived() stores the addresses and starts load(), whose callback places one picture
 * and then requests the next, so downloads run one after another. The arrows slide the strip
 * between its two positions. The panel is held weakly and looked up at each use, and the download
 * and tween callbacks check that the carousel still exists.
 */
#include "promo/Carousel.h"

#include <charconv>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/display/Clip.h"
#include "engine/net/Network.h"
#include "promo/Ads.h"
#include "promo/PictureSlot.h"
#include "promo/Services.h"

namespace promo {

// The panel must already be owned by a shared_ptr, or shared_from_this() throws.
Carousel::Carousel(eng::Clip& panel, Services& s, Open open)
    : panel_(panel.shared_from_this()), s_(s), open_(std::move(open)) {}

// Null once the panel is gone or has no strip, so callers test the result.
eng::Clip* Carousel::strip() const {
  auto p = panel_.lock();
  return p ? p->child("buttons_mc") : nullptr;
}

void Carousel::feedArrived(const Feed& feed) {
  // Entries beyond TOTAL_GAMES are ignored. A shorter feed, say 3 games, fills inside_0 to
  // inside_2 and leaves the other slots as they are.
  entries_ = int(std::min<size_t>(feed.games.size(), TOTAL_GAMES));
  for (int i = 0; i < entries_; ++i) {
    eng::logLine(feed.games[i].picture);
    images_[i] = feed.games[i].picture;
    links_[i] = feed.games[i].link;
  }
  if (entries_ < TOTAL_GAMES)
    eng::logLine("The carousel feed has " + std::to_string(entries_) + " games: only their slots fill");
  if (entries_ > 0) load(0);
}

// Requests picture n; the callback then works with currentImage_, which must equal n by then. The
// chain keeps them equal by passing currentImage_ itself to the next call.
void Carousel::load(int n) {
  eng::logLine("attempting " + std::to_string(n));
  eng::net::Network* net = s_.rt.network();
  eng::Clip* strip = this->strip();
  eng::Clip* slot = strip ? strip->child("inside_" + std::to_string(n)) : nullptr;
  // Only a finished download starts the next one, so a return here ends the chain.
  if (!net || !slot || images_[n].empty()) {
    eng::logLine("Carousel picture " + std::to_string(n) + " failed: " +
                 (!net ? "no network" : !slot ? "no slot for it" : "no usable address"));
    return;
  }
  net->pictures().load(images_[n], fitFor(*slot), [this, alive = std::weak_ptr<int>(alive_)](eng::net::Decoded d) {
    if (alive.expired()) return;
    if (!d.bitmap) {
      eng::logLine("Carousel picture " + std::to_string(currentImage_) + " failed: " + d.error);
      return;
    }
    eng::logLine("successful, continuing with " + std::to_string(currentImage_));
    eng::Clip* strip = this->strip();
    // Looked up again because the panel may have gone during the download. Without a slot the
    // picture is dropped, but the chain goes on.
    eng::Clip* slot = strip ? strip->child("inside_" + std::to_string(currentImage_)) : nullptr;
    if (slot) {
      showPicture(*slot, d.bitmap);
      // The slot opens the link of its own number, the part of its name after the underscore.
      const std::string& name = slot->name();
      // For "inside_3" parsing starts after the underscore and gives 3. If no number can be read,
      // k stays -1 and no click handler is attached.
      int k = -1;
      std::from_chars(name.data() + name.find('_') + 1, name.data() + name.size(), k);
      if (k >= 0 && k < TOTAL_GAMES)
        slot->on(eng::PointerType::Click, "openGame", [this, k](const eng::PointerEvent&) {
          // The link is read at the click, not when the picture arrived; an empty one opens
          // nothing.
          if (!links_[k].empty()) open_(links_[k]);
        });
      slot->setButtonMode(true);
    }
    ++currentImage_;
    if (currentImage_ < entries_) load(currentImage_);
  });
  // Reports that the request was made, not that the picture has arrived.
  eng::logLine("still ok for " + std::to_string(n) + " : " + images_[n]);
}

void Carousel::wireArrows() {
  auto p = panel_.lock();
  if (!p) return;
  if (eng::Clip* r = p->child("right_arrow"))
    r->on(eng::PointerType::Click, "pageRight", [this](const eng::PointerEvent&) { pageRight(); });
  if (eng::Clip* l = p->child("left_arrow"))
    l->on(eng::PointerType::Click, "pageLeft", [this](const eng::PointerEvent&) { pageLeft(); });
  // The strip's background is taken out of mouse handling, along with its children.
  if (eng::Clip* bg = p->find("buttons_mc.bg")) {
    bg->setMouseEnabled(false);
    bg->setMouseChildren(false);
  }
}

void Carousel::pageLeft() { page(kPage1, kPage2, 2); }
void Carousel::pageRight() { page(kPage2, kPage1, 1); }

// Slides only when the strip rests exactly at `from`, so asking for the page already shown does
// nothing. tweenEnded_ makes presses during a slide have no effect; the tween's end callback sets
// it again.
void Carousel::page(double from, double to, int dotsFrame) {
  eng::Clip* strip = this->strip();
  if (!tweenEnded_ || !strip || strip->x() != from) return;
  tweenEnded_ = false;
  s_.rt.tweens().to(*strip, eng::Prop::X, to, kPageSeconds, eng::Ease::QuadOut,
                    [this, alive = std::weak_ptr<int>(alive_)] {
                      if (!alive.expired()) tweenEnded_ = true;
                    });
  // The dots switch as the slide starts, not when it ends.
  if (auto p = panel_.lock())
    if (eng::Clip* dots = p->child("dots")) dots->gotoAndStop(dotsFrame);
}

// The panel is hidden rather than destroyed, so this object can still reach it afterwards.
void Carousel::close() {
  showBannerQuietly(s_.ads);
  if (auto p = panel_.lock()) p->setVisible(false);
}

}  // namespace promo

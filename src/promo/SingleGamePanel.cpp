/*
 * Prepares one featured game and shows it in place of the banner. feedArrived picks the game and
 * requests its picture; only when the picture has been decoded does the slot receive it, along
 * with its link and click handler. show and close only switch the panel and the banner, and do not
 * wait for the picture.
 */
#include "promo/SingleGamePanel.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/display/Clip.h"
#include "engine/net/Network.h"
#include "promo/PictureSlot.h"
#include "promo/Services.h"

namespace promo {

SingleGamePanel::SingleGamePanel(eng::Clip& panel, Services& s, Open open)
    : panel_(panel.shared_from_this()), s_(s), open_(std::move(open)) {}

void SingleGamePanel::feedArrived(const Feed& feed) {
  // With GAME_NUMBER 0 this catches an empty feed, before the indexing below.
  if (feed.games.size() <= size_t(GAME_NUMBER)) {
    eng::logLine("The single-game feed has no game " + std::to_string(GAME_NUMBER));
    return;
  }
  const FeedGame& game = feed.games[GAME_NUMBER];
  eng::logLine(game.picture);
  auto p = panel_.lock();
  eng::Clip* inside = p ? p->child("inside") : nullptr;
  eng::net::Network* net = s_.rt.network();
  // The message names the first obstacle in this order: slot, network, address.
  if (!inside || !net || game.picture.empty()) {
    eng::logLine("Single-game picture failed: " + std::string(!inside ? "no slot for it" : !net ? "no network" : "no usable address"));
    return;
  }
  // The link is copied into the callback because the feed belongs to the caller and may be gone
  // when the picture arrives.
  net->pictures().load(game.picture, fitFor(*inside),
                       [this, link = game.link, alive = std::weak_ptr<int>(alive_)](eng::net::Decoded d) {
                         if (alive.expired()) return;
                         if (!d.bitmap) {
                           eng::logLine("Single-game picture failed: " + d.error);
                           return;
                         }
                         eng::logLine("load Done");
                         // Looked up again, since the clip may have gone while the picture was
                         // loading.
                         auto p = panel_.lock();
                         eng::Clip* inside = p ? p->child("inside") : nullptr;
                         if (!inside) return;
                         showPicture(*inside, d.bitmap);
                         link_ = link;
                         loaded_ = true;
                         inside->setButtonMode(true);
                         // Reads link_ at the time of the click; a game whose link was missing or
                         // refused still shows its picture, but a click only logs.
                         inside->on(eng::PointerType::Click, "visitLink", [this](const eng::PointerEvent&) {
                           eng::logLine("visit link:" + link_);
                           if (!link_.empty()) open_(link_);
                         });
                       });
}

void SingleGamePanel::show() {
  // The quiet call keeps a failing ad service from stopping the panel on the next line.
  hideBannerQuietly(s_.ads);
  if (auto p = panel_.lock()) p->setVisible(true);
}

void SingleGamePanel::close() {
  showBannerQuietly(s_.ads);
  if (auto p = panel_.lock()) p->setVisible(false);
}

}  // namespace promo

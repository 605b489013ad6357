// The single-game panel `ad_mc`: the featured game of the single-game feed, its picture in
// `inside`, a click on which opens the game's link. Prepared at start; shown by showAd.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "promo/Feeds.h"

namespace eng {
class Clip;
}

namespace promo {

struct Services;

class SingleGamePanel {
 public:
  static constexpr int GAME_NUMBER = 0;
  static constexpr bool PORTRAIT = false;

  using Open = std::function<void(const std::string& link)>;
  SingleGamePanel(eng::Clip& panel, Services& s, Open open);

  void feedArrived(const Feed& feed);
  void show();
  void close();
  bool loaded() const { return loaded_; }

 private:
  std::weak_ptr<eng::Clip> panel_;
  Services& s_;
  Open open_;
  std::string link_;
  bool loaded_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace promo

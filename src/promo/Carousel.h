// The more-games carousel `ad_mc2`: eleven slots on a strip of two pages, filled from the
// carousel feed one picture at a time in feed order (slot k always gets game k), paged by its
// arrows with a lock while the strip moves, closed by its close button.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "promo/Feeds.h"

namespace eng {
class Clip;
}

namespace promo {

struct Services;

class Carousel {
 public:
  static constexpr int TOTAL_GAMES = 11;
  static constexpr double kPage1 = -265, kPage2 = -1692;  // the strip's x on each page
  static constexpr double kPageSeconds = 0.5;

  using Open = std::function<void(const std::string& link)>;
  Carousel(eng::Clip& panel, Services& s, Open open);

  // The feed arrived: remember its addresses and start on picture 0.
  void feedArrived(const Feed& feed);
  // Wires the arrows (0.5 s after creation) and lets clicks through the strip's background.
  void wireArrows();
  void pageLeft();
  void pageRight();
  void close();

  int currentImage() const { return currentImage_; }
  bool tweenEnded() const { return tweenEnded_; }

 private:
  void load(int n);
  void page(double from, double to, int dotsFrame);
  eng::Clip* strip() const;

  std::weak_ptr<eng::Clip> panel_;
  Services& s_;
  Open open_;
  std::array<std::string, TOTAL_GAMES> images_, links_;
  int entries_ = 0;        // games the feed gave (at most TOTAL_GAMES)
  int currentImage_ = 0;   // the next slot to fill
  bool tweenEnded_ = true;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace promo

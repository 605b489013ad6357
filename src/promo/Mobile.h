// The promotion controller: the one object that owns the promotion panels (the carousel
// `ad_mc2`, the single-game panel `ad_mc`) and the rating prompt `rate_mc`, found among the
// root's children by name. Each panel is optional: a missing one is skipped, and no feed is
// fetched for it. Every address that leaves the game passes the parental gate `gate_mc`.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "promo/Carousel.h"
#include "promo/Services.h"
#include "promo/SingleGamePanel.h"

namespace eng {
class Clip;
}

namespace promo {

class RatePrompt;
class ParentalGate;
struct Feed;

class Mobile {
 public:
  static constexpr const char* kSingleFeed = "mobileGameAd.xml";
  static constexpr const char* kCarouselFeed = "mobileGameAd2.xml";
  static constexpr int TOTAL_GAMES = Carousel::TOTAL_GAMES;
  static constexpr int GAME_NUMBER = SingleGamePanel::GAME_NUMBER;
  static constexpr bool PORTRAIT = SingleGamePanel::PORTRAIT;
  static constexpr double kWireArrowsMs = 500;

  // The one Mobile, created with `root` on the first call.
  static Mobile& getInstance(eng::Clip& root, const Services& s);
  // The one Mobile, or null before the first getInstance.
  static Mobile* existing();
  // A new run starts without one.
  static void reset();

  // Creating a second one directly fails with "Singleton... use getInstance()".
  Mobile(eng::Clip& root, const Services& s);
  ~Mobile();
  Mobile(const Mobile&) = delete;
  Mobile& operator=(const Mobile&) = delete;

  // The feed host followed by each feed's path; "" when the build names no host.
  const std::string& XML_URL() const { return xmlUrl_; }
  const std::string& XML_URL2() const { return xmlUrl2_; }
  // The store listing: "market://details?id=" and the package identifier.
  static std::string RATE_URL();

  void showRate();
  // Hides the banner and shows the single-game panel (nothing in the game calls it).
  void showAd();
  void closeCarousel();
  void closeSingle();

  // The next carousel slot to fill, 0 to 11; 0 without a carousel.
  int currentImage() const;
  // The carousel's page lock: true while no page move runs.
  bool tweenEnded() const;

  Carousel* carousel() { return carousel_.get(); }
  SingleGamePanel* single() { return single_.get(); }
  RatePrompt* rate() { return rate_.get(); }
  ParentalGate& gate() { return *gate_; }

 private:
  void init();
  void fetchFeed(const std::string& url, const char* pictureTag, size_t games, void (Mobile::*arrived)(const Feed&));
  void carouselFeed(const Feed& f);
  void singleFeed(const Feed& f);
  // Hands `url` to the system once the gate is passed, then runs `after`.
  void openOutside(const std::string& url, std::function<void()> after = {});

  std::shared_ptr<eng::Clip> root_;
  Services s_;
  std::string xmlUrl_, xmlUrl2_;
  std::unique_ptr<ParentalGate> gate_;
  std::unique_ptr<Carousel> carousel_;
  std::unique_ptr<SingleGamePanel> single_;
  std::unique_ptr<RatePrompt> rate_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace promo

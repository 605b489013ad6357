// The promotion controller: the one object that owns the promotion panels (the carousel
// `ad_mc2`, the single-game panel `ad_mc`) and the rating prompt `rate_mc`, found among the
// root's children by name. Each panel is optional.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace eng {
class Clip;
}

namespace promo {

class Ads;

class Mobile {
 public:
  // The one Mobile, created with `root` on the first call.
  static Mobile& getInstance(eng::Clip& root, Ads& ads);
  // The one Mobile, or null before the first getInstance.
  static Mobile* existing();
  // A new run starts without one.
  static void reset();

  // Creating a second one directly fails with "Singleton... use getInstance()".
  Mobile(eng::Clip& root, Ads& ads);
  ~Mobile();
  Mobile(const Mobile&) = delete;
  Mobile& operator=(const Mobile&) = delete;

  void closeCarousel();
  void closeSingle();

 private:
  void init();
  std::shared_ptr<eng::Clip> root_;
  Ads& ads_;
  std::weak_ptr<eng::Clip> carousel_, single_, rate_;
};

}  // namespace promo

// The rating prompt `rate_mc`: `rate` opens the game's store listing and hides the prompt,
// `later` only hides it. It opens as often as it is asked for and remembers nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {
class Clip;
}

namespace promo {

class RatePrompt {
 public:
  using Open = std::function<void(const std::string& url, std::function<void()> opened)>;
  // `open` hands the address on (through the parental gate) and runs `opened` once it went.
  RatePrompt(eng::Clip& prompt, std::string rateUrl, Open open);

  void show();
  void rate();
  void later();
  bool showing() const;

 private:
  void hide();
  std::weak_ptr<eng::Clip> prompt_;
  std::string url_;
  Open open_;
};

}  // namespace promo

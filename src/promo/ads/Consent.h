// The ad network's user-consent service: consent information, its update, and the form.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace promo {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  // Shows the form over the game; `dismissed` runs when the player has answered.
  virtual void show(std::function<void()> dismissed) = 0;
};

class ConsentInformation {
 public:
  using Failure = std::function<void(int errorNumber, const std::string& message)>;
  virtual ~ConsentInformation() = default;
  // With default parameters.
  virtual void requestUpdate(std::function<void()> success, Failure failure) = 0;
  virtual bool isConsentFormAvailable() const = 0;
  virtual ConsentStatus status() const = 0;
  virtual void loadForm(std::function<void(std::shared_ptr<ConsentForm>)> loaded,
                        std::function<void(const std::string& message)> failed) = 0;
};

class ConsentService {
 public:
  virtual ~ConsentService() = default;
  virtual std::shared_ptr<ConsentInformation> consentInformation() = 0;
};

}  // namespace promo

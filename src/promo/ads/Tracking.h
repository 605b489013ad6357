// The operating system's app-tracking authorisation and the advertising identifier.
#pragma once

#include <functional>
#include <string>

#include "promo/ads/AdEvents.h"

namespace promo {

enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorised };
enum class TrackingEvent { IdentifierComplete };  // text: the identifier; flag: limit ad tracking

class Tracking : public AdEvents<TrackingEvent, 1> {
 public:
  virtual ~Tracking() = default;
  virtual bool isSupported() const = 0;
  // These three may raise AdError.
  virtual std::string version() const = 0;
  virtual void requestAuthorisation(std::function<void(TrackingStatus)> done) = 0;
  virtual void fetchAdvertisingId() = 0;
};

}  // namespace promo

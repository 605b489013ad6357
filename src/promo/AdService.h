// The advertising service as the game sees it. Implementations: unsupported (desktop
// default), a simulated test network, and the mobile bridges to the real SDKs.
#pragma once

namespace promo {

class AdService {
 public:
  virtual ~AdService() = default;
  // Whether the platform has an ad service at all.
  virtual bool isSupported() const = 0;
};

// A platform without an ad service: every "not supported" path.
class UnsupportedAdService : public AdService {
 public:
  bool isSupported() const override { return false; }
};

}  // namespace promo

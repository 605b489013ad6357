// Ad objects the service creates: the interstitial, the rewarded video and the banner view.
// The game holds them by shared handles; an object the game has let go of gets no events.
#pragma once

#include <string>

#include "promo/ads/AdEvents.h"
#include "promo/ads/AdRequest.h"

namespace promo {

enum class InterstitialEvent { Loaded, LoadError, Shown, ShowFailed, Dismissed };
enum class RewardedEvent { Loaded, LoadError, Reward };
enum class BannerEvent { Loaded, Error };

// A full-screen ad, loaded ahead and shown when the game asks.
template <class Event, size_t N>
class FullScreenAd : public AdEvents<Event, N> {
 public:
  virtual ~FullScreenAd() = default;
  virtual void setAdUnitId(const std::string& id) = 0;
  // May raise AdError.
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

// The interstitial, between activities.
class Interstitial : public FullScreenAd<InterstitialEvent, 5> {};

// A video that rewards the player for watching it to the end.
class RewardedVideo : public FullScreenAd<RewardedEvent, 3> {};

// The banner: a view anchored on the screen, in the adaptive size.
class BannerView : public AdEvents<BannerEvent, 2> {
 public:
  enum class Position { TopCentre, BottomCentre };
  virtual ~BannerView() = default;
  virtual void setAdUnitId(const std::string& id) = 0;
  virtual void setAdaptiveSize() = 0;
  virtual void setPosition(Position p) = 0;
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  // Takes the view off the screen for good.
  virtual void destroy() = 0;
};

}  // namespace promo

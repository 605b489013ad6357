// What the simulated network shows above the game, laid out for the window: the banner
// strip at the top, and the interstitial, the consent form and the tracking dialog over
// everything, each on a dim veil. The views are the art library's, by linkage name.
#pragma once

#include <memory>
#include <string>

#include "engine/display/Events.h"
#include "engine/display/Geometry.h"
#include "engine/render/DisplayList.h"

namespace eng {
class Clip;
class Stage;
}  // namespace eng

namespace promo::sim {

class SimNetwork;

class SimScreen {
 public:
  SimScreen(SimNetwork& net, eng::Stage& stage);
  ~SimScreen();

  // Height of the adaptive banner in a w x h window (points).
  static double bannerHeight(double w, double h);
  double reservedTop(double w, double h) const;
  void build(double w, double h, eng::DisplayList& out);
  bool pointer(eng::PointerType type, double x, double y, double w, double h);
  // While a full-screen view shows it takes every key, as the phone's own screen does: Back
  // closes the interstitial; the forms wait for their answer.
  bool key(int code);

 private:
  enum class Modal { None, Interstitial, Consent, Tracking };
  Modal modal() const;
  void layout(double w, double h);
  // The name of the button of the modal view under (x, y), or "".
  std::string buttonAt(double x, double y) const;
  void act(const std::string& button);

  SimNetwork& net_;
  std::shared_ptr<eng::Clip> root_, strip_, banner_, shade_, interstitial_, consent_, tracking_;
  std::string pressed_;      // the button pressed and not yet released
  bool bannerPressed_ = false;
};

}  // namespace promo::sim

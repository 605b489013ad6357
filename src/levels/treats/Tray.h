// The things panel: its strip slid between four stops by two arrows, a treat taken while
// the bubble wishes for it, and dropped at her mouth (served) or anywhere else (back).
#pragma once

#include <functional>
#include <span>

#include "levels/treats/Carried.h"

namespace game::treats {

struct Wish;

// One press of an arrow: from the stop where the strip stands to the next; the far stops
// switch an arrow on or off.
struct StripStep {
  bool forward;  // Nss1, else bss1
  double from, to;
  enum Toggle { None, EnableBack, DisableForward, EnableForward, DisableBack } toggle = None;
};

std::span<const StripStep> stripSteps();

class Tray final : public Carried {
 public:
  // Item 6 whole opens the cut panel through `openCut`.
  Tray(ActivityContext& m, std::function<bool()> openCut) : m_(m), openCut_(std::move(openCut)) {}

  // A press on Nss1 or bss1 (true when `target` is one of them).
  bool arrow(eng::Clip& target);
  // A press on an item of the strip (true when `target` is one).
  bool take(eng::Clip& target) override;
  // The release with a treat in hand (true when the cursor showed one).
  bool drop() override;
  // Puts back a treat still in hand, as a missed drop but silently (leaving the scene).
  void putBack() override;

 private:
  void back(const Wish& w);
  ActivityContext& m_;
  std::function<bool()> openCut_;
};

}  // namespace game::treats

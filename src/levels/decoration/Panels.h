// What the two panels do: opening and closing a category, stepping the scroll strips,
// picking up, dropping and clearing items, and the backgrounds applied on the press.
#pragma once

#include <string_view>

#include "shell/activity/ActivityForward.h"

namespace game::deco {

struct ItemRef;
struct ArrowRef;

class Panels {
 public:
  explicit Panels(ActivityContext& m) : m_(m) {}

  static constexpr double kShownX = 775;  // both panels, in view
  static constexpr double kAwayX = 1000;  // off the stage to the right

  // A press on a category button: the item panel flies in on the category's frame and
  // the category panel moves away.
  void open(std::string_view button);
  // The item panel flies out and the category panel comes back.
  void close();
  // A press on an arrow: one stop along its strip when the arrow is enabled, its strip
  // stands exactly at a stop and, for an item strip, its frame shows.
  void step(const ArrowRef& a, eng::Clip& arrow);
  // A press on an item button of a draggable category: the item in hand.
  void pickUp(const ItemRef& item);
  // A press on a background button: all five layers change at once.
  void applyBackground(const ItemRef& item);
  // The layers of the category that the item panel shows go back to their cleared state.
  void clear();
  // A release: with an item in hand, it lands on the unicorn or goes back.
  void drop();
  // An item still in hand goes back without a drop (its release never came).
  void putBack();

 private:
  // Sets the category's layers for item k and flashes those that received it.
  void dress(const ItemRef& item);
  void enableArrow(eng::Clip& a);
  void disableArrow(eng::Clip& a);
  ActivityContext& m_;
};

}  // namespace game::deco

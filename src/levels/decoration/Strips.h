// The scroll strips of the two panels: each strip rests at one of its stops and is stepped
// one stop at a time by its forward and back arrows. One table, one stepping rule.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace game::deco {

struct Strip {
  const char* strip;    // from the root
  const char* forward;  // arrow paths from the root
  const char* back;
  int panelFrame;       // the item panel frame it belongs to; 0: the category panel's
  std::span<const double> stops;  // y in the panel's coordinates, first stop first
};

std::span<const Strip> strips();

// The strip whose forward or back arrow has the instance name `arrow`.
struct ArrowRef {
  const Strip* strip = nullptr;
  bool forward = false;
};
ArrowRef stripOfArrow(std::string_view arrow);

// A step from the stop the strip stands at exactly (0-based `from`) to the next one.
struct Step {
  int from, to;
};
// Where a press on the forward (back) arrow takes a strip standing at y; none when it
// stands between stops or at the last (first) stop.
std::optional<Step> stepFrom(const Strip& s, double y, bool forward);

}  // namespace game::deco

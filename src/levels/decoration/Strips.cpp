/*
 * Holds the one table that ties each scroll strip to its two arrows, its panel frame and its
 * resting positions, with the two lookups that work on it. A pressed arrow's instance name leads
 * to a row and a direction, and that row with the strip's current y gives the stop to move to.
 * Nothing here moves a clip or remembers a position.
 */
#include "levels/decoration/Strips.h"

#include <cstring>

#include "levels/decoration/ScenePaths.h"

namespace game::deco {

namespace {

// Stops run from the largest y to the smallest, so a forward step moves the strip up: 18, then
// -264, -547 and -644. The gaps differ, so a stop cannot be computed from its index.
constexpr double kCategoryStops[] = {18, -264, -547, -644};
constexpr double kHornStops[] = {-150, -416, -511};
constexpr double kWingsStops[] = {-144, -410, -677, -767};
constexpr double kEyesStops[] = {-152, -330};
constexpr double kHoovesStops[] = {-150, -419, -600};
constexpr double kTattooStops[] = {-150, -419, -600};
constexpr double kChestStops[] = {-194, -463, -644};
constexpr double kGuardsStops[] = {-145, -414, -593};
constexpr double kTail1[] = {497, 195, -98, -400, -534};
constexpr double kTail2[] = {460, 197, -87, -365, -494};
constexpr double kTail3[] = {455, 182, -87, -365, -494};
constexpr double kTail4[] = {581, 304, 6, -301, -442};
constexpr double kMane1[] = {508, 226, -83, -392, -530};
constexpr double kMane2[] = {497, 214, -85, -392, -531};
constexpr double kMane3[] = {508, 223, -86, -406, -547};
constexpr double kMane4[] = {487, 205, -86, -385, -524};
constexpr double kBackgroundStops[] = {127, -148, -442};

// The same n picks the clip paths and the panel frame, so strip n can only be stepped while frame
// n shows.
#define ITEM_STRIP(n, stops) {path::itemStrip##n, path::itemForward##n, path::itemBack##n, n, stops}

constexpr Strip kStrips[] = {
    {path::categoryStrip, path::categoryForward, path::categoryBack, 0, kCategoryStops},
    ITEM_STRIP(1, kHornStops),   ITEM_STRIP(2, kWingsStops),  ITEM_STRIP(3, kEyesStops),   ITEM_STRIP(4, kHoovesStops),
    ITEM_STRIP(5, kTattooStops), ITEM_STRIP(6, kChestStops),  ITEM_STRIP(7, kGuardsStops), ITEM_STRIP(8, kTail1),
    ITEM_STRIP(9, kTail2),  ITEM_STRIP(10, kTail3), ITEM_STRIP(11, kTail4), ITEM_STRIP(12, kMane1),
    ITEM_STRIP(13, kMane2), ITEM_STRIP(14, kMane3), ITEM_STRIP(15, kMane4), ITEM_STRIP(16, kBackgroundStops),
};

#undef ITEM_STRIP

// The instance name: the last part of a path.
std::string_view leaf(const char* path) {
  const char* dot = std::strrchr(path, '.');
  return dot ? dot + 1 : path;
}

}  // namespace

std::span<const Strip> strips() { return kStrips; }

// Only the last part of the path is compared, so arrow names must be unique across the table; the
// first match wins. For a name that is no arrow the strip is null.
ArrowRef stripOfArrow(std::string_view arrow) {
  for (const Strip& s : kStrips) {
    if (leaf(s.forward) == arrow) return {&s, true};
    if (leaf(s.back) == arrow) return {&s, false};
  }
  return {};
}

std::optional<Step> stepFrom(const Strip& s, double y, bool forward) {
  const int n = int(s.stops.size());
  for (int i = 0; i < n; ++i) {
    // The comparison is exact on purpose: any y that is not a listed stop yields no step.
    if (s.stops[size_t(i)] != y) continue;
    const int to = forward ? i + 1 : i - 1;
    // With stops -152 and -330, forward from -152 gives {0, 1}, while forward from -330 gives
    // none.
    if (to < 0 || to >= n) return std::nullopt;
    return Step{i, to};
  }
  return std::nullopt;
}

}  // namespace game::deco

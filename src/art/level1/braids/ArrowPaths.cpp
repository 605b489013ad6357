#include "art/level1/braids/ArrowPaths.h"

namespace art::level1::braids {

namespace {

using eng::Point;

// The side a stroke over a single piece starts from, in the unicorn's model units.
constexpr Point kAbove{20, -420};      // the little mane braids hang from the crest
constexpr Point kBunEntry{6, -284};    // where the crest braid reaches the bun
constexpr Point kForehead{90, -320};   // the pearls run from the head to the withers
constexpr Point kTailRoot{-112, -162};
constexpr Point kPonyBand{-140, -190};  // the ponytail's ringlets hang from its band
constexpr Point kLeft{-600, -200};      // bows are tied left to right
constexpr Point kNone{};

// Strokes in a row, each over one stretch (its pieces); a Braid run is one braid from its
// root to its loose end.
struct Run {
  Hair hair;
  int style;
  Shape shape;
  std::vector<std::vector<int>> stretches;
  Point from = kNone;
};

std::vector<std::vector<int>> each(int first, int last) {
  std::vector<std::vector<int>> v;
  for (int i = first; i <= last; ++i) v.push_back({i});
  return v;
}

// In stroke order; a new style starts at its first arrow frame.
const Run kRuns[] = {
    // mane 1, arrows 2..6: the side braid down the neck and its tie
    {Hair::Mane, 1, Shape::Braid, each(1, 5)},
    // mane 2, arrows 8..17: the back braid and its bow, the front braid and its bow
    {Hair::Mane, 2, Shape::Braid, each(1, 4)},
    {Hair::Mane, 2, Shape::Along, {{5}}, kLeft},
    {Hair::Mane, 2, Shape::Braid, each(6, 9)},
    {Hair::Mane, 2, Shape::Along, {{10}}, kLeft},
    // mane 3, arrows 19..27: up the crest, then round into the bun
    {Hair::Mane, 3, Shape::Braid, each(1, 8)},
    {Hair::Mane, 3, Shape::Round, {{9}}, kBunEntry},
    // mane 4, arrows 29..39: ten little braids (the forelock comes with the second), pearls
    {Hair::Mane, 4, Shape::Along, each(1, 10), kAbove},
    {Hair::Mane, 4, Shape::Along, {{12}}, kForehead},
    // tail 1, arrows 41..48: the long braid and its tuft
    {Hair::Tail, 1, Shape::Braid, each(1, 8)},
    // tail 2, arrows 50..56: gathered up, five ringlets, the bow all at once
    {Hair::Tail, 2, Shape::Along, {{11}}, kTailRoot},
    {Hair::Tail, 2, Shape::Along, each(1, 5), kPonyBand},
    {Hair::Tail, 2, Shape::Along, {{6, 7, 8, 9, 10}}, kLeft},
    // tail 3, arrows 58..64: the fishtail, then its tie and tuft together
    {Hair::Tail, 3, Shape::Braid, {{1}, {2}, {3}, {4}, {5}, {6}, {7, 8}}},
    // tail 4, arrows 66..70: the bubbles
    {Hair::Tail, 4, Shape::Braid, each(1, 5)},
};

constexpr int kFirstFrame[2][4] = {{2, 8, 19, 29}, {41, 50, 58, 66}};

std::vector<ArrowPath> build() {
  std::vector<ArrowPath> out;
  const Run* last = nullptr;
  int frame = 0;
  for (const Run& r : kRuns) {
    if (!last || r.style != last->style || r.hair != last->hair) frame = kFirstFrame[int(r.hair)][r.style - 1];
    last = &r;
    for (const auto& stretch : r.stretches)
      out.push_back({frame++, r.hair, r.style, stretch, r.shape, r.from,
                     r.shape == Shape::Braid ? r.stretches : std::vector<std::vector<int>>{}});
  }
  return out;
}

}  // namespace

std::span<const ArrowPath> arrowPaths() {
  static const std::vector<ArrowPath> paths = build();
  return paths;
}

}  // namespace art::level1::braids

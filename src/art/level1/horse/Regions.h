// The parts of the unicorn that the overlays cover, taken from her own drawing pieces:
// regions to scatter drops, dust and foam in, the locks that the combs follow, and the
// outline that the wet coat shines in.
#pragma once

#include <string>
#include <vector>

#include "art/unicorn/Hair.h"
#include "engine/display/Drawing.h"

namespace art::level1::horse {

// Fill geometry of the coat of the body and neck, of the head, of the natural mane and of
// the tail.
const eng::Drawing& bodyRegion();
const eng::Drawing& headRegion();
const eng::Drawing& maneRegion();
const eng::Drawing& tailRegion();

// Spots on the coat that shows: the body and neck, not under the mane nor the head.
std::vector<eng::Point> coatSpots(int n, int seed, double margin);

// The outline of the body and neck below the head (the wet glaze is laid in it).
const eng::Path& bodyOutline();
// The outlines of the tail's locks.
const std::vector<eng::Path>& tailOutlines();

// The locks of the natural mane and tail, as the combs follow them.
const std::vector<art::unicorn::Lock>& maneLocks();
const std::vector<art::unicorn::Lock>& tailLocks();

// A part of the unicorn that is washed: where its water, foam and fluff go.
struct Washable {
  std::string name;                 // "Body" or "Tail", for class names
  eng::Rect area;                   // the box a tool must touch
  std::vector<eng::Path> glaze;     // where the wet coat shines
  std::vector<eng::Point> spots;    // drops, foam and fluff, in the order they come
  std::vector<eng::Point> streams;  // where the shower falls on, and trickles start
  bool trickles = true;             // water runs down from the streams
  std::vector<eng::Point> rim;      // along the outline that shows, in order
  double size = 1;                  // scale of drops and foam clumps
  int seed = 0;
};
const Washable& bodyWash();
const Washable& tailWash();

}  // namespace art::level1::horse

// The ten wishes in the order the unicorn makes them: what the bubble shows, which treat of
// the strip answers it, the treat's frames as it is carried, served or brought back, what
// she holds at her mouth and which eating clip she plays.
#pragma once

#include <span>
#include <string_view>

namespace game::treats {

struct Wish {
  int bubble;             // drmSc frame
  const char* item;       // itemMc1..itemMc7 of the strip
  int cursor;             // tool cursor frame while carried
  int carried;            // item frame on taking, kept after a good drop
  int missed;             // item frame after a missed drop
  int food;               // Model1.foodMc frame when served
  const char* eat;        // ldS label played
  const char* afterEating;  // the step the eating clip calls at its last frame
  int needs[2] = {0, 0};  // item frames it may be taken from (none: any)
};

std::span<const Wish> wishes();

// The wish whose bubble frame is `bubble` and whose treat is `item`, or null.
const Wish* wishFor(int bubble, std::string_view item);
// The wish carried on tool cursor frame `frame`, or null.
const Wish* wishCarried(int frame);

}  // namespace game::treats

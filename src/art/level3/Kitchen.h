// The cut panel's things, shared by the panel and the hand: the knife and the board.
#pragma once

#include "art/unicorn/Pen.h"

namespace art::level3 {

// A rounded children's knife lying along x, about 200 long: the handle on the left, the
// blade's rounded tip at (100, 0) and its edge along the bottom.
void drawKnife(const unicorn::Pen& p);
inline constexpr double kKnifeTip = 100;

}  // namespace art::level3

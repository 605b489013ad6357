// The decoration capture at the finish: the frame each decoration layer shows, copied into
// the makeover record in the table's order, for the treats scene to dress its own copy.
#pragma once

#include <span>

#include "levels/decoration/Categories.h"
#include "shell/MakeoverState.h"

namespace eng {
class Clip;
}

namespace game::deco {

struct CaptureRow {
  int MakeoverState::*field;
  const char* name;   // the field's name
  const char* layer;  // from the root
  // Mane and tail: their clip is first sent to the recorded style's frame; with none
  // recorded the field stays 0.
  StyleGroup group = StyleGroup::None;
};

std::span<const CaptureRow> captureRows();

// Fills the capture fields of `s` from the layers under `root`.
void capture(eng::Clip& root, MakeoverState& s);

}  // namespace game::deco

/*
 * Dresses the unicorn and background of the treats scene from the recorded makeover, one
 * decoration layer at a time.
 */
#include "levels/treats/Dressing.h"

#include "engine/display/Clip.h"
#include "levels/treats/ScenePaths.h"

namespace game::treats {

void dress(eng::Clip& root, const MakeoverState& s) {
  for (const DecorationLayer& l : kDecorationLayers) {
    const int frame = s.*l.condition;
    if (l.styled()) {
      const int style = s.recordedStyle(l.holder);
      eng::Clip* holder = style ? root.find(path::layers.of(l.holder)) : nullptr;
      if (!holder) continue;  // none recorded: as the art authors it
      // The style frame must be set before the item is looked up, since each style frame carries
      // its own item layer.
      holder->gotoAndStop(style);
      if (eng::Clip* item = root.find(path::layers.pathOf(l))) item->gotoAndStop(frame > 0 ? frame : 1);
    } else if (eng::Clip* layer = root.find(path::layers.pathOf(l))) {
      // An unset plain layer goes to its "end" label, whereas an unset item on a styled holder
      // goes to frame 1.
      if (frame > 0)
        layer->gotoAndStop(frame);
      else
        layer->gotoAndStop("end");
    }
  }
}

}  // namespace game::treats

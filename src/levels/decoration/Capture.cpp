/*
 * Copies the frame each listed layer shows into the field the table names for it, after sending
 * styled holders to their recorded style.
 */
#include "levels/decoration/Capture.h"

#include "engine/display/Clip.h"
#include "levels/decoration/ScenePaths.h"

namespace game::deco {

void capture(eng::Clip& root, MakeoverState& s) {
  for (const DecorationLayer& l : kDecorationLayers) {
    if (l.styled()) {
      const int style = s.recordedStyle(l.holder);
      // Skipping here leaves the field as it was.
      if (!style) continue;
      if (eng::Clip* holder = root.find(path::layers.of(l.holder))) holder->gotoAndStop(style);
    }
    if (const eng::Clip* layer = root.find(path::layers.pathOf(l))) s.*l.condition = layer->currentFrame();
  }
}

}  // namespace game::deco

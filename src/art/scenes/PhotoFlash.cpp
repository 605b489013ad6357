// The camera's flash on the closing screen: a white burst from the middle of the stage that
// fades to nothing.
#include "art/scenes/SceneKit.h"
#include "art/scenes/Scenes.h"
#include "art/ui/PanelKit.h"

namespace art::scenes {

eng::SymbolPtr photoFlash() {
  static const eng::SymbolPtr s = [] {
    auto f = animated("PhotoFlash", kFlashFrames, [](int frame) -> DrawingPtr {
      if (frame < 2 || frame >= kFlashFrames) return nullptr;
      const double t = double(frame - 2) / (kFlashFrames - 2);  // 0 at the burst
      const double a = 1 - t * t * (3 - 2 * t);
      auto d = Drawing::make();
      d->ghost(true);
      art::ui::flashVeil(*d, Paint::radial({kW / 2, kH / 2}, 560, {{0, fade(palette::white, a)}, {1, fade(palette::white, a * 0.8)}}));
      return d;
    });
    f->stopAt(1);
    f->stopAt(kFlashFrames);
    f->pointer(false, false);
    return eng::SymbolPtr(f);
  }();
  return s;
}

}  // namespace art::scenes

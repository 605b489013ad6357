// The camera's flash on the closing screen: a white burst from the middle of the stage that
// fades to nothing. One veil, whiter in the middle, shown on each frame of the flash at that
// frame's strength: its picture is painted once and only blended while the flash fades.
#include "art/scenes/SceneKit.h"
#include "art/scenes/Scenes.h"
#include "art/ui/PanelKit.h"

namespace art::scenes {

namespace {

// The flash at its brightest; each frame shows it at a share of that.
DrawingPtr veil() {
  auto d = Drawing::make();
  d->ghost(true);
  art::ui::flashVeil(*d, Paint::radial({kW / 2, kH / 2}, 560, {{0, palette::white}, {1, fade(palette::white, 0.8)}}));
  return d;
}

// The flash's strength on frame `frame`: full at the burst (frame 2), smoothly to nothing.
double strength(int frame) {
  const double t = double(frame - 2) / (kFlashFrames - 2);
  return 1 - smoothstep(t);
}

}  // namespace

eng::SymbolPtr photoFlash() {
  static const eng::SymbolPtr s = [] {
    auto f = eng::Symbol::make("PhotoFlash", kFlashFrames);
    const eng::SymbolPtr light = picture("PhotoFlashVeil", veil());
    for (int frame = 2; frame < kFlashFrames; ++frame) f->place("veil", light, eng::at(0, 0).only(frame).fade(strength(frame)));
    f->stopAt(1);
    f->stopAt(kFlashFrames);
    f->pointer(false, false);
    return eng::SymbolPtr(f);
  }();
  return s;
}

}  // namespace art::scenes

// The tool cursor `dragMc`: one frame per tool or item a hand can hold (frame 1 holds
// nothing), with the hot spot `hitMc` on every frame. It never takes a press itself.
#include "art/scenes/SceneKit.h"
#include "art/scenes/Scenes.h"

namespace art::scenes {

namespace {

constexpr double kHotSpot = 24;

eng::SymbolPtr hotSpot() {
  auto d = Drawing::make();
  // Fully clear, but real geometry: its box is what every tool's overlap test uses.
  d->fill(Path().rect(-kHotSpot / 2, -kHotSpot / 2, kHotSpot, kHotSpot), solid(fade(palette::white, 0)));
  auto s = picture("CursorHotSpot", d);
  return s;
}

}  // namespace

std::shared_ptr<eng::Symbol> makeToolCursor() {
  auto c = eng::Symbol::make("ToolCursor", kCursorFrames);
  c->place("hitMc", hotSpot());
  c->stopAt(1);
  c->pointer(false, false);
  return c;
}

}  // namespace art::scenes

// dragarr1: frame 1 and the frames between the styles show nothing; every stroke's frame
// draws its arrow over the place where its piece appears on the screen at the braid pose,
// with the start zone arrowhit1 on the start dot and the end zone arrowhit4 on the head.
// The arrows never take the pointer: the stroke is read from the zones' boxes.
#include <string>
#include <vector>

#include "art/level1/braids/ArrowArt.h"
#include "art/level1/braids/ArrowFit.h"
#include "art/level1/braids/ArrowPaths.h"
#include "art/level1/braids/Braids.h"
#include "art/level1/braids/PiecePlace.h"
#include "engine/core/Log.h"

namespace art::level1 {

namespace {

using namespace braids;

constexpr double kZone = 40;

eng::SymbolPtr zone() {
  auto d = eng::Drawing::make();
  // Fully clear, but real geometry: its box is what the stroke is tested against.
  d->fill(eng::Path().rect(-kZone / 2, -kZone / 2, kZone, kZone), eng::Paint::solid(eng::Color::hex(0xffffff, 0)));
  auto s = eng::Symbol::make("BraidArrowZone");
  s->draw(d);
  s->pointer(false, false);
  return s;
}

// The outline of some pieces of a style on the screen, and the style's model-to-stage map.
bool outlineOf(const ArrowPath& a, const std::vector<int>& pieces, std::vector<eng::Point>& out, eng::Affine& model) {
  for (int piece : pieces) {
    PiecePlace at;
    if (!placePiece(a.hair, a.style, piece, at)) {
      eng::logLine("braid arrow " + std::to_string(a.frame) + ": no piece " + std::to_string(piece));
      return false;
    }
    const auto pts = outlinePoints(*at.drawing, at.piece);
    out.insert(out.end(), pts.begin(), pts.end());
    model = at.container;
  }
  return true;
}

// The arrow's line for one stroke, in stage units; empty if its pieces are missing.
std::vector<eng::Point> lineOf(const ArrowPath& a) {
  eng::Affine model;
  if (a.shape == Shape::Braid) {
    std::vector<std::vector<eng::Point>> stretches(a.braid.size());
    size_t k = 0;
    for (size_t i = 0; i < a.braid.size(); ++i) {
      if (!outlineOf(a, a.braid[i], stretches[i], model)) return {};
      if (a.braid[i] == a.follow) k = i;
    }
    return fitBraidArrow(stretches, k);
  }
  std::vector<eng::Point> outline;
  if (!outlineOf(a, a.follow, outline, model)) return {};
  return fitArrow(outline, a.shape, model.apply(a.from));
}

}  // namespace

eng::SymbolPtr braidArrows() {
  static const eng::SymbolPtr s = [] {
    auto arrows = eng::Symbol::make("BraidArrows", kArrowFrames);
    std::vector<eng::DrawingPtr> pictures(kArrowFrames);  // null: no arrow
    const eng::SymbolPtr hit = zone();
    for (const ArrowPath& a : arrowPaths()) {
      const std::vector<eng::Point> line = lineOf(a);
      if (line.empty()) continue;
      pictures[size_t(a.frame - 1)] = arrowPicture(line);
      arrows->place("arrowhit1", hit, eng::at(line.front().x, line.front().y).only(a.frame));
      arrows->place("arrowhit4", hit, eng::at(line.back().x, line.back().y).only(a.frame));
    }
    arrows->drawFrames(std::move(pictures));
    arrows->stopAt(1);
    arrows->pointer(false, false);
    return eng::SymbolPtr(arrows);
  }();
  return s;
}

}  // namespace art::level1

// The four messy tufts to cut (extra1..extra4). Frame 1 the tuft, frame 2 a dashed ring
// marks it for the scissors, frame 3 holds the snip: a clip in which the tuft tumbles away
// and is gone on its frame 11, which calls funAA18. The hidden child hit is the area the
// scissors must touch.
#include <cmath>
#include <string>

#include "art/level1/horse/Clips.h"
#include "art/level1/horse/Kit.h"
#include "art/level1/horse/Layout.h"
#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Shapes.h"
#include "art/unicorn/Styles.h"

namespace art::level1::horse {

namespace {

namespace pal = art::palette;
namespace u = art::unicorn;
using eng::at;
using eng::Paint;
using eng::Path;

// The tuft is placed on frames 1 to 10 only; the last frame is left empty for the hook.
constexpr int kFallFrames = 11;

// A shaggy clump from the root (0, 0) towards `angle`: a fan whose edge is ragged spikes
// of uneven length, so it reads as hair grown out of shape.
void clump(const Pen& p, const layout::Tuft& t, int n, double turn, double len, Color c) {
  const int spikes = 6;
  const double spread = 74, half = 11;
  // Half the root's width, square to the clump's direction: the outline leaves from -side and
  // comes back to +side.
  const Point side = u::polar(t.angle + turn + 90, half);
  Path shape;
  shape.moveTo(-side.x, -side.y);
  for (int i = 0; i <= spikes; ++i) {
    // Spikes fan evenly about the middle: i = 0 is 37 degrees to one side, i = 3 dead centre, i =
    // 6 is 37 degrees to the other.
    const double a = t.angle + turn + spread * (double(i) / spikes - 0.5);
    // Adding the turn keeps a tuft's two clumps on different noise: -16 reads indices -16 to -10,
    // 14 reads 14 to 20.
    const double l = len * (0.72 + 0.42 * noise(520 + n, i + int(turn)));
    const Point tip = u::polar(a, l);
    const Point valley = u::polar(a + spread / spikes * 0.5, len * 0.5);
    if (i == 0)
      shape.lineTo(tip.x, tip.y);
    else
      shape.quadTo(u::polar(a - spread / spikes * 0.6, l * 0.75).x, u::polar(a - spread / spikes * 0.6, l * 0.75).y,
                   tip.x, tip.y);
    // No valley after the last spike, as the outline returns to the root from there.
    if (i < spikes) shape.quadTo(lerp(tip, valley, 0.5).x + 2, lerp(tip, valley, 0.5).y, valley.x, valley.y);
  }
  shape.lineTo(side.x, side.y).close();
  // Ink and outline go down first; the gradient then covers whatever part of the outline falls
  // inside the shape.
  p.fill(shape, Paint::solid(art::palette::ink), u::ink(6));
  p.fill(shape, Paint::radial({0, 0}, len, {{0, u::deeper(c, 0.16)}, {0.55, c}, {1, u::lighter(c, 0.55)}}));
  // strands inside
  Path strands;
  // Odd spikes only, so three strands, at about -25, 0 and 25 degrees from the middle.
  for (int i = 1; i < spikes; i += 2) {
    const double a = t.angle + turn + spread * (double(i) / spikes - 0.5);
    strands.moveTo(u::polar(a, len * 0.2).x, u::polar(a, len * 0.2).y)
        .quadTo(u::polar(a - 8, len * 0.45).x, u::polar(a - 8, len * 0.45).y, u::polar(a + 4, len * 0.66).x,
                u::polar(a + 4, len * 0.66).y);
  }
  p.stroke(strands, {withAlpha(u::deeper(c, 0.35), 0.7), 2});
}

// The shorter clump, in the next hair colour, is drawn first so that the full-length one lies over
// it.
void drawTuft(const Pen& p, const layout::Tuft& t, int n) {
  clump(p, t, n, -16, t.length * 0.88, u::hairColor(n + 1));
  clump(p, t, n, 14, t.length, u::hairColor(n));
}

eng::Rect tuftBox(const eng::Drawing& d) { return d.bounds().inflated(6); }

// Places the same tuft symbol once per frame with its own offset, turn, fade and scale, so the
// tumble needs no new drawings. It leans to the side the tuft points to.
eng::SymbolPtr fallingTuft(const std::string& name, const eng::SymbolPtr& tuft, const layout::Tuft& t) {
  auto snip = still(name + "Snip", u::drawn([](const Pen& p) {
                      drawSparkle(p, {0, 0}, 20, 1, pal::gold);
                      drawSparkle(p, {14, -12}, 10, 1, pal::action);
                      drawSparkle(p, {-12, 10}, 8, 1, pal::action);
                    }));
  auto s = eng::Symbol::make(name + "Fall", kFallFrames);
  const double side = std::cos(t.angle * M_PI / 180) >= 0 ? 1 : -1;
  for (int f = 1; f < kFallFrames; ++f) {
    // Runs from 0 on frame 1 to 1 on frame 10, hence the - 2. The drop uses q squared to speed up
    // like a fall: y is 4 at the start and 114 at the end, where the tuft is at 0.2 opacity and
    // 0.75 size.
    const double q = double(f - 1) / (kFallFrames - 2);
    s->place("tuft", tuft,
             at(side * 18 * q, 4 + 110 * q * q).only(f).rot(side * 100 * q).fade(1 - 0.8 * q * q).scale(1 - 0.25 * q));
  }
  s->place("snip", snip, at(0, 0).frames(1, 3));
  stopAndCall(*s, kFallFrames, "funAA18");
  return s;
}

// Expects n from 1 to 4, since it indexes kTufts unchecked. The look is drawn once, and the ring
// and the hit area are both sized from its box, so they follow any change to the tuft's shape.
eng::SymbolPtr makePiece(int n) {
  const layout::Tuft& t = layout::kTufts[n - 1];
  const std::string name = "WashTuft" + std::to_string(n);
  const eng::DrawingPtr look = u::drawn([&](const Pen& p) { drawTuft(p, t, n); });
  auto tuft = still(name + "Look", look);
  const eng::Rect box = tuftBox(*look);
  auto mark = still(name + "Mark", u::drawn([&](const Pen& p) {
                      const Point c = box.centre();
                      drawDashedRing(p, c, box.width() * 0.56, box.height() * 0.56, pal::actionDeep, 4);
                      drawSparkle(p, {c.x + box.width() * 0.5, c.y - box.height() * 0.5}, 10, 1, pal::gold);
                    }));
  auto s = eng::Symbol::make(name, 3);
  s->place("tuft", tuft, at(0, 0).frames(1, 2));
  s->place("mark", mark, at(0, 0).only(2));
  // Only on frame 3, where this clip stops, so the fall plays out on its own frames while the
  // parent holds.
  s->place("cut", fallingTuft(name, tuft, t), at(0, 0).only(3));
  s->place("hit", touchArea(name + "Hit", box), at(0, 0).hidden());
  s->stopAt(1);
  s->stopAt(2);
  s->stopAt(3);
  return s;
}

}  // namespace

// The first call builds all four pieces, whichever n it asks for. An n outside 1 to 4 gets the
// first piece.
eng::SymbolPtr cutPiece(int n) {
  static const eng::SymbolPtr made[4] = {makePiece(1), makePiece(2), makePiece(3), makePiece(4)};
  return made[n < 1 || n > 4 ? 0 : n - 1];
}

}  // namespace art::level1::horse

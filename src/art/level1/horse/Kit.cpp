/*
 * Gives the horse clips their common tools: frame scripts that call into the level scene, makers
 * of simple symbols, repeatable placement and small overlay pictures. Drops, trickles and foam
 * work in two steps: the add functions collect many shapes into paths the caller owns, and the
 * matching draw function paints the whole set in layers. All variation comes from noise(), which
 * keeps no state, so the same seed gives the same picture on every frame. The picture functions
 * skip shapes too small or too faint to see.
 */
#include "art/level1/horse/Kit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/style/Palette.h"
#include "engine/display/Clip.h"

namespace art::level1::horse {

namespace pal = art::palette;
using eng::Paint;
using eng::Path;
using eng::Stroke;

// The script keeps the bare pointer op and reads it when the frame is reached, so op must outlive
// the symbol. String literals, as the germ clips pass, do.
void callAt(eng::Symbol& s, int frame, const char* op) {
  s.alsoScript(frame, [op](eng::Clip& c) { c.callInScene(kScene, op); });
}

void stopAndCall(eng::Symbol& s, int frame, const char* op) {
  s.stopAt(frame);
  callAt(s, frame, op);
}

// The painter runs before this returns, so a lambda may capture locals by reference, as touchArea
// does with its box.
eng::DrawingPtr paint(const std::function<void(eng::Drawing&)>& f) {
  auto d = eng::Drawing::make();
  f(*d);
  return d;
}

eng::SymbolPtr still(std::string className, eng::DrawingPtr d) {
  auto s = eng::Symbol::make(std::move(className));
  s->draw(std::move(d));
  return s;
}

eng::SymbolPtr touchArea(std::string className, Rect box) {
  // The fill has zero alpha: nothing shows, yet the drawing still has a shape with bounds.
  return still(std::move(className), paint([&](eng::Drawing& d) {
                 d.fill(Path().rect(box.x0, box.y0, box.width(), box.height()), Paint::solid(Color::hex(0xffffff, 0)));
               }));
}

// --- placement

double noise(int seed, int i) {
  // The seed takes the upper 32 bits and i the lower, so no two pairs start from the same value.
  // Going through uint32_t keeps a negative i from spilling into the seed's half.
  uint64_t z = (uint64_t(uint32_t(seed)) << 32 | uint32_t(i)) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits fit a double exactly, so the result can be 0 but never reaches 1. Code such as
  // int(noise(seed, 1) * 2) relies on this to give only 0 or 1.
  return double(z >> 11) / double(1ull << 53);
}

// May return fewer than n spots, or none for an empty region, so callers should go by the size of
// the result.
std::vector<Point> scatter(const eng::Drawing& region, int n, int seed, double margin,
                           const std::vector<const eng::Drawing*>& avoid) {
  const Rect box = region.bounds();
  std::vector<Point> out;
  if (box.empty()) return out;
  auto inside = [&](Point p) {
    for (const eng::Drawing* a : avoid)
      if (a->contains(p)) return false;
    return region.contains(p) && region.contains({p.x - margin, p.y}) && region.contains({p.x + margin, p.y}) &&
           region.contains({p.x, p.y - margin}) && region.contains({p.x, p.y + margin});
  };
  // This counter runs on across all spots and moves two numbers per try, so every try gets fresh
  // coordinates while the sequence still depends only on the seed.
  int draw = 0;
  for (int k = 0; k < n; ++k) {
    // best of a few candidates: the one farthest from the spots already chosen
    Point best{};
    double bestGap = -1;
    // Stops after 14 usable candidates, or after 400 tries so that a thin or heavily masked region
    // cannot hold it up.
    for (int tries = 0, found = 0; found < 14 && tries < 400; ++tries) {
      const Point p{box.x0 + noise(seed, draw) * box.width(), box.y0 + noise(seed, draw + 1) * box.height()};
      draw += 2;
      if (!inside(p)) continue;
      ++found;
      // With no spots chosen yet the gap stays at this huge value, and because the comparison is
      // strict the first usable candidate wins.
      double gap = 1e18;
      for (const Point& q : out) gap = std::min(gap, std::hypot(p.x - q.x, p.y - q.y));
      if (gap > bestGap) {
        bestGap = gap;
        best = p;
      }
    }
    // A gap still at -1 means no try landed inside; going on would store the default point as if
    // it were a real spot.
    if (bestGap < 0) break;
    out.push_back(best);
  }
  return out;
}

// An empty or reversed interval becomes a plain step, which also avoids dividing by zero.
// Otherwise the ramp starts and ends flat: a quarter of the way gives 0.156, halfway 0.5.
double ramp(double t, double a, double b) {
  if (b <= a) return t >= b ? 1 : 0;
  const double x = std::clamp((t - a) / (b - a), 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

void append(Path& to, const Path& from, const eng::Affine& m) {
  for (const eng::PathCmd& k : from.cmds()) {
    switch (k.op) {
      case eng::PathCmd::Op::Move: {
        const Point q = m.apply(k.p[0]);
        to.moveTo(q.x, q.y);
        break;
      }
      case eng::PathCmd::Op::Line: {
        const Point q = m.apply(k.p[0]);
        to.lineTo(q.x, q.y);
        break;
      }
      case eng::PathCmd::Op::Cubic: {
        // Mapping just the control points is enough, because an affine map of a Bezier curve is
        // the curve of the mapped points.
        const Point a = m.apply(k.p[0]), b = m.apply(k.p[1]), e = m.apply(k.p[2]);
        to.cubicTo(a.x, a.y, b.x, b.y, e.x, e.y);
        break;
      }
      case eng::PathCmd::Op::Close:
        to.close();
        break;
    }
  }
}

// --- little pictures

namespace {

const Color kWater = pal::maneC;
const Color kWaterDeep = pal::infoDeep;
const Color kFoamShade = Color::hex(0xd9c8f2);

Path circles(const std::vector<std::pair<Point, double>>& cs) {
  Path p;
  for (const auto& [c, r] : cs) p.ellipse(c.x, c.y, r, r);
  return p;
}

}  // namespace

// c is the centre of the round part, and size the full height. For size 20 the tip is 12.8 above c
// and the bottom 7.2 below.
void addDrop(Path& drops, Path& glints, Point c, double size) {
  if (size < 1) return;
  const double r = size * 0.36;
  drops.moveTo(c.x, c.y - size * 0.64)
      .cubicTo(c.x + r * 0.3, c.y - size * 0.36, c.x + r, c.y - r * 0.5, c.x + r, c.y)
      .cubicTo(c.x + r, c.y + r * 0.62, c.x + r * 0.56, c.y + r, c.x, c.y + r)
      .cubicTo(c.x - r * 0.56, c.y + r, c.x - r, c.y + r * 0.62, c.x - r, c.y)
      .cubicTo(c.x - r, c.y - r * 0.5, c.x - r * 0.3, c.y - size * 0.36, c.x, c.y - size * 0.64)
      .close();
  glints.ellipse(c.x - r * 0.4, c.y - r * 0.1, r * 0.24, r * 0.36);
}

void drawDrops(const Pen& p, const Path& drops, const Path& glints, double alpha) {
  if (alpha <= 0.01 || drops.empty()) return;
  p.fill(drops, Paint::solid(withAlpha(mix(kWater, pal::white, 0.15), 0.78 * alpha)),
         {withAlpha(kWaterDeep, 0.85 * alpha), 2.2});
  p.fill(glints, Paint::solid(withAlpha(pal::white, 0.95 * alpha)));
}

// Three equal pieces bulge to alternate sides and return to top.x at each joint. The seed picks
// the first side and a sway of 2 to 4.5, of which the curve itself reaches three quarters.
void addTrickle(Path& path, Point top, double length, int seed) {
  if (length < 2) return;
  const double sway = (2 + 2.5 * noise(seed, 7)) * (noise(seed, 8) < 0.5 ? -1 : 1);
  path.moveTo(top.x, top.y);
  const int steps = 3;
  for (int i = 1; i <= steps; ++i) {
    const double y0 = top.y + length * (i - 1) / steps, y1 = top.y + length * i / steps;
    const double s = i % 2 ? sway : -sway;
    path.cubicTo(top.x + s, y0 + (y1 - y0) * 0.35, top.x + s, y0 + (y1 - y0) * 0.7, top.x, y1);
  }
}

void drawTrickles(const Pen& p, const Path& path, double alpha) {
  if (alpha <= 0.01 || path.empty()) return;
  // The strokes narrow from 10 to 7 to 2.2, so each leaves an edge of the one beneath; in another
  // order the wide one would hide the rest.
  p.stroke(path, {withAlpha(kWaterDeep, 0.5 * alpha), 10});
  p.stroke(path, {withAlpha(mix(kWater, pal::white, 0.2), 0.9 * alpha), 7});
  p.stroke(path, {withAlpha(pal::white, 0.9 * alpha), 2.2});
}

namespace {

// Gives three or four bubbles round c and one in the middle. The noise depends on the seed and not
// on r, so a clump that grows or shrinks under one seed keeps its arrangement. Each property reads
// its own range of noise indices, so they vary independently.
std::vector<std::pair<Point, double>> foamBubbles(Point c, double r, int seed) {
  std::vector<std::pair<Point, double>> cs;
  const int n = 3 + int(noise(seed, 1) * 2);
  for (int i = 0; i < n; ++i) {
    // The shift is at most 0.6 of a step, so neighbouring bubbles stay at least 0.4 of a step
    // apart in angle.
    const double a = (i + noise(seed, 10 + i) * 0.6) * 2 * M_PI / n;
    const double d = r * (0.35 + 0.25 * noise(seed, 20 + i));
    cs.push_back({{c.x + std::cos(a) * d, c.y + std::sin(a) * d * 0.8}, r * (0.46 + 0.22 * noise(seed, 30 + i))});
  }
  cs.push_back({c, r * 0.55});
  return cs;
}

}  // namespace

void addFoam(FoamSet& set, Point c, double r, int seed) {
  if (r <= 0.5) return;
  const auto cs = foamBubbles(c, r, seed);
  for (const auto& [q, rr] : cs) {
    set.foam.circle(q.x, q.y, rr);
    // The rim is wider by a fixed 2.3, whatever r is, so small and large clumps get the same
    // outline.
    set.rim.circle(q.x, q.y, rr + 2.3);
  }
  set.glints.ellipse(c.x - r * 0.24, c.y - r * 0.28, r * 0.14, r * 0.1);
  set.glints.ellipse(cs[0].first.x - cs[0].second * 0.35, cs[0].first.y - cs[0].second * 0.4, cs[0].second * 0.16,
                     cs[0].second * 0.11);
  // a little bubble in the froth, somewhere different in each clump
  const double a = noise(seed, 90) * 2 * M_PI, d = r * (0.2 + 0.25 * noise(seed, 91));
  set.rings.circle(c.x + std::cos(a) * d, c.y + std::sin(a) * d * 0.8 + r * 0.1, r * (0.09 + 0.07 * noise(seed, 92)));
}

// The clump is copied where it stands, so it must have been built at its final place and size.
void addFoam(FoamSet& set, const FoamSet& clump) {
  append(set.rim, clump.rim);
  append(set.foam, clump.foam);
  append(set.glints, clump.glints);
  append(set.rings, clump.rings);
}

void drawFoams(const Pen& p, const FoamSet& set, double alpha) {
  if (alpha <= 0.01 || set.foam.empty()) return;
  const Color rim = mix(kFoamShade, pal::inkSoft, 0.4);
  // All rims are filled before any foam, so the foam of one clump covers the rims of its
  // neighbours and only the outer edge stays visible.
  p.fill(set.rim, Paint::solid(withAlpha(rim, 0.9 * alpha)));
  p.fill(set.foam, Paint::solid(withAlpha(mix(pal::white, kFoamShade, 0.12), alpha)));
  p.stroke(set.rings, {withAlpha(kFoamShade, alpha), 1.8});
  p.fill(set.glints, Paint::solid(withAlpha(pal::white, alpha)));
}

void drawSoapBubble(const Pen& p, Point c, double r, double alpha) {
  if (alpha <= 0.01 || r <= 0.5) return;
  p.fill(Path().circle(c.x, c.y, r),
         Paint::radial(c, r,
                       {{0, withAlpha(pal::white, 0.05 * alpha)},
                        {0.7, withAlpha(pal::maneC, 0.22 * alpha)},
                        {0.88, withAlpha(pal::maneA, 0.45 * alpha)},
                        {1, withAlpha(pal::maneB, 0.7 * alpha)}}),
         {withAlpha(pal::inkSoft, 0.55 * alpha), 1.6});
  p.stroke(Path().arc(c.x, c.y, r * 0.68, M_PI * 1.08, M_PI * 1.45), {withAlpha(pal::white, 0.95 * alpha), r * 0.16});
}

void drawSparkle(const Pen& p, Point c, double r, double alpha, Color col) {
  if (alpha <= 0.01 || r <= 0.5) return;
  p.fill(Path().star(c.x, c.y, r, r * 0.28, 4), Paint::solid(withAlpha(col, alpha)),
         {withAlpha(pal::white, 0.9 * alpha), 1.5});
  p.fill(Path().circle(c.x, c.y, r * 0.2), Paint::solid(withAlpha(pal::white, alpha)));
}

void drawDashedRing(const Pen& p, Point c, double rx, double ry, Color col, double width) {
  // The circumference is about pi * (rx + ry), so a dash with its gap takes roughly 22 units. The
  // germ's ring, with both radii 33.6, gets int(9.6) = 9 dashes.
  const int dashes = std::max(8, int((rx + ry) / 7));
  Path path;
  for (int i = 0; i < dashes; ++i) {
    const double a0 = 2 * M_PI * i / dashes, a1 = a0 + 2 * M_PI / dashes * 0.55;
    // Four short straight pieces stand in for the arc; even with the minimum of 8 dashes each
    // turns only about 6 degrees.
    for (int k = 0; k <= 4; ++k) {
      const double a = a0 + (a1 - a0) * k / 4;
      const double x = c.x + std::cos(a) * rx, y = c.y + std::sin(a) * ry;
      if (k == 0)
        path.moveTo(x, y);
      else
        path.lineTo(x, y);
    }
  }
  // The white stroke shows 2 units on either side of the coloured one, which sets the ring off
  // from a dark or similar background.
  p.stroke(path, {withAlpha(pal::white, 0.95), width + 4});
  p.stroke(path, {col, width});
}

void drawPuff(const Pen& p, Point c, double r, double alpha, Color col, bool outlined) {
  if (alpha <= 0.01 || r <= 0.5) return;
  std::vector<std::pair<Point, double>> cs = {
      {c, r * 0.62},
      {{c.x - r * 0.55, c.y + r * 0.12}, r * 0.45},
      {{c.x + r * 0.55, c.y + r * 0.1}, r * 0.48},
      {{c.x - r * 0.2, c.y - r * 0.42}, r * 0.42},
      {{c.x + r * 0.28, c.y - r * 0.36}, r * 0.4},
  };
  // The ink silhouette must come first: the cloud then covers its inside and leaves the outer half
  // of the stroke as the rim.
  if (outlined) p.fill(circles(cs), Paint::solid(withAlpha(pal::inkSoft, alpha)), {withAlpha(pal::inkSoft, alpha), 5});
  p.fill(circles(cs), Paint::radial({c.x - r * 0.25, c.y - r * 0.3}, r * 1.2,
                                    {{0, withAlpha(pal::white, alpha)},
                                     {0.55, withAlpha(mix(pal::white, col, 0.3), 0.9 * alpha)},
                                     {1, withAlpha(col, 0.75 * alpha)}}));
}

}  // namespace art::level1::horse

/*
 * Draws the unicorn's torso, head, mane and tail into separate drawings and derives from them the
 * points and paths that the wash clips work on. Outlines, scattered spots and stream points are
 * measured from these regions, and bodyWash and tailWash gather them into one Washable each.
 * Whatever is returned by reference is a function-local static, built on first use, so the
 * functions can call one another without a set-up order.
 */
#include "art/level1/horse/Regions.h"

#include <cmath>
#include <variant>

#include "art/level1/horse/Kit.h"
#include "art/level1/horse/Layout.h"
#include "art/unicorn/Parts.h"
#include "art/unicorn/Shapes.h"

namespace art::level1::horse {

namespace u = art::unicorn;

namespace {

eng::DrawingPtr drawnBy(void (*f)(const u::Pen&)) {
  auto d = eng::Drawing::make();
  f(u::Pen(*d));
  return d;
}

// The first shape of a drawing: the silhouette that every part lays down first.
eng::Path firstShape(const eng::Drawing& d) {
  for (const auto& e : d.elements())
    if (const auto* s = std::get_if<eng::ShapeEl>(&e)) return s->path;
  return {};
}

}  // namespace

const eng::Drawing& bodyRegion() {
  static const eng::DrawingPtr d = drawnBy(u::drawTorso);
  return *d;
}

const eng::Drawing& headRegion() {
  static const eng::DrawingPtr d = drawnBy([](const u::Pen& p) {
    u::drawHead(p);
    u::drawHornInPlace(p);
  });
  return *d;
}

std::vector<eng::Point> coatSpots(int n, int seed, double margin) {
  return scatter(bodyRegion(), n, seed, margin, {&maneRegion(), &headRegion()});
}

const eng::Drawing& maneRegion() {
  static const eng::DrawingPtr d = drawnBy(u::drawNaturalMane);
  return *d;
}

const eng::Drawing& tailRegion() {
  static const eng::DrawingPtr d = drawnBy(u::drawNaturalTail);
  return *d;
}

// The body's outline where the head does not cover it: every point of the outline that lies
// under the head is let down to the head's lower edge.
const eng::Path& bodyOutline() {
  static const eng::Path p = [] {
    const eng::Path whole = firstShape(bodyRegion());
    const eng::Drawing& head = headRegion();
    eng::Path out;
    for (const auto& poly : whole.flatten(1.0)) {
      bool first = true;
      for (eng::Point q : poly) {
        // Moves the point down one unit at a time until it leaves the head, so one that lies 30
        // units above the head's lower edge takes about 30 steps. After 200 steps the search ends,
        // even if the point is still inside.
        for (int k = 0; k < 200 && head.contains(q); ++k) q.y += 1;
        if (first)
          out.moveTo(q.x, q.y);
        else
          out.lineTo(q.x, q.y);
        first = false;
      }
      out.close();
    }
    return out;
  }();
  return p;
}

const std::vector<eng::Path>& tailOutlines() {
  static const std::vector<eng::Path> v = [] {
    std::vector<eng::Path> out;
    for (const u::Lock& l : tailLocks()) out.push_back(u::ribbon(l.spine, l.w0, l.wMid, l.w1));
    return out;
  }();
  return v;
}

const std::vector<u::Lock>& maneLocks() {
  static const std::vector<u::Lock> v = u::naturalManeLocks();
  return v;
}

const std::vector<u::Lock>& tailLocks() {
  static const std::vector<u::Lock> v = u::naturalTailLocks();
  return v;
}

namespace {

// Points just below the top edge of a region where `cover` does not lie over it, evenly
// across x0..x1: where water runs from.
std::vector<eng::Point> topEdge(const eng::Drawing& region, const eng::Drawing& cover, double x0, double x1, int n,
                                double below) {
  std::vector<eng::Point> out;
  const eng::Rect box = region.bounds();
  for (int i = 0; i < n; ++i) {
    // Both ends get a column: -108 to 88 with n = 7 puts them 196 / 6, about 32.7 units, apart. A
    // single column goes in the middle, which also avoids dividing by zero.
    const double x = x0 + (x1 - x0) * (n > 1 ? double(i) / (n - 1) : 0.5);
    // Takes the first sample from the top that shows. A column where none does adds no point, so
    // the result can be shorter than n.
    for (double y = box.y0; y < box.y1; y += 2)
      if (region.contains({x, y}) && !cover.contains({x, y})) {
        out.push_back({x, y + below});
        break;
      }
  }
  return out;
}

// Points every `step` along an outline, leaving out those under `cover`.
std::vector<eng::Point> along(const eng::Path& outline, double step, const std::vector<const eng::Drawing*>& cover) {
  std::vector<eng::Point> out;
  for (const auto& poly : outline.flatten(0.5)) {
    double carry = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
      const eng::Point a = poly[i], b = poly[(i + 1) % poly.size()];
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      // An edge of zero length never enters this loop, because carry is not negative, so len is
      // never zero as a divisor.
      for (double d = carry; d < len; d += step) {
        const eng::Point q{a.x + (b.x - a.x) * d / len, a.y + (b.y - a.y) * d / len};
        bool hidden = false;
        for (const eng::Drawing* c : cover) hidden = hidden || c->contains(q);
        if (!hidden) out.push_back(q);
        carry = d + step - len;
      }
      if (len <= carry) carry -= len;
    }
  }
  return out;
}

}  // namespace

const Washable& bodyWash() {
  static const Washable w = [] {
    Washable b;
    b.name = "Body";
    b.area = layout::kBodyArea;
    b.glaze = {bodyOutline()};
    // The order matters: drawWater shows the first spots of the list and puts its twinkles on the
    // last five. With a drop share of 0.35, 22 spots give 7.7, rounded up to 8 drops.
    b.spots = coatSpots(22, 11, 12);
    b.streams = topEdge(bodyRegion(), headRegion(), -108, 88, 7, 10);
    // Only the mane is given as cover, because bodyOutline has already been let down below the
    // head.
    b.rim = along(bodyOutline(), 17, {&maneRegion()});
    b.size = 1;
    b.seed = 100;
    return b;
  }();
  return w;
}

const Washable& tailWash() {
  static const Washable w = [] {
    Washable t;
    t.name = "Tail";
    t.area = layout::kTailArea;
    t.glaze = tailOutlines();
    t.spots = scatter(tailRegion(), 12, 23, 8);
    for (const u::Lock& l : tailLocks()) t.streams.push_back(l.spine.at(0.12));
    // Switches off the trickle loop in drawWater; the stream points still place the streaks of the
    // shower.
    t.trickles = false;
    t.size = 1.0;
    t.seed = 200;
    return t;
  }();
  return w;
}

}  // namespace art::level1::horse

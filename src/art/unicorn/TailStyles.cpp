// The four tail styles, each split into the pieces a child braids stroke by stroke.
#include <cmath>

#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Parts.h"
#include "art/unicorn/Styles.h"

namespace art::unicorn {

namespace pal = palette;

namespace {

Spine sp(Point a, Point c1, Point c2, Point b) { return Spine(a).to(c1, c2, b); }

// Short hair where the tail leaves the rump, under every braid, heading off at angleDeg.
void rootPuff(const Pen& p, int colour, double angleDeg) {
  const Point r = anchor::tailRoot + Point{8, 0};
  for (int k = 0; k < 2; ++k) {
    const double a = angleDeg + (k ? 14 : -14);
    const Point end = r + polar(a, 40);
    drawLock(p, {sp(r, r + polar(a - 10, 16), end - polar(a + 20, 12), end), 26, 28, 0, hairColor(colour + k)});
  }
}

// Style 1: one long rainbow braid sweeping out and down nearly to the ground.
StyleArt longBraid() {
  StyleArt s;
  s.base = drawn([](const Pen& p) { rootPuff(p, 1, 200); });
  const Braid b{sp({-116, -168}, {-162, -188}, {-192, -146}, {-186, -104}).to({-182, -76}, {-172, -60}, {-164, -46}), 21, 44, 30, 0};
  for (int i = 0; i < 21; i += 3) s.pieces.push_back(drawn([&, i](const Pen& p) { drawBraid(p, b, i, i + 3); }));  // td1..td7
  s.pieces.push_back(drawn([&](const Pen& p) {  // td8
    const Point end = b.spine.at(1);
    drawTuft(p, end, b.spine.angleDeg(1) - 10, 34, 30, 2);
    drawTie(p, end, b.spine.angleDeg(1), 24, pal::maneA);
  }));
  s.decoAnchor = {-128, -176};
  return s;
}

// Style 2: the tail gathered high in a band, five bouncy ringlets and a big bow.
StyleArt curlyPonytail() {
  StyleArt s;
  s.base = drawn([](const Pen&) {});
  const Point band{-148, -176};
  struct Ringlet { double angle, length, bend; };
  const Ringlet curls[5] = {{152, 88, -14}, {96, 98, 14}, {134, 108, -10}, {114, 120, 8}, {124, 92, -6}};
  for (int i = 0; i < 5; ++i) {  // td1..td5
    s.pieces.push_back(drawn([&, i](const Pen& p) {
      const Ringlet& r = curls[i];
      const Point top = band + polar(r.angle, 8), end = top + polar(r.angle, r.length);
      const Point mid = lerp(top, end, 0.5) + polar(r.angle + 90, r.bend);
      const Braid twist{Spine(top).to(lerp(top, mid, 0.7), lerp(mid, end, 0.3), end), 7, 36, 22, i + 1, 42};
      drawTwist(p, twist);
      // the ringlet's tip flicks round
      const Point d = polar(r.angle, 1), q = polar(r.angle + (r.bend > 0 ? 90 : -90), 1);
      const Point from = end - d * 4;
      drawLock(p, {Spine(from).to(from + d * 12, from + d * 20 + q * 4, from + d * 18 + q * 14), 16, 14, 0,
                   lighter(hairColor(i + 1), 0.2)});
    }));
  }
  const BowPart parts[5] = {BowPart::LeftTail, BowPart::RightTail, BowPart::LeftLoop, BowPart::RightLoop, BowPart::Knot};
  for (BowPart part : parts)  // td6..td10
    s.pieces.push_back(drawn([&, part](const Pen& p) { drawBowPart(p, band + Point{0, -4}, 72, pal::maneA, part, -15); }));
  s.pieces.push_back(drawn([&](const Pen& p) {  // td11: the gathered root
    const Point r = anchor::tailRoot;
    drawLock(p, {sp(r + Point{6, 0}, r + Point{-8, -16}, band + Point{12, -6}, band), 34, 30, 24, pal::maneB});
    drawLock(p, {sp(r + Point{6, 8}, r + Point{-8, -6}, band + Point{12, 6}, band + Point{0, 4}), 26, 24, 18, pal::maneA});
    drawTie(p, band, 0, 28, pal::maneC);
  }));
  s.depth = {10, 4, 0, 1, 2, 3, 5, 6, 7, 8, 9};
  s.decoAnchor = band + Point{0, -4};
  return s;
}

// Style 3: a herringbone fishtail braid with an S swish, tied off with a tuft.
StyleArt fishtail() {
  StyleArt s;
  s.base = drawn([](const Pen& p) { rootPuff(p, 2, 225); });
  const Braid b{sp({-116, -170}, {-146, -222}, {-214, -222}, {-212, -160}).to({-210, -118}, {-186, -100}, {-182, -66}), 36, 40, 28, 2};
  for (int i = 0; i < 36; i += 6) s.pieces.push_back(drawn([&, i](const Pen& p) { drawFishtail(p, b, i, i + 6); }));  // td1..td6
  const Point end = b.spine.at(1);
  const double a = b.spine.angleDeg(1);
  s.pieces.push_back(drawn([&](const Pen& p) { drawTie(p, end, a, 22, pal::maneD); }));          // td7
  s.pieces.push_back(drawn([&](const Pen& p) { drawTuft(p, end, a + 15, 34, 28, 1); }));  // td8
  s.depth = {0, 1, 2, 3, 4, 5, 7, 6};
  s.decoAnchor = end + polar(a, -6);
  return s;
}

// Style 4: bubbles of hair between bands, a pearl on every band.
StyleArt bubbleBraid() {
  StyleArt s;
  s.base = drawn([](const Pen& p) { rootPuff(p, 0, 195); });
  const Spine spine = sp({-120, -168}, {-166, -186}, {-196, -140}, {-186, -96}).to({-180, -66}, {-166, -48}, {-152, -34});
  const int n = 5;
  for (int i = 0; i < n; ++i) {  // td1..td5
    s.pieces.push_back(drawn([&, i](const Pen& p) {
      const double w = 50 - i * 5;
      drawBubble(p, spine, i, n, w, hairColor(i));
      const double t = double(i + 1) / n - (i == n - 1 ? 0.04 : 0);
      const Point q = spine.at(t);
      drawTie(p, q, spine.angleDeg(t), w * 0.55, pal::maneB);
      drawBead(p, q + spine.normal(t) * (w * 0.32), 6.5, pal::white);
      if (i == n - 1) drawTuft(p, q, spine.angleDeg(t), 26, 22, 1);
    }));
  }
  s.decoAnchor = spine.at(0.06);
  return s;
}

}  // namespace

const StyleArt& tailStyle(int n) {
  static const StyleArt styles[kStyles] = {longBraid(), curlyPonytail(), fishtail(), bubbleBraid()};
  return styles[(n >= 1 && n <= kStyles) ? n - 1 : 0];
}

eng::DrawingPtr drawn(const std::function<void(const Pen&)>& f) {
  auto d = eng::Drawing::make();
  f(Pen(*d));
  return d;
}

eng::DrawingPtr StyleArt::whole() const {
  auto d = eng::Drawing::make();
  d->add(*base);
  if (depth.empty()) {
    for (const auto& piece : pieces) d->add(*piece);
  } else {
    for (int i : depth) d->add(*pieces[size_t(i)]);
  }
  return d;
}

}  // namespace art::unicorn

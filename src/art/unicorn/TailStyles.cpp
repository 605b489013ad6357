// The four tail styles, each split into the pieces a child braids stroke by stroke.
#include <cmath>

#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Parts.h"
#include "art/unicorn/Styles.h"

namespace art::unicorn {

namespace pal = palette;

namespace {

// Short hair where the tail leaves the rump, under every braid, heading off at angleDeg.
void rootPuff(const Pen& p, int colour, double angleDeg) {
  const Point r = anchor::tailRoot + Point{8, 0};
  for (int k = 0; k < 2; ++k) {
    const double a = angleDeg + (k ? 14 : -14);
    const Point end = r + polar(a, 30);
    drawLock(p, {sp(r, r + polar(a - 10, 12), end - polar(a + 20, 9), end), 24, 26, 0, hairColor(colour + k)});
  }
}

// Style 1: one long rainbow braid sweeping out and down nearly to the ground.
StyleArt longBraid() {
  StyleArt s;
  s.base = drawn([](const Pen& p) { rootPuff(p, 1, 200); });
  const Braid b{sp({-116, -168}, {-158, -188}, {-182, -146}, {-176, -104}).to({-172, -76}, {-164, -60}, {-158, -46}), 21, 40, 30, 0};
  for (int i = 0; i < 21; i += 3) s.pieces.push_back(drawn([&, i](const Pen& p) { drawBraid(p, b, i, i + 3); }));  // td1..td7
  s.pieces.push_back(drawn([&](const Pen& p) {  // td8
    const Point end = b.spine.at(1);
    drawTuft(p, end, b.spine.angleDeg(1) - 10, 34, 30, 2);
    drawTie(p, end, b.spine.angleDeg(1), 24, pal::maneA);
  }));
  s.decoAnchor = {-128, -176};
  s.decoSpots = {b.spine.at(0.15), b.spine.at(0.5), b.spine.at(0.85)};
  return s;
}

// Style 2: the tail gathered high in a band, five bouncy ringlets and a big bow.
StyleArt curlyPonytail() {
  StyleArt s;
  s.base = drawn([](const Pen&) {});
  const Point band{-140, -178};
  struct Ringlet { double angle, length, bend; };
  const Ringlet curls[5] = {{130, 84, -14}, {90, 96, 14}, {118, 102, -10}, {102, 112, 8}, {110, 92, -6}};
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
  s.decoSpots = {band + polar(110, 60), band + polar(95, 84), band + polar(128, 70)};
  return s;
}

// Style 3: a herringbone fishtail braid with an S swish, tied off with a tuft.
StyleArt fishtail() {
  StyleArt s;
  s.base = drawn([](const Pen& p) { rootPuff(p, 2, 225); });
  const Braid b{sp({-116, -170}, {-142, -220}, {-194, -218}, {-192, -160}).to({-190, -118}, {-172, -100}, {-170, -66}), 36, 40, 28, 2};
  for (int i = 0; i < 36; i += 6) s.pieces.push_back(drawn([&, i](const Pen& p) { drawFishtail(p, b, i, i + 6); }));  // td1..td6
  const Point end = b.spine.at(1);
  const double a = b.spine.angleDeg(1);
  s.pieces.push_back(drawn([&](const Pen& p) { drawTie(p, end, a, 22, pal::maneD); }));          // td7
  s.pieces.push_back(drawn([&](const Pen& p) { drawTuft(p, end, a + 15, 34, 28, 1); }));  // td8
  s.depth = {0, 1, 2, 3, 4, 5, 7, 6};
  s.decoAnchor = end + polar(a, -6);
  s.decoSpots = {b.spine.at(0.2), b.spine.at(0.5), b.spine.at(0.78)};
  return s;
}

// Style 4: bubbles of hair between bands, a pearl on every band.
StyleArt bubbleBraid() {
  StyleArt s;
  s.base = drawn([](const Pen& p) { rootPuff(p, 0, 195); });
  const Spine spine = sp({-120, -168}, {-162, -186}, {-186, -140}, {-178, -96}).to({-172, -66}, {-160, -48}, {-148, -34});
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
  s.decoSpots = {spine.at(0.2), spine.at(0.4), spine.at(0.6), spine.at(0.8)};
  return s;
}

}  // namespace

const StyleArt& tailStyle(int n) {
  static const StyleArt styles[kStyles] = {longBraid(), curlyPonytail(), fishtail(), bubbleBraid()};
  return styles[(n >= 1 && n <= kStyles) ? n - 1 : 0];
}

}  // namespace art::unicorn

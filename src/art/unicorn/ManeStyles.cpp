// The four mane styles. Each braid is split into the pieces a child braids stroke by stroke.
#include <cmath>

#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Parts.h"
#include "art/unicorn/Styles.h"

namespace art::unicorn {

namespace pal = palette;

namespace {

// Lobes [first, last) of a braid as one piece each, `per` lobes a piece.
void braidPieces(std::vector<eng::DrawingPtr>& out, const Braid& b, int per) {
  for (int i = 0; i < b.lobes; i += per) out.push_back(drawn([&](const Pen& p) { drawBraid(p, b, i, i + per); }));
}

// The loose end of a braid: a tie and a tuft following the braid's direction.
void braidEnd(const Pen& p, const Braid& b, Color tie, double tuftLength) {
  const double t = braidT(b, b.lobes - 1) + 0.5 / b.lobes;
  const Point end = b.spine.at(std::min(t, 1.0));
  const double a = b.spine.angleDeg(1);
  drawTuft(p, end, a, tuftLength, b.w1 * 1.1, b.colour + b.lobes);
  drawTie(p, end, a, b.w1 * 0.95, tie);
}

// Style 1: the natural flowing mane with one long side braid down the neck.
StyleArt flowingSideBraid() {
  StyleArt s;
  auto locks = naturalManeLocks();
  locks.pop_back();  // the braid takes the place of the lock along the head
  s.base = drawn([&](const Pen& p) {
    drawManeBase(p);
    drawLocks(p, locks);
    drawForelock(p);
  });
  const Braid b{sp({50, -286}, {36, -254}, {28, -214}, {24, -182}).to({20, -160}, {14, -142}, {4, -124}), 16, 30, 22, 0};
  braidPieces(s.pieces, b, 4);                                                   // hd1..hd4
  s.pieces.push_back(drawn([&](const Pen& p) { braidEnd(p, b, pal::maneA, 34); }));  // hd5
  s.decoAnchor = {48, -284};
  s.decoSpots = {b.spine.at(0.12), b.spine.at(0.45), b.spine.at(0.78)};
  return s;
}

// Style 2: two braids hanging from bows, one behind the ear, one from the middle of the neck.
StyleArt twinBraids() {
  StyleArt s;
  auto locks = naturalManeLocks();
  s.base = drawn([&](const Pen& p) {
    drawManeBase(p);
    drawLocks(p, {locks[0], locks[1], locks[2], locks[4]});
    drawForelock(p);
  });
  const Braid front{sp({46, -282}, {34, -252}, {30, -222}, {28, -192}).to({27, -176}, {24, -162}, {20, -150}), 12, 24, 19, 1};
  const Braid back{sp({4, -238}, {-14, -222}, {-34, -198}, {-40, -170}).to({-44, -154}, {-46, -142}, {-46, -128}), 12, 24, 19, 2};
  auto side = [&](const Braid& b, Color bow, double bowSize) {
    for (int i = 0; i < 12; i += 3)
      s.pieces.push_back(drawn([&, i](const Pen& p) {
        drawBraid(p, b, i, i + 3);
        if (i == 9) braidEnd(p, b, bow, 24);
      }));
    s.pieces.push_back(drawn([&](const Pen& p) { drawBow(p, b.spine.at(0), bowSize, bow, b.spine.angleDeg(0) - 90); }));
  };
  side(back, pal::maneC, 60);   // hd1..hd5 (drawn first: it lies behind)
  side(front, pal::maneA, 64);  // hd6..hd10
  s.decoAnchor = {22, -262};
  s.decoSpots = {front.spine.at(0.35), back.spine.at(0.45), front.spine.at(0.8), back.spine.at(0.9)};
  return s;
}

// Style 3: a thick braid along the crest, coiled into a high bun behind the ear.
StyleArt crestBraidBun() {
  StyleArt s;
  s.base = drawn([&](const Pen& p) {
    // the hair combed up smooth along the crest
    const Color base = mix(pal::maneB, pal::maneA, 0.3);
    p.fill(blob({{-30, -188}, {-36, -232}, {-22, -272}, {4, -296}, {32, -298}, {46, -284}, {32, -262},
                 {24, -230}, {18, -200}, {0, -184}}),
           eng::Paint::linear({30, -200}, {-20, -280}, {{0, lighter(base, 0.25)}, {1, deeper(base, 0.12)}}), hairInk());
    for (int i = 0; i < 4; ++i) {
      const double k = 0.12 + i * 0.25;
      const Point from = lerp({14, -200}, {34, -282}, k), to = lerp({-14, -196}, {-6, -286}, k);
      p.stroke(curve({from, lerp(from, to, 0.5) + Point{0, 4}, to}), {withAlpha(deeper(base, 0.4), 0.55), 2.5});
    }
    p.stroke(curve({{30, -280}, {22, -256}, {16, -226}}), shine(4, 0.7));
    drawForelock(p);
  });
  const Braid b{sp({-16, -186}, {-26, -222}, {-16, -262}, {6, -284}), 16, 32, 26, 0};
  braidPieces(s.pieces, b, 2);  // hd1..hd8
  s.pieces.push_back(drawn([&](const Pen& p) {  // hd9: the braid coiled into a bun
    // the braid's end wound round into a bun of crescent locks
    const Point c{10, -310};
    p.fill(eng::Path().circle(c.x, c.y, 30),
           eng::Paint::radial({c.x - 8, c.y - 10}, 0, c, 32, {{0, deeper(pal::maneB, 0.1)}, {1, deeper(pal::maneB, 0.35)}}),
           hairInk());
    for (int k = 0; k < 4; ++k) {
      const double a0 = -150 + k * 90;
      const double r = 23 - k * 2;
      Spine arc(c + polar(a0, r));
      for (int i = 1; i <= 48; ++i) arc.line(c + polar(a0 + i * 4.5, r - i * 0.2));
      drawLock(p, {arc, 20, 18, 0, hairColor(k)});
    }
    drawBead(p, c, 7, pal::white);
    drawTwinkle(p, c + Point{24, -24}, 8, pal::white);
  }));
  s.decoAnchor = {14, -318};
  s.decoSpots = {b.spine.at(0.2), b.spine.at(0.55), {10, -310}};
  return s;
}

// Style 4: ten little braids hanging from the crest, each ending in a bead; a braided
// forelock and a string of pearls along the crest.
StyleArt beadedBraids() {
  StyleArt s;
  const Spine crest = sp({56, -290}, {30, -292}, {4, -258}, {-6, -200});
  s.base = drawn([&](const Pen& p) {  // the parted hair along the crest the braids hang from
    const Color base = mix(pal::maneB, pal::maneA, 0.35);
    p.fill(ribbon(Spine({66, -296}).to({34, -306}, {-2, -268}, {-12, -196}), 26, 30, 20),
           eng::Paint::linear({40, -300}, {-10, -200}, {{0, deeper(base, 0.05)}, {1, deeper(base, 0.2)}}), hairInk());
  });
  const Color beads[4] = {pal::maneD, pal::maneA, pal::maneC, pal::maneB};
  for (int k = 9; k >= 0; --k) {  // from the withers forwards, so the front ones lie on top
    const double t = k / 9.0;
    const Point root = crest.at(t);
    const double len = (k % 2 ? 74 : 90) + 8 * std::sin(t * M_PI);
    const double a = 100 + 52 * t;
    const Point end = root + polar(a, len);
    Braid b{sp(root, root + polar(a - 12, len * 0.35), end + polar(a + 8, -len * 0.3), end), 12, 18, 13, k};
    b.oneColour = true;
    s.pieces.push_back(drawn([b, end, k, &beads](const Pen& p) {
      drawBraid(p, b);
      drawBead(p, end + b.spine.tangent(1) * 6, 7.5, beads[k % 4]);
    }));
  }
  const Braid fore{sp({68, -294}, {88, -306}, {104, -292}, {106, -268}), 8, 15, 11, 1};
  s.pieces.push_back(drawn([&](const Pen& p) {  // hd11: the braided forelock
    drawBraid(p, fore);
    drawBead(p, fore.spine.at(1) + Point{0, 6}, 7, pal::maneA);
  }));
  s.pieces.push_back(drawn([&](const Pen& p) {  // hd12: pearls along the crest
    for (int i = 0; i <= 12; ++i) {
      const double t = 0.04 + i * 0.075;
      const Point q = crest.at(t) + crest.normal(t) * 10;
      drawBead(p, q, 4.5, i % 2 ? pal::white : lighter(pal::maneB, 0.5));
    }
  }));
  s.decoAnchor = {34, -286};
  s.decoSpots = {crest.at(0.1), crest.at(0.45), crest.at(0.8)};
  return s;
}

}  // namespace

const StyleArt& maneStyle(int n) {
  static const StyleArt styles[kStyles] = {flowingSideBraid(), twinBraids(), crestBraidBun(), beadedBraids()};
  return styles[(n >= 1 && n <= kStyles) ? n - 1 : 0];
}

}  // namespace art::unicorn

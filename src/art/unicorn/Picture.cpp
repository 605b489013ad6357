// The title picture: the unicorn prancing, head up and beaming, in a cloud of sparkles.
#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Parts.h"
#include "art/unicorn/Styles.h"
#include "art/unicorn/Unicorn.h"

namespace art::unicorn {

namespace {

namespace pal = palette;

constexpr double kScale = 1.08;        // model units to picture units: about 380 tall
constexpr eng::Point kNeck{40, -188};  // the head turns about the top of the neck
constexpr double kHeadTilt = -6;
constexpr double kTailSwish = 12;
constexpr double kLegSwing[4] = {-62, 10, -14, 6};  // near front, near back, far front, far back
constexpr double kKnee[4] = {78, 0, 0, 0};

eng::DrawingPtr prancingUnicorn() {
  return drawn([](const Pen& pen) {
    const Pen p = pen.scaled(kScale);
    drawGroundShadow(p, 280);
    drawNaturalTail(p.rotatedAbout(anchor::tailRoot.x, anchor::tailRoot.y, kTailSwish));
    for (int i : {3, 2, 1, 0}) {
      const auto& l = anchor::legs[i];
      drawBentLeg(p.at(l.x, l.top).rotated(kLegSwing[i]), l.length, l.far, kKnee[i]);
    }
    drawTorso(p);
    const Pen head = p.rotatedAbout(kNeck.x, kNeck.y, kHeadTilt);
    drawHead(head, true);
    drawHornInPlace(head);
    drawNaturalMane(head);
  });
}

// Two layouts of twinkles that take turns, so the picture glitters.
eng::DrawingPtr sparkles(int layout) {
  struct Spark { double x, y, r; Color c; bool heart; };
  static const Spark kSparks[2][6] = {
      {{-170, -300, 16, pal::maneD, false}, {190, -330, 12, pal::maneC, false}, {215, -150, 11, pal::maneA, true},
       {-235, -60, 10, pal::maneB, true}, {30, -385, 10, pal::white, false}, {150, -60, 9, pal::maneD, false}},
      {{-130, -360, 11, pal::maneC, false}, {225, -260, 15, pal::maneD, false}, {180, -40, 10, pal::maneB, true},
       {-230, -230, 13, pal::maneA, false}, {-60, -400, 9, pal::maneA, true}, {100, -395, 12, pal::white, false}}};
  return drawn([layout](const Pen& p) {
    p.ghost(true);
    for (const Spark& s : kSparks[layout]) {
      if (s.heart) {
        p.fill(eng::Path().heart(s.x, s.y, s.r), glossy(s.c, {s.x - s.r * 0.3, s.y - s.r * 0.3}, s.r * 1.4), ink(2.5));
      } else {
        drawTwinkle(p, {s.x, s.y}, s.r * 1.6, s.c);
      }
    }
    p.ghost(false);
  });
}

}  // namespace

eng::SymbolPtr unicornPicture() {
  auto glitter = eng::Symbol::make("UnicornSparkles", 24);
  const eng::DrawingPtr a = sparkles(0), b = sparkles(1);
  std::vector<eng::DrawingPtr> frames;
  for (int f = 0; f < 24; ++f) frames.push_back(f < 12 ? a : b);
  glitter->drawFrames(std::move(frames));
  glitter->pointer(false, false);

  auto s = eng::Symbol::make("UnicornPicture");
  s->draw(prancingUnicorn());
  s->place("sparkles", glitter);
  return s;
}

}  // namespace art::unicorn

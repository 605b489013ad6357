// The waiting clock `clockMc`: a friendly round alarm clock whose hand sweeps once round
// while its rainbow dots light up, then it rings.
#include <cmath>
#include <string>

#include "art/level1/ui/Pieces.h"
#include "art/level1/ui/UiKit.h"
#include "engine/display/Clip.h"

namespace art::level1::ui {

namespace pal = art::palette;

namespace {

constexpr double kR = 58;       // the face
// At 44 units out, a lit dot of radius 7.5 reaches 51.5 and stays on the face.
constexpr double kDotR = 44;    // the ring of dots
constexpr int kDots = 12;
constexpr int kTimerSound = 2, kTimerStop = 98;

// The six colours run twice round the twelve dots, so opposite dots match. k must not be negative,
// or the index falls before the table.
Color dotColour(int k) {
  static const Color c[] = {pal::maneA, Color::hex(0xffb38a), pal::maneD, Color::hex(0x9be3a5), pal::maneC, pal::maneB};
  return c[k % 6];
}

// The extra twelfth of a turn puts dot 0 at one o'clock, about (22, -38), and dot 11 at the top,
// so the hand meets the dots in order and ends its sweep at the last.
Point dotAt(int k) {
  const double a = 2 * M_PI * k / kDots - M_PI / 2 + 2 * M_PI / kDots;
  return {kDotR * std::cos(a), kDotR * std::sin(a)};
}

eng::DrawingPtr body() {
  auto d = eng::Drawing::make();
  const Pen p(*d);
  d->ghost(true);
  d->fill(Path().circle(0, 8, kR + 14), Paint::solid(pal::shadow));
  d->ghost(false);
  // feet and bells behind the body
  Sketch(p)
      .shape(capsule({-38, 60}, {-48, 74}, 16), Paint::solid(pal::actionDeep))
      .shape(capsule({38, 60}, {48, 74}, 16), Paint::solid(pal::actionDeep))
      .tube(Path().moveTo(-50, -58).quadTo(0, -96, 50, -58), 7, pal::goldDeep)
      .draw();
  for (int side : {-1, 1}) {
    const Pen b = p.at(side * 46, -60).rotated(side * 32);
    Sketch(b).shape(Path().moveTo(-24, 8).cubicTo(-24, -26, 24, -26, 24, 8).close(), Paint::linear({0, -20}, {0, 8}, {{0, lighten(pal::gold, 0.5)}, {1, pal::goldDeep}})).draw();
    b.stroke(Path().moveTo(-14, -4).quadTo(-10, -14, -2, -16), {withAlpha(pal::white, 0.9), 4});
  }
  // Painted after the bells, whose bases lie within this disc's radius of 70, so they seem to grow
  // from behind the rim.
  Sketch(p).shape(Path().circle(0, 0, kR + 12), glossy({0, 0}, kR + 12, pal::action)).draw();
  d->fill(Path().circle(0, 0, kR), Paint::radial({-14, -20}, kR * 1.2, {{0, pal::white}, {1, Color::hex(0xfff0f7)}}), {pal::ink, pal::outline});
  gloss(p, 0, 0, kR + 6, 5);
  for (int k = 0; k < kDots; ++k) {
    const Point q = dotAt(k);
    // With half its outline an unlit dot is 7 across the radius, so the lit one of 7.5 placed on
    // the same point covers it.
    d->fill(Path().circle(q.x, q.y, 6), Paint::solid(Color::hex(0xf1e6f7)), {withAlpha(pal::ink, 0.35), 2});
  }
  // a sleepy-happy face under the hand
  d->fill(Path().ellipse(-17, -10, 5, 7), Paint::solid(pal::eye));
  d->fill(Path().ellipse(17, -10, 5, 7), Paint::solid(pal::eye));
  d->fill(Path().circle(-15.5, -12.5, 1.8), Paint::solid(pal::white));
  d->fill(Path().circle(18.5, -12.5, 1.8), Paint::solid(pal::white));
  d->stroke(Path().arc(0, 8, 13, 0.35, M_PI - 0.35), {pal::ink, 4});
  d->fill(Path().ellipse(-28, 8, 7, 4.5), Paint::solid(withAlpha(pal::blush, 0.9)));
  d->fill(Path().ellipse(28, 8, 7, 4.5), Paint::solid(withAlpha(pal::blush, 0.9)));
  return d;
}

eng::SymbolPtr still(std::string name, eng::DrawingPtr d) {
  auto s = eng::Symbol::make(std::move(name));
  s->draw(std::move(d));
  s->pointer(false, false);
  return s;
}

eng::SymbolPtr litDot(int k) {
  auto d = eng::Drawing::make();
  Sketch(Pen(*d)).shape(Path().circle(0, 0, 7.5), glossy({0, 0}, 7.5, dotColour(k))).draw();
  return still("ClockDot" + std::to_string(k + 1), d);
}

// Drawn pointing straight up from its pivot at the origin, so a rotation of 0 reads as twelve
// o'clock.
eng::SymbolPtr hand() {
  auto d = eng::Drawing::make();
  const Pen p(*d);
  Sketch(p).tube(Path().moveTo(0, 4).lineTo(0, -34), 8, pal::ink).draw();
  glossyHeart(p, 0, -38, 9, pal::maneB);
  return still("ClockHand", d);
}

eng::SymbolPtr cap() {
  auto d = eng::Drawing::make();
  Sketch(Pen(*d)).shape(Path().circle(0, 0, 8), glossy({0, 0}, 8, pal::gold)).draw();
  return still("ClockCap", d);
}

eng::SymbolPtr ringBurst() {
  auto d = eng::Drawing::make();
  d->ghost(true);
  for (int side : {-1, 1})
    for (int i = 0; i < 3; ++i) {
      // Each side fans three marks about one upper diagonal: on the left i = 0, 1, 2 gives about
      // 209, 225 and 241 degrees.
      const double a = (side < 0 ? M_PI * 1.25 : M_PI * 1.75) + (i - 1) * 0.28;
      d->stroke(Path().moveTo(std::cos(a) * 92, std::sin(a) * 92).lineTo(std::cos(a) * 110, std::sin(a) * 110), {pal::goldDeep, 5});
    }
  return still("ClockRing", d);
}

}  // namespace

eng::SymbolPtr countdown() {
  static const eng::SymbolPtr s = [] {
    auto c = eng::Symbol::make("Countdown", kCountdownFrames);
    c->draw(body());
    for (int k = 0; k < kDots; ++k) {
      // The hand stands at dot k's angle, 30 * (k + 1) degrees, at this same point of the
      // timeline. Integer division rounds down, so a dot lights with the hand or less than a frame
      // early, and k = 11 gives exactly the last frame. Multiplying before dividing keeps the
      // rounding from adding up.
      const int lit = 1 + (k + 1) * (kCountdownFrames - 1) / kDots;
      const Point q = dotAt(k);
      c->place("dot" + std::to_string(k + 1), litDot(k), eng::at(q.x, q.y).frames(lit, kCountdownFrames));
    }
    auto h = hand();
    // Dividing by one less than the frame count makes frame 1 stand at 0 degrees and the last
    // frame at a full 360.
    for (int f = 1; f <= kCountdownFrames; ++f)
      c->place("hand", h, eng::at(0, 0).only(f).rot(360.0 * (f - 1) / (kCountdownFrames - 1)));
    c->place("cap", cap());
    // Odd and even frames lean to opposite sides, which makes the marks rattle. They start at
    // frame 94, four frames before the sound is told to stop.
    for (int f = kTimerStop - 4; f <= kCountdownFrames; ++f)
      c->place("ring", ringBurst(), eng::at(f % 2 ? -3 : 3, 0).only(f).rot(f % 2 ? -6 : 6));
    c->script(kTimerSound, [](eng::Clip& clip) { clip.callInScene("level1", "timer1sound"); });
    c->script(kTimerStop, [](eng::Clip& clip) { clip.callInScene("level1", "timesoundChannelStop"); });
    // Stopping here holds the clock fully lit instead of letting the sweep start over.
    c->script(kCountdownFrames, [](eng::Clip& clip) {
      clip.stop();
      clip.callInScene("level1", "funAA15");
    });
    c->pointer(false, false);
    return c;
  }();
  return s;
}

eng::SymbolPtr waitClock() {
  static const eng::SymbolPtr s = [] {
    auto w = eng::Symbol::make("WaitClock", 2);
    // Frame 1 stays empty and the clip rests there, so the clock shows only once the clip is sent
    // to frame 2.
    w->place("countdown", countdown(), eng::at(0, 0).only(2));
    w->stopAt(1);
    w->pointer(false, false);
    return w;
  }();
  return s;
}

}  // namespace art::level1::ui

// The hint card `hintMc`: for each rubbing use, the tool moving over a little picture of
// what it works on, along a chunky arrow that shows the gesture. No words.
#include <cmath>
#include <map>
#include <string>

#include "art/level1/ui/Pieces.h"
#include "art/level1/ui/ToolIcons.h"
#include "art/level1/ui/UiKit.h"
#include "art/ui/PanelKit.h"

namespace art::level1::ui {

namespace pal = art::palette;

namespace {

// A gesture chooses both the tool's motion in motionOf and the drawn arrow in gestureClip, so a
// new value needs a case in each.
enum class Gesture { Search, Rub, Sweep, Down };

struct Hint {
  Tool tool;
  Gesture gesture;
};
// hintMc frames 2..16 in the order of the uses that have a hint.
constexpr Hint kHints[kHintFrames - 1] = {
    {Tool::Magnifier, Gesture::Search}, {Tool::DustBrush, Gesture::Rub}, {Tool::Comb, Gesture::Down},
    {Tool::Shower, Gesture::Sweep},     {Tool::Sponge, Gesture::Rub},    {Tool::Shower, Gesture::Sweep},
    {Tool::Towel, Gesture::Rub},        {Tool::Dryer, Gesture::Sweep},   {Tool::Comb, Gesture::Down},
    {Tool::Shower, Gesture::Sweep},     {Tool::Sponge, Gesture::Rub},    {Tool::Shower, Gesture::Sweep},
    {Tool::Towel, Gesture::Rub},        {Tool::Dryer, Gesture::Sweep},   {Tool::Comb, Gesture::Down},
};

constexpr double kCard = 150;
constexpr double kToolScale = 0.68;
constexpr double kSpan = 34;   // half the width of a rub
constexpr double kPathY = 28;  // the rub's line

const Color kArrow = pal::action;

// Paths drawn as arrows are lowered by kArrowY - kPathY = 26 units from where the tool moves.
constexpr double kArrowY = 54;  // the arrow runs under the picture

// Where a sideways gesture swings: its middle and half width.
struct Swing {
  double centre, span;
};

// Position and visibility are read at the same t, so a motion that jumps at its end can hide the
// jump.
struct Motion {
  int frames;
  // where the tool's tip is at t in [0, 1) of a swing, and how visible it is
  Point (*at)(double t, Swing s);
  double (*alpha)(double t);
};

Point rubAt(double t, Swing s) { return {s.centre + s.span * std::sin(2 * M_PI * t), kPathY}; }
// Swings like a rub but along an arch: the middle is 12 units higher, at y = 16, and both ends are
// at 28.
Point sweepAt(double t, Swing s) {
  const double u = std::sin(2 * M_PI * t);
  return {s.centre + s.span * u, kPathY - 12 * (1 - u * u)};
}
constexpr double kDownTop = -4, kDownBottom = 42, kDownX = -8;
// The stroke slows as it lands and is over at t = 0.72; after that the tool waits at the bottom.
// At t = 0.36, k is 0.5 and e is 0.75, so y is already 30.5 of the way from -4 to 42. The swing is
// ignored.
Point downAt(double t, Swing) {
  const double k = std::min(t / 0.72, 1.0), e = 1 - (1 - k) * (1 - k);
  return {kDownX + 4 * std::sin(e * M_PI), kDownTop + (kDownBottom - kDownTop) * e};
}
// Full from t = 0.064, then fading from 0.72 to nothing at 0.88, so the return to the top is not
// seen. The 0.72 must match the one in downAt, or the tool would fade while still moving.
double downAlpha(double t) { return t < 0.72 ? std::min(1.0, t / 0.08 + 0.2) : std::max(0.0, 1 - (t - 0.72) / 0.16); }
// The height swings twice for each swing sideways, which traces a figure of eight between y = -6
// and 26.
Point searchAt(double t, Swing s) { return {s.centre + s.span * std::sin(2 * M_PI * t), 10 + 16 * std::sin(4 * M_PI * t)}; }
double opaque(double) { return 1; }

Motion motionOf(Gesture g) {
  switch (g) {
    case Gesture::Search: return {60, searchAt, opaque};
    case Gesture::Rub: return {32, rubAt, opaque};
    case Gesture::Sweep: return {40, sweepAt, opaque};
    case Gesture::Down: return {36, downAt, downAlpha};
  }
  return {32, rubAt, opaque};
}

// A chunky arrow head at `tip` pointing along `deg`.
void arrowHead(const Pen& p, Point tip, double deg) {
  // The head is modelled pointing right with its nose 4 units past the tip; as y grows downwards,
  // 90 degrees points down.
  const Pen h = p.at(tip.x, tip.y).rotated(deg);
  Sketch(h).shape(Path().moveTo(4, 0).lineTo(-10, -10).quadTo(-7, 0, -10, 10).close(), Paint::solid(kArrow)).draw();
}

// The arrow along a sampled path; heads at the ends asked for.
template <class F>
void arrowAlong(const Pen& p, F at, double t0, double t1, bool headStart, bool headEnd) {
  Path line;
  constexpr int kSteps = 40;
  for (int i = 0; i <= kSteps; ++i) {
    const Point q = at(t0 + (t1 - t0) * i / kSteps);
    if (i == 0) line.moveTo(q.x, q.y); else line.lineTo(q.x, q.y);
  }
  Sketch(p).tube(line, 7, kArrow).draw();
  p.stroke(line, {withAlpha(pal::white, 0.55), 2});
  auto dir = [&](double a, double b) {
    const Point u = at(a), v = at(b);
    return std::atan2(v.y - u.y, v.x - u.x) * 180 / M_PI;
  };
  // Each head takes its direction from the last fiftieth of the path. The start head is measured
  // backwards, from t0 + e to t0, so that it points outwards.
  const double e = (t1 - t0) * 0.02;
  if (headEnd) arrowHead(p, at(t1), dir(t1 - e, t1));
  if (headStart) arrowHead(p, at(t0), dir(t0 + e, t0));
}

// The little scene each tool works on, under the arrow.
void target(const Pen& p, Tool t) {
  // The props sit around the same constants the motions use, so the tool passes over them. A tool
  // without a case, such as the shower, gets no scene.
  switch (t) {
    case Tool::Magnifier:
      germ(p, -24, 0, 8, 0.45);
      germ(p, 22, 24, 7, 0.45);
      germ(p, 8, -4, 5, 0.3);
      break;
    case Tool::DustBrush:
      for (int i = 0; i < 5; ++i)
        p.fill(Path().circle(-32 + 16 * i, kPathY + 8 + (i % 2) * 4, 5 + (i % 3)), Paint::solid(withAlpha(Color::hex(0xb8a8c8), 0.7)));
      break;
    case Tool::Comb: {
      for (int i = 0; i < 3; ++i) {
        // The strands stand at x = -18, -8 and 2, so the comb runs down the middle one.
        const double x = kDownX - 10 + 10 * i;
        const Color c = art::ui::mix(pal::maneA, pal::maneC, i / 2.0);
        Sketch(p).tube(Path().moveTo(x, -14).cubicTo(x + 10, 4, x - 10, 24, x + 2, 52), 9, c).draw();
      }
      break;
    }
    case Tool::Sponge:
      for (int i = 0; i < 6; ++i)
        p.fill(Path().circle(-36 + 14.4 * i, kPathY + 10 + (i % 2) * 3, 6 + (i % 2) * 2), Paint::solid(withAlpha(pal::white, 0.95)),
               {withAlpha(pal::inkSoft, 0.7), 2});
      break;
    case Tool::Towel:
    case Tool::Dryer:
      for (int i = 0; i < 4; ++i)
        p.fill(drop(-30 + 20 * i, kPathY + 14 - (i % 2) * 4, 4.5), Paint::solid(pal::maneC), {withAlpha(pal::infoDeep, 0.8), 1.8});
      break;
    default: break;
  }
}

// Built once per tool, so swingOf measures the very picture that gestureClip places.
eng::SymbolPtr toolInHint(Tool t) {
  static std::map<Tool, eng::SymbolPtr> made;
  auto& s = made[t];
  if (!s) {
    auto d = eng::Drawing::make();
    const double scale = t == Tool::Dryer ? kToolScale * 0.8 : kToolScale;  // the dryer is wide
    const Pen p = heldPen(Pen(*d), t, scale, t == Tool::Dryer || t == Tool::Shower ? 0 : -8);
    drawTool(p, t);
    if (t == Tool::Dryer) drawAirPuffs(p.at(-56, -20));
    auto sym = eng::Symbol::make("HintTool");
    sym->draw(d);
    sym->pointer(false, false);
    s = sym;
  }
  return s;
}

// The widest swing that keeps the whole tool on the card.
Swing swingOf(Tool t) {
  constexpr double kInside = kCard / 2 - 12;
  const eng::Rect b = toolInHint(t)->drawing(1)->bounds();
  // The picture may fill -63 to 63. A tool 100 wide gets (126 - 100) / 2 = 13 to each side; a
  // narrow one is held to 34. The floor of 8 keeps a very wide tool moving even if it then enters
  // the margin.
  const double span = std::min(kSpan, (2 * kInside - b.width()) / 2);
  // The centre balances the picture rather than the tip: bounds of -10 to 90 give -40, and a swing
  // of 13 then just touches both limits.
  return {-(b.x0 + b.x1) / 2, std::max(span, 8.0)};
}

eng::SymbolPtr gestureClip(const Hint& h) {
  static std::map<std::pair<Tool, Gesture>, eng::SymbolPtr> made;
  // Hints with the same tool and gesture share one clip, so the repeated uses in kHints build
  // nothing new.
  auto& s = made[{h.tool, h.gesture}];
  if (s) return s;
  const Motion m = motionOf(h.gesture);
  auto g = eng::Symbol::make("HintGesture", m.frames);
  auto d = eng::Drawing::make();
  const Pen p(*d);
  target(p, h.tool);
  const Swing sw = swingOf(h.tool);
  // The arrow keeps the tool's span but is centred on the card, not on the tool's shifted middle.
  auto under = [&](Point (*f)(double, Swing)) {
    return [f, sw](double t) { Point q = f(t, {0, sw.span}); q.y += kArrowY - kPathY; return q; };
  };
  switch (h.gesture) {
    // From 0.75 to 1.25 the sine goes once from -1 to 1, left to right. A whole turn would draw
    // the line over itself.
    case Gesture::Rub: arrowAlong(p, under(rubAt), 0.75, 1.25, true, true); break;
    case Gesture::Sweep: arrowAlong(p, under(sweepAt), 0.75, 1.25, true, true); break;
    case Gesture::Down: {
      // A straight line beside the strands, from y = 0 to 46, with a head only at the bottom
      // because the stroke goes one way.
      auto side = [](double t) { return Point{44, kDownTop + 4 + (kDownBottom - kDownTop) * t}; };
      arrowAlong(p, side, 0, 1, false, true);
      break;
    }
    case Gesture::Search:
      for (int i = 0; i < 28; ++i) {
        // The dots follow the tool's real path, centre included. They stop short of t = 1, which
        // is the same point as t = 0.
        const Point q = searchAt(i / 28.0, sw);
        p.fill(Path().circle(q.x, q.y, 3), Paint::solid(kArrow), {pal::ink, 1.5});
      }
      arrowHead(p, searchAt(0.02, sw), 30);
      break;
  }
  g->draw(d);
  auto tool = toolInHint(h.tool);
  for (int f = 1; f <= m.frames; ++f) {
    // t never reaches 1, so the loop runs on without showing the first pose twice.
    const double t = double(f - 1) / m.frames;
    const Point q = m.at(t, sw);
    g->place("tool", tool, eng::at(q.x, q.y).only(f).fade(m.alpha(t)));
  }
  g->pointer(false, false);
  s = g;
  return s;
}

}  // namespace

eng::SymbolPtr hintCard() {
  static const eng::SymbolPtr s = [] {
    auto h = eng::Symbol::make("HintCard", kHintFrames);
    auto card = eng::Drawing::make();
    art::ui::card(*card, -kCard / 2, -kCard / 2, kCard, kCard, 30);
    // Frame 1 has no card and the clip rests there, so no hint shows until a frame is chosen. The
    // list must hold one entry per frame.
    std::vector<eng::DrawingPtr> frames{nullptr};
    for (int f = 2; f <= kHintFrames; ++f) {
      frames.push_back(card);
      // Frame 2 takes the first hint and the last frame takes the last, so kHints must stay in
      // frame order.
      h->place("gesture", gestureClip(kHints[f - 2]), eng::at(0, -6).only(f));
    }
    h->drawFrames(frames);
    h->stopAt(1);
    h->pointer(false, false);
    return h;
  }();
  return s;
}

}  // namespace art::level1::ui

/*
 * Turns a few numbers into finished shapes on a Drawing, and wraps drawings into symbols. Colours
 * are blended by mix, which glow and the header's lighten build on; the shape helpers combine
 * those paints with paths and add to the drawing they are given, in back-to-front order. The cloud
 * and the flower collect their parts as blobs and hand them to merged, which gives them a single
 * outline. At the end, animated and picture make symbols from drawings, and the easing functions
 * turn a frame or a fraction into progress for such animation.
 */
#include "art/scenes/SceneKit.h"

#include <algorithm>
#include <cmath>

#include <memory>

namespace art::scenes {

double rad(double deg) { return deg * M_PI / 180.0; }

Color mix(Color a, Color b, double t) {
  // The bytes are widened to int before the subtraction, so a falling channel works: 200 to 100 at
  // t 0.25 gives 175. Nothing clamps t, so callers must keep it within 0..1 for the result to fit
  // a byte. Alpha is blended too, so lightening a faded colour also moves its alpha towards that
  // of white.
  auto ch = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

Paint vertical(double y0, double y1, Color top, Color bottom) {
  return Paint::linear({0, y0}, {0, y1}, {{0, top}, {1, bottom}});
}

Paint vertical(double y0, double y1, std::vector<eng::GradientStop> stops) {
  return Paint::linear({0, y0}, {0, y1}, std::move(stops));
}

Paint glow(double cx, double cy, double r, Color c) {
  // The bright start point is about 0.53 r from the centre, up and to the left, so it stays inside
  // the circle the gradient ends on.
  return Paint::radial({cx - 0.35 * r, cy - 0.4 * r}, 0, {cx, cy}, r,
                       {{0, lighten(c, 0.55)}, {0.5, c}, {1, mix(c, palette::ink, 0.12)}});
}

const std::array<Color, 6>& rainbowBands() {
  static const std::array<Color, 6> bands = {palette::stop, mix(palette::stop, palette::gold, 0.5), palette::gold,
                                             palette::go, palette::info, palette::maneB};
  return bands;
}

void groundShadow(Drawing& d, double cx, double cy, double rx, double ry, double alpha) {
  // Ghost mode is on for this one fill and is then set to off, not restored, so a caller drawing
  // in ghost mode must turn it on again.
  d.ghost(true);
  d.fill(Path().ellipse(cx, cy, rx, ry), Paint::radial({cx, cy}, rx, {{0, fade(palette::ink, alpha)},
                                                                        {0.7, fade(palette::ink, alpha * 0.7)},
                                                                        {1, fade(palette::ink, 0)}}));
  d.ghost(false);
}

void gloss(Drawing& d, double cx, double cy, double r, double alpha) {
  // The stroke is 14% of r but never under 2.5: r 50 gives 7, while r 10 would give 1.4 and gets
  // 2.5. The dot, 16 degrees past the arc's end, is as wide as the stroke.
  const double w = std::max(2.5, 0.14 * r), hr = 0.66 * r;
  d.stroke(Path().arc(cx, cy, hr, rad(196), rad(240)), {fade(palette::white, alpha), w});
  const double a = rad(256);
  d.fill(Path().circle(cx + hr * std::cos(a), cy + hr * std::sin(a), w * 0.5), solid(fade(palette::white, alpha)));
}

void merged(Drawing& d, const std::vector<Blob>& parts, Stroke outline) {
  // The parts' outlines overlap where the parts meet: a see-through ink would darken there
  // in blotches, so it is laid as the opaque ink it makes over the pale scenes it is for.
  const Color c = outline.color;
  // Ink of alpha 204 is 80% opaque, so it becomes opaque ink lightened by 0.2.
  const Color ink = lighten(Color{c.r, c.g, c.b, 255}, 1 - c.a / 255.0);
  // The width is doubled because the fills cover the inner half of the stroke. All the outlines
  // must be down before the first fill, or a later part's outline would cut across an earlier
  // part.
  if (outline.visible())
    for (const Blob& b : parts) d.fill(b.path, solid(ink), {ink, outline.width * 2});
  for (const Blob& b : parts) d.fill(b.path, b.fill);
}

void cloud(Drawing& d, double cx, double cy, double w, Stroke outline, Color top, Color bottom) {
  // The puffs are laid out for a cloud 200 wide and scaled by u. They and the base span -96 to 96,
  // leaving room for the outline, and none reaches below cy, which keeps the bottom flat.
  const double u = w / 200.0;
  const Paint p = vertical(cy - 110 * u, cy, top, bottom);
  struct Puff { double x, y, r; };
  const Puff puffs[] = {{-64, -32, 32}, {-18, -60, 48}, {36, -50, 40}, {70, -26, 26}, {8, -40, 40}};
  std::vector<Blob> parts;
  for (const Puff& q : puffs) parts.push_back({Path().circle(cx + q.x * u, cy + q.y * u, q.r * u), p});
  parts.push_back({Path().roundRect(cx - 96 * u, cy - 44 * u, 192 * u, 44 * u, 22 * u), p});
  merged(d, parts, outline);
  d.stroke(Path().arc(cx - 18 * u, cy - 62 * u, 34 * u, rad(200), rad(250)), {fade(palette::white, 0.9), 6 * u});
}

void rainbow(Drawing& d, double cx, double cy, double r, double band, double a0, double a1, double alpha) {
  if (a1 <= a0) return;
  const auto& bands = rainbowBands();
  const double n = double(bands.size());
  // A soft plum rim around the whole bow, then each band.
  Path rim;
  // The outer arc runs forwards and the inner one backwards, which closes them into a ring segment
  // 2 units wider than the bands on both sides. The inner radius has to stay positive, so r must
  // exceed six bands by more than 2.
  rim.arc(cx, cy, r + 2, rad(a0), rad(a1)).arc(cx, cy, r - n * band - 2, rad(a1), rad(a0)).close();
  d.fill(rim, solid(fade(palette::ink, 0.55 * alpha)), {fade(palette::ink, 0.55 * alpha), 3});
  // The bands are one shape under one gradient, each band pale inside and full outside, its
  // edges blended over about a texel: a sixth of the painting, and no seams between bands.
  constexpr double kEdge = 0.35;  // half the blend between two bands, in local units
  std::vector<eng::GradientStop> stops;
  // Stops must rise from the centre outwards while the bands are listed from the outside in, so
  // the loop counts down. With r 100 and band 10, the innermost band gets stops 0.40 and 0.4965,
  // the next 0.5035 and 0.5965, and the outermost ends at 1. A band must be wider than 0.7, twice
  // kEdge, or its two stops would cross.
  for (size_t i = bands.size(); i-- > 0;) {
    const double ro = r - double(i) * band, ri = ro - band;
    stops.push_back({(ri + (i + 1 < bands.size() ? kEdge : 0)) / r, fade(lighten(bands[i], 0.15), alpha)});
    stops.push_back({(ro - (i > 0 ? kEdge : 0)) / r, fade(bands[i], alpha)});
  }
  Path bow;
  bow.arc(cx, cy, r, rad(a0), rad(a1)).arc(cx, cy, r - n * band, rad(a1), rad(a0)).close();
  d.fill(bow, Paint::radial({cx, cy}, r, std::move(stops)));
  // A pale shine along the top band.
  Path shine;
  shine.arc(cx, cy, r - band * 0.45, rad(std::max(a0, 200.0)), rad(std::min(a1, 250.0)));
  if (a1 > 205) d.stroke(shine, {fade(palette::white, 0.55 * alpha), band * 0.28});
}

Path twinkle(double cx, double cy, double r, double waist) {
  // The curves are pulled towards points close to the centre: at the default waist and r 10, they
  // lie 0.98 off it on both axes. A smaller waist makes thinner arms.
  const double k = r * waist;
  return Path()
      .moveTo(cx, cy - r)
      .quadTo(cx + k * 0.35, cy - k * 0.35, cx + r, cy)
      .quadTo(cx + k * 0.35, cy + k * 0.35, cx, cy + r)
      .quadTo(cx - k * 0.35, cy + k * 0.35, cx - r, cy)
      .quadTo(cx - k * 0.35, cy - k * 0.35, cx, cy - r)
      .close();
}

void sparkle(Drawing& d, double cx, double cy, double r, Color c, bool outlined) {
  const Stroke s = outlined ? Stroke{fade(palette::ink, 0.85), std::max(1.5, r * 0.16)} : Stroke{};
  d.fill(twinkle(cx, cy, r), solid(c), s);
  d.fill(Path().circle(cx, cy, r * 0.16), solid(fade(palette::white, 0.9)));
}

void roundStar(Drawing& d, double cx, double cy, double r, Color c, double outline) {
  Path p = Path().star(cx, cy, r, r * 0.5, 5);
  // Rounded tips: a thick stroke of the fill colour over an even thicker ink stroke.
  d.fill(p, solid(palette::ink), {palette::ink, r * 0.22 + outline * 2});
  // For r 50 and an outline of 4, the ink stroke is 19 wide and this one 11, which leaves a rim of
  // 4. The coloured tips reach past r by half of this stroke.
  d.fill(p, glow(cx, cy, r, c), {c, r * 0.22});
  d.stroke(Path().arc(cx, cy + r * 0.05, r * 0.42, rad(200), rad(245)), {fade(palette::white, 0.85), r * 0.12});
}

void flower(Drawing& d, double cx, double cy, double r, Color petal, int n, double outline) {
  std::vector<Blob> parts;
  for (int i = 0; i < n; ++i) {
    // Petals start at the top and are spread evenly. Their centres lie at 0.55 r with radius 0.45
    // r, so the flower reaches exactly r before its outline.
    const double a = rad(-90 + 360.0 * i / n);
    parts.push_back({Path().circle(cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.45),
                     glow(cx, cy, r, petal)});
  }
  merged(d, parts, {palette::ink, outline});
  d.fill(Path().circle(cx, cy, r * 0.32), glow(cx, cy, r * 0.32, palette::gold), {palette::ink, outline * 0.6});
}

Path mapped(const Path& p, const eng::Affine& m) {
  Path out;
  for (const eng::PathCmd& c : p.cmds()) {
    const Point a = m.apply(c.p[0]), b = m.apply(c.p[1]), e = m.apply(c.p[2]);
    // An affine map carries a cubic exactly when its control points are mapped. An op without a
    // case here would be silently left out of the copy.
    switch (c.op) {
      case eng::PathCmd::Op::Move: out.moveTo(a.x, a.y); break;
      case eng::PathCmd::Op::Line: out.lineTo(a.x, a.y); break;
      case eng::PathCmd::Op::Cubic: out.cubicTo(a.x, a.y, b.x, b.y, e.x, e.y); break;
      case eng::PathCmd::Op::Close: out.close(); break;
    }
  }
  return out;
}

eng::Affine turn(double cx, double cy, double deg, double s) {
  // The factors act from right to left: the centre moves to the origin, the scale and the turn
  // happen there, and the last step moves it back.
  return eng::Affine::translate(cx, cy) * eng::Affine::rotateDeg(deg) * eng::Affine::scale(s, s) *
         eng::Affine::translate(-cx, -cy);
}

Path smooth(const std::vector<Point>& pts, bool closed) {
  Path p;
  const size_t n = pts.size();
  if (n < 2) return p;
  auto at = [&](long i) -> Point {
    // A closed curve wraps round, and the added n keeps negative indices valid: -1 of 5 points
    // becomes 4. An open one repeats its end points instead.
    if (closed) return pts[size_t((i % long(n) + long(n)) % long(n))];
    return pts[size_t(std::clamp(i, 0L, long(n) - 1))];
  };
  p.moveTo(pts[0].x, pts[0].y);
  const long segs = closed ? long(n) : long(n) - 1;
  for (long i = 0; i < segs; ++i) {
    const Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // The curve passes through the points, and its direction at one comes from that point's two
    // neighbours. For an open row at x 0, 6 and 12, the first piece has its controls at x 1 and 4.
    p.cubicTo(p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
              p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  if (closed) p.close();
  return p;
}

std::shared_ptr<eng::Symbol> animated(std::string className, int frames, std::function<DrawingPtr(int frame)> build,
                                      int settle) {
  auto s = eng::Symbol::make(std::move(className), frames);
  const int last = settle > 0 ? std::min(settle, frames) : frames;
  s->drawBy(
      [build = std::move(build)](eng::Drawing& d, int f) {
        // A null from build adds nothing, so the frame's drawing stays empty and the function
        // below turns it into null. Softness is handed on separately from the elements.
        if (const DrawingPtr p = build(f)) {
          d.add(*p);
          if (p->softness() > 1) d.soft(p->softness());
        }
      },
      last);
  // A frame that shows nothing has no picture.
  s->drawing = [painted = s->painted](int f) {
    DrawingPtr d = painted->at(f);
    return d && d->elements().empty() ? nullptr : d;
  };
  return s;
}

std::shared_ptr<eng::Symbol> picture(std::string className, DrawingPtr d) {
  auto s = eng::Symbol::make(std::move(className));
  s->draw(std::move(d));
  s->pointer(false, false);
  return s;
}

double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
double easeOut(double t) { t = clamp01(t); return 1 - (1 - t) * (1 - t); }
double backOut(double t, double s) {
  // Shifting t to -1..0 makes the result 0 at the start and 1 at the end. With s 1.7 it peaks near
  // 1.10 at about t 0.58, so users must allow for values above 1.
  t = clamp01(t) - 1;
  return t * t * ((s + 1) * t + s) + 1;
}
double smoothstep(double t) { t = clamp01(t); return t * t * (3 - 2 * t); }
// An empty or reversed span becomes a step at f1, which also avoids dividing by zero. Otherwise
// frame 5 in the span 2 to 8 gives 0.5.
double span(int f, int f0, int f1) { return f1 <= f0 ? (f >= f1 ? 1.0 : 0.0) : clamp01(double(f - f0) / (f1 - f0)); }

}  // namespace art::scenes

/*
 * Draws shapes authored about their own origin by passing paths, gradients and line widths through
 * one affine and, on a grey canvas, toning the colours. Placing calls return changed copies, so
 * the original canvas stays usable, while the copies share one Drawing. Mapping and toning happen
 * just before the Drawing is called, so callers pass plain local values.
 */
#include "art/scenes/Canvas.h"

#include <cmath>

namespace art::scenes {

namespace {

// Control points count too, so the box can be larger than the curve itself.
eng::Rect boxOf(const Path& p) {
  eng::Rect r;
  for (const eng::PathCmd& c : p.cmds()) {
    const int n = c.op == eng::PathCmd::Op::Cubic ? 3 : c.op == eng::PathCmd::Op::Close ? 0 : 1;
    for (int i = 0; i < n; ++i) r.add(c.p[i]);
  }
  return r;
}

}  // namespace

Canvas Canvas::at(double x, double y, double deg, double s) const {
  Canvas c = *this;
  // Points are scaled, then turned, then moved: at(10, 0, 90, 2) takes (1, 0) to (10, 2).
  c.m_ = m_ * eng::Affine::translate(x, y) * eng::Affine::rotateDeg(deg) * eng::Affine::scale(s, s);
  return c;
}

Canvas Canvas::scaled(double sx, double sy) const {
  Canvas c = *this;
  c.m_ = m_ * eng::Affine::scale(sx, sy);
  return c;
}

double Canvas::unit() const { return std::sqrt(std::abs(m_.det())); }

Color Canvas::tone(Color c) const {
  if (!grey_) return c;
  const double l = (0.3 * c.r + 0.59 * c.g + 0.11 * c.b) / 255.0;
  // Brightness is squeezed into 120 to 230, so even black becomes a mid grey before the tint.
  const uint8_t v = uint8_t(std::lround(120 + 110 * l));
  return mix(Color{v, v, uint8_t(std::min(255, v + 12)), c.a}, fade(palette::locked, c.a / 255.0), 0.25);
}

Paint Canvas::mapPaint(Paint p) const {
  for (auto& s : p.stops) s.color = tone(s.color);
  p.color = tone(p.color);
  p.p0 = m_.apply(p.p0);
  p.p1 = m_.apply(p.p1);
  p.r0 *= unit();
  p.r1 *= unit();
  return p;
}

Paint Canvas::lit(const Path& p, Color c) const {
  const eng::Rect b = boxOf(p);
  const double r = std::max(b.width(), b.height()) * 0.75;
  return Paint::radial({b.x0 + b.width() * 0.3, b.y0 + b.height() * 0.25}, 0, b.centre(), r,
                       {{0, lighten(c, 0.55)}, {0.55, c}, {1, mix(c, palette::ink, 0.14)}});
}

// The colour is left untoned here because paint() tones the gradient; doing both would grey it
// twice.
void Canvas::fill(const Path& p, Color c, double outline) const { paint(p, lit(p, c), outline); }

void Canvas::paint(const Path& p, const Paint& paint, double outline) const {
  const Stroke s = outline > 0 ? Stroke{tone(palette::ink), outline * unit()} : Stroke{};
  d_->fill(mapped(p, m_), mapPaint(paint), s);
}

void Canvas::stroke(const Path& p, Color c, double w) const { d_->stroke(mapped(p, m_), {tone(c), w * unit()}); }

void Canvas::merged(const std::vector<Blob>& parts, double outline) const {
  std::vector<Blob> out;
  for (const Blob& b : parts) out.push_back({mapped(b.path, m_), mapPaint(b.fill)});
  scenes::merged(*d_, out, {tone(palette::ink), outline * unit()});
}

void Canvas::shine(double cx, double cy, double r, double from, double to) const {
  stroke(Path().arc(cx, cy, r * 0.65, rad(from), rad(to)), fade(palette::white, 0.85), std::max(2.0, r * 0.16));
}

}  // namespace art::scenes

// Paints, drawings, and their boxes and pointer tests over lazily flattened geometry.
#include "engine/display/Drawing.h"
#include "engine/display/TextLayout.h"

#include <atomic>
#include <cmath>

#include "engine/display/Flatten.h"

namespace eng {

namespace {

std::atomic<uint64_t> nextDrawingId{1};

constexpr double kHitTolerance = 0.25;  // local units
using text::forEachLine;
using text::kAscent;
using text::kLineHeight;

Rect textBox(const TextEl& t) {
  Rect r;
  forEachLine(t.text, [&](std::string_view line, int i) {
    const double w = estimateTextWidth(line, t.size, t.bold);
    const double x0 = t.align == Align::Left ? t.pos.x
                    : t.align == Align::Right ? t.pos.x - w
                    : t.pos.x - w / 2;
    const double base = t.pos.y + i * kLineHeight * t.size;
    r.add(Rect::of(x0, base - kAscent * t.size, w, kLineHeight * t.size));
  });
  return t.outline.visible() ? r.inflated(t.outline.width / 2) : r;
}

double distSq(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = dx * dx + dy * dy;
  double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return ex * ex + ey * ey;
}

Point moved(Point p, double dx, double dy, double s) { return {p.x * s + dx, p.y * s + dy}; }

Paint movedPaint(Paint p, double dx, double dy, double s) {
  p.p0 = moved(p.p0, dx, dy, s);
  p.p1 = moved(p.p1, dx, dy, s);
  p.r0 *= s;
  p.r1 *= s;
  return p;
}

}  // namespace

// --- paints

Paint Paint::linear(Point from, Point to, std::vector<GradientStop> stops) {
  Paint p;
  p.kind = Kind::Linear;
  p.p0 = from;
  p.p1 = to;
  p.stops = std::move(stops);
  return p;
}

Paint Paint::radial(Point centre, double radius, std::vector<GradientStop> stops) {
  return radial(centre, 0, centre, radius, std::move(stops));
}

Paint Paint::radial(Point c0, double r0, Point c1, double r1, std::vector<GradientStop> stops) {
  Paint p;
  p.kind = Kind::Radial;
  p.p0 = c0;
  p.r0 = r0;
  p.p1 = c1;
  p.r1 = r1;
  p.stops = std::move(stops);
  return p;
}

// --- the flattened geometry, built on the first box or pointer test

struct Drawing::Cache {
  struct Hit {
    bool box = false;        // text and images: by their box alone
    bool fill = false;
    bool evenOdd = false;
    double halfStroke = 0;   // 0: no stroke
    uint32_t polyBegin = 0, polyEnd = 0;
    Rect rect;               // everything it covers, stroke included
  };
  std::vector<Point> pts;
  std::vector<FlatPoly> polys;
  std::vector<Hit> hits;  // the elements that are not ghosts, in drawing order
  Rect bounds, ink;
  size_t bytes = 0;

  bool inFill(const Hit& h, Point p) const {
    int winding = 0;
    for (uint32_t k = h.polyBegin; k < h.polyEnd; ++k) {
      const FlatPoly& poly = polys[k];
      const uint32_t n = poly.end - poly.begin;
      if (n < 3) continue;
      for (uint32_t i = 0; i < n; ++i) {
        const Point a = pts[poly.begin + i], b = pts[poly.begin + (i + 1) % n];
        if (a.y <= p.y) {
          if (b.y > p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) > 0) ++winding;
        } else if (b.y <= p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) < 0) {
          --winding;
        }
      }
    }
    return h.evenOdd ? (winding & 1) != 0 : winding != 0;
  }

  bool onStroke(const Hit& h, Point p) const {
    const double r2 = h.halfStroke * h.halfStroke;
    for (uint32_t k = h.polyBegin; k < h.polyEnd; ++k) {
      const FlatPoly& poly = polys[k];
      const uint32_t n = poly.end - poly.begin;
      if (n == 1 && distSq(p, pts[poly.begin], pts[poly.begin]) <= r2) return true;
      for (uint32_t i = 0; i + 1 < n; ++i)
        if (distSq(p, pts[poly.begin + i], pts[poly.begin + i + 1]) <= r2) return true;
      if (poly.closed && n > 2 && distSq(p, pts[poly.end - 1], pts[poly.begin]) <= r2) return true;
    }
    return false;
  }
};

const Drawing::Cache& Drawing::cache() const {
  if (cache_) return *cache_;
  auto c = std::make_shared<Cache>();
  for (size_t i = 0; i < els_.size(); ++i) {
    Cache::Hit h;
    if (const auto* s = std::get_if<ShapeEl>(&els_[i])) {
      h.polyBegin = uint32_t(c->polys.size());
      const size_t firstPt = c->pts.size();
      flattenCmds(s->path.cmds(), kHitTolerance, c->pts, c->polys);
      h.polyEnd = uint32_t(c->polys.size());
      h.fill = s->fill.visible();
      h.evenOdd = s->evenOdd;
      h.halfStroke = s->stroke.width > 0 ? s->stroke.width / 2 : 0;
      if (!h.fill && h.halfStroke == 0) continue;  // nothing drawn, nothing to hit
      for (size_t k = firstPt; k < c->pts.size(); ++k) h.rect.add(c->pts[k]);
      h.rect = h.rect.inflated(h.halfStroke);
    } else if (const auto* t = std::get_if<TextEl>(&els_[i])) {
      h.box = true;
      h.rect = textBox(*t);
      // Accents rise above the estimated box and some glyphs overhang their advance.
      Rect ink = h.rect;
      ink.y0 -= 0.2 * t->size;
      c->ink.add(ink.inflated(0.1 * t->size));
    } else if (const auto* im = std::get_if<ImageEl>(&els_[i])) {
      h.box = true;
      h.rect = im->dest;
    }
    c->ink.add(h.rect);
    if (ghost_[i]) continue;
    c->bounds.add(h.rect);
    c->hits.push_back(h);
  }
  c->bytes = sizeof(Cache) + c->pts.capacity() * sizeof(Point) + c->polys.capacity() * sizeof(FlatPoly) +
             c->hits.capacity() * sizeof(Cache::Hit);
  cache_ = std::move(c);
  return *cache_;
}

// --- building

Drawing::Drawing() : id_(nextDrawingId++) {}

// Every change gives the drawing a new id, so a cache keyed by it never shows a stale picture.
Drawing& Drawing::changed() {
  cache_.reset();
  elementBytes_ = 0;
  id_ = nextDrawingId++;
  return *this;
}

Drawing& Drawing::fill(Path p, Paint fill, Stroke stroke) {
  els_.emplace_back(ShapeEl{std::move(p), std::move(fill), stroke, false});
  ghost_.push_back(ghostOn_);
  return changed();
}

Drawing& Drawing::fillEvenOdd(Path p, Paint fill, Stroke stroke) {
  els_.emplace_back(ShapeEl{std::move(p), std::move(fill), stroke, true});
  ghost_.push_back(ghostOn_);
  return changed();
}

Drawing& Drawing::stroke(Path p, Stroke stroke) { return fill(std::move(p), Paint::none(), stroke); }

Drawing& Drawing::text(TextEl t) {
  els_.emplace_back(std::move(t));
  ghost_.push_back(ghostOn_);
  return changed();
}

Drawing& Drawing::image(std::shared_ptr<const Bitmap> bmp, Rect dest) {
  els_.emplace_back(ImageEl{std::move(bmp), dest});
  ghost_.push_back(ghostOn_);
  return changed();
}

Drawing& Drawing::add(const Drawing& other, double dx, double dy, double s) {
  const size_t n = other.els_.size();  // `other` may be this drawing
  for (size_t i = 0; i < n; ++i) {
    const Element& e = other.els_[i];
    Element out;
    if (const auto* sh = std::get_if<ShapeEl>(&e)) {
      Path p;
      for (const PathCmd& c : sh->path.cmds()) {
        const Point a = moved(c.p[0], dx, dy, s), b = moved(c.p[1], dx, dy, s),
                    d = moved(c.p[2], dx, dy, s);
        switch (c.op) {
          case PathCmd::Op::Move: p.moveTo(a.x, a.y); break;
          case PathCmd::Op::Line: p.lineTo(a.x, a.y); break;
          case PathCmd::Op::Cubic: p.cubicTo(a.x, a.y, b.x, b.y, d.x, d.y); break;
          case PathCmd::Op::Close: p.close(); break;
        }
      }
      Stroke st = sh->stroke;
      st.width *= std::abs(s);
      out = ShapeEl{std::move(p), movedPaint(sh->fill, dx, dy, s), st, sh->evenOdd};
    } else if (const auto* t = std::get_if<TextEl>(&e)) {
      TextEl c = *t;
      c.pos = moved(c.pos, dx, dy, s);
      c.size *= std::abs(s);
      c.outline.width *= std::abs(s);
      c.fill = movedPaint(c.fill, dx, dy, s);
      out = std::move(c);
    } else if (const auto* im = std::get_if<ImageEl>(&e)) {
      Rect r;
      r.add(moved({im->dest.x0, im->dest.y0}, dx, dy, s));
      r.add(moved({im->dest.x1, im->dest.y1}, dx, dy, s));
      out = ImageEl{im->bitmap, r};
    }
    const bool g = other.ghost_[i] || ghostOn_;
    els_.push_back(std::move(out));
    ghost_.push_back(g);
  }
  return changed();
}

Drawing& Drawing::ghost(bool on) {
  ghostOn_ = on;
  return *this;
}

// --- boxes and pointer tests

Rect Drawing::bounds() const { return cache().bounds; }

Rect Drawing::inkBounds() const { return cache().ink; }

bool Drawing::contains(Point p) const {
  const Cache& c = cache();
  if (!c.bounds.contains(p)) return false;
  for (const Cache::Hit& h : c.hits) {
    if (!h.rect.contains(p)) continue;
    if (h.box) return true;
    if (h.fill && c.inFill(h, p)) return true;
    if (h.halfStroke > 0 && c.onStroke(h, p)) return true;
  }
  return false;
}

// Every heap block counts with its allocator overhead, so many small paths are not undercounted.
size_t Drawing::bytes() const {
  constexpr size_t kBlock = 16;
  if (elementBytes_ == 0) {
    size_t n = sizeof(Drawing) + els_.capacity() * sizeof(Element) + ghost_.capacity() / 8 + 2 * kBlock;
    for (const Element& e : els_) {
      if (const auto* s = std::get_if<ShapeEl>(&e)) {
        n += s->path.cmds().capacity() * sizeof(PathCmd) + kBlock;
        if (!s->fill.stops.empty()) n += s->fill.stops.capacity() * sizeof(GradientStop) + kBlock;
      } else if (const auto* t = std::get_if<TextEl>(&e)) {
        n += t->text.capacity() + t->fill.stops.capacity() * sizeof(GradientStop) + kBlock;
      } else if (const auto* im = std::get_if<ImageEl>(&e)) {
        if (im->bitmap) n += im->bitmap->pixels.capacity() * sizeof(uint32_t) + kBlock;
      }
    }
    elementBytes_ = n;
  }
  return elementBytes_ + (cache_ ? cache_->bytes : 0);
}

}  // namespace eng

// Paints, drawings, and their boxes and pointer tests.
#include "engine/display/Drawing.h"
#include "engine/display/TextLayout.h"

#include <algorithm>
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

// --- boxes from the path data, and the flattened geometry of the pointer tests

namespace {

// Exact box of a cubic from p0 to p3: its ends and the extremes where the derivative is 0.
void addCubic(Rect& r, Point p0, Point p1, Point p2, Point p3) {
  r.add(p3);
  // The curve lies in the hull of its points: with both handles well inside the box (by far
  // more than the rounding of a point on the curve), no extreme can widen it.
  const double e = 1e-9 * (1 + std::abs(r.x0) + std::abs(r.x1) + std::abs(r.y0) + std::abs(r.y1));
  auto inner = [&](Point q) { return q.x > r.x0 + e && q.x < r.x1 - e && q.y > r.y0 + e && q.y < r.y1 - e; };
  if (inner(p1) && inner(p2)) return;
  auto extremes = [&](double a0, double a1, double a2, double a3, auto&& at) {
    const double a = a1 - a0, b = a2 - a1, c = a3 - a2;
    const double qa = a - 2 * b + c, qb = 2 * (b - a), qc = a;
    auto root = [&](double t) {
      if (t > 0 && t < 1) r.add(at(t));
    };
    if (std::abs(qa) < 1e-12) {
      if (std::abs(qb) > 1e-12) root(-qc / qb);
      return;
    }
    const double disc = qb * qb - 4 * qa * qc;
    if (disc < 0) return;
    const double sq = std::sqrt(disc);
    root((-qb + sq) / (2 * qa));
    root((-qb - sq) / (2 * qa));
  };
  auto at = [&](double t) {
    const double u = 1 - t;
    const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return Point{w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y};
  };
  extremes(p0.x, p1.x, p2.x, p3.x, at);
  extremes(p0.y, p1.y, p2.y, p3.y, at);
}

// Box of what a path draws (a bare move draws nothing), without flattening it.
Rect pathBox(const std::vector<PathCmd>& cmds) {
  Rect r;
  Point start, cur;
  bool pending = false;  // `cur` begins a subpath not yet drawn
  auto begin = [&] {
    if (pending) r.add(cur);
    pending = false;
  };
  for (const PathCmd& c : cmds) {
    switch (c.op) {
      case PathCmd::Op::Move:
        start = cur = c.p[0];
        pending = true;
        break;
      case PathCmd::Op::Line:
        begin();
        r.add(c.p[0]);
        cur = c.p[0];
        break;
      case PathCmd::Op::Cubic:
        begin();
        addCubic(r, cur, c.p[0], c.p[1], c.p[2]);
        cur = c.p[2];
        break;
      case PathCmd::Op::Close:
        cur = start;
        pending = true;
        break;
    }
  }
  return r;
}

// The polygons of one element under the pointer, made for the test and not kept: a
// picture costs its path data and boxes alone, and a pointer test flattens only the few
// elements whose box it falls in, into buffers reused from test to test.
struct Flat {
  std::vector<Point> pts;
  std::vector<FlatPoly> polys;

  static Flat& scratch() {
    thread_local Flat f = [] {
      Flat n;
      n.pts.reserve(8192);
      n.polys.reserve(256);
      return n;
    }();
    f.pts.clear();
    f.polys.clear();
    return f;
  }

  // The subpaths of `cmds` that can matter at p: a closed outline winds round nothing
  // outside its control points' box, and a stroke reaches no further than its half width.
  void near(const std::vector<PathCmd>& cmds, Point p, double halfStroke) {
    size_t begin = 0;
    while (begin < cmds.size()) {
      size_t end = begin + 1;
      while (end < cmds.size() && cmds[end].op != PathCmd::Op::Move) ++end;
      Rect box;
      for (size_t i = begin; i < end; ++i) {
        const PathCmd& c = cmds[i];
        if (c.op == PathCmd::Op::Close) continue;
        box.add(c.p[0]);
        if (c.op == PathCmd::Op::Cubic) {
          box.add(c.p[1]);
          box.add(c.p[2]);
        }
      }
      if (box.inflated(halfStroke + kHitTolerance).contains(p))
        flattenCmds(std::span(cmds).subspan(begin, end - begin), kHitTolerance, pts, polys);
      begin = end;
    }
  }

  bool inFill(Point p, bool evenOdd) const {
    int winding = 0;
    for (const FlatPoly& poly : polys) {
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
    return evenOdd ? (winding & 1) != 0 : winding != 0;
  }

  bool onStroke(Point p, double halfStroke) const {
    const double r2 = halfStroke * halfStroke;
    for (const FlatPoly& poly : polys) {
      const uint32_t n = poly.end - poly.begin;
      if (n == 1 && distSq(p, pts[poly.begin], pts[poly.begin]) <= r2) return true;
      for (uint32_t i = 0; i + 1 < n; ++i)
        if (distSq(p, pts[poly.begin + i], pts[poly.begin + i + 1]) <= r2) return true;
      if (poly.closed && n > 2 && distSq(p, pts[poly.end - 1], pts[poly.begin]) <= r2) return true;
    }
    return false;
  }
};

// The four corners of a path that outlines one box, edge by edge along the axes.
bool boxOf(const std::vector<PathCmd>& cmds, Rect& box) {
  size_t n = cmds.size();
  if (n > 0 && cmds[n - 1].op == PathCmd::Op::Close) --n;
  if (n < 4 || n > 5 || cmds[0].op != PathCmd::Op::Move) return false;
  Point pts[5];
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && cmds[i].op != PathCmd::Op::Line) return false;
    pts[i] = cmds[i].p[0];
  }
  if (n == 5 && (pts[4].x != pts[0].x || pts[4].y != pts[0].y)) return false;  // back where it began
  // Each edge runs along one axis, turning at every corner.
  const bool firstAlongX = pts[0].y == pts[1].y;
  for (int i = 0; i < 4; ++i) {
    const Point a = pts[i], b = pts[(i + 1) % 4];
    const bool alongX = (i % 2 == 0) == firstAlongX;
    if (alongX ? (a.y != b.y || a.x == b.x) : (a.x != b.x || a.y == b.y)) return false;
  }
  box = Rect{std::min(pts[0].x, pts[2].x), std::min(pts[0].y, pts[2].y), std::max(pts[0].x, pts[2].x),
             std::max(pts[0].y, pts[2].y)};
  return true;
}

// Whether the element is a plain rectangle, and which.
bool plainOf(const Element& e, PlainRect& out) {
  const auto* s = std::get_if<ShapeEl>(&e);
  if (!s || s->stroke.width > 0 || !boxOf(s->path.cmds(), out.box)) return false;
  const Paint& f = s->fill;
  if (f.kind == Paint::Kind::Solid) {
    out.c0 = out.c1 = f.color;
    return true;
  }
  if (f.kind != Paint::Kind::Linear || f.stops.size() != 2 || !(f.stops[0].offset < f.stops[1].offset)) return false;
  const bool alongX = f.p0.y == f.p1.y && f.p0.x != f.p1.x, alongY = f.p0.x == f.p1.x && f.p0.y != f.p1.y;
  if (!alongX && !alongY) return false;
  const double a = alongX ? f.p0.x : f.p0.y, b = alongX ? f.p1.x : f.p1.y;
  out.alongX = alongX;
  out.from = a + (b - a) * f.stops[0].offset;
  out.to = a + (b - a) * f.stops[1].offset;
  out.c0 = f.stops[0].color;
  out.c1 = f.stops[1].color;
  return true;
}

}  // namespace

// Boxes come from the path data when the cache is made.
struct Drawing::Cache {
  struct Hit {
    bool box = false;        // text and images: by their box alone
    bool fill = false;
    bool evenOdd = false;
    double halfStroke = 0;   // 0: no stroke
    uint32_t element = 0;
    Rect rect;               // everything it covers, stroke included
  };
  std::vector<Hit> hits;  // the elements that are not ghosts, in drawing order
  Rect bounds, ink;
  bool isPlain = false;
  PlainRect plain;
  size_t bytes = 0;
};

const Drawing::Cache& Drawing::cache() const {
  if (cache_) return *cache_;
  auto c = std::make_shared<Cache>();
  for (size_t i = 0; i < els_.size(); ++i) {
    Cache::Hit h;
    h.element = uint32_t(i);
    if (const auto* s = std::get_if<ShapeEl>(&els_[i])) {
      h.fill = s->fill.visible();
      h.evenOdd = s->evenOdd;
      h.halfStroke = s->stroke.width > 0 ? s->stroke.width / 2 : 0;
      if (!h.fill && h.halfStroke == 0) continue;  // nothing drawn, nothing to hit
      h.rect = pathBox(s->path.cmds()).inflated(h.halfStroke);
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
  c->bytes = sizeof(Cache) + c->hits.capacity() * sizeof(Cache::Hit);
  c->isPlain = soft_ == 1 && els_.size() == 1 && plainOf(els_[0], c->plain);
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

Drawing& Drawing::soft(int divisor) {
  soft_ = std::max(1, divisor);
  return changed();  // pictures made of it before are not what it shows now
}

// --- boxes and pointer tests

Drawing& Drawing::clipTo(Rect box) {
  clipped_ = true;
  clip_ = box;
  return changed();
}

namespace {

Rect cut(const Rect& r, const Rect* clip) { return clip && !r.empty() ? r.meet(*clip) : r; }

}  // namespace

Rect Drawing::bounds() const { return cut(cache().bounds, clip()); }

Rect Drawing::inkBounds() const { return cut(cache().ink, clip()); }

const PlainRect* Drawing::plainRect() const {
  const Cache& c = cache();
  return c.isPlain ? &c.plain : nullptr;
}

bool Drawing::contains(Point p) const {
  if (clipped_ && !clip_.contains(p)) return false;
  const Cache& c = cache();
  if (!c.bounds.contains(p)) return false;
  for (const Cache::Hit& h : c.hits) {
    if (!h.rect.contains(p)) continue;
    if (h.box) return true;
    Flat& f = Flat::scratch();
    f.near(std::get<ShapeEl>(els_[h.element]).path.cmds(), p, h.halfStroke);
    if (h.fill && f.inFill(p, h.evenOdd)) return true;
    if (h.halfStroke > 0 && f.onStroke(p, h.halfStroke)) return true;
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

/*
 * Converts paths, paints and stroke widths from the pen's units into the drawing's own before
 * passing them on, so the drawing needs no knowledge of the pen's transform.
 */
#include "art/unicorn/Pen.h"

#include <cmath>

namespace art::unicorn {

using eng::PathCmd;

eng::Path Pen::map(const eng::Path& p) const {
  if (m_.a == 1 && m_.b == 0 && m_.c == 0 && m_.d == 1 && m_.tx == 0 && m_.ty == 0) return p;
  eng::Path out;
  out.reserve(p.cmds().size());
  for (const PathCmd& c : p.cmds()) {
    switch (c.op) {
      case PathCmd::Op::Move: {
        const auto q = m_.apply(c.p[0]);
        out.moveTo(q.x, q.y);
        break;
      }
      case PathCmd::Op::Line: {
        const auto q = m_.apply(c.p[0]);
        out.lineTo(q.x, q.y);
        break;
      }
      case PathCmd::Op::Cubic: {
        const auto a = m_.apply(c.p[0]), b = m_.apply(c.p[1]), e = m_.apply(c.p[2]);
        out.cubicTo(a.x, a.y, b.x, b.y, e.x, e.y);
        break;
      }
      case PathCmd::Op::Close:
        out.close();
        break;
    }
  }
  return out;
}

eng::Paint Pen::map(eng::Paint p) const {
  p.p0 = m_.apply(p.p0);
  p.p1 = m_.apply(p.p1);
  // Radii take a single factor, so under uneven scaling a radial gradient stays round while its
  // shape stretches.
  p.r0 *= unit();
  p.r1 *= unit();
  return p;
}

// Square root of the area scale: scaling by 2 and 0.5 gives 1. The absolute value keeps widths
// positive for mirrored pens.
double Pen::unit() const { return std::sqrt(std::abs(m_.det())); }

void Pen::fill(const eng::Path& p, const eng::Paint& paint, eng::Stroke s) const {
  s.width *= unit();
  d_->fill(map(p), map(paint), s);
}

void Pen::stroke(const eng::Path& p, eng::Stroke s) const {
  s.width *= unit();
  d_->stroke(map(p), s);
}

}  // namespace art::unicorn

/*
 * Collects the parts of an icon through chained calls and paints them later at the size asked for.
 * The adding methods only append records stamped with the current group number; drawInto reads
 * them back unchanged, mapping each path through transformed, so one icon can be drawn repeatedly.
 * Order of calls matters: within a group, later fills cover earlier ones.
 */
#include "art/ui/Icon.h"

namespace art::ui {

using eng::Paint;
using eng::Path;
using eng::PathCmd;
using eng::Stroke;

namespace {

constexpr double kOutline = 3.5;  // icon outline in drawing units, whatever the icon's size
constexpr double kDrop = 3;

}  // namespace

Path transformed(const Path& p, double s, double dx, double dy) { return transformed(p, s, s, dx, dy); }

// Only the path's points are scaled; a line width must be scaled separately, as drawInto does for
// tubes.
Path transformed(const Path& p, double sx, double sy, double dx, double dy) {
  Path out;
  for (const PathCmd& c : p.cmds()) {
    auto m = [&](int i) { return eng::Point{c.p[i].x * sx + dx, c.p[i].y * sy + dy}; };
    switch (c.op) {
      case PathCmd::Op::Move: out.moveTo(m(0).x, m(0).y); break;
      case PathCmd::Op::Line: out.lineTo(m(0).x, m(0).y); break;
      case PathCmd::Op::Cubic: out.cubicTo(m(0).x, m(0).y, m(1).x, m(1).y, m(2).x, m(2).y); break;
      case PathCmd::Op::Close: out.close(); break;
    }
  }
  return out;
}

Icon& Icon::shape(Path p, eng::Color fill) {
  parts_.push_back({std::move(p), fill, 0, true, group_});
  return *this;
}

Icon& Icon::tube(Path p, double width, eng::Color fill) {
  parts_.push_back({std::move(p), fill, width, true, group_});
  return *this;
}

Icon& Icon::detail(Path p, eng::Color fill) {
  parts_.push_back({std::move(p), fill, 0, false, group_});
  return *this;
}

Icon& Icon::detailTube(Path p, double width, eng::Color fill) {
  parts_.push_back({std::move(p), fill, width, false, group_});
  return *this;
}

Icon& Icon::over() {
  ++group_;
  return *this;
}

void Icon::drawInto(eng::Drawing& d, double cx, double cy, double size, eng::Color drop) const {
  const double s = size / 100.0;
  auto at = [&](const Part& p, double dy) { return transformed(p.path, s, cx, cy + dy); };
  // The drops of all groups go down first, so a later group casts none onto an earlier one.
  for (const Part& p : parts_) {
    if (!p.outlined) continue;
    if (p.tube > 0)
      d.stroke(at(p, kDrop), {drop, p.tube * s + 2 * kOutline});
    else
      d.fill(at(p, kDrop), Paint::solid(drop), {drop, 2 * kOutline});
  }
  for (int g = 0; g <= group_; ++g) {
    for (const Part& p : parts_) {
      if (p.group != g || !p.outlined) continue;
      // The stroke straddles the edge and the fill then hides its inner half, so twice kOutline
      // leaves 3.5 units showing. A tube 17 wide at size 64 is 10.88 across, over ink 17.88 wide.
      d.stroke(at(p, 0), {palette::ink, (p.tube > 0 ? p.tube * s : 0) + 2 * kOutline});
    }
    for (const Part& p : parts_) {
      if (p.group != g) continue;
      if (p.tube > 0)
        d.stroke(at(p, 0), {p.fill, p.tube * s});
      else
        d.fill(at(p, 0), Paint::solid(p.fill));
    }
  }
}

}  // namespace art::ui

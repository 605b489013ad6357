// SVG path data: M L H V C S Q T A Z, absolute and relative, with implicit repeats.
// Arcs become cubics. Bad data is logged; the commands parsed before it are kept.
#include <charconv>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/Compat.h"
#include "engine/core/Log.h"
#include "engine/display/ArcCubics.h"
#include "engine/display/Drawing.h"

namespace eng {

namespace {

class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}

  void skipSpace() {
    while (i_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ','))
      ++i_;
  }
  bool done() { skipSpace(); return i_ >= s_.size(); }
  char peek() const { return s_[i_]; }
  void advance() { ++i_; }
  size_t pos() const { return i_; }

  bool numberAhead() {
    skipSpace();
    if (i_ >= s_.size()) return false;
    const char c = s_[i_];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+';
  }

  bool number(double& out) {
    if (!numberAhead()) return false;
    size_t j = i_;
    if (s_[j] == '+' && ++j >= s_.size()) return false;
    const size_t digits = s_[j] == '-' ? j + 1 : j;
    if (digits >= s_.size() ||
        !(std::isdigit(static_cast<unsigned char>(s_[digits])) || s_[digits] == '.'))
      return false;
    auto [end, ec] = compat::from_chars(s_.data() + j, s_.data() + s_.size(), out);
    if (ec != std::errc() || !std::isfinite(out)) return false;
    i_ = size_t(end - s_.data());
    return true;
  }

  // Arc flags are one digit each and may be written without separators ("a5 5 0 011 0 0").
  bool flag(bool& out) {
    skipSpace();
    if (i_ >= s_.size() || (s_[i_] != '0' && s_[i_] != '1')) return false;
    out = s_[i_++] == '1';
    return true;
  }

 private:
  std::string_view s_;
  size_t i_ = 0;
};

// Every point of the commands from index `from` on is finite (unused slots are zero).
bool finiteFrom(const std::vector<PathCmd>& cmds, size_t from) {
  for (size_t i = from; i < cmds.size(); ++i)
    for (const Point& p : cmds[i].p)
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

int argCount(char up) {
  switch (up) {
    case 'M': case 'L': case 'T': return 2;
    case 'H': case 'V': return 1;
    case 'C': return 6;
    case 'S': case 'Q': return 4;
    case 'A': return 7;
    default: return 0;
  }
}

// The endpoint form of an elliptical arc, turned into its centre form and then into cubics.
void svgArc(Path& path, Point p0, double rx, double ry, double rotDeg, bool large, bool sweep,
            Point end) {
  rx = std::abs(rx);
  ry = std::abs(ry);
  if (p0.x == end.x && p0.y == end.y) return;
  if (rx == 0 || ry == 0) {
    path.lineTo(end.x, end.y);
    return;
  }
  const double phi = rotDeg * M_PI / 180, cp = std::cos(phi), sp = std::sin(phi);
  const double hx = (p0.x - end.x) / 2, hy = (p0.y - end.y) / 2;
  const double x1 = cp * hx + sp * hy, y1 = -sp * hx + cp * hy;
  // Radii too small to reach are scaled up until they just do.
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  double k = std::sqrt(std::max(0.0, num / den));
  if (large == sweep) k = -k;
  const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
  const Point c{cp * cx1 - sp * cy1 + (p0.x + end.x) / 2, sp * cx1 + cp * cy1 + (p0.y + end.y) / 2};
  auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  const double ux = (x1 - cx1) / rx, uy = (y1 - cy1) / ry;
  const double vx = (-x1 - cx1) / rx, vy = (-y1 - cy1) / ry;
  const double t0 = angle(1, 0, ux, uy);
  double dt = angle(ux, uy, vx, vy);
  if (!sweep && dt > 0) dt -= 2 * M_PI;
  if (sweep && dt < 0) dt += 2 * M_PI;
  arcCubics(c, rx, ry, phi, t0, dt, [&](Point a, Point b, Point e) {
    path.cubicTo(a.x, a.y, b.x, b.y, e.x, e.y);
  });
}

}  // namespace

Path& Path::svg(std::string_view data) {
  Reader in(data);
  char cmd = 0;             // the command in force, for implicit repeats
  char last = 0;            // the previous command drawn, upper case, for S and T
  Point lastCtrl;           // its last control point
  auto fail = [&](const char* what) -> Path& {
    const size_t at = in.pos();
    std::string shown(data.substr(0, 60));
    if (data.size() > 60) shown += "...";
    logLine("Path data: " + std::string(what) + " at offset " + std::to_string(at) + " in \"" +
            shown + "\"; keeping what came before");
    return *this;
  };

  while (!in.done()) {
    const char c = in.peek();
    if (std::isalpha(static_cast<unsigned char>(c))) {
      if (std::string_view("MmLlHhVvCcSsQqTtAaZz").find(c) == std::string_view::npos) return fail("unknown command");
      cmd = c;
      in.advance();
    } else if (cmd == 0 || cmd == 'Z' || cmd == 'z') {
      return fail("number without a command");
    } else if (cmd == 'M') {
      cmd = 'L';  // pairs after a move are lines
    } else if (cmd == 'm') {
      cmd = 'l';
    }

    const char up = char(std::toupper(static_cast<unsigned char>(cmd)));
    if (cmds_.empty() && up != 'M') return fail("path data must start with a move");
    if (up == 'Z') {
      close();
      last = 'Z';
      continue;
    }

    double a[7];
    bool large = false, sweep = false;
    for (int k = 0; k < argCount(up); ++k) {
      const bool ok = (up == 'A' && k == 3) ? in.flag(large)
                    : (up == 'A' && k == 4) ? in.flag(sweep)
                    : in.number(a[k]);
      if (!ok) return fail(in.done() ? "missing numbers" : "bad number");
    }

    const size_t before = cmds_.size();
    const Point curBefore = cur_, startBefore = start_;
    const bool rel = cmd != up;
    const Point o = rel ? cur_ : Point{0, 0};
    auto P = [&](int k) { return Point{o.x + a[k], o.y + a[k + 1]}; };
    switch (up) {
      case 'M': {
        const Point p = cmds_.empty() && rel ? Point{a[0], a[1]} : P(0);
        moveTo(p.x, p.y);
        break;
      }
      case 'L': { const Point p = P(0); lineTo(p.x, p.y); break; }
      case 'H': lineTo(o.x + a[0], cur_.y); break;
      case 'V': lineTo(cur_.x, (rel ? cur_.y : 0) + a[0]); break;
      case 'C': {
        const Point c1 = P(0), c2 = P(2), e = P(4);
        cubicTo(c1.x, c1.y, c2.x, c2.y, e.x, e.y);
        lastCtrl = c2;
        break;
      }
      case 'S': {
        const Point c1 = (last == 'C' || last == 'S')
                             ? Point{2 * cur_.x - lastCtrl.x, 2 * cur_.y - lastCtrl.y} : cur_;
        const Point c2 = P(0), e = P(2);
        cubicTo(c1.x, c1.y, c2.x, c2.y, e.x, e.y);
        lastCtrl = c2;
        break;
      }
      case 'Q': {
        const Point q = P(0), e = P(2);
        quadTo(q.x, q.y, e.x, e.y);
        lastCtrl = q;
        break;
      }
      case 'T': {
        const Point q = (last == 'Q' || last == 'T')
                            ? Point{2 * cur_.x - lastCtrl.x, 2 * cur_.y - lastCtrl.y} : cur_;
        const Point e = P(0);
        quadTo(q.x, q.y, e.x, e.y);
        lastCtrl = q;
        break;
      }
      case 'A': {
        const Point e = P(5);
        svgArc(*this, cur_, a[0], a[1], a[2], large, sweep, e);
        break;
      }
    }
    // Relative numbers add up: a point past the range of a double is refused with its command.
    if (!finiteFrom(cmds_, before)) {
      cmds_.resize(before);
      cur_ = curBefore;
      start_ = startBefore;
      return fail("a coordinate out of range");
    }
    last = up;
  }
  return *this;
}

}  // namespace eng

// The drawing vocabulary: a clip's own picture for one frame, as an ordered list of
// filled and stroked paths, text runs and bitmaps, in the clip's local units.
// A Drawing is built once and then shared read-only; its id keys render caches.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/display/Geometry.h"

namespace eng {

struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  // 0xRRGGBB with an alpha in 0..1.
  static constexpr Color hex(uint32_t rgb, double alpha = 1.0) {
    return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), uint8_t(alpha * 255.0 + 0.5)};
  }
  bool operator==(const Color&) const = default;
};

struct GradientStop {
  double offset = 0;  // 0..1
  Color color;
};

struct Paint {
  enum class Kind { None, Solid, Linear, Radial };
  Kind kind = Kind::None;
  Color color;                       // Solid
  Point p0, p1;                      // Linear: from p0 to p1; Radial: centres
  double r0 = 0, r1 = 0;             // Radial: radii at p0 and p1
  std::vector<GradientStop> stops;   // Linear, Radial

  static Paint none() { return {}; }
  static Paint solid(Color c) { Paint p; p.kind = Kind::Solid; p.color = c; return p; }
  static Paint linear(Point from, Point to, std::vector<GradientStop> stops);
  static Paint radial(Point centre, double radius, std::vector<GradientStop> stops);
  static Paint radial(Point c0, double r0, Point c1, double r1, std::vector<GradientStop> stops);
  bool visible() const { return kind != Kind::None; }
};

struct PathCmd {
  enum class Op { Move, Line, Cubic, Close };
  Op op = Op::Move;
  Point p[3];  // Move/Line: p[0]; Cubic: control 1, control 2, end
};

// A path in local units. Builders return *this so shapes read as one expression.
class Path {
 public:
  Path& moveTo(double x, double y);
  Path& lineTo(double x, double y);
  Path& cubicTo(double x1, double y1, double x2, double y2, double x, double y);
  Path& quadTo(double cx, double cy, double x, double y);
  Path& close();
  Path& rect(double x, double y, double w, double h);
  Path& roundRect(double x, double y, double w, double h, double r);
  Path& ellipse(double cx, double cy, double rx, double ry);
  Path& circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
  // A star of `points` tips between radii `inner` and `outer`, first tip straight up.
  Path& star(double cx, double cy, double outer, double inner, int points = 5);
  // A heart of width about 2*size, centred on (cx, cy).
  Path& heart(double cx, double cy, double size);
  // An arc from angle a0 to a1 (radians, clockwise on screen), continuing the path.
  Path& arc(double cx, double cy, double r, double a0, double a1);
  // SVG path data (M L H V C S Q T A Z, absolute and relative). Bad data is logged and
  // what parsed up to there is kept.
  Path& svg(std::string_view data);

  const std::vector<PathCmd>& cmds() const { return cmds_; }
  bool empty() const { return cmds_.empty(); }
  // Room for n commands in all, for a path built to a known length.
  Path& reserve(size_t n) { cmds_.reserve(n); return *this; }
  // Polygons approximating the path (curves subdivided), one per subpath.
  std::vector<std::vector<Point>> flatten(double tolerance = 0.25) const;

 private:
  std::vector<PathCmd> cmds_;
  Point start_, cur_;
};

struct Stroke {
  Color color;
  double width = 0;  // 0: no stroke
  bool visible() const { return width > 0 && color.a > 0; }
};

struct ShapeEl {
  Path path;
  Paint fill;
  Stroke stroke;
  bool evenOdd = false;
};

enum class Align { Left, Centre, Right };

struct TextEl {
  std::string text;  // UTF-8; '\n' breaks lines
  Point pos;         // baseline of the first line; x per align
  double size = 20;
  Align align = Align::Centre;
  Paint fill = Paint::solid(Color::hex(0x000000));
  Stroke outline;
  bool bold = true;
};

// Premultiplied ARGB32 pixels, row-major, as cairo keeps them.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

struct ImageEl {
  std::shared_ptr<const Bitmap> bitmap;
  Rect dest;  // where the whole bitmap is drawn, in local units
};

using Element = std::variant<ShapeEl, TextEl, ImageEl>;

// A drawing that is one axis-aligned rectangle filled with a solid colour or a two-stop linear
// gradient along x or y, and nothing else: a renderer can fill it straight, without a picture.
struct PlainRect {
  Rect box;                 // local units
  bool alongX = false;      // the colour changes along x (else along y, or not at all)
  double from = 0, to = 0;  // along that axis, where c0 ends and where c1 is reached
  Color c0, c1;             // c0 == c1: a solid colour
};

class Drawing;
using DrawingPtr = std::shared_ptr<const Drawing>;

class Drawing {
 public:
  Drawing();
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  Drawing& fill(Path p, Paint fill, Stroke stroke = {});
  // As fill, with the even-odd rule: overlapping subpaths cut holes whatever their direction.
  Drawing& fillEvenOdd(Path p, Paint fill, Stroke stroke = {});
  Drawing& stroke(Path p, Stroke stroke);
  Drawing& text(TextEl t);
  Drawing& image(std::shared_ptr<const Bitmap> bmp, Rect dest);
  // Appends every element of another drawing, moved by (dx, dy) and scaled by s.
  Drawing& add(const Drawing& other, double dx = 0, double dy = 0, double s = 1);
  // Drawn but never hit: pointer tests and bounds skip elements added after this call
  // when `ghost` is true (shadows, sparkles that should not enlarge a button).
  Drawing& ghost(bool on = true);
  // A picture without an edge worth keeping crisp (a veil, a glow): the window paints it at
  // 1/`divisor` of the resolution it asks for and smooths it up as it draws it, so it costs a
  // small part to paint and to hold. Its outer edges blur over `divisor` pixels: let a veil
  // reach past the stage.
  Drawing& soft(int divisor);
  int softness() const { return soft_; }
  // Cuts the whole drawing to `box`, its edges moved to the nearest whole pixels of whatever
  // it is painted at, so drawings cut to boxes that meet share each pixel between them once:
  // no seam, no doubled edge. Not carried by `add`.
  Drawing& clipTo(Rect box);
  const Rect* clip() const { return clipped_ ? &clip_ : nullptr; }

  const std::vector<Element>& elements() const { return els_; }
  uint64_t id() const { return id_; }

  // Local box of everything that is drawn, strokes and text included (ghosts left out).
  Rect bounds() const;
  // Local box of all the ink, ghosts included: what a texture or a damaged area must hold.
  Rect inkBounds() const;
  // The fill geometry contains p (strokes count with their width; text and images by box).
  // Only the elements whose box holds p are flattened for the test, into reused buffers.
  bool contains(Point p) const;
  // The drawing as a plain rectangle, or null when it is anything else (found once per id).
  const PlainRect* plainRect() const;
  // Heap bytes held: the elements, and their boxes once a box or pointer test made them.
  size_t bytes() const;

  static std::shared_ptr<Drawing> make() { return std::make_shared<Drawing>(); }

 private:
  friend class PaintedFrames;  // a repainted frame keeps its first id
  struct Cache;
  const Cache& cache() const;
  Drawing& changed();  // after every addition: drops the cache, takes a new id

  std::vector<Element> els_;
  std::vector<bool> ghost_;
  bool ghostOn_ = false;
  int soft_ = 1;
  bool clipped_ = false;
  Rect clip_;
  uint64_t id_;
  mutable std::shared_ptr<Cache> cache_;
  mutable size_t elementBytes_ = 0;  // 0: not measured since the last change
};

// Approximate advance width of a text line at a size, for layout and bounds without a font.
double estimateTextWidth(std::string_view line, double size, bool bold);

}  // namespace eng

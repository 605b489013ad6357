// A placed pen for small illustrations (icon pictures, props): draws through an affine, so
// an object authored once about its own origin can be moved, turned and scaled; outlines
// scale with it. A grey canvas draws every colour washed out, for locked pictures.
#pragma once

#include "art/scenes/SceneKit.h"

namespace art::scenes {

class Canvas {
 public:
  explicit Canvas(Drawing& d, eng::Affine m = {}, bool grey = false) : d_(&d), m_(m), grey_(grey) {}

  // A canvas whose origin is at (x, y) of this one, turned by deg and scaled by s.
  Canvas at(double x, double y, double deg = 0, double s = 1) const;
  Canvas scaled(double sx, double sy) const;
  Canvas greyed(bool on = true) const { Canvas c = *this; c.grey_ = on; return c; }

  // Filled with a lit gradient of colour c (or a paint), outlined in plum `outline` wide.
  void fill(const Path& p, Color c, double outline = 3.5) const;
  void paint(const Path& p, const Paint& paint, double outline = 3.5) const;
  void stroke(const Path& p, Color c, double w) const;
  // Shapes whose outlines merge into one.
  void merged(const std::vector<Blob>& parts, double outline = 3.5) const;
  // The white shine of a round part of radius r at (cx, cy).
  void shine(double cx, double cy, double r, double from = 200, double to = 250) const;

  Color tone(Color c) const;
  Paint lit(const Path& p, Color c) const;  // a top-left lit gradient over the path's box
  double unit() const;
  Drawing& drawing() const { return *d_; }

 private:
  Paint mapPaint(Paint p) const;
  Drawing* d_;
  eng::Affine m_;
  bool grey_;
};

}  // namespace art::scenes

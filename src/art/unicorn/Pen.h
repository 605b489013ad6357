// A pen draws into a Drawing through an affine transform, so a part authored once in its
// own coordinates can be placed, turned and scaled (a lifted leg, a tilted head).
#pragma once

#include "engine/display/Drawing.h"
#include "engine/display/Geometry.h"

namespace art::unicorn {

class Pen {
 public:
  explicit Pen(eng::Drawing& d, eng::Affine m = {}) : d_(&d), m_(m) {}

  // New pens whose own units are moved, turned (degrees, clockwise on screen) or scaled.
  Pen at(double x, double y) const { return with(eng::Affine::translate(x, y)); }
  Pen rotated(double deg) const { return with(eng::Affine::rotateDeg(deg)); }
  // Turned about a point of this pen's units.
  Pen rotatedAbout(double x, double y, double deg) const { return at(x, y).rotated(deg).at(-x, -y); }
  Pen scaled(double sx, double sy) const { return with(eng::Affine::scale(sx, sy)); }
  Pen scaled(double s) const { return scaled(s, s); }
  Pen with(const eng::Affine& a) const { return Pen(*d_, m_ * a); }

  void fill(const eng::Path& p, const eng::Paint& paint, eng::Stroke s = {}) const;
  void stroke(const eng::Path& p, eng::Stroke s) const;
  // Everything drawn after this call is left out of bounds and hit tests (or back in).
  void ghost(bool on = true) const { d_->ghost(on); }

  eng::Point map(eng::Point p) const { return m_.apply(p); }
  eng::Path map(const eng::Path& p) const;
  eng::Paint map(eng::Paint p) const;
  // Length scale of the transform (stroke widths and radii grow with it).
  double unit() const;
  const eng::Affine& matrix() const { return m_; }
  eng::Drawing& drawing() const { return *d_; }

 private:
  eng::Drawing* d_;
  eng::Affine m_;
};

}  // namespace art::unicorn

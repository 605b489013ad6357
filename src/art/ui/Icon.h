// Icons for the button family, drawn in a box of +-50 icon units and placed at any size:
// white (or coloured) parts with the plum outline, over a soft drop in the button's deep
// colour. Parts of one group share an outline (all outlines lie beneath all fills), so
// overlapping parts read as one shape.
#pragma once

#include <vector>

#include "art/style/Palette.h"
#include "engine/display/Drawing.h"

namespace art::ui {

class Icon {
 public:
  // A filled part.
  Icon& shape(eng::Path p, eng::Color fill = palette::white);
  // A thick line `width` icon units wide, with round ends.
  Icon& tube(eng::Path p, double width, eng::Color fill = palette::white);
  // A part with no outline and no drop (shines, small marks), drawn with its group's fills.
  Icon& detail(eng::Path p, eng::Color fill);
  Icon& detailTube(eng::Path p, double width, eng::Color fill);
  // Parts added from here on are a new group, drawn over the ones before.
  Icon& over();

  // Centred on (cx, cy); 100 icon units become `size` drawing units.
  void drawInto(eng::Drawing& d, double cx, double cy, double size, eng::Color drop) const;

 private:
  struct Part {
    eng::Path path;
    eng::Color fill;
    double tube = 0;  // 0: a filled shape
    bool outlined = true;
    int group = 0;
  };
  std::vector<Part> parts_;
  int group_ = 0;
};

// `p` scaled by s about the origin, then moved by (dx, dy).
eng::Path transformed(const eng::Path& p, double s, double dx, double dy);
// `p` scaled by (sx, sy) about the origin, then moved by (dx, dy).
eng::Path transformed(const eng::Path& p, double sx, double sy, double dx, double dy);

}  // namespace art::ui

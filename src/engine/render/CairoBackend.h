// Draws a display list with cairo into an ARGB image of any size: the 800x600 stage is
// scaled to fit and centred, with letterbox bars. The reference renderer for screenshots,
// tests and the headless host; the window backend rasterises its cached drawings with it too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/Drawing.h"
#include "engine/display/Geometry.h"
#include "engine/render/DisplayList.h"

typedef struct _cairo cairo_t;

namespace eng {

// How the stage maps into an image of w x h pixels.
struct Letterbox {
  double scale = 1, offsetX = 0, offsetY = 0;
  static Letterbox fit(int w, int h, double stageW = 800, double stageH = 600);
  // The stage fitted into what is left below a strip `top` pixels high.
  static Letterbox fitBelow(int w, int h, double top, double stageW = 800, double stageH = 600);
  Point toPixels(Point st) const { return {st.x * scale + offsetX, st.y * scale + offsetY}; }
  Point toStage(Point px) const { return {(px.x - offsetX) / scale, (px.y - offsetY) / scale}; }
};

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // premultiplied ARGB32, row-major, stride = width
  uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// Draws one drawing into a cairo context whose current matrix maps local units to pixels,
// with an alpha and a colour offset applied to it as a whole.
void drawDrawing(cairo_t* cr, const Drawing& d, double alpha, ColorOffset color);

class CairoBackend {
 public:
  // Draws the list into `img` (resized to w x h), letterbox bars in `bars`.
  void render(const DisplayList& list, int w, int h, Image& img, Color bars = Color::hex(0x000000));
  // The same with the stage in `box`.
  void render(const DisplayList& list, int w, int h, const Letterbox& box, Image& img,
              Color bars = Color::hex(0x000000));
  // Draws rows [y0, y1) of `img`, already sized, as render() with `box` draws them, and
  // touches no other row: bands of one picture may be drawn on several threads at once.
  void renderRows(const DisplayList& list, const Letterbox& box, Image& img, int y0, int y1,
                  Color bars = Color::hex(0x000000));
  // Draws `list`, whose units are `scale` pixels each, over what `img` holds, unclipped.
  void renderOver(const DisplayList& list, double scale, Image& img);
  static bool writePng(const Image& img, const std::string& path);
};

}  // namespace eng

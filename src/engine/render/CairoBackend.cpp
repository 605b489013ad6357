/*
 * Replays a display list through cairo into an image's own pixel vector. Both the letterboxed
 * renders and renderOver go through drawItems, which sets each item's matrix and calls
 * drawDrawing. That paints the elements straight onto the target when it can, and otherwise into a
 * temporary group whose alpha and colour offset are applied once to the result. The cairo surfaces
 * borrow the vector's memory, so it must not be resized while one is alive, and finish flushes
 * them before the pixels are read.
 */
#include "engine/render/CairoBackend.h"

#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/display/TextLayout.h"
#include "engine/render/Font.h"
#include "engine/render/PngWriter.h"

namespace eng {

namespace {

constexpr double kTolerance = 0.25;  // device pixels of curve flattening: unseen, and cheaper

void setColor(cairo_t* cr, Color c, double alpha) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0 * alpha);
}

// Sets the paint as the source; gradient stops take `alpha` too.
void setPaint(cairo_t* cr, const Paint& p, double alpha) {
  if (p.kind == Paint::Kind::Solid) return setColor(cr, p.color, alpha);
  // A kind that is neither Solid nor Linear is taken as radial, running from the circle p0, r0 to
  // the circle p1, r1.
  cairo_pattern_t* pat = p.kind == Paint::Kind::Linear
                             ? cairo_pattern_create_linear(p.p0.x, p.p0.y, p.p1.x, p.p1.y)
                             : cairo_pattern_create_radial(p.p0.x, p.p0.y, p.r0, p.p1.x, p.p1.y, p.r1);
  for (const GradientStop& s : p.stops)
    cairo_pattern_add_color_stop_rgba(pat, s.offset, s.color.r / 255.0, s.color.g / 255.0,
                                      s.color.b / 255.0, s.color.a / 255.0 * alpha);
  cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, pat);
  // The context holds its own reference to the pattern, so this gives up only the one from
  // creation.
  cairo_pattern_destroy(pat);
}

// Leaves the path current for a later fill or stroke; starting afresh keeps leftovers of an
// earlier path out of it.
void tracePath(cairo_t* cr, const Path& path) {
  cairo_new_path(cr);
  for (const PathCmd& c : path.cmds()) {
    switch (c.op) {
      case PathCmd::Op::Move: cairo_move_to(cr, c.p[0].x, c.p[0].y); break;
      case PathCmd::Op::Line: cairo_line_to(cr, c.p[0].x, c.p[0].y); break;
      case PathCmd::Op::Cubic:
        cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
        break;
      case PathCmd::Op::Close: cairo_close_path(cr); break;
    }
  }
}

// Strokes the current path and uses it up, so a caller that needs the path again must keep it
// first. The width is in the drawing's units and scales with the matrix.
void strokeWith(cairo_t* cr, const Stroke& s, double alpha) {
  setColor(cr, s.color, alpha);
  cairo_set_line_width(cr, s.width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void drawShape(cairo_t* cr, const ShapeEl& s, double alpha) {
  if (s.path.empty() || (!s.fill.visible() && !s.stroke.visible())) return;
  tracePath(cr, s.path);
  if (s.fill.visible()) {
    setPaint(cr, s.fill, alpha);
    cairo_set_fill_rule(cr, s.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    // The stroke is drawn after the fill and covers its edge, so the path has to outlive the fill
    // when both are visible.
    if (s.stroke.visible()) cairo_fill_preserve(cr); else cairo_fill(cr);
  }
  if (s.stroke.visible()) strokeWith(cr, s.stroke, alpha);
}

// Lines at 1.2 em; the outline, centred on the glyph edges, lies beneath the fill.
void drawText(cairo_t* cr, const TextEl& t, double alpha) {
  if (t.text.empty() || t.size <= 0) return;
  // Made once, on the first text drawn, and only read afterwards by every thread that draws.
  static cairo_font_options_t* options = [] {
    // Unhinted outlines and metrics: text keeps its shape and width at every scale.
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    return o;
  }();
  cairo_set_font_options(cr, options);
  cairo_set_font_face(cr, gameFont(t.bold));
  cairo_set_font_size(cr, t.size);
  thread_local std::string line;  // cairo wants terminated strings; pictures draw on several threads
  text::forEachLine(t.text, [&](std::string_view part, int i) {
    line.assign(part);
    // An empty line draws nothing, and the lines after it keep their places because each baseline
    // comes from the index i, not from a running position.
    if (line.empty()) return;
    cairo_text_extents_t ext;
    cairo_text_extents(cr, line.c_str(), &ext);
    // Alignment uses the advance width, not the ink. With pos.x 100 and an advance of 40, the line
    // starts at 100 for left, 60 for right and 80 for centred.
    const double x = t.align == Align::Left ? t.pos.x
                   : t.align == Align::Right ? t.pos.x - ext.x_advance
                   : t.pos.x - ext.x_advance / 2;
    const double y = t.pos.y + i * text::kLineHeight * t.size;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    if (!t.outline.visible()) {
      if (t.fill.visible()) {
        setPaint(cr, t.fill, alpha);
        cairo_show_text(cr, line.c_str());  // through cairo's glyph cache
      }
    } else {
      cairo_text_path(cr, line.c_str());
      // Stroking consumes the path, so the glyph outlines are copied to be filled on top
      // afterwards.
      cairo_path_t* glyphs = cairo_copy_path(cr);
      strokeWith(cr, t.outline, alpha);
      if (t.fill.visible()) {
        cairo_append_path(cr, glyphs);
        setPaint(cr, t.fill, alpha);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
      }
      cairo_path_destroy(glyphs);
    }
    // Text calls leave a current point behind; clearing it keeps it out of whatever is drawn next.
    cairo_new_path(cr);
  });
}

void drawImage(cairo_t* cr, const ImageEl& im, double alpha) {
  const Bitmap* b = im.bitmap.get();
  // A pixel vector shorter than the stated size is refused, since cairo would read past its end.
  if (!b || b->width <= 0 || b->height <= 0 || im.dest.empty() ||
      b->pixels.size() < size_t(b->width) * b->height)
    return;
  // Cairo only reads from a source surface.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(b->pixels.data()));
  cairo_surface_t* s = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, b->width,
                                                           b->height, b->width * 4);
  cairo_save(cr);
  cairo_translate(cr, im.dest.x0, im.dest.y0);
  // From here one unit is one bitmap pixel: a bitmap 200 wide in a box 100 wide is scaled by 0.5.
  cairo_scale(cr, im.dest.width() / b->width, im.dest.height() / b->height);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);  // clean edges when scaled
  // Padding repeats the border pixels without end, so the paint must be clipped to the bitmap's
  // own rectangle.
  cairo_rectangle(cr, 0, 0, b->width, b->height);
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

void drawElements(cairo_t* cr, const Drawing& d, double alpha) {
  for (const Element& e : d.elements()) {
    if (const auto* s = std::get_if<ShapeEl>(&e)) drawShape(cr, *s, alpha);
    else if (const auto* t = std::get_if<TextEl>(&e)) drawText(cr, *t, alpha);
    else if (const auto* im = std::get_if<ImageEl>(&e)) drawImage(cr, *im, alpha);
  }
}

// One element that paints a single layer: its alpha can go into its paint, with no group.
bool singleLayer(const Drawing& d) {
  if (d.elements().size() != 1) return false;
  const Element& e = d.elements().front();
  // A fill and a stroke overlap. At half alpha each, the fill would show through the stroke, so
  // that shape needs a group.
  if (const auto* s = std::get_if<ShapeEl>(&e)) return !(s->fill.visible() && s->stroke.visible());
  if (const auto* t = std::get_if<TextEl>(&e)) return !t->outline.visible();
  return true;
}

// Adds the offset to every channel of the group where it is opaque, in premultiplied terms:
// c + offset * a, kept within 0..a.
bool offsetPixels(cairo_surface_t* s, ColorOffset off) {
  // False means that nothing was changed, and the caller must add the colour another way.
  if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
    return false;
  // Cairo must finish its pending drawing before the pixels are touched directly, and be told of
  // the change afterwards by the mark_dirty call below.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const double kr = off.r / 255.0, kg = off.g / 255.0, kb = off.b / 255.0;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const int a = int(p >> 24);
      if (a == 0) continue;
      auto ch = [a](uint32_t v, double k) {
        // With alpha 128 and an offset of 100, a channel of 100 gains about 50 and is held at 128.
        // A premultiplied channel may not exceed its alpha.
        return uint32_t(std::clamp(int(std::lround(v + k * a)), 0, a));
      };
      row[x] = uint32_t(a) << 24 | ch((p >> 16) & 255, kr) << 16 | ch((p >> 8) & 255, kg) << 8 |
               ch(p & 255, kb);
    }
  }
  cairo_surface_mark_dirty(s);
  return true;
}

// Limits the clip to the drawing's ink in device pixels, so a group covers only that.
// Returns false when nothing of it can show.
bool clipToInk(cairo_t* cr, const Drawing& d) {
  const Rect ink = d.inkBounds();
  if (ink.empty()) return false;
  Rect dev;
  // All four corners are mapped, because under a rotation or skew two opposite ones do not bound
  // the box.
  const Point corners[4] = {{ink.x0, ink.y0}, {ink.x1, ink.y0}, {ink.x0, ink.y1}, {ink.x1, ink.y1}};
  for (Point p : corners) {
    cairo_user_to_device(cr, &p.x, &p.y);
    dev.add(p);
  }
  const double margin = 2;  // antialiasing
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // The rectangle is in device pixels, so it is added under the identity matrix. The clip stays
  // where it is when the drawing's matrix comes back.
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, std::floor(dev.x0 - margin), std::floor(dev.y0 - margin),
                  std::ceil(dev.width() + 2 * margin) + 1, std::ceil(dev.height() + 2 * margin) + 1);
  cairo_clip(cr);
  cairo_set_matrix(cr, &m);
  double x0, y0, x1, y1;
  // The extents come back in the drawing's units, but only whether they are empty matters here.
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  return x1 > x0 && y1 > y0;
}

// A drawing cut to a box is cut on whole device pixels, the nearest to the box's edges.
void cutToBox(cairo_t* cr, const Drawing& d) {
  const Rect* box = d.clip();
  if (!box) return;
  Rect dev;
  for (Point p : {Point{box->x0, box->y0}, Point{box->x1, box->y0}, Point{box->x0, box->y1}, Point{box->x1, box->y1}}) {
    cairo_user_to_device(cr, &p.x, &p.y);
    dev.add(p);
  }
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_identity_matrix(cr);
  const double x0 = std::round(dev.x0), y0 = std::round(dev.y0);
  // Each edge is rounded by itself, not the width: 10.4 to 20.6 covers pixels 10 to 21, whereas a
  // rounded width of 10 would stop at 20.
  cairo_rectangle(cr, x0, y0, std::round(dev.x1) - x0, std::round(dev.y1) - y0);
  cairo_clip(cr);
  cairo_set_matrix(cr, &m);
}

}  // namespace

// The smaller ratio wins, so the whole stage fits. An 800x600 stage in 1000x600 gets scale 1 and
// bars 100 wide at left and right. A size of zero or less gives scale 1 and no offset.
Letterbox Letterbox::fit(int w, int h, double stageW, double stageH) {
  Letterbox lb;
  if (w <= 0 || h <= 0 || stageW <= 0 || stageH <= 0) return lb;
  lb.scale = std::min(w / stageW, h / stageH);
  lb.offsetX = (w - stageW * lb.scale) / 2;
  lb.offsetY = (h - stageH * lb.scale) / 2;
  return lb;
}

Letterbox Letterbox::fitBelow(int w, int h, double top, double stageW, double stageH) {
  // At least one row is left for the stage however tall the strip is. For 800x700 with top 100,
  // the stage fits in 800x600 at scale 1 and then moves down 100.
  top = std::clamp(top, 0.0, double(std::max(h - 1, 0)));
  Letterbox lb = fit(w, int(std::lround(h - top)), stageW, stageH);
  lb.offsetY += std::lround(top);
  return lb;
}

void drawDrawing(cairo_t* cr, const Drawing& d, double alpha, ColorOffset color) {
  alpha = std::min(alpha, 1.0);
  // Written as a negation so that an alpha that is not a number is refused along with zero and
  // below.
  if (!(alpha > 0) || d.elements().empty()) return;
  // Direct drawing is right only if no overlap can show through: at full alpha, or with a single
  // layer to carry the alpha.
  if (color.zero() && (alpha >= 1 || singleLayer(d))) {
    cairo_save(cr);
    cairo_set_tolerance(cr, kTolerance);
    cutToBox(cr, d);
    drawElements(cr, d, alpha);
    cairo_restore(cr);
    return;
  }
  cairo_save(cr);
  cairo_set_tolerance(cr, kTolerance);
  cutToBox(cr, d);
  // This must come before push_group, which sizes the group to the current clip.
  if (clipToInk(cr, d)) {
    cairo_push_group(cr);
    // Elements go in at full strength and the alpha is applied once at the end, so overlapping
    // parts fade as one picture.
    drawElements(cr, d, 1);
    cairo_pattern_t* group = cairo_pop_group(cr);
    if (!color.zero()) {
      cairo_surface_t* s = nullptr;
      // The surface still belongs to the group pattern, so it is edited in place and not destroyed
      // here.
      if (cairo_pattern_get_surface(group, &s) != CAIRO_STATUS_SUCCESS || !offsetPixels(s, color)) {
        // Not an image group: add the colour where the group is, brightening only.
        cairo_push_group(cr);
        cairo_set_source(cr, group);
        cairo_paint(cr);
        // The group saved the context's state, so the pop below also ends this operator.
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        cairo_set_source_rgb(cr, std::max(0.0, color.r) / 255, std::max(0.0, color.g) / 255,
                             std::max(0.0, color.b) / 255);
        cairo_mask(cr, group);
        cairo_pattern_destroy(group);
        group = cairo_pop_group(cr);
      }
    }
    cairo_set_source(cr, group);
    cairo_paint_with_alpha(cr, alpha);
    cairo_pattern_destroy(group);
  }
  cairo_restore(cr);
}

void CairoBackend::render(const DisplayList& list, int w, int h, Image& img, Color bars) {
  // The size is raised to at least 1 before fitting too, so the letterbox matches the image that
  // the other overload makes.
  render(list, w, h, Letterbox::fit(std::max(w, 1), std::max(h, 1)), img, bars);
}

namespace {

cairo_surface_t* surfaceOf(Image& img) {
  return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(img.pixels.data()),
                                             CAIRO_FORMAT_ARGB32, img.width, img.height, img.width * 4);
}

// Draws the items under `toPixels`, skipping those wholly outside `clip`.
void drawItems(cairo_t* cr, const DisplayList& list, const Affine& toPixels, const Rect& clip) {
  for (const DisplayItem& it : list.items) {
    if (!it.drawing) continue;
    const Affine m = toPixels * it.matrix;
    if (!m.invertible()) continue;  // a clip squashed to nothing; cairo would refuse it
    // The 4 pixels of slack keep items whose antialiased edge may just reach into the clip.
    if (!m.apply(it.drawing->inkBounds()).inflated(4).overlaps(clip)) continue;
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    // Replaces the matrix instead of multiplying it, so nothing carries over from the item before.
    // The surface's device offset still applies.
    cairo_set_matrix(cr, &cm);
    drawDrawing(cr, *it.drawing, it.alpha, it.color);
  }
}

void finish(cairo_t* cr, cairo_surface_t* surface) {
  // Cairo keeps its first error and ignores later drawing calls, so one check at the end covers
  // the whole picture. It has to precede the destroy.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    logLine(std::string("Cairo rendering failed: ") + cairo_status_to_string(cairo_status(cr)));
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
}

}  // namespace

void CairoBackend::render(const DisplayList& list, int w, int h, const Letterbox& lb, Image& img, Color bars) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  img.width = w;
  img.height = h;
  // Old pixels need no clearing, since renderRows paints every row with the bar colour first.
  img.pixels.resize(size_t(w) * h);
  renderRows(list, lb, img, 0, h, bars);
}

void CairoBackend::renderRows(const DisplayList& list, const Letterbox& lb, Image& img, int y0, int y1, Color bars) {
  y0 = std::max(y0, 0);
  y1 = std::min(y1, img.height);
  if (img.width <= 0 || y1 <= y0 || img.pixels.size() < size_t(img.width) * size_t(img.height)) return;
  // A surface over just these rows, placed at y0 of the picture.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(img.pixels.data() + size_t(y0) * size_t(img.width)), CAIRO_FORMAT_ARGB32,
      img.width, y1 - y0, img.width * 4);
  // Drawing keeps the whole picture's coordinates: in a band with y0 = 128, picture row 130 lands
  // on the surface's row 2.
  cairo_surface_set_device_offset(surface, 0, -y0);
  cairo_t* cr = cairo_create(surface);

  // SOURCE replaces what the rows held, where OVER would let an earlier picture show through a
  // translucent bar colour.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  setColor(cr, bars, 1);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

  // The stage shows only inside its box; the bars stay bars.
  const Rect stage = Rect::of(lb.offsetX, lb.offsetY, 800 * lb.scale, 600 * lb.scale);
  cairo_rectangle(cr, stage.x0, stage.y0, stage.width(), stage.height());
  cairo_clip(cr);
  // Items are tested against the part of the stage in these rows, so a band skips what lies in
  // other bands. An item across a border is drawn in both, each keeping its own rows.
  const Rect band{stage.x0, std::max(stage.y0, double(y0)), stage.x1, std::min(stage.y1, double(y1))};
  drawItems(cr, list, Affine{lb.scale, 0, 0, lb.scale, lb.offsetX, lb.offsetY}, band);
  finish(cr, surface);
}

// No bars and no stage clip: what `img` holds stays under the items. Its pixels must already be
// allocated at width x height and premultiplied.
void CairoBackend::renderOver(const DisplayList& list, double scale, Image& img) {
  if (img.width <= 0 || img.height <= 0 || list.items.empty()) return;
  cairo_surface_t* surface = surfaceOf(img);
  cairo_t* cr = cairo_create(surface);
  drawItems(cr, list, Affine{scale, 0, 0, scale, 0, 0}, Rect::of(0, 0, img.width, img.height));
  finish(cr, surface);
}

bool CairoBackend::writePng(const Image& img, const std::string& path) {
  if (img.width <= 0 || img.height <= 0 || img.pixels.size() < size_t(img.width) * img.height) {
    logLine("PNG not written, the image is empty: " + path);
    return false;
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    logLine("PNG not written to " + path + ": " + std::strerror(errno));
    return false;
  }
  std::string error;
  bool ok = writePngFile(img, fd, &error);
  // The file is closed whether or not the write succeeded. A late write error can surface only
  // here, and an earlier error is kept over this one.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  // A failed write removes the file, so no partial picture is left at the path.
  if (!ok) {
    ::unlink(path.c_str());
    logLine("PNG not written to " + path + ": " + error);
  }
  return ok;
}

}  // namespace eng

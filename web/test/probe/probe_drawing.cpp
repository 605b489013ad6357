/*
 * Paints one fixed picture with cairo and tests results from cairo and FreeType along the way.
 * draw() passes a single context through the painting helpers, destroys it, then sends the
 * finished surface through PNG and back. The helpers report through check() into a shared Checks,
 * whose ok can fall to false but never rise again. Order matters: later shapes cover earlier ones,
 * and context state carries over, so the text outline inherits the round joins set in curves().
 */
#include "probe_drawing.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstring>
#include <vector>

namespace probe {
namespace {

void check(Checks& c, const char* name, bool passed, const std::string& value) {
    c.log += std::string(name) + ": " + value + (passed ? "\n" : " FAILED\n");
    c.ok = c.ok && passed;
}

// A rounded, cloud-like blob made only of curves.
void blob(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, cy);
    // With (140, 150) and r 80 the outline runs from (60, 150) to (220, 150) and back. A cubic
    // reaches three quarters of the way to its level control points, so the top is 150 - 0.75 * 96
    // = 78 and the bottom 150 + 0.75 * 72 = 204.
    cairo_curve_to(cr, cx - r, cy - r * 1.2, cx + r, cy - r * 1.2, cx + r, cy);
    cairo_curve_to(cr, cx + r * 1.3, cy + r * 0.9, cx - r * 1.3, cy + r * 0.9, cx - r, cy);
    cairo_close_path(cr);
}

void background(cairo_t* cr) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHeight);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.74, 0.86, 0.98);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.99, 0.84, 0.92);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context keeps its own reference to the source, so this drops only ours.
    cairo_pattern_destroy(sky);
}

void curves(Checks& c, cairo_t* cr) {
    // Filled curves: the filler's spline.
    blob(cr, 140, 150, 80);
    cairo_pattern_t* pink = cairo_pattern_create_radial(120, 120, 10, 140, 150, 110);
    cairo_pattern_add_color_stop_rgb(pink, 0, 1.0, 0.80, 0.90);
    cairo_pattern_add_color_stop_rgb(pink, 1, 0.93, 0.45, 0.68);
    cairo_set_source(cr, pink);
    // Hit tests read the current path, so they must run before the path is consumed.
    check(c, "in-fill inside", cairo_in_fill(cr, 140, 150), "curve hit test");
    check(c, "in-fill outside", !cairo_in_fill(cr, 40, 40), "curve hit test");
    // Preserving keeps the blob as the current path for the stroke below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pink);
    // Stroked curves: the stroker's spline, round joins.
    cairo_set_source_rgb(cr, 0.55, 0.30, 0.70);
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);

    // Dashed curves: the dashed stroker's spline.
    const double dash[] = {14, 10};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 1.0, 0.72, 0.25);
    cairo_move_to(cr, 250, 260);
    cairo_curve_to(cr, 300, 150, 380, 330, 450, 200);
    double x1, y1, x2, y2;
    // Measured before cairo_stroke, which clears the path. The centre line spans 200 by 60, from
    // (250, 260) to (450, 200), so the limits of 190 and 40 leave room for a dash gap at an end.
    cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
    check(c, "dashed curve extents", x2 - x1 > 190 && y2 - y1 > 40,
          std::to_string(int(x2 - x1)) + "x" + std::to_string(int(y2 - y1)));
    cairo_stroke(cr);
    // Zero dashes restores solid lines; otherwise the text outline would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);

    // A flattened curve: the path walker hands the spline's points to our line-to.
    blob(cr, 360, 90, 40);
    // This is a flattened copy; the context's own path stays curved for the fill below.
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    int lines = 0;
    bool curved = false;
    // An element's length counts its header as well as its points, so this step lands on the next
    // header.
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        lines += flat->data[i].header.type == CAIRO_PATH_LINE_TO;
        curved = curved || flat->data[i].header.type == CAIRO_PATH_CURVE_TO;
    }
    // Two curves giving more than 8 lines shows they were really subdivided, not replaced by their
    // chords.
    check(c, "flattened curve", flat->status == CAIRO_STATUS_SUCCESS && lines > 8 && !curved,
          std::to_string(lines) + " lines");
    cairo_path_destroy(flat);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void recording(Checks& c) {
    // Ink extents replay the recording through cairo's null surface.
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    cairo_arc(cr, 100, 100, 50, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_destroy(cr);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    // A circle of radius 50 around (100, 100) has its box at 50,50 with size 100x100; the margins
    // allow for rounding and antialiasing.
    check(c, "recording ink extents",
          std::fabs(x - 50) < 2 && std::fabs(y - 50) < 2 && std::fabs(w - 100) < 3 &&
              std::fabs(h - 100) < 3,
          std::to_string(int(x)) + "," + std::to_string(int(y)) + " " + std::to_string(int(w)) +
              "x" + std::to_string(int(h)));
    cairo_surface_destroy(rec);
}

void text(Checks& c, cairo_t* cr, const char* fontPath) {
    FT_Library ft = nullptr;
    FT_Face face = nullptr;
    bool loaded = FT_Init_FreeType(&ft) == 0 && FT_New_Face(ft, fontPath, 0, &face) == 0;
    check(c, "font", loaded, loaded ? face->family_name : fontPath);
    if (!loaded) {
        // The library is non-null here when only the font file failed to load.
        if (ft) FT_Done_FreeType(ft);
        return;
    }
    cairo_font_face_t* ff = cairo_ft_font_face_create_for_ft_face(face, 0);
    cairo_set_font_face(cr, ff);
    cairo_set_font_size(cr, 44);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "Unicorn Salon", &ext);
    check(c, "text extents", ext.width > 200 && ext.width < 400, std::to_string(int(ext.width)));
    // Ink starts x_bearing to the right of the origin, so that is subtracted. With width 300 and
    // bearing 2 the origin is 88 and the ink runs from 90 to 390.
    cairo_move_to(cr, (kWidth - ext.width) / 2 - ext.x_bearing, 300);
    cairo_text_path(cr, "Unicorn Salon");
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.55, 0.30, 0.70);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_font_face(cr, nullptr);
    cairo_font_face_destroy(ff);  // the face goes with the last scaled font that used it
    FT_Done_Face(face);
    FT_Done_FreeType(ft);
}

// cairo delivers the PNG in pieces, so each call appends.
cairo_status_t toVector(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Holds a reference, so the vector must outlive the reader; at is the offset of the next unread
// byte.
struct Reader {
    const std::vector<unsigned char>& bytes;
    size_t at = 0;
};

cairo_status_t fromVector(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // A short read is an error, not a partial copy: with 100 bytes and at 96, a request for 8
    // fails and at stays put.
    if (r->at + length > r->bytes.size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes.data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

void png(Checks& c, cairo_surface_t* target) {
    std::vector<unsigned char> bytes;
    cairo_status_t written = cairo_surface_write_to_png_stream(target, toVector, &bytes);
    Reader reader{bytes};
    cairo_surface_t* back = cairo_image_surface_create_from_png_stream(fromVector, &reader);
    // The status tests come first so that pixels are compared only after both directions
    // succeeded. Exact equality is possible because the background makes every pixel opaque, so no
    // alpha rounding occurs.
    bool same = written == CAIRO_STATUS_SUCCESS && cairo_surface_status(back) == CAIRO_STATUS_SUCCESS &&
                cairo_image_surface_get_width(back) == kWidth && pixelSum(back) == pixelSum(target);
    check(c, "png round trip", same, std::to_string(bytes.size()) + " bytes");
    cairo_surface_destroy(back);
}

}  // namespace

unsigned long long pixelSum(cairo_surface_t* surface) {
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int width = cairo_image_surface_get_width(surface);
    unsigned long long sum = 0;
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and may include padding, so it is applied before the cast to
        // pixels.
        const auto* row = reinterpret_cast<const unsigned*>(data + y * stride);
        // Multiplying makes the sum depend on order: pixels 1, 2 give 33, but 2, 1 give 63.
        // Unsigned overflow simply wraps.
        for (int x = 0; x < width; ++x) sum = sum * 31 + row[x];
    }
    return sum;
}

Checks draw(cairo_surface_t* target, const char* fontPath) {
    Checks c;
    cairo_t* cr = cairo_create(target);
    background(cr);
    curves(c, cr);
    recording(c);
    text(c, cr, fontPath);
    // A cairo context keeps its first error, so one test here covers all the drawing calls made on
    // it.
    check(c, "cairo status", cairo_status(cr) == CAIRO_STATUS_SUCCESS,
          cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    png(c, target);
    return c;
}

}  // namespace probe

/*
 * Turns font bytes into cairo faces by way of FreeType and keeps two of them for the process, each
 * made on first use. A FreeType face lives as long as the cairo face built on it, and failed loads
 * end in cairo's toy face.
 */
#include "engine/render/Font.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Log.h"

extern const unsigned char font_bold[];
extern const unsigned long font_bold_size;
extern const unsigned char font_regular[];
extern const unsigned long font_regular_size;

namespace eng {

namespace {

FT_Library freetype() {
  // Initialised once; a failure is kept as null and not retried, so later loads fall back too.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    return FT_Init_FreeType(&l) == 0 ? l : nullptr;
  }();
  return lib;
}

cairo_font_face_t* fallback(bool bold) {
  logLine("Font failed to load, using the fallback font");
  return cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                    bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

// Cairo tells user data apart by the key's address, so its content does not matter.
const cairo_user_data_key_t kFaceKey{};

}  // namespace

cairo_font_face_t* loadFontFace(const unsigned char* data, unsigned long size, bool bold) {
  FT_Library lib = freetype();
  FT_Face face = nullptr;
  if (!lib || !data || size == 0 || FT_New_Memory_Face(lib, data, FT_Long(size), 0, &face) != 0)
    return fallback(bold);
  cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
  // Once attached, the FreeType face is released by cairo together with the last reference to cf.
  if (cairo_font_face_status(cf) != CAIRO_STATUS_SUCCESS ||
      cairo_font_face_set_user_data(cf, &kFaceKey, face,
                                    [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); }) !=
          CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cf);
    // The callback was not attached, so the FreeType face is released by hand, after the cairo
    // face that refers to it.
    FT_Done_Face(face);
    return fallback(bold);
  }
  return cf;
}

cairo_font_face_t* gameFont(bool bold) {
  if (bold) {
    static cairo_font_face_t* face = loadFontFace(font_bold, font_bold_size, true);
    return face;
  }
  static cairo_font_face_t* face = loadFontFace(font_regular, font_regular_size, false);
  return face;
}

}  // namespace eng

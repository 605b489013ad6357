// The bundled child-friendly font (Comic Neue, under the OFL), embedded at build time and
// loaded through FreeType. Falls back to cairo's default face, with a log line, on failure.
#pragma once

typedef struct _cairo_font_face cairo_font_face_t;

namespace eng {

// The game's face, loaded once for the process and owned by it.
cairo_font_face_t* gameFont(bool bold);

// A face from font file bytes that outlive it; the fallback face, with a log line, when they
// are no font. The caller owns the returned reference.
cairo_font_face_t* loadFontFace(const unsigned char* data, unsigned long size, bool bold);

}  // namespace eng

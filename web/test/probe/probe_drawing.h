// The probe's picture and its checks, shared by the browser page and the desktop reference.
// Every drawing call here goes through a path that the WebAssembly build of the libraries must
// get right: curved fills and strokes, dashes on curves, hit tests on curves, flattened paths,
// recording-surface extents, FreeType text and PNG encoding.
#pragma once

#include <cairo.h>

#include <string>

namespace probe {

inline constexpr int kWidth = 480;
inline constexpr int kHeight = 320;

struct Checks {
    bool ok = true;
    std::string log;  // one "name: value" per check, and "FAILED" beside any that failed
};

// Draws the picture into a kWidth x kHeight ARGB32 surface with the font at fontPath
// (Comic Neue) and runs the checks on the way.
Checks draw(cairo_surface_t* target, const char* fontPath);

// A checksum of the surface's pixels: the thread check compares two of them.
unsigned long long pixelSum(cairo_surface_t* surface);

}  // namespace probe

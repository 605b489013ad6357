// The dependency probe on the desktop: the same picture with the system's libraries, written
// as a PNG that the browser's canvas is compared with.
#include "probe_drawing.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: %s FONT OUT.png\n", argv[0]);
        return 2;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, probe::kWidth, probe::kHeight);
    probe::Checks c = probe::draw(s, argv[1]);
    std::printf("%s", c.log.c_str());
    bool written = cairo_surface_write_to_png(s, argv[2]) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return c.ok && written ? 0 : 1;
}

// Images as PNG files, written for speed: photos and screenshots are saved while the game
// runs, so a fast zlib level and no row filters are worth the fifth more bytes (a 1600x1200
// photo in a third of the time).
#pragma once

#include <string>

#include "engine/render/CairoBackend.h"

namespace eng {

// The image as 8-bit RGBA (unpremultiplied) into the open file `fd`; false with `error` set
// when the image is empty or the file takes no more bytes.
bool writePngFile(const Image& img, int fd, std::string* error);

}  // namespace eng

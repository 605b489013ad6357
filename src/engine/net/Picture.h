// Pictures from the network: PNG, JPEG or GIF (its first frame), recognised by signature,
// their size read from the header and checked before a pixel is decoded, so a picture that
// claims a huge size costs nothing. Safe to call from any thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Drawing.h"

namespace eng::net {

inline constexpr int kMaxPictureSide = 2048;

struct Decoded {
  std::shared_ptr<const Bitmap> bitmap;  // null on failure
  std::string error;                     // why, for the log
};

// "png", "jpeg", "gif", or "" for anything else.
std::string_view pictureFormat(std::string_view bytes);
Decoded decodePicture(std::string_view bytes);

// A copy shrunk (never enlarged) to fit `maxW` x `maxH` pixels, keeping its shape, with its
// corners rounded by `radius` pixels of the box (0: square). With `cover`, the middle of the picture
// with the box's shape is kept, so the copy fills the box (up to the picture's own size).
std::shared_ptr<Bitmap> fitPicture(const Bitmap& src, int maxW, int maxH, double radius = 0, bool cover = false);

}  // namespace eng::net

// Putting a loaded picture into a slot of a panel: filling the slot's frame (less its border,
// the middle kept when the shapes differ), centred on the slot's origin (x = minus half its
// width, y = minus half its height).
#pragma once

#include <memory>

#include "engine/display/Drawing.h"
#include "engine/net/PictureLoader.h"

namespace eng {
class Clip;
}

namespace promo {

// Pixels per stage unit kept of a picture: sharp on screens up to this density.
inline constexpr double kPictureScale = 2.5;

// The size a picture for `slot` is prepared at.
eng::net::Fit fitFor(const eng::Clip& slot);
// Lays `bmp` (prepared by fitFor) over the slot as its child "picture", replacing an earlier one.
void showPicture(eng::Clip& slot, std::shared_ptr<const eng::Bitmap> bmp);

}  // namespace promo

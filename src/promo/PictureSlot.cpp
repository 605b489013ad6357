#include "promo/PictureSlot.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Clip.h"

namespace promo {

namespace {
// The picture sits inside the slot's frame: this share of the slot's box on each side.
constexpr double kInset = 0.06;
constexpr double kCorner = 12;  // stage units
}  // namespace

eng::net::Fit fitFor(const eng::Clip& slot) {
  double w = 160, h = 120;
  if (eng::DrawingPtr d = slot.drawing()) {
    const eng::Rect b = d->bounds();
    if (b.width() > 0 && b.height() > 0) w = b.width(), h = b.height();
  }
  eng::net::Fit f;
  f.maxW = std::max(1, int(std::lround(w * (1 - 2 * kInset) * kPictureScale)));
  f.maxH = std::max(1, int(std::lround(h * (1 - 2 * kInset) * kPictureScale)));
  f.radius = kCorner * kPictureScale;
  return f;
}

void showPicture(eng::Clip& slot, std::shared_ptr<const eng::Bitmap> bmp) {
  if (eng::Clip* old = slot.child("picture")) slot.removeChild(*old);
  const double w = bmp->width / kPictureScale, h = bmp->height / kPictureScale;
  auto d = eng::Drawing::make();
  d->image(std::move(bmp), eng::Rect::of(0, 0, w, h));
  auto sym = eng::Symbol::make("LoadedPicture");
  sym->draw(d);
  sym->pointer(false, false);
  eng::ClipPtr pic = eng::Clip::create(slot.stage(), sym, "picture");
  pic->setPos(-w / 2, -h / 2);
  slot.addChild(pic);
}

}  // namespace promo

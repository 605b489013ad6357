#include "promo/PictureSlot.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Clip.h"

namespace promo {

namespace {
// The picture fills the slot's frame less its border, in stage units, with the frame's
// rounded inner corners.
constexpr double kBorder = 11;
constexpr double kCorner = 12;

// The picture's box inside the slot's frame, in stage units.
void pictureBox(const eng::Clip& slot, double& w, double& h) {
  w = 160, h = 120;
  if (eng::DrawingPtr d = slot.drawing()) {
    const eng::Rect b = d->bounds();
    if (b.width() > 2 * kBorder + 1 && b.height() > 2 * kBorder + 1) w = b.width() - 2 * kBorder, h = b.height() - 2 * kBorder;
  }
}

}  // namespace

eng::net::Fit fitFor(const eng::Clip& slot) {
  double w, h;
  pictureBox(slot, w, h);
  eng::net::Fit f;
  f.maxW = std::max(1, int(std::lround(w * kPictureScale)));
  f.maxH = std::max(1, int(std::lround(h * kPictureScale)));
  f.radius = kCorner * kPictureScale;
  f.cover = true;
  return f;
}

void showPicture(eng::Clip& slot, std::shared_ptr<const eng::Bitmap> bmp) {
  if (eng::Clip* old = slot.child("picture")) slot.removeChild(*old);
  // Shown at the box's size whatever its pixels: a small picture is enlarged on screen.
  double bw, bh;
  pictureBox(slot, bw, bh);
  const double scale = std::min(bw / bmp->width, bh / bmp->height);
  const double w = bmp->width * scale, h = bmp->height * scale;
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

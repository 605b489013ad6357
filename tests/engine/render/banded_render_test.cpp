// A picture drawn in bands on several threads is the picture drawn whole: shapes, strokes,
// gradients, text, bitmaps, translucent groups and colour offsets, straddling the bands'
// edges, at sizes that leave a short last band and with letterbox bars. Radial gradients
// and scaled bitmaps are sampled from each band's own origin, so a few of their pixels may
// differ by a level or two; a band drawn out of place would differ everywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/BandedRender.h"

namespace eng {
namespace {

DisplayList scene() {
  DisplayList list;
  auto add = [&](std::shared_ptr<Drawing> d, Affine m = {}, double alpha = 1, ColorOffset c = {}) {
    list.items.push_back({std::move(d), m, alpha, c, nullptr});
  };
  auto sky = Drawing::make();
  sky->fill(Path().rect(0, 0, 800, 600),
            Paint::linear({0, 0}, {0, 600}, {{0, Color::hex(0x9fd8ff)}, {1, Color::hex(0xf4e8ff)}}));
  add(sky);
  auto sun = Drawing::make();
  sun->fill(Path().circle(0, 0, 90), Paint::radial({-20, -20}, 90, {{0, Color::hex(0xfff6b0)}, {1, Color::hex(0xffb347)}}),
            Stroke{Color::hex(0x663399), 6});
  add(sun, Affine::translate(400, 250));
  auto star = Drawing::make();
  star->fill(Path().star(0, 0, 60, 25), Paint::solid(Color::hex(0xffd23f)), Stroke{Color::hex(0x5a2d82), 4});
  star->fill(Path().heart(0, 0, 20), Paint::solid(Color::hex(0xff6fa8)));
  add(star, Affine::translate(200, 380) * Affine::rotateDeg(17), .6);                 // a translucent group
  add(star, Affine::translate(620, 130) * Affine::scale(1.4, 1.4), 1, {60, 40, 80});  // a flash
  auto words = Drawing::make();
  TextEl t;
  t.text = "Unicorn\nSalon";
  t.pos = {0, 0};
  t.size = 48;
  t.fill = Paint::solid(Color::hex(0xffffff));
  t.outline = Stroke{Color::hex(0x7a3fa0), 5};
  words->text(t);
  add(words, Affine::translate(420, 470));
  auto bmp = std::make_shared<Bitmap>();
  bmp->width = bmp->height = 16;
  for (int i = 0; i < 256; ++i) bmp->pixels.push_back((i * 7919u % 2 ? 0xff000000u : 0x80400000u) | uint32_t(i) << 8);
  auto pic = Drawing::make();
  pic->image(bmp, Rect::of(0, 0, 120, 120));
  add(pic, Affine::translate(60, 60));
  return list;
}

TEST(BandedRender, BandsOnSeveralThreadsDrawTheWholePicture) {
  const DisplayList list = scene();
  prepareToDraw(list);
  const struct {
    int w, h, threads;
  } cases[] = {{1600, 1200, 4}, {800, 600, 3}, {1000, 500, 2}, {640, 777, 4}, {300, 100, 4}, {1600, 1200, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " on " + std::to_string(c.threads));
    const Letterbox box = Letterbox::fitBelow(c.w, c.h, c.h / 10.0);
    Image whole, banded;
    CairoBackend().render(list, c.w, c.h, box, whole, Color::hex(0x223344));
    banded.pixels.assign(7, 0xdeadbeef);  // stale content of another size is replaced
    renderInBands(list, c.w, c.h, box, banded, c.threads, Color::hex(0x223344));
    ASSERT_EQ(banded.width, c.w);
    ASSERT_EQ(banded.height, c.h);
    ASSERT_EQ(banded.pixels.size(), whole.pixels.size());
    int differing = 0, worst = 0;
    for (size_t i = 0; i < whole.pixels.size(); ++i) {
      if (whole.pixels[i] == banded.pixels[i]) continue;
      ++differing;
      for (int s = 0; s < 32; s += 8)
        worst = std::max(worst, std::abs(int(whole.pixels[i] >> s & 255) - int(banded.pixels[i] >> s & 255)));
    }
    EXPECT_LE(worst, 6);
    EXPECT_LT(differing, int(whole.pixels.size() / 500)) << "worst channel difference " << worst;
  }
}

}  // namespace
}  // namespace eng

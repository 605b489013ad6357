/*
 * Draws short display lists with the cairo backend and checks chosen pixels against colours worked
 * out by hand. In the fixture, add() appends to the list, render() draws it into the image, and
 * px() with near() reads the result, so items must be added before rendering. Googletest builds a
 * new fixture for each test, so nothing carries over between them, but within one test the list
 * keeps its items from one render to the next. The file also covers PNG output and the fallback
 * when font bytes cannot be loaded.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/Font.h"

namespace eng {
namespace {

struct Rgba {
  int r, g, b, a;
};

// Channels are returned as stored, premultiplied, with no division by alpha.
Rgba px(const Image& img, int x, int y) {
  const uint32_t p = img.at(x, y);
  return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255), int(p >> 24)};
}

::testing::AssertionResult near(Rgba got, Rgba want, int tol = 3) {
  // The tolerance is inclusive and applies to each channel separately, so a pixel that is 3 off in
  // all four still passes by default.
  auto close = [tol](int a, int b) { return std::abs(a - b) <= tol; };
  if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b) && close(got.a, want.a))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ","
                                       << got.a << ") want (" << want.r << "," << want.g << ","
                                       << want.b << "," << want.a << ")";
}

// Renders drawings at 800x600, where a stage unit is a pixel, on a black stage.
struct CairoTest : ::testing::Test {
  DisplayList list;
  Image img;
  CairoBackend backend;

  // List order is painting order: an item added later lies over the earlier ones.
  void add(std::shared_ptr<Drawing> d, Affine m = {}, double alpha = 1, ColorOffset c = {}) {
    list.items.push_back({std::move(d), m, alpha, c, nullptr});
  }
  void render(int w = 800, int h = 600, Color bars = Color::hex(0x000000)) {
    backend.render(list, w, h, img, bars);
  }
  // Saves what was drawn where a person can look at it, when asked to.
  void keep(const char* name) {
    // Without the variable nothing is written, and the result of the write is ignored, so saving
    // pictures cannot fail a test.
    if (const char* dir = std::getenv("US_RENDER_OUT"))
      CairoBackend::writePng(img, std::string(dir) + "/" + name + ".png");
  }
};

std::shared_ptr<Drawing> rect(double x, double y, double w, double h, Paint fill, Stroke s = {}) {
  auto d = Drawing::make();
  d->fill(Path().rect(x, y, w, h), std::move(fill), s);
  return d;
}

Paint solid(uint32_t rgb, double a = 1) { return Paint::solid(Color::hex(rgb, a)); }

TEST_F(CairoTest, FillsAndStrokes) {
  // The stroke is centred on the edge: 20 wide at x 100, it covers 90 to 110. Hence 100 is yellow
  // and 85 is bare stage.
  add(rect(100, 100, 200, 100, solid(0x3366ff), Stroke{Color::hex(0xffcc00), 20}));
  add(rect(400, 100, 100, 100, solid(0x00ff00)), Affine::translate(100, 0));
  render();
  keep("fills");
  EXPECT_TRUE(near(px(img, 200, 150), {0x33, 0x66, 0xff, 255}));
  EXPECT_TRUE(near(px(img, 100, 150), {0xff, 0xcc, 0x00, 255}));  // on the stroke
  EXPECT_TRUE(near(px(img, 85, 150), {0, 0, 0, 255}));            // past it
  EXPECT_TRUE(near(px(img, 450, 150), {0, 0, 0, 255}));           // moved away by its matrix
  EXPECT_TRUE(near(px(img, 550, 150), {0, 255, 0, 255}));
}

TEST_F(CairoTest, GradientsReachTheirEnds) {
  // The probes sit a little inside the ends, where the blend has already begun: the centre of
  // pixel 1 is 1.5 / 800 of the way along, under half a level from pure red.
  add(rect(0, 0, 800, 300,
           Paint::linear({0, 0}, {800, 0}, {{0, Color::hex(0xff0000)}, {1, Color::hex(0x0000ff)}})));
  add(rect(0, 300, 800, 300,
           Paint::radial({400, 450}, 100, {{0, Color::hex(0xffffff)}, {1, Color::hex(0x00aa00)}})));
  render();
  keep("gradients");
  EXPECT_TRUE(near(px(img, 1, 150), {255, 0, 0, 255}, 4));
  EXPECT_TRUE(near(px(img, 798, 150), {0, 0, 255, 255}, 4));
  EXPECT_TRUE(near(px(img, 400, 150), {128, 0, 128, 255}, 4));
  EXPECT_TRUE(near(px(img, 400, 450), {255, 255, 255, 255}, 4));
  EXPECT_TRUE(near(px(img, 700, 450), {0, 0xaa, 0, 255}, 4));  // padded beyond the radius
}

TEST_F(CairoTest, AlphaAppliesToTheDrawingAsAWhole) {
  // Where the stroke lies over the fill, only the stroke shows through at half strength.
  add(rect(100, 100, 200, 200, solid(0xff0000), Stroke{Color::hex(0x0000ff), 20}), {}, 0.5);
  add(rect(400, 100, 100, 100, solid(0xffffff)), {}, 0.25);
  render();
  keep("alpha");
  // The stroke covers x 90 to 110, so this pixel has fill beneath it. Blending fill and stroke
  // separately at half strength would leave about (64, 0, 128); composing them first and fading
  // the result gives (0, 0, 128).
  EXPECT_TRUE(near(px(img, 105, 200), {0, 0, 128, 255}));
  EXPECT_TRUE(near(px(img, 200, 200), {128, 0, 0, 255}));
  EXPECT_TRUE(near(px(img, 450, 150), {64, 64, 64, 255}));
}

TEST_F(CairoTest, ColourOffsetAddsWhereTheDrawingIs) {
  // Sums are clamped per channel: 200 + 100 stops at 255 while 0 + 100 gives 100. In the next item
  // 200 - 100 gives 100, and both 100 - 100 and 50 - 100 end at 0.
  add(rect(100, 100, 100, 100, solid(0xc80000)), {}, 1, {100, 100, 100});
  add(rect(300, 100, 100, 100, solid(0xc86432)), {}, 1, {-100, -100, -100});
  // The offset comes before the alpha: black turns white and is then halved to 128. Adding it
  // after the alpha would give 255.
  add(rect(500, 100, 100, 100, solid(0x000000)), {}, 0.5, {255, 255, 255});
  render();
  keep("offset");
  EXPECT_TRUE(near(px(img, 150, 150), {255, 100, 100, 255}));
  EXPECT_TRUE(near(px(img, 350, 150), {100, 0, 0, 255}));
  EXPECT_TRUE(near(px(img, 550, 150), {128, 128, 128, 255}));  // flashed white, then half
  EXPECT_TRUE(near(px(img, 250, 150), {0, 0, 0, 255}));        // the stage around stays
  EXPECT_TRUE(near(px(img, 95, 150), {0, 0, 0, 255}));
}

TEST_F(CairoTest, LetterboxBars) {
  // The smaller ratio wins: 1600 / 800 is 2 and 1000 / 600 is about 1.667, so the stage is 1333.3
  // wide with bars of 133.3 on either side.
  const Letterbox wide = Letterbox::fit(1600, 1000);
  EXPECT_NEAR(wide.scale, 1000.0 / 600, 1e-9);
  EXPECT_NEAR(wide.offsetX, (1600 - 800 * wide.scale) / 2, 1e-9);
  EXPECT_EQ(wide.offsetY, 0);
  const Point centre = wide.toStage({800, 500});
  EXPECT_NEAR(centre.x, 400, 1e-9);
  EXPECT_NEAR(centre.y, 300, 1e-9);
  // Here the width limits: 1000 / 800 is 1.25, the stage is 750 high and 125 remains above and
  // below.
  const Letterbox tall = Letterbox::fit(1000, 1000);
  EXPECT_NEAR(tall.scale, 1.25, 1e-9);
  EXPECT_NEAR(tall.offsetY, 125, 1e-9);

  // Drawn past the stage's edges: the bars still show only their colour.
  add(rect(-100, -100, 1000, 800, solid(0xffffff)));
  render(1600, 1000, Color::hex(0x336699));
  keep("letterbox");
  ASSERT_EQ(img.width, 1600);
  ASSERT_EQ(img.height, 1000);
  EXPECT_TRUE(near(px(img, 50, 500), {0x33, 0x66, 0x99, 255}));
  // Pixels 130 and 137 straddle the left edge at 133.3; 1470 lies just past the right edge at
  // 1466.7.
  EXPECT_TRUE(near(px(img, 130, 500), {0x33, 0x66, 0x99, 255}));
  EXPECT_TRUE(near(px(img, 137, 500), {255, 255, 255, 255}));
  EXPECT_TRUE(near(px(img, 800, 2), {255, 255, 255, 255}));
  EXPECT_TRUE(near(px(img, 1470, 500), {0x33, 0x66, 0x99, 255}));
  // The same list at another size: the image must take the new dimensions, and the bars move from
  // the sides to the top and bottom.
  render(1000, 1000, Color::hex(0x336699));
  EXPECT_TRUE(near(px(img, 500, 100), {0x33, 0x66, 0x99, 255}));
  EXPECT_TRUE(near(px(img, 500, 130), {255, 255, 255, 255}));
}

// Counts pixels darker than mid grey in a box.
int darkPixels(const Image& img, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += px(img, x, y).g < 100;
  return n;
}

TEST_F(CairoTest, TextDrawsWithItsAlignment) {
  add(rect(0, 0, 800, 600, solid(0x808080)));
  auto d = Drawing::make();
  for (Align a : {Align::Left, Align::Centre, Align::Right}) {
    TextEl t;
    t.text = "Unicorn";
    t.size = 40;
    t.align = a;
    // The enumerator's value picks the line's height, and the boxes checked below expect left,
    // centre and right at y 100, 200 and 300. Reordering Align would break them.
    t.pos = {400, 100 + 100.0 * int(a)};
    d->text(t);
  }
  TextEl outlined;
  outlined.text = "Hi!\nHello";
  outlined.size = 50;
  outlined.pos = {400, 420};
  outlined.fill = solid(0xffffff);
  outlined.outline = Stroke{Color::hex(0x000000), 8};
  d->text(outlined);
  add(d);
  render();
  keep("text");
  EXPECT_GT(darkPixels(img, 400, 60, 600, 110), 200);  // left: from x 400 on
  // Stops 4 pixels short of the anchor, leaving room for soft glyph edges.
  EXPECT_EQ(darkPixels(img, 200, 60, 396, 110), 0);
  EXPECT_GT(darkPixels(img, 300, 160, 400, 210), 100);  // centred: both sides
  EXPECT_GT(darkPixels(img, 400, 160, 500, 210), 100);
  EXPECT_GT(darkPixels(img, 200, 260, 400, 310), 200);  // right: up to x 400
  EXPECT_EQ(darkPixels(img, 404, 260, 600, 310), 0);
  // The outline shows around a white fill, on both lines.
  EXPECT_GT(darkPixels(img, 300, 370, 500, 430), 200);
  EXPECT_GT(darkPixels(img, 300, 430, 500, 490), 200);
  // Neither the grey ground nor the black outline passes 250, so this counts the white fill alone.
  int white = 0;
  for (int y = 370; y < 490; ++y)
    for (int x = 300; x < 500; ++x) white += px(img, x, y).g > 250;
  EXPECT_GT(white, 1000);
}

TEST_F(CairoTest, BitmapsScaleToTheirBox) {
  auto bmp = std::make_shared<Bitmap>();
  bmp->width = bmp->height = 2;
  // Rows run from the top, left to right. The last texel is premultiplied, so over the black stage
  // it gives 128 in each colour channel.
  bmp->pixels = {0xffff0000, 0xff00ff00, 0xff0000ff, 0x80808080};  // the last: half white
  auto d = Drawing::make();
  d->image(bmp, Rect::of(100, 100, 200, 200));
  add(d);
  render();
  keep("bitmap");
  // The probes stay 20 pixels from the corners of the box, well away from the middle, where
  // smoothing may mix neighbouring texels.
  EXPECT_TRUE(near(px(img, 120, 120), {255, 0, 0, 255}));
  EXPECT_TRUE(near(px(img, 280, 120), {0, 255, 0, 255}));
  EXPECT_TRUE(near(px(img, 120, 280), {0, 0, 255, 255}));
  EXPECT_TRUE(near(px(img, 280, 280), {128, 128, 128, 255}));
  EXPECT_TRUE(near(px(img, 320, 200), {0, 0, 0, 255}));
}

TEST_F(CairoTest, SquashedItemsAreSkippedAndTheRestStillDraws) {
  // A zero scale cannot be inverted. Cairo puts a context given such a matrix into a lasting error
  // state and ignores later drawing, so without the skip the green square would be missing.
  add(rect(0, 0, 100, 100, solid(0xff0000)), Affine::scale(0, 1));
  add(rect(200, 200, 100, 100, solid(0x00ff00)));
  render();
  EXPECT_TRUE(near(px(img, 250, 250), {0, 255, 0, 255}));
}

TEST_F(CairoTest, PngIsWrittenAndReadsBack) {
  add(rect(10, 10, 30, 20, solid(0xff8800)));
  // At 80x60 a stage unit is a tenth of a pixel: the rectangle lands on x 1 to 4 and y 1 to 3, and
  // pixel (2, 2) is inside it.
  render(80, 60);
  const std::string path = ::testing::TempDir() + "/cairo_test.png";
  ASSERT_TRUE(CairoBackend::writePng(img, path));
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(s), 80);
  EXPECT_EQ(cairo_image_surface_get_height(s), 60);
  // The stride is in bytes, so the row is stepped to before the cast to 32-bit pixels.
  const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                      2 * cairo_image_surface_get_stride(s));
  EXPECT_EQ(row[2], img.at(2, 2));
  cairo_surface_destroy(s);
  std::remove(path.c_str());

  std::vector<std::string> lines;
  const int h = Log::global().addSink([&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_FALSE(CairoBackend::writePng(img, "/nonexistent-dir/x.png"));
  EXPECT_FALSE(CairoBackend::writePng(Image{}, ::testing::TempDir() + "/empty.png"));
  // The sink captures a local vector by reference and has to go before that vector does.
  Log::global().removeSink(h);
  EXPECT_EQ(lines.size(), 2u);
}

TEST(Font, TheBundledFaceLoadsOnceAndBadBytesFallBack) {
  cairo_font_face_t* bold = gameFont(true);
  // The fallback is a toy face, so the FreeType type shows that the bundled font really loaded.
  EXPECT_EQ(cairo_font_face_get_type(bold), CAIRO_FONT_TYPE_FT);
  EXPECT_EQ(gameFont(true), bold);
  EXPECT_NE(gameFont(false), bold);

  std::vector<std::string> lines;
  const int h = Log::global().addSink([&](std::string_view l) { lines.emplace_back(l); });
  static const unsigned char junk[] = "not a font at all";
  cairo_font_face_t* f = loadFontFace(junk, sizeof junk, true);
  Log::global().removeSink(h);
  EXPECT_EQ(cairo_font_face_get_type(f), CAIRO_FONT_TYPE_TOY);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Font failed to load, using the fallback font");
  // The face from loadFontFace is released here, whereas those from gameFont are kept and handed
  // out again.
  cairo_font_face_destroy(f);
}

}  // namespace
}  // namespace eng

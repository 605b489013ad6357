// Plain rectangles (one box of a solid colour or of a two-stop gradient along an axis) are
// filled straight into the window's output in both of its ways: no picture, no texture, the
// reference renderer's look, and, when opaque, a cover that hides what lies under it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/render/CairoBackend.h"
#include "engine/render/CompositorTargets.h"
#include "engine/render/DisplayItems.h"
#include "engine/render/SdlPlainQuads.h"

namespace eng {
namespace {

using testing::Backend;
using testing::item;
using testing::nameOf;
using testing::SoftTarget;

// Draws plain rectangles through SDL and compares the pixels with CairoBackend's rendering of the
// same display list. The small builders here make boxes, axis gradients and a disc, which the
// tests place in lists. Checks go from recognition by plainRect(), through whole frames in both
// backends, to hiding, quad placement and painting ahead. Besides the pixels, the cache's count
// after a draw shows which items were given a picture, so it has to be read after draw().
DrawingPtr box(Rect r, Paint p) {
  auto d = Drawing::make();
  d->fill(Path().rect(r.x0, r.y0, r.width(), r.height()), std::move(p));
  return d;
}
// The stops y0 and y1 are in the drawing's coordinates and need not match the box. With stops at 0
// and 600, a box from -60 to 660 keeps a flat end colour in its outer 60 units at top and bottom;
// y0 greater than y1 puts the first colour below.
Paint down(uint32_t top, uint32_t bottom, double y0, double y1, double alpha = 1) {
  return Paint::linear({0, y0}, {0, y1}, {{0, Color::hex(top, alpha)}, {1, Color::hex(bottom, alpha)}});
}
Paint across(uint32_t left, uint32_t right, double x0, double x1) {
  return Paint::linear({x0, 0}, {x1, 0}, {{0, Color::hex(left)}, {1, Color::hex(right)}});
}
// Not plain: a disc with a radial gradient.
DrawingPtr disc(double r) {
  auto d = Drawing::make();
  d->fill(Path().circle(0, 0, r), Paint::radial({0, 0}, r, {{0, Color::hex(0xffcc66)}, {1, Color::hex(0xcc4400)}}));
  return d;
}

TEST(PlainRect, FoundFromTheDrawingsOwnOperations) {
  struct Case {
    const char* name;
    std::function<void(Drawing&)> build;
    bool plain;
    // Compared only when a plain rectangle is found, so its value in the other rows has no effect.
    // A solid box reports false.
    bool alongX;
  };
  const Paint solid = Paint::solid(Color::hex(0x3366cc));
  // The rows expected to fail each depart from a plain box in one respect: corner, slant, number
  // of boxes or elements, stroke, gradient direction, stops or kind, or softness. The slanted quad
  // is off by just 2 units at one corner.
  const Case cases[] = {
      {"solid box", [&](Drawing& d) { d.fill(Path().rect(10, 20, 30, 40), solid); }, true, false},
      {"gradient down", [](Drawing& d) { d.fill(Path().rect(0, 0, 50, 50), down(0xff0000, 0x0000ff, 0, 50)); }, true, false},
      {"gradient across", [](Drawing& d) { d.fill(Path().rect(0, 0, 50, 50), across(0xff0000, 0x0000ff, 0, 50)); }, true, true},
      {"drawn the other way round",
       [&](Drawing& d) { d.fill(Path().moveTo(40, 60).lineTo(40, 20).lineTo(10, 20).lineTo(10, 60).lineTo(40, 60), solid); }, true, false},
      {"a box with a round corner", [&](Drawing& d) { d.fill(Path().roundRect(0, 0, 50, 50, 8), solid); }, false, false},
      {"a slanted quad", [&](Drawing& d) { d.fill(Path().moveTo(0, 0).lineTo(50, 2).lineTo(50, 50).lineTo(0, 50).close(), solid); }, false, false},
      {"two boxes", [&](Drawing& d) { d.fill(Path().rect(0, 0, 10, 10).rect(20, 0, 10, 10), solid); }, false, false},
      {"two elements", [&](Drawing& d) { d.fill(Path().rect(0, 0, 10, 10), solid).fill(Path().rect(0, 0, 5, 5), solid); }, false, false},
      {"stroked", [&](Drawing& d) { d.fill(Path().rect(0, 0, 10, 10), solid, {Color::hex(0), 2}); }, false, false},
      {"diagonal gradient",
       [](Drawing& d) { d.fill(Path().rect(0, 0, 50, 50), Paint::linear({0, 0}, {50, 50}, {{0, Color::hex(0)}, {1, Color::hex(0xffffff)}})); }, false, false},
      {"three stops",
       [](Drawing& d) {
         d.fill(Path().rect(0, 0, 50, 50), Paint::linear({0, 0}, {0, 50}, {{0, Color::hex(0)}, {0.5, Color::hex(0xff0000)}, {1, Color::hex(0xffffff)}}));
       }, false, false},
      {"radial", [](Drawing& d) { d.fill(Path().rect(0, 0, 50, 50), Paint::radial({25, 25}, 25, {{0, Color::hex(0)}, {1, Color::hex(0xffffff)}})); }, false, false},
      {"soft", [&](Drawing& d) { d.fill(Path().rect(0, 0, 10, 10), solid).soft(4); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = Drawing::make();
    c.build(*d);
    const PlainRect* r = d->plainRect();
    ASSERT_EQ(r != nullptr, c.plain);
    if (r) {
      EXPECT_EQ(r->alongX, c.alongX);
    }
  }
  auto d = Drawing::make();
  // The path starts at its bottom right corner, yet the box must come out ordered, with x0 = 10
  // and y1 = 60. The gradient keeps its direction and its reach beyond the box: red lies at 100,
  // so the bottom edge at 60 is already (100 - 60) / 80, or half, of the way to blue, which is
  // reached at the top edge, 20.
  d->fill(Path().moveTo(40, 60).lineTo(40, 20).lineTo(10, 20).lineTo(10, 60).close(), down(0xff0000, 0x0000ff, 100, 20));
  const PlainRect* r = d->plainRect();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->box.x0, 10);
  EXPECT_EQ(r->box.y1, 60);
  EXPECT_EQ(r->from, 100);  // the first stop's colour lies at the far end
  EXPECT_EQ(r->to, 20);
}

struct FillCase {
  const char* name;
  // Output size in pixels, while the lists are laid out for a stage of 800 by 600. So 1600 by 1200
  // gives two pixels to a unit, and 1000 by 600 gives one, with 200 pixels of width to spare.
  int w, h;
  // Called inside the test, so each backend gets newly made drawings and shares nothing held from
  // an earlier run.
  std::function<DisplayList()> list;
};

const FillCase kFills[] = {
    {"solid on whole pixels", 1600, 1200,
     [] { return DisplayList{{item(box({0, 0, 800, 600}, Paint::solid(Color::hex(0x2a6f4e))), Affine{})}}; }},
    {"gradient down, padded beyond its stops", 1600, 1200,
     [] { return DisplayList{{item(box({-60, -60, 860, 660}, down(0xfbd3ea, 0xdcc6f5, 0, 600)), Affine{})}}; }},
    {"gradient across, the first stop on the right", 1600, 1200,
     [] { return DisplayList{{item(box({0, 0, 800, 600}, across(0x9fd8ff, 0xfff2c4, 700, 100)), Affine{})}}; }},
    {"fractional edges over a picture", 1600, 1200,
     [] {
       // At two pixels to a unit the last box, 0.4 wide from 500.2, runs from 1000.4 to 1001.2: it
       // covers 0.6 of one pixel column and 0.2 of the next, and no column fully.
       return DisplayList{{item(disc(200), Affine::translate(400, 300)),
                           item(box({0, 0, 210.3, 130.6}, across(0xcc2255, 0x2255cc, 0, 210)), Affine::translate(13.37, 27.61)),
                           item(box({0, 0, 0.4, 90}, Paint::solid(Color::hex(0x112233))), Affine::translate(500.2, 40.3))}};
     }},
    {"scaled and letterboxed", 1000, 600,
     [] {
       // The small box is scaled unequally, so its 20 by 20 units become 66 by 34, from 267.3 to
       // 333.3 across; its gradient has to stretch along with it.
       return DisplayList{{item(box({0, 0, 800, 600}, down(0x9fd8ff, 0xfff2c4, 0, 600)), Affine{}),
                           item(box({-10, -10, 10, 10}, across(0xff00aa, 0x00aaff, -10, 10)), Affine::fromProps(300.3, 200.7, 3.3, 1.7, 0))}};
     }},
    {"at 1200x900", 1200, 900,
     [] {
       // At 1.5 pixels to a unit, edges such as 100.1 land on 150.15, and the gradient's stops at
       // 150 and 350 both lie inside the box, so flat bands show at both ends.
       return DisplayList{{item(disc(150), Affine::translate(300, 300)),
                           item(box({100.1, 100.2, 600.7, 400.9}, down(0x335577, 0xffeedd, 150, 350)), Affine{})}};
     }},
    {"translucent over a picture", 1600, 1200,
     [] {
       return DisplayList{{item(disc(220), Affine::translate(400, 300)),
                           item(box({150.5, 120.25, 650.5, 480.75}, down(0x22aa66, 0xaa2266, 120, 480)), Affine{}, 0.55),
                           item(box({300, 50, 500, 550}, across(0xffffff, 0x000000, 300, 500)), Affine{}, 1)}};
     }},
    {"translucent colours", 1600, 1200,
     [] {
       // Here the translucency is in the paint's own colours, whereas the case before puts it in
       // the item's alpha.
       return DisplayList{{item(box({0, 0, 800, 600}, Paint::solid(Color::hex(0x446688))), Affine{}),
                           item(box({100, 100, 700, 500}, down(0xffffff, 0xff0000, 100, 500, 0.4)), Affine::translate(0.3, 0.6))}};
     }},
    {"flashed", 1600, 1200,
     [] {
       return DisplayList{{item(box({0, 0, 800, 600}, down(0x9fd8ff, 0x203040, 0, 600)), Affine{}, 1, {120, 120, 120}),
                           item(box({200.5, 200.5, 600.5, 400.5}, across(0xcc2255, 0x2255cc, 200, 600)), Affine{}, 0.7, {-80, 40, 90})}};
     }},
    {"partly off the output", 1600, 1200,
     [] {
       // Cutting a box off at the output's edge must not squeeze its gradient. The right-hand one
       // has stops at 650 and 1400, so at the stage's edge, 800, its colour is only 150 / 750, a
       // fifth, of the way along.
       return DisplayList{{item(disc(300), Affine::translate(400, 300)),
                           item(box({-300.3, -200.7, 200.2, 150.1}, down(0x7755cc, 0xccaa55, -200, 150)), Affine{}),
                           item(box({650.6, 400.4, 1400, 900}, across(0x55ccaa, 0xcc5577, 650, 1400)), Affine{}, 0.8)}};
     }},
    {"under a picture, over a plain one", 1600, 1200,
     [] {
       // With the disc last, the fills and the picture must keep the list's order: a fill put down
       // after the pictures would cover it.
       return DisplayList{{item(box({0, 0, 800, 600}, Paint::solid(Color::hex(0xeeddcc))), Affine{}),
                           item(box({100.25, 100.75, 500.5, 400.5}, down(0x224488, 0x88aaff, 100, 400)), Affine{}),
                           item(disc(90), Affine::translate(300, 250), 0.8)}};
     }},
};

class PlainFills : public ::testing::TestWithParam<Backend> {};
// Runs each TEST_P of this suite once per backend, with the backend's name ending the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, PlainFills, ::testing::Values(Backend::Renderer, Backend::Software),
                         [](const auto& info) { return nameOf(info.param); });

TEST_P(PlainFills, LookAsTheReferenceRendererWithoutAPicture) {
  const bool ours = GetParam() == Backend::Software;
  for (const FillCase& c : kFills) {
    SCOPED_TRACE(c.name);
    SoftTarget t(c.w, c.h, GetParam());
    ASSERT_TRUE(t.ok) << SDL_GetError();
    auto comp = t.make();
    const DisplayList list = c.list();
    ASSERT_TRUE(comp->draw(list));
    Image ref;
    CairoBackend().render(list, c.w, c.h, ref);
    const testing::Difference d = testing::compare(ref, comp->read(), 2);
    // Setting this variable prints the measured differences, which helps when choosing the limits
    // below; no image is written here.
    if (std::getenv("US_DUMP_IMAGES"))
      std::printf("%s %s: mean %.3f off by more than 2: %.5f worst %d\n", nameOf(GetParam()).c_str(), c.name, d.mean,
                  d.badShare, d.worst);
    EXPECT_LT(d.mean, ours ? 0.1 : 0.6);  // SDL rounds its blending a little differently
    // The mean catches a slight shift over the whole frame, while the share of values off by more
    // than 2 catches a misplaced edge that would hardly move the mean.
    EXPECT_LT(d.badShare, ours ? 0.002 : 0.004) << "worst " << d.worst;
    size_t plain = 0;
    for (const DisplayItem& it : list.items) plain += it.drawing->plainRect() != nullptr;
    // Holds because every item in these lists has a drawing of its own. Three items of which two
    // are plain, as in the translucent case over a disc, must leave one picture.
    EXPECT_EQ(comp->cache().count(), list.items.size() - plain) << "a plain rectangle holds no picture";
  }
}

// A plain rectangle only as long as it stays upright: turned or mirrored, it is a picture.
TEST_P(PlainFills, TurnedOrMirroredTheyArePictures) {
  // The last number is how many pictures the cache holds after one draw. Unequal scaling still
  // needs none, but a negative scale needs one even though the edges stay upright.
  const struct {
    const char* name;
    Affine at;
    size_t pictures;
  } cases[] = {
      {"moved and scaled", Affine::fromProps(400, 300, 1.3, 0.7, 0), 0},
      {"turned", Affine::fromProps(400, 300, 1, 1, 12), 1},
      {"mirrored", Affine::fromProps(400, 300, -1, 1, 0), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SoftTarget t(1600, 1200, GetParam());
    ASSERT_TRUE(t.ok);
    auto comp = t.make();
    const DisplayList list{{item(box({-200, -100, 200, 100}, across(0xcc2255, 0x2255cc, -200, 200)), c.at)}};
    ASSERT_TRUE(comp->draw(list));
    EXPECT_EQ(comp->cache().count(), c.pictures);
    Image ref;
    CairoBackend().render(list, 1600, 1200, ref);
    EXPECT_LT(testing::compare(ref, comp->read()).mean, 0.3);
  }
}

// Closed over the scene, opaque plain pieces hide it from the first frame, though none has a
// picture: the scene is not drawn, and its pictures are listed for painting ahead.
TEST_P(PlainFills, OpaquePiecesHideTheSceneFromTheFirstFrame) {
  SoftTarget t(1600, 1200, GetParam());
  ASSERT_TRUE(t.ok);
  auto comp = t.make();
  DisplayList list{{item(disc(300), Affine::translate(400, 300))}};
  // Four rows starting at -60, 120, 300 and 480 by four columns at -60, 170, 400 and 630 make 16
  // pieces. Each is widened by 1.5 on every side, so neighbours overlap by 3 units and leave no
  // seam. No single piece covers the disc, so it can be hidden only by counting them together.
  for (double y = -60; y < 660; y += 180)
    for (double x = -60; x < 860; x += 230)
      list.items.push_back(item(box({x - 1.5, y - 1.5, x + 231.5, y + 181.5}, down(0xfbd3ea, 0xdcc6f5, 0, 600)), Affine{}));
  ASSERT_TRUE(comp->draw(list));
  EXPECT_EQ(comp->stats().hidden, 1);
  EXPECT_EQ(comp->cache().count(), 0u);
  ASSERT_EQ(comp->hiddenPictures().size(), 1u);
  EXPECT_EQ(comp->hiddenPictures()[0].drawing, list.items[0].drawing);
  Image ref;
  CairoBackend().render(list, 1600, 1200, ref);
  EXPECT_LT(testing::compare(ref, comp->read()).mean, 0.1);
  // One piece opens a crack: the scene shows through it and is drawn.
  list.items.back().alpha = 0.9;
  // The last piece, now translucent, starts at 628.5, 478.5, about 290 units from the disc's
  // centre. Only a sliver of the disc, whose radius is 300, lies under it, but that is enough to
  // have the disc drawn again.
  ASSERT_TRUE(comp->draw(list));
  EXPECT_EQ(comp->stats().hidden, 0);
  CairoBackend().render(list, 1600, 1200, ref);
  EXPECT_LT(testing::compare(ref, comp->read()).mean, 0.1);
}

// Through a GPU's renderer a plain rectangle is quads of vertex colour: SDL's software renderer
// draws them too, opaque, close enough to check where its stops, pads and edges fall.
TEST(PlainQuads, FallWhereTheReferenceRendererPutsThem) {
  const struct {
    const char* name;
    Rect at;
    Paint paint;
  } cases[] = {
      {"solid", {100.3, 80.6, 700.2, 500.9}, Paint::solid(Color::hex(0x336699))},
      {"down, padded", {-20, 30.5, 820, 570.5}, down(0xfbd3ea, 0x5c46a5, 100, 400)},
      {"across, reversed", {50.75, 0, 750.25, 600}, across(0xff2200, 0x0022ff, 600, 200)},
      {"thinner than a pixel", {400.2, 100, 400.7, 500}, Paint::solid(Color::hex(0x000000))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    ASSERT_TRUE(r) << SDL_GetError();
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    const DrawingPtr d = box(c.at, c.paint);
    PlainFill f;
    // With the identity matrix and an 800 by 600 surface, one unit is one pixel, so the fractions
    // in the table are fractions of a pixel.
    ASSERT_TRUE(PlainFill::place(*d->plainRect(), Affine{}, f));
    drawPlainQuads(r, f, blend::Tint{});
    SDL_RenderPresent(r);
    Image got{800, 600, std::vector<uint32_t>(800 * 600)};
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, got.pixels.data(), 800 * 4);
    // Alpha is forced to opaque so that only the colours are compared.
    for (uint32_t& p : got.pixels) p |= 0xFF000000u;
    // The reference gets a white sheet underneath to match the cleared surface; otherwise partly
    // covered edges would blend with a different ground.
    auto white = Drawing::make();
    white->fill(Path().rect(0, 0, 800, 600), Paint::solid(Color::hex(0xffffff)));
    Image ref;
    CairoBackend().render(DisplayList{{item(white, Affine{}), item(d, Affine{})}}, 800, 600, ref);
    const testing::Difference diff = testing::compare(ref, got, 8);
    EXPECT_LT(diff.mean, 1.0);
    EXPECT_LT(diff.badShare, 0.005) << "worst " << diff.worst;
    // The renderer draws into the surface without owning it, so it goes first and the surface is
    // freed after it.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
  }
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Nothing is painted ahead for a plain rectangle that will be filled: only turned, it needs
// a picture.
TEST(PlainFillsAhead, AreNotPaintedAhead) {
  SdlTextureCache cache(nullptr);
  cache.setOutputSize(1600, 1200);
  // The same drawing serves both calls and only its matrix differs, which shows that the choice
  // depends on how the drawing is placed as well as on what it holds.
  const DrawingPtr cloth = box({-60, -60, 300, 300}, down(0xfbd3ea, 0xdcc6f5, 0, 600));
  cache.paintAhead({{cloth, Affine::translate(10, 10), 1}}, 2, 1, 1);
  EXPECT_EQ(cache.paintingAhead(), 0u);
  cache.paintAhead({{cloth, Affine::fromProps(200, 200, 1, 1, 10), 1}}, 2, 1, 2);
  // Adds pictures still being painted to those already held, so the check does not depend on how
  // far the painting has got.
  EXPECT_EQ(cache.paintingAhead() + cache.count(), 1u);
}

}  // namespace
}  // namespace eng

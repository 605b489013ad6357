// The window compositor against the reference renderer, case by case, in both of its ways:
// each case draws a frame (and, where it says, a second one of which only the damage is
// repainted) and compares the output with cairo's picture of the same list.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/render/CairoBackend.h"
#include "engine/render/CompositorTargets.h"
#include "engine/render/DisplayItems.h"

namespace {

using eng::Affine;
using eng::Color;
using eng::DisplayList;
using eng::DrawingPtr;
using eng::Paint;
using eng::Path;
using eng::testing::Backend;
using eng::testing::item;

DrawingPtr shape(const Path& p, const Paint& fill, eng::Stroke stroke = {}) {
  auto d = eng::Drawing::make();
  d->fill(p, fill, stroke);
  return d;
}

Paint sky() { return Paint::linear({0, 0}, {0, 600}, {{0, Color::hex(0x9fd8ff)}, {1, Color::hex(0xfff2c4)}}); }
// The gradient runs from -90 to 90 in the drawing's own coordinates, so it moves, turns and scales
// with the item's matrix.
Paint candy() { return Paint::linear({-90, 0}, {90, 0}, {{0, Color::hex(0xff66cc)}, {1, Color::hex(0x6633ff)}}); }

// A stage-wide picture mostly empty: held as its inked tiles.
DrawingPtr sparse() {
  auto d = eng::Drawing::make();
  d->fill(Path().rect(40, 40, 260, 200), Paint::solid(Color::hex(0x3366cc)));
  d->fill(Path().circle(560, 380, 110), Paint::radial({560, 380}, 110, {{0, Color::hex(0xffcc00, 0.9)}, {1, Color::hex(0xff3366, 0.4)}}));
  d->stroke(Path().moveTo(20, 580).lineTo(780, 330), {Color::hex(0x22aa55), 5});
  return d;
}

// The backdrop takes index 0, so a case's own items start at 1. The change functions below index
// the list on that basis.
DisplayList withBackdrop(std::initializer_list<eng::DisplayItem> items) {
  DisplayList l;
  l.items.push_back(item(shape(Path().rect(0, 0, 800, 600), sky()), Affine{}));
  for (const eng::DisplayItem& it : items) l.items.push_back(it);
  return l;
}

// The list is a function, so each backend's run starts from a fresh one that change may edit. An
// empty change means the case has a single frame.
struct Case {
  const char* name;
  int w, h;
  std::function<DisplayList()> list;
  std::function<void(DisplayList&)> change;  // a second frame, of which only the damage is repainted
  double top = 0;                            // a banner strip above the stage, in pixels
};

const Case kCases[] = {
    {"opaque", 1600, 1200,
     [] {
       // At 1600x1200 a stage unit is two pixels, so 13.3 and 27.6 land at 26.6 and 55.2: the
       // edges fall between pixels.
       return withBackdrop({item(shape(Path().rect(0, 0, 220, 140), Paint::solid(Color::hex(0xcc2255))), Affine::translate(13.3, 27.6)),
                            item(shape(Path().roundRect(0, 0, 300, 200, 40), candy()), Affine::translate(380, 250))});
     }},
    {"translucent", 1600, 1200,
     [] {
       // One drawing is shared by three overlapping items, so its picture has to serve several
       // alphas at once.
       const DrawingPtr blob = shape(Path().ellipse(0, 0, 160, 110), Paint::solid(Color::hex(0x22aa66)));
       return withBackdrop({item(blob, Affine::translate(300, 300), 0.3), item(blob, Affine::translate(420, 280), 0.55),
                            item(blob, Affine::translate(360, 380), 0.8)});
     }},
    {"scaled", 1600, 1200,
     [] {
       // With the window's factor of 2, the scales become 1.24, 5.4 by 4.6, and 0.26, so a single
       // star is needed both enlarged unevenly and much reduced.
       const DrawingPtr star = shape(Path().star(0, 0, 90, 40), candy(), {Color::hex(0x331144), 4});
       return withBackdrop({item(star, Affine::fromProps(200, 200, 0.62, 0.62, 0)),
                            item(star, Affine::fromProps(520, 330, 2.7, 2.3, 0)),
                            item(star, Affine::fromProps(700, 520, 0.13, 0.13, 0))});
     }},
    {"turned", 1600, 1200,
     [] {
       // Large and turned: the size SDL's software renderer once read outside the texture at.
       const DrawingPtr big = shape(Path().roundRect(-300, -200, 600, 400, 60), candy(), {Color::hex(0x331144), 6});
       // Turned by 33 degrees about the stage's centre, the shape is taller than the stage and
       // runs off at the top and bottom.
       return withBackdrop({item(big, Affine::fromProps(400, 300, 1, 1, 33)),
                            item(big, Affine::fromProps(620, 150, -0.3, 0.3, 0), 0.9)});  // mirrored
     }},
    {"flashed", 1600, 1200,
     [] {
       // An offset of 200 takes the opaque centre to white, since 255, 204 and 102 all pass the
       // limit. The rim is only 60% opaque, which also tests offsets on partly transparent texels.
       const DrawingPtr disc = shape(Path().circle(0, 0, 120), Paint::radial({0, 0}, 120, {{0, Color::hex(0xffcc66)}, {1, Color::hex(0xcc4400, 0.6)}}));
       return withBackdrop({item(disc, Affine::translate(220, 300), 1, {200, 200, 200}),
                            item(disc, Affine::translate(480, 300), 0.7, {-120, -40, 60}),
                            item(disc, Affine::fromProps(660, 420, 0.8, 0.8, 15), 0.5, {90, 0, 90})});
     }},
    {"tiled", 1600, 1200,
     [] {
       // Moving by (-400, -300) first makes the turn and scale act about the stage's centre. The
       // second copy is shifted by only 0.8 and 1.4 pixels.
       return withBackdrop({item(sparse(), Affine::fromProps(400, 300, 1.07, 1.07, 12) * Affine::translate(-400, -300), 0.8, {40, 40, 0}),
                            item(sparse(), Affine::translate(0.4, 0.7))});
     }},
    {"letterboxed wide", 1000, 600,
     [] { return withBackdrop({item(shape(Path().star(0, 0, 90, 40), candy()), Affine::fromProps(400, 300, 1.3, 1.3, 20), 0.8)}); }},
    {"letterboxed tall", 640, 600,
     [] { return withBackdrop({item(shape(Path().heart(0, 0, 60), Paint::solid(Color::hex(0xcc0055))), Affine::translate(400, 300))}); }},
    {"partial damage", 1600, 1200,
     [] {
       // The disc is item 2, the one the change moves; the turned shape under it stays put and
       // must be repaired where the disc was.
       return withBackdrop({item(shape(Path().roundRect(-150, -90, 300, 180, 30), candy()), Affine::fromProps(400, 300, 1, 1, 25)),
                            item(shape(Path().circle(0, 0, 60), Paint::solid(Color::hex(0x2244ff))), Affine::translate(300, 300), 0.6)});
     },
     [](DisplayList& l) { l.items[2].matrix = Affine::translate(371.5, 322.25); }},
    {"under a banner", 1600, 1200,
     [] { return withBackdrop({item(shape(Path().circle(0, 0, 80), candy()), Affine::translate(400, 40))}); },
     [](DisplayList& l) { l.items[1].matrix = Affine::translate(420, 60); }, 100},
};

class CompositorCases : public ::testing::TestWithParam<Backend> {};

// Runs once per backend. For each case it draws a frame and checks it, then, if there is a change,
// edits the list and draws again with the same compositor, so the second frame builds on what the
// first left behind.
TEST_P(CompositorCases, DrawAsTheReferenceRendererDoes) {
  const bool ours = GetParam() == Backend::Software;
  // The banner strip's own picture, in pixels above the stage.
  DisplayList banner;
  // In pixels it spans x 500 to 1100 and y 10 to 90, inside the 100-pixel strip.
  banner.items.push_back(item(shape(Path().roundRect(500, 10, 600, 80, 20), Paint::solid(Color::hex(0xffffff, 0.9))), Affine{}));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    eng::testing::SoftTarget t(c.w, c.h, GetParam());
    ASSERT_TRUE(t.ok) << SDL_GetError();
    auto comp = t.make();
    // Must be the same value that fitBelow gets for the reference, or the two stages would not
    // line up.
    comp->setTopInset(c.top);
    const DisplayList* over = c.top > 0 ? &banner : nullptr;
    DisplayList list = c.list();
    // The list is captured by reference, so after a change the reference shows the edited scene.
    // It is drawn whole each time, and pixels left stale by a partial repaint therefore count as
    // differences.
    auto check = [&](const char* frame) {
      eng::Image ref;
      eng::CairoBackend().render(list, c.w, c.h, eng::Letterbox::fitBelow(c.w, c.h, c.top), ref);
      // A scale of 1 keeps the banner in window pixels, independent of the stage's scale.
      if (over) eng::CairoBackend().renderOver(*over, 1, ref);
      const eng::Image got = comp->read();
      const eng::testing::Difference d = eng::testing::compare(ref, got);
      if (std::getenv("US_DUMP_IMAGES")) {
        // Backend, case and frame all go into the name, so the pictures of one run do not
        // overwrite each other.
        eng::CairoBackend::writePng(got, "/tmp/case_" + eng::testing::nameOf(GetParam()) + "_" + c.name + "_" + frame + ".png");
        std::printf("%s %s %s: mean %.3f bad %.5f worst %d\n", eng::testing::nameOf(GetParam()).c_str(), c.name, frame,
                    d.mean, d.badShare, d.worst);
      }
      // The software way is held to tighter limits than the renderer way, for the mean and for the
      // share of bad pixels alike.
      EXPECT_LT(d.mean, ours ? 0.15 : 0.6) << frame;
      EXPECT_LT(d.badShare, ours ? 0.003 : 0.006) << frame << ", worst " << d.worst;
    };
    ASSERT_TRUE(comp->draw(list, over));
    check("first");
    if (!c.change) continue;
    c.change(list);
    ASSERT_TRUE(comp->draw(list, over));
    // Keeps the second frame from passing by a full repaint. In the partial case the disc's old
    // and new places together span about 192 by 142 units, or 383 by 285 pixels: some 109,000
    // against a limit of 480,000.
    EXPECT_LT(comp->stats().damage.width() * comp->stats().damage.height(), 0.25 * c.w * c.h) << "repainted whole";
    check("second");
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, CompositorCases, ::testing::Values(Backend::Renderer, Backend::Software),
                         [](const auto& info) { return eng::testing::nameOf(info.param); });

}  // namespace

// The scene-entry reveal is drawn in pieces; put together they must look like one curtain
// with its window, at whole and at fractional scales, on every frame it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/scenes/Curtain.h"
#include "art/scenes/Scenes.h"
#include "engine/display/Clip.h"
#include "engine/display/Stage.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SdlLookahead.h"

namespace art::scenes {
namespace {

int channel(uint32_t p, int shift) { return int(p >> shift & 255); }

// Renders `list` at w x h and returns the pixel differences from `want` of more than two
// levels, away from the window's rim (where the sparkles ride) and the stage's letterbox edge:
// the cloth and the open window must match.
int differences(const eng::DisplayList& list, const eng::DisplayList& want, int w, int h, double hole) {
  eng::CairoBackend backend;
  const auto box = eng::Letterbox::fit(w, h);
  eng::Image got, ref, rim;
  backend.render(list, w, h, box, got);
  backend.render(want, w, h, box, ref);
  if (hole > 0) {
    // The rim's band, as wide as its sparkles reach from it.
    auto band = Drawing::make();
    band->stroke(Path().heart(400, 320, hole), {Color::hex(0xffffff), 2 * (0.08 * hole + 26)});
    eng::DisplayList bands;
    bands.items.push_back({band, {}, 1, {}, nullptr});
    backend.render(bands, w, h, box, rim);
  }
  int bad = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const eng::Point st = box.toStage({x + 0.5, y + 0.5});
      if (st.x < 1 || st.y < 1 || st.x > kW - 1 || st.y > kH - 1) continue;
      if (hole > 0 && (rim.at(x, y) & 0xFFFFFF) != 0) continue;
      // A small window is all sparkles.
      if (hole > 0 && hole < 60 && std::hypot(st.x - 400, st.y - 320) < 1.15 * hole + 24) continue;
      for (int shift : {0, 8, 16, 24})
        if (std::abs(channel(got.at(x, y), shift) - channel(ref.at(x, y), shift)) > 2) {
          ++bad;
          break;
        }
    }
  return bad;
}

TEST(Reveal, PiecesLookLikeOneCurtain) {
  eng::Stage stage;
  stage.setRoot(maskAnim());
  eng::Clip& reveal = stage.root();
  struct Size { int w, h; };
  const Size sizes[] = {{800, 600}, {1600, 1200}, {1037, 711}};
  int opened = 0;
  for (int f = 1; f <= kMaskFrames; ++f) {
    reveal.gotoAndStop(f);
    eng::DisplayList pieces, whole;
    eng::buildDisplayList(reveal, pieces);
    const double hole = revealWindow(f);
    if (pieces.items.empty()) continue;
    opened += hole > 0;
    auto one = Drawing::make();
    curtain(*one, 1, hole);
    whole.items.push_back({one, {}, 1, {}, nullptr});
    for (const Size& s : sizes) EXPECT_EQ(differences(pieces, whole, s.w, s.h, hole), 0) << "frame " << f << " at " << s.w << "x" << s.h;
  }
  EXPECT_GT(opened, 5) << "the window opens over several frames";
}

// The reveal on each of its frames, as the display list a renderer is given.
struct Frames {
  eng::Stage stage;
  Frames() { stage.setRoot(maskAnim()); }
  const eng::DisplayList& at(int f) {
    stage.root().gotoAndStop(f);
    list.clear();
    eng::buildDisplayList(stage.root(), list);
    return list;
  }
  eng::DisplayList list;
};

// The pictures painted anew on each frame (cut to small cells) keep to the cloth but for the
// rim's sparkles reaching out, however wide the window grows.
TEST(Reveal, WindowPicturesKeepToTheCloth) {
  const Area cloth = clothBox();
  constexpr double kSparkleReach = 30;
  Frames frames;
  int drawn = 0;
  for (int f = 1; f <= kMaskFrames; ++f)
    for (const eng::DisplayItem& it : frames.at(f).items) {
      const eng::Rect ink = it.matrix.apply(it.drawing->inkBounds());
      if (it.drawing->clip()) ++drawn;
      EXPECT_GE(ink.x0, cloth.x0 - kSparkleReach) << "frame " << f;
      EXPECT_GE(ink.y0, cloth.y0 - kSparkleReach) << "frame " << f;
      EXPECT_LE(ink.x1, cloth.x1 + kSparkleReach) << "frame " << f;
      EXPECT_LE(ink.y1, cloth.y1 + kSparkleReach) << "frame " << f;
    }
  EXPECT_GT(drawn, 5) << "the window is drawn over several frames";
}

// A frame paints anew only the pieces of cloth near the window's rim (a row's side by side
// as one cell); the rest of the cloth is plain pictures it has shown before.
TEST(Reveal, FramePaintsOnlyCellsTheRimCrosses) {
  Frames frames;
  int painted = 0;
  for (int f = 1; f <= kMaskFrames; ++f) {
    const double hole = revealWindow(f);
    if (hole <= 0) continue;
    const auto outline = Path().heart(400, 320, hole).flatten(0.05).front();
    const auto nearest = [&outline](const Area& a) {
      double d = 1e9;
      for (const Point& p : outline)
        d = std::min(d, std::hypot(std::max({a.x0 - p.x, 0.0, p.x - a.x1}), std::max({a.y0 - p.y, 0.0, p.y - a.y1})));
      return d;
    };
    for (const eng::DisplayItem& it : frames.at(f).items) {
      if (it.clip->symbol().className != "MaskWindow") continue;
      ++painted;
      const eng::Rect* cell = it.drawing->clip();
      ASSERT_NE(cell, nullptr);
      for (size_t c = 0; c + 1 < kCurtainCols.size(); ++c) {
        const Area piece{kCurtainCols[c], cell->y0, kCurtainCols[c + 1], cell->y1};
        if (piece.x0 < cell->x0 || piece.x1 > cell->x1) continue;
        EXPECT_LT(nearest(piece), 16) << "frame " << f << " paints a piece away from the rim at " << piece.x0 << ","
                                      << piece.y0;
      }
    }
  }
  EXPECT_GT(painted, 20);
}

// Cells cut on whole pixels join as one picture: the rim crossing a cell's edge or corner
// looks as the whole curtain draws it, rim and window included.
TEST(Reveal, CellsJoinAcrossTheirEdges) {
  // Two cells side by side, one above the other, and four about a corner, each with the
  // window's rim crossing where they meet.
  const double hole = 300;
  const auto rimAtY = [hole](double y) {  // where the left side of the outline crosses row y
    const auto outline = Path().heart(400, 320, hole).flatten(0.05).front();
    double best = 0, gap = 1e9;
    for (const Point& p : outline)
      if (p.x < 400 && std::abs(p.y - y) < gap) { gap = std::abs(p.y - y); best = p.x; }
    return best;
  };
  const double x = std::round(rimAtY(265) * 2) / 2;  // a cell edge on the outline
  const std::vector<std::vector<Area>> cases = {
      {{x - 45, 220, x, 310}, {x, 220, x + 45, 310}},
      {{x - 45, 220, x + 45, 265}, {x - 45, 265, x + 45, 310}},
      {{x - 45, 220, x, 265}, {x, 220, x + 45, 265}, {x - 45, 265, x, 310}, {x, 265, x + 45, 310}},
  };
  eng::CairoBackend backend;
  for (int scale : {1, 2}) {
    const int w = 800 * scale, h = 600 * scale;
    const auto box = eng::Letterbox::fit(w, h);
    for (size_t k = 0; k < cases.size(); ++k) {
      eng::DisplayList cellsList, wholeList;
      Area all{1e9, 1e9, -1e9, -1e9};
      for (const Area& a : cases[k]) {
        auto d = Drawing::make();
        curtainCell(*d, a, {-60, -60, 860, 660}, hole);
        cellsList.items.push_back({d, {}, 1, {}, nullptr});
        all = {std::min(all.x0, a.x0), std::min(all.y0, a.y0), std::max(all.x1, a.x1), std::max(all.y1, a.y1)};
      }
      auto one = Drawing::make();
      curtainCell(*one, all, {-60, -60, 860, 660}, hole);
      wholeList.items.push_back({one, {}, 1, {}, nullptr});
      eng::Image got, want;
      backend.render(cellsList, w, h, box, got);
      backend.render(wholeList, w, h, box, want);
      int worst = 0, rimPixels = 0;
      for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
          const uint32_t p = want.at(px, py);
          rimPixels += channel(p, 24) == 255 && channel(p, 16) > 0xF8 && channel(p, 8) > 0xF8 && channel(p, 0) > 0xF8;
          for (int shift : {0, 8, 16, 24})
            worst = std::max(worst, std::abs(channel(got.at(px, py), shift) - channel(want.at(px, py), shift)));
        }
      EXPECT_LE(worst, 2) << "case " << k << " at scale " << scale;
      EXPECT_GT(rimPixels, 0) << "case " << k << ": the rim crosses the cells";
    }
  }
}

// The cells each frame paints anew are known a frame ahead, so the window paints them
// between frames: every per-frame picture new to a frame was listed by the lookahead after
// the frame before, the same drawing where the frame draws it.
TEST(Reveal, EveryFramesCellsAreForetoldTheFrameBefore) {
  auto root = eng::Symbol::make("Root");
  root->place("maskanim", maskAnim());
  eng::Stage stage;
  stage.setRoot(root);
  eng::Clip& reveal = *stage.root().find("maskanim");
  eng::Lookahead ahead;
  eng::DisplayList list;
  std::vector<eng::Upcoming> foretold;
  std::vector<uint64_t> before, now;  // the per-frame pictures of the frame before, and this one's
  int checked = 0;
  for (int f = 2; f <= kMaskFrames; ++f) {
    reveal.gotoAndPlay(f);
    eng::buildDisplayList(stage.root(), list);
    now.clear();
    for (const eng::DisplayItem& it : list.items) {
      if (!it.clip->symbol().painted) continue;
      now.push_back(it.drawing->id());
      if (f == 2 || std::find(before.begin(), before.end(), it.drawing->id()) != before.end()) continue;
      const bool listed = std::any_of(foretold.begin(), foretold.end(), [&it](const eng::Upcoming& u) {
        return u.drawing->id() == it.drawing->id() && u.matrix.tx == it.matrix.tx && u.matrix.ty == it.matrix.ty &&
               u.matrix.a == it.matrix.a;
      });
      EXPECT_TRUE(listed) << it.clip->symbol().className << " on frame " << f;
      ++checked;
    }
    foretold = ahead.after(list, stage.root());
    std::swap(before, now);
  }
  EXPECT_GT(checked, 100) << "the window's cells and sparkles over its frames";
}

}  // namespace
}  // namespace art::scenes

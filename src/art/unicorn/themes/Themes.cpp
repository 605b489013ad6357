/*
 * Turns a background number into a row of colours and scene choices, and paints the sky, the
 * ground and a few small pieces that other scenery reuses. A caller gets its row from theme() and
 * hands it to the painters, which only read it. paintSky covers the whole view, so it has to run
 * before the other layers; paintGround comes after the middle scenery, whose lower edges it hides.
 */
#include "art/unicorn/themes/Themes.h"

#include <algorithm>
#include <cmath>

#include "art/style/Palette.h"
#include "art/unicorn/Trinkets.h"

namespace art::unicorn::themes {

namespace pal = palette;
using eng::Paint;
using eng::Path;

namespace {

// A row's position is its background number less one, so reordering rows changes what a number
// means. A tenth row also needs the clamp in theme() raised.
const Theme kThemes[] = {
    // 1 rainbow meadow
    {pal::skyTop, pal::skyBottom, Far::Rainbow, Middle::Hills, Color::hex(0xc3eec3), pal::grassDeep, Front::Flowers},
    // 2 starry night by the castle
    {Color::hex(0x2b2a6e), Color::hex(0x8a6cc8), Far::Castle, Middle::DarkHills, Color::hex(0x7f8fd8), Color::hex(0x4a4f9a), Front::Fireflies},
    // 3 candy land
    {Color::hex(0xffd1ec), Color::hex(0xfff1d6), Far::CandyHills, Middle::Lollipops, Color::hex(0xffc2e0), Color::hex(0xf58cc0), Front::Sweets},
    // 4 under the sea
    {Color::hex(0x5fd0e6), Color::hex(0x2f7fc8), Far::SeaLight, Middle::Coral, Color::hex(0xfff0c4), Color::hex(0xf2cf8a), Front::Shells},
    // 5 snowy mountains
    {Color::hex(0xcfe9ff), Color::hex(0xf4f8ff), Far::Mountains, Middle::Pines, pal::white, Color::hex(0xd4e4f8), Front::Snowflakes},
    // 6 enchanted forest
    {Color::hex(0xc8f2d8), Color::hex(0xfff7c8), Far::BigTrees, Middle::Bushes, Color::hex(0x9ee0a8), Color::hex(0x56b878), Front::Mushrooms},
    // 7 sunset beach
    {Color::hex(0xffb38a), Color::hex(0xffe6b8), Far::Sunset, Middle::Palms, Color::hex(0xffe2a8), Color::hex(0xf0bc74), Front::Starfish},
    // 8 castle in the clouds
    {Color::hex(0x9fd8ff), Color::hex(0xfbeaff), Far::CloudCastle, Middle::Clouds, pal::white, Color::hex(0xe4dcf8), Front::Stars},
    // 9 rose garden
    {Color::hex(0xe8dcff), Color::hex(0xfff4fa), Far::RoseArches, Middle::Hedges, Color::hex(0xb8ecb0), Color::hex(0x7acb84), Front::Tulips},
};

}  // namespace

// Numbers out of range go to the nearest end: 0 gives row 1 and 12 gives row 9. The reference
// stays valid, as the table is constant and static.
const Theme& theme(int k) { return kThemes[std::clamp(k, 1, 9) - 1]; }

void paintSky(const Pen& p, const Theme& t) {
  p.fill(Path().rect(0, 0, 800, 600), Paint::linear({0, 0}, {0, 440}, {{0, t.skyTop}, {1, t.skyBottom}}));
  paintSkyThings(p, t);
}

void paintGround(const Pen& p, const Theme& t) {
  p.fill(Path().svg("M -10,452 C 150,426 300,440 420,446 C 560,432 700,428 810,444 L 810,610 L -10,610 Z"),
         Paint::linear({0, 430}, {0, 600}, {{0, t.groundLight}, {1, t.groundDeep}}), {deeper(t.groundDeep, 0.1), 3});
  p.ghost(true);
  for (int i = 0; i < 3; ++i) {
    const double y = 490 + i * 38;
    p.stroke(Path().moveTo(-10, y + 10).quadTo(400, y - 14, 810, y + 10), {withAlpha(pal::white, 0.2), 12});
  }
  p.ghost(false);
}

void cloud(const Pen& p, double x, double y, double s, double alpha) {
  const Pen c = p.at(x, y).scaled(s);
  const Path puff = Path().circle(-40, 6, 26).circle(-12, -12, 34).circle(26, -4, 30).circle(50, 10, 20).roundRect(-62, 0, 130, 34, 17);
  // This underlay goes first; the white puff then covers its inside and leaves a soft rim. Widths
  // are divided by s to undo the pen's scaling, so the stroke is 6 on the stage at any cloud size.
  c.fill(puff, Paint::solid(withAlpha(pal::inkSoft, 0.45 * alpha)), {withAlpha(pal::inkSoft, 0.45 * alpha), 6 / s});
  c.fill(puff, Paint::linear({0, -46}, {0, 34}, {{0, withAlpha(pal::white, alpha)}, {1, withAlpha(mix(pal::white, pal::skyTop, 0.45), alpha)}}));
  c.stroke(Path().arc(-12, -12, 24, M_PI * 1.15, M_PI * 1.55), shine(5 / s, 0.9 * alpha));
}

void gardenFlower(const Pen& p, double x, double y, double s, Color petals) {
  const Pen f = p.at(x, y).scaled(s);
  // The stem keeps a width of 3 at any s, while its length and the bloom grow with s.
  f.stroke(Path().moveTo(0, 4).quadTo(2, 16, 0, 26), {pal::grassDeep, 3 / s});
  drawFlower(f, {0, 0}, 13, petals);
}

// y is the foot of the blades. The outer two lean outwards and end at y - 15.6, a little below the
// middle one at y - 18.
void tuft(const Pen& p, double x, double y, Color c) {
  for (const double dx : {-8.0, 0.0, 8.0})
    p.stroke(Path().moveTo(x + dx, y).quadTo(x + dx * 1.1, y - 12, x + dx * 1.5, y - 18 + std::abs(dx) * 0.3), {c, 3});
}

}  // namespace art::unicorn::themes

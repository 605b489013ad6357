// The six germs: four designs of cheeky little monsters. Frame 1 the germ, frame 2 a dashed
// ring marks it for the remover; played from 2 it trembles and shrinks, pops into a puff at
// the first sound, bursts into sparkles at the second and is gone on its last frame "end".
#include <cmath>
#include <string>

#include "art/level1/horse/Clips.h"
#include "art/level1/horse/Kit.h"
#include "art/level1/horse/Layout.h"
#include "art/style/Palette.h"
#include "art/unicorn/Styles.h"

namespace art::level1::horse {

namespace {

namespace pal = art::palette;
namespace u = art::unicorn;
using eng::at;
using eng::Paint;
using eng::Path;

// The frames must rise as 3 < pop < burst < end, because makeGerm runs its phases between them.
// GermA trembles on frames 3 to 17, puffs on 18 to 24, sparkles on 25 to 30 and is empty on 31.
struct Design {
  const char* name;
  Color body, spot;
  int pop, burst, end;  // the two sound frames and the last frame
};
// The position in this table is the design number that germ() takes and that layout::kGermDesign
// stores. The cases of drawGerm follow the same order, so a row that moves needs its case moved
// with it.
const Design kDesigns[4] = {
    {"GermA", Color::hex(0x9ee05a), Color::hex(0x5fae3c), 18, 25, 31},
    {"GermB", Color::hex(0x4cc9b0), Color::hex(0x2a9a86), 18, 30, 36},
    {"GermC", Color::hex(0xd8e04a), Color::hex(0xa2ad22), 19, 28, 35},
    {"GermD", Color::hex(0xf7a24a), Color::hex(0xd0722a), 18, 29, 36},
};

// A plum silhouette with the body fill over its inner half, so bumps read as one shape.
void blobBody(const Pen& p, const Path& shape, Color c, double r) {
  p.fill(shape, Paint::solid(pal::ink), u::ink(6));
  // The light sits up and to the left. For r = 24 its centre is (-8.4, -9.6) and its reach 36, so
  // the darkest tone falls at the lower right edge, about 24 + 12.8 units away.
  p.fill(shape,
         Paint::radial({-r * 0.35, -r * 0.4}, r * 1.5, {{0, u::lighter(c, 0.55)}, {0.5, c}, {1, u::deeper(c, 0.25)}}));
}

// A dizzy eye is only two crossed strokes, and the early return keeps the eyeball from being
// painted over them. Otherwise white, pupil and glint go on in that order, each covering part of
// the last.
void eye(const Pen& p, Point c, double r, bool dizzy) {
  if (dizzy) {
    p.stroke(Path().moveTo(c.x - r * 0.6, c.y - r * 0.6).lineTo(c.x + r * 0.6, c.y + r * 0.6), u::ink(3.5));
    p.stroke(Path().moveTo(c.x + r * 0.6, c.y - r * 0.6).lineTo(c.x - r * 0.6, c.y + r * 0.6), u::ink(3.5));
    return;
  }
  p.fill(Path().ellipse(c.x, c.y, r, r * 1.1), Paint::solid(pal::white), u::ink(2.5));
  p.fill(Path().circle(c.x + r * 0.2, c.y + r * 0.15, r * 0.55), Paint::solid(pal::eye));
  p.fill(Path().circle(c.x + r * 0.02, c.y - r * 0.12, r * 0.2), Paint::solid(pal::white));
}

void spots(const Pen& p, Color c, std::initializer_list<std::pair<Point, double>> at) {
  Path path;
  for (const auto& [q, r] : at) path.ellipse(q.x, q.y, r, r * 0.85);
  p.fill(path, Paint::solid(withAlpha(c, 0.8)));
}

// Both lips are curves between the same corners, and a quadratic curve reaches half its control
// point's depth. The lower lip therefore hangs 0.21 r and the upper 0.06 r below y, which leaves
// the mouth 3.6 units open in the middle for r = 24.
void grin(const Pen& p, double r, double y, double w) {
  const Path mouth =
      Path().moveTo(-w * r, y).quadTo(0, y + r * 0.42, w * r, y).quadTo(0, y + r * 0.12, -w * r, y).close();
  p.fill(mouth, Paint::solid(Color::hex(0x7a2e55)), u::ink(2.5));
  p.fill(Path()
             .moveTo(-w * r * 0.45, y + r * 0.06)
             .lineTo(-w * r * 0.15, y + r * 0.1)
             .lineTo(-w * r * 0.3, y + r * 0.22)
             .close(),
         Paint::solid(pal::white));
}

// Each germ drawn round its origin, radius r; `dizzy` gives it crossed eyes.
void drawGerm(const Pen& p, int design, double r, bool dizzy) {
  // There is no range check here; design must already be 0 to 3, which germ() sees to.
  const Design& d = kDesigns[design];
  switch (design) {
    case 0: {  // round with stubby bumps, two eyes
      Path shape = Path().circle(0, 0, r * 0.8);
      // Starting at 20 degrees keeps the bumps off the axes, so the outline looks less regular.
      // They reach 0.82 r + 0.22 r = 1.04 r.
      for (int i = 0; i < 8; ++i) {
        const double a = (i * 45 + 20) * M_PI / 180;
        shape.circle(std::cos(a) * r * 0.82, std::sin(a) * r * 0.82, r * 0.22);
      }
      blobBody(p, shape, d.body, r);
      spots(p, d.spot,
            {{{-r * 0.45, r * 0.35}, r * 0.1}, {{r * 0.5, -r * 0.45}, r * 0.08}, {{r * 0.1, r * 0.52}, r * 0.07}});
      eye(p, {-r * 0.28, -r * 0.15}, r * 0.2, dizzy);
      eye(p, {r * 0.28, -r * 0.15}, r * 0.2, dizzy);
      grin(p, r, r * 0.18, 0.36);
      break;
    }
    case 1: {  // spiky, one big eye
      blobBody(p, Path().star(0, 0, r * 1.02, r * 0.78, 11), d.body, r);
      spots(p, d.spot, {{{-r * 0.5, r * 0.3}, r * 0.09}, {{r * 0.48, r * 0.3}, r * 0.08}});
      eye(p, {0, -r * 0.16}, r * 0.32, dizzy);
      grin(p, r, r * 0.28, 0.3);
      break;
    }
    case 2: {  // oval with two antennae, tongue out
      // The antennae go on before the body, which then hides their roots: they start at -0.55 r,
      // inside the oval.
      for (int s : {-1, 1}) {
        p.stroke(Path().moveTo(s * r * 0.25, -r * 0.55).quadTo(s * r * 0.3, -r * 0.95, s * r * 0.55, -r * 1.05),
                 u::ink(3));
        p.fill(Path().circle(s * r * 0.58, -r * 1.08, r * 0.14), Paint::solid(d.spot), u::ink(2.5));
      }
      blobBody(p, Path().ellipse(0, 0, r * 0.95, r * 0.72), d.body, r);
      spots(p, d.spot,
            {{{-r * 0.6, r * 0.12}, r * 0.1}, {{r * 0.62, r * 0.2}, r * 0.08}, {{r * 0.3, -r * 0.45}, r * 0.07}});
      eye(p, {-r * 0.3, -r * 0.14}, r * 0.2, dizzy);
      eye(p, {r * 0.3, -r * 0.14}, r * 0.2, dizzy);
      // The tongue comes before the mouth line, so that the line crosses its upper part and the
      // rest seems to hang out.
      p.fill(Path().ellipse(r * 0.08, r * 0.38, r * 0.14, r * 0.17), Paint::solid(pal::blush), u::ink(2));
      p.stroke(Path().moveTo(-r * 0.3, r * 0.26).quadTo(0, r * 0.42, r * 0.3, r * 0.26), u::ink(3));
      break;
    }
    default: {  // puffy, three eyes
      Path shape = Path().circle(0, 0, r * 0.78);
      // The first puff points straight up because of the -90. Each reaches 0.55 r + 0.42 r = 0.97
      // r and overlaps the middle circle, so no gaps open between them.
      for (int i = 0; i < 6; ++i) {
        const double a = (i * 60 - 90) * M_PI / 180;
        shape.circle(std::cos(a) * r * 0.55, std::sin(a) * r * 0.55, r * 0.42);
      }
      blobBody(p, shape, d.body, r);
      spots(p, d.spot, {{{-r * 0.55, r * 0.38}, r * 0.1}, {{r * 0.58, r * 0.4}, r * 0.09}});
      eye(p, {-r * 0.34, -r * 0.06}, r * 0.17, dizzy);
      eye(p, {r * 0.34, -r * 0.06}, r * 0.17, dizzy);
      eye(p, {0, -r * 0.42}, r * 0.15, dizzy);
      grin(p, r, r * 0.24, 0.32);
      break;
    }
  }
}

// Paints each picture once as a still clip, then lays those clips out frame by frame, with
// position, scale, turn and fade set by the placement. Every placement holds for one frame only,
// so a frame shows just what is placed on it.
eng::SymbolPtr makeGerm(int design) {
  const Design& d = kDesigns[design];
  const double r = layout::kGermSize;
  const std::string name = d.name;
  auto face = still(name + "Face", u::drawn([&](const Pen& p) { drawGerm(p, design, r, false); }));
  auto dizzy = still(name + "Dizzy", u::drawn([&](const Pen& p) { drawGerm(p, design, r, true); }));
  auto ring = still(name + "Mark", u::drawn([&](const Pen& p) {
                      drawDashedRing(p, {0, 0}, r * 1.4, r * 1.4, pal::actionDeep);
                      drawSparkle(p, {r * 1.15, -r * 1.15}, r * 0.4, 1, pal::gold);
                    }));
  auto puff = still(name + "Puff", u::drawn([&](const Pen& p) {
                      drawPuff(p, {0, 0}, r, 1, u::mix(pal::white, d.body, 0.6), true);
                    }));
  auto bit =
      still(name + "Bit",
            u::drawn([&](const Pen& p) { p.fill(Path().circle(0, 0, r * 0.16), Paint::solid(d.body), u::ink(2)); }));
  auto twinkle = still(name + "Twinkle", u::drawn([&](const Pen& p) {
                         drawSparkle(p, {0, 0}, r * 0.45, 1, pal::gold);
                       }));

  auto s = eng::Symbol::make(name, d.end);
  s->place("germ", face, at(0, 0).only(1));
  s->place("germ", face, at(0, 0).only(2));
  s->place("mark", ring, at(0, 0).only(2));
  // trembling and shrinking
  for (int f = 3; f < d.pop; ++f) {
    const double q = double(f - 3) / (d.pop - 3);
    // The sine term only delays the shrinking and never makes the germ grow, since its steepest
    // slope, 0.44, is below the 0.5 taken away. Halfway k is 1 + 0.14 - 0.25 = 0.89, and on
    // GermA's frame 17 about 0.56.
    const double k = 1 + 0.14 * std::sin(q * M_PI) - 0.5 * q;
    // Width gains the share that height loses, so the germ wobbles while its area stays within one
    // percent of k squared.
    const double squash = 0.1 * std::sin(f * 2.1);
    // The tilt changes sign on every frame, which makes the tremble, and eases from 14 to about 9
    // as q rises.
    s->place("germ", dizzy,
             at(0, 0).only(f).rot((f % 2 ? 1 : -1) * 14 * (1 - 0.4 * q)).scale(k * (1 + squash), k * (1 - squash)));
  }
  // the pop: a puff swells and fades while bits fly off
  for (int f = d.pop; f < d.burst; ++f) {
    const double q = double(f - d.pop) / (d.burst - d.pop);
    s->place("puff", puff, at(0, 0).only(f).scale(0.6 + 0.8 * q).fade(1 - 0.75 * q));
    for (int i = 0; i < 5; ++i) {
      const double a = (i * 72 + 15) * M_PI / 180, dist = r * (0.5 + 1.2 * q);
      // The q * q term pulls the bits down faster and faster, since y grows downward, so they fly
      // in arcs instead of straight lines.
      s->place("bit", bit,
               at(std::cos(a) * dist, std::sin(a) * dist + r * 0.8 * q * q).only(f).scale(1 - 0.6 * q).fade(1 - q));
    }
  }
  // sparkles: clean again
  for (int f = d.burst; f < d.end; ++f) {
    const double q = double(f - d.burst) / (d.end - d.burst);
    for (int i = 0; i < 4; ++i) {
      const double a = (i * 90 + 45 + 30 * q) * M_PI / 180, dist = r * (0.3 + 0.9 * q);
      s->place("twinkle", twinkle, at(std::cos(a) * dist, std::sin(a) * dist).only(f).scale(1.1 - 0.7 * q).rot(40 * q));
    }
  }
  // Nothing is placed on this frame, since the sparkle loop stops one short of it; that is how the
  // germ disappears.
  s->label(d.end, "end");
  // The clip rests on the plain germ until it is sent to another frame.
  s->stopAt(1);
  callAt(*s, d.pop, "mixsound");
  callAt(*s, d.burst, "mixsound");
  stopAndCall(*s, d.end, "funAA7");
  return s;
}

}  // namespace

eng::SymbolPtr germ(int design) {
  // All four symbols are built on the first call and shared afterwards, so germs of the same
  // design use one symbol. A design outside 0 to 3 gets the first one.
  static const eng::SymbolPtr made[4] = {makeGerm(0), makeGerm(1), makeGerm(2), makeGerm(3)};
  return made[design < 0 || design > 3 ? 0 : design];
}

}  // namespace art::level1::horse

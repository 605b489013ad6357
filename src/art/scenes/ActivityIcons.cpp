// The chooser's three activity cards. Frame 1 open (the activity's picture on a bright
// card), frame 2 locked (washed out, a gold padlock), frame 3 finished (open, with a tick badge).
#include <stdexcept>

#include "art/scenes/Props.h"
#include "art/scenes/Scenes.h"

namespace art::scenes {

namespace {

// Cards are centred on the origin, so their edges lie at -kHalf and kHalf and the pictures use
// small offsets from the middle.
constexpr double kHalf = kIconSize / 2.0, kCorner = 44;

// The colours serve the open and finished frames; the locked frame brings its own. The picture
// draws through a Canvas so that one function gives both the coloured and the grey version.
struct Activity {
  const char* className;
  Color face, deep;
  void (*picture)(const Canvas&);
};

void washPicture(const Canvas& c) {
  props::comb(c.at(-16, 6, 50, 1.15));
  props::brush(c.at(20, 8, 130, 1.15));
  props::bubble(c.at(-48, -46), 17);
  props::bubble(c.at(-18, -66), 10);
  props::bubble(c.at(-62, 40), 10);
  props::bubble(c.at(58, 54), 9);
}

void decoratePicture(const Canvas& c) {
  props::crown(c.at(-6, -24, 0, 1.08));
  props::bow(c.at(-36, 42, -12, 0.8));
  props::gem(c.at(42, 42, 10, 0.78));
}

void treatsPicture(const Canvas& c) {
  props::cupcake(c.at(-14, 18, 0, 1.1));
  props::apple(c.at(48, 36, 8, 0.7));
  props::starCookie(c.at(-54, -50, -12, 0.6));
}

// The order is part of the interface: activityIcon(n) returns the entry at n - 1.
const Activity kActivities[3] = {
    {"IconWash", palette::info, palette::infoDeep, washPicture},
    {"IconDecorate", palette::action, palette::actionDeep, decoratePicture},
    {"IconTreats", palette::go, palette::goDeep, treatsPicture},
};

void card(Drawing& d, Color face, Color deep) {
  const Path outer = Path().roundRect(-kHalf, -kHalf, kIconSize, kIconSize, kCorner);
  d.ghost(true);
  d.fill(Path().roundRect(-kHalf, -kHalf + 7, kIconSize, kIconSize, kCorner), solid(palette::shadow));
  d.ghost(false);
  d.fill(outer, vertical(-kHalf, kHalf, mix(deep, face, 0.3), deep), ink(4.5));
  const double in = 9;
  // The inset is 9 at the sides, 6.3 at the top and 13.5 at the bottom, so more of the deep colour
  // shows below and the card looks raised.
  d.fill(Path().roundRect(-kHalf + in, -kHalf + in * 0.7, kIconSize - 2 * in, kIconSize - 2.2 * in, kCorner - in),
         Paint::radial({-40, -50}, 0, {0, -4}, 120, {{0, lighten(face, 0.6)}, {0.55, lighten(face, 0.15)}, {1, face}}));
  d.fill(Path().circle(0, -4, 70), Paint::radial({0, -4}, 70, {{0, fade(palette::white, 0.7)}, {0.7, fade(palette::white, 0.3)},
                                                                {1, fade(palette::white, 0)}}));
  // This arc shares the centre of the top left corner and runs 17 inside its edge, so it follows
  // the rounding.
  d.stroke(Path().arc(-kHalf + kCorner, -kHalf + kCorner, kCorner - 17, rad(188), rad(262)),
           {fade(palette::white, 0.85), 7});
}

DrawingPtr openFrame(const Activity& a, bool done) {
  auto d = Drawing::make();
  card(*d, a.face, a.deep);
  a.picture(Canvas(*d));
  if (done) {
    props::doneBadge(Canvas(*d).at(kHalf - 26, -kHalf + 24, 0, 1.05));
    sparkle(*d, kHalf - 68, -kHalf + 10, 9, palette::white);
    sparkle(*d, kHalf - 8, -kHalf + 70, 8, palette::maneD);
  }
  return d;
}

DrawingPtr lockedFrame(const Activity& a) {
  auto d = Drawing::make();
  card(*d, palette::locked, palette::lockedDeep);
  // Only this canvas is greyed. The veil then pales picture and card together, and the padlock
  // comes last on a fresh canvas, keeping its full colour above the veil.
  a.picture(Canvas(*d).greyed());
  d->fill(Path().roundRect(-kHalf + 9, -kHalf + 6, kIconSize - 18, kIconSize - 20, kCorner - 9),
          solid(fade(palette::white, 0.35)));
  props::padlock(Canvas(*d).at(0, -2, 0, 1.35));
  return d;
}

}  // namespace

eng::SymbolPtr activityIcon(int activity) {
  // The first call builds all three symbols, and later calls share them.
  static const std::array<eng::SymbolPtr, 3> icons = [] {
    std::array<eng::SymbolPtr, 3> out;
    for (int i = 0; i < 3; ++i) {
      const Activity& a = kActivities[i];
      auto s = eng::Symbol::make(a.className, 3);
      s->drawFrames({openFrame(a, false), lockedFrame(a), openFrame(a, true)});
      s->stopAt(1);
      s->pointer(true, false);
      out[size_t(i)] = s;
    }
    return out;
  }();
  // The check has to precede the lookup: activity 0 would become -1 and turn into a huge index.
  if (activity < 1 || activity > 3) throw std::out_of_range("activity icons are 1 to 3");
  return icons[size_t(activity - 1)];
}

}  // namespace art::scenes

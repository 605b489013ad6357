// The closing caption: "Beautiful!" on a pink ribbon with folded tails and stars at its
// ends, centred on the origin for its zoom entrance.
#include "art/scenes/BubbleText.h"
#include "art/scenes/Scenes.h"

namespace art::scenes {

namespace {

DrawingPtr banner() {
  auto d = Drawing::make();
  const Color face = palette::action, deep = palette::actionDeep;
  const double w = 310, h = 72, sag = 14;
  // The tails behind the ends, folded under.
  for (int side : {-1, 1}) {
    // The inner end, at 135, lies under the band, which reaches 155 and is painted later, so the
    // join is hidden. Multiplying by `side` mirrors the tail, and its notch is cut 20 back from
    // the outer end at 197.
    const double x0 = side * (w / 2 - 20), x1 = side * (w / 2 + 42);
    Path tail;
    tail.moveTo(x0, -h / 2 + 22).lineTo(x1, -h / 2 + 18).lineTo(x1 - side * 20, 4 + 14).lineTo(x1, h / 2 + 22)
        .lineTo(x0, h / 2 + 24).close();
    d->fill(tail, vertical(-h / 2, h / 2 + 20, deep, mix(deep, palette::ink, 0.15)), ink());
  }
  d->ghost(true);
  // The shadow repeats the band's outline 6 lower, so a change to one shape must be made in both.
  d->fill(Path().moveTo(-w / 2, -h / 2 + 6).quadTo(0, -h / 2 + sag + 6, w / 2, -h / 2 + 6).lineTo(w / 2, h / 2 + 6)
              .quadTo(0, h / 2 + sag + 6, -w / 2, h / 2 + 6).close(),
          solid(palette::shadow));
  d->ghost(false);
  Path band;
  // The control point is `sag` lower than the ends, so the edge dips by half of it, 7, in the
  // middle.
  band.moveTo(-w / 2, -h / 2).quadTo(0, -h / 2 + sag, w / 2, -h / 2).lineTo(w / 2, h / 2).quadTo(0, h / 2 + sag, -w / 2, h / 2)
      .close();
  d->fill(band, vertical(-h / 2, h / 2 + sag, lighten(face, 0.35), face), ink());
  d->stroke(Path().moveTo(-w / 2 + 16, -h / 2 + 10).quadTo(0, -h / 2 + sag + 10, w / 2 - 16, -h / 2 + 10),
            {fade(palette::white, 0.6), 5});
  BubbleText t;
  t.size = 54;
  t.bob = 2.5;
  t.fills = {palette::white};
  // The wider ring has to come first: the 10 wide one covers its inside, leaving 3 of ink showing
  // around 5 of the deep pink.
  t.rings = {{palette::ink, 16}, {deep, 10}};
  t.shadow = 0;
  drawBubbleText(*d, "Beautiful!", 0, 22, t);
  roundStar(*d, -w / 2 - 6, -h / 2 - 4, 20, palette::gold);
  roundStar(*d, w / 2 + 6, -h / 2 - 4, 20, palette::gold);
  sparkle(*d, -w / 2 + 30, h / 2 + 22, 9, palette::white);
  sparkle(*d, w / 2 - 30, h / 2 + 22, 9, palette::maneD);
  return d;
}

}  // namespace

eng::SymbolPtr captionBanner() {
  // The banner is drawn once, on the first call, and later calls return the same symbol.
  static const eng::SymbolPtr s = picture("CaptionBanner", banner());
  return s;
}

}  // namespace art::scenes

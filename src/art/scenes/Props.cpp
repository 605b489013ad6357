/*
 * Builds small objects by laying shapes over one another in local coordinates around (0, 0), back
 * to front, so the order of calls inside a function decides what covers what. Pieces that should
 * read as one body go through the canvas's merged call together, and details such as facets, gems
 * and highlights follow on top. Where such pieces share one paint, it is lit over a rectangle
 * roughly spanning them, so the shading runs on across the joins. Nothing is kept between calls,
 * and placing an object is left to the canvas passed in.
 */
#include "art/scenes/Props.h"

#include <cmath>

namespace art::scenes::props {

namespace {

// A line with a plum edge: the thick stroke in ink, then the colour inside it.
void tube(const Canvas& c, const Path& p, Color col, double w, double outline = 3.5) {
  // The ink must go down first and be wider by `outline` on both sides: the apple's stalk, w 5 and
  // outline 2.5, is a 10-wide ink line with 5 of brown over its middle.
  c.stroke(p, palette::ink, w + 2 * outline);
  c.stroke(p, col, w);
}

const Color kBrown = Color::hex(0xb9825d);

}  // namespace

void bubble(const Canvas& c, double r) {
  // The gradient starts from a point up and to the left of the centre. It is thinnest at 0.4 of
  // the way out (alpha 0.22) and thickens again to 0.9 at the rim, which makes the ball look
  // hollow. The geometry scales with r, but the 2.5 passed to paint below does not.
  const Paint p = Paint::radial({-0.25 * r, -0.3 * r}, 0, {0, 0}, r,
                                {{0, fade(palette::white, 0.85)}, {0.4, fade(palette::maneC, 0.22)},
                                 {0.85, fade(palette::maneC, 0.5)}, {1, fade(palette::white, 0.9)}});
  c.paint(Path().circle(0, 0, r), p, 2.5);
  c.shine(0, 0, r);
  c.paint(Path().circle(r * 0.42, r * 0.4, r * 0.1), solid(fade(palette::white, 0.8)), 0);
}

void comb(const Canvas& c, Color body) {
  const Path spine = Path().roundRect(-40, -16, 80, 17, 8.5);
  const Paint p = c.lit(Path().rect(-40, -16, 80, 40), body);
  std::vector<Blob> parts = {{spine, p}};
  // The teeth start at y -6, 7 units inside the spine, whose lower edge is y 1, so no gap can open
  // at the joint. A step of 7.6 for teeth 4.4 wide leaves gaps of 3.2, and the tenth tooth ends at
  // x 35.8, short of the spine's end at 40.
  for (int i = 0; i < 10; ++i) parts.push_back({Path().roundRect(-37 + i * 7.6, -6, 4.4, 27, 2.2), p});
  c.merged(parts);
  c.stroke(Path().moveTo(-30, -10).lineTo(22, -10), fade(palette::white, 0.8), 3.5);
}

void brush(const Canvas& c) {
  const Path handle = Path().roundRect(4, -7.5, 52, 15, 7.5), head = Path().ellipse(-16, 0, 28, 22);
  c.merged({{handle, c.lit(handle, palette::info)}, {head, c.lit(head, palette::maneB)}});
  c.paint(Path().ellipse(-16, 0, 20, 15), solid(lighten(palette::maneB, 0.45)), 0);
  for (int row = -1; row <= 1; ++row)
    for (int col = -2; col <= 2; ++col) {
      // Dropping the four corners of the 3 by 5 grid leaves 11 dots, which follow the oval of the
      // pad.
      if (std::abs(row) == 1 && std::abs(col) == 2) continue;
      c.paint(Path().circle(-16 + col * 7, row * 7.5, 2.4), solid(palette::inkSoft), 0);
    }
  c.shine(-16, -2, 24, 200, 245);
  c.paint(Path().circle(48, 0, 3), solid(fade(palette::white, 0.8)), 0);
}

void crown(const Canvas& c) {
  Path body;
  body.moveTo(-36, 12).lineTo(-41, -22).lineTo(-19, -4).lineTo(0, -31).lineTo(19, -4).lineTo(41, -22).lineTo(36, 12).close();
  const Path band = Path().roundRect(-39, 6, 78, 19, 7);
  const Paint gold = c.lit(Path().rect(-41, -31, 82, 56), palette::gold);
  // The balls are centred on the three upper tips of `body`, so moving a tip means moving its ball
  // too.
  c.merged({{body, gold}, {band, gold}, {Path().circle(-41, -22, 6.5), gold}, {Path().circle(0, -31, 7), gold},
            {Path().circle(41, -22, 6.5), gold}});
  const Color gems[] = {palette::maneA, palette::maneC, palette::go};
  // The gems sit at x -22, 0 and 22, on the band's middle line: it runs from y 6 to 25, so its
  // centre is 15.5.
  for (int i = 0; i < 3; ++i) c.fill(Path().circle(-22 + i * 22, 15.5, 5.5), gems[i], 2.5);
  c.fill(Path().heart(0, -6, 7), palette::maneA, 2.5);
  c.stroke(Path().moveTo(-30, 10).lineTo(-33, -10), fade(palette::white, 0.75), 3.5);
}

void bow(const Canvas& c, Color ribbon) {
  Path left, right, tails;
  left.moveTo(-2, 0).cubicTo(-14, -26, -46, -28, -44, 0).cubicTo(-46, 26, -14, 24, -2, 0).close();
  right.moveTo(2, 0).cubicTo(14, -26, 46, -28, 44, 0).cubicTo(46, 26, 14, 24, 2, 0).close();
  tails.moveTo(-6, 4).lineTo(-22, 36).lineTo(-12, 32).lineTo(-6, 40).lineTo(0, 8).lineTo(6, 40).lineTo(12, 32)
      .lineTo(22, 36).lineTo(6, 4).close();
  const Paint p = c.lit(Path().rect(-46, -28, 92, 68), ribbon);
  // The tails come first so that the loops lie over their upper ends. The loops start at x -2 and
  // 2, and the knot drawn later, 18 wide, hides that meeting place.
  c.merged({{tails, p}, {left, p}, {right, p}});
  const Color fold = mix(ribbon, palette::ink, 0.2);
  c.stroke(Path().moveTo(-8, -2).quadTo(-24, -8, -32, -2), fold, 3);
  c.stroke(Path().moveTo(8, -2).quadTo(24, -8, 32, -2), fold, 3);
  c.fill(Path().roundRect(-9, -11, 18, 22, 8), lighten(ribbon, 0.1), 3.5);
  c.stroke(Path().arc(-26, -4, 10, rad(200), rad(260)), fade(palette::white, 0.8), 3.5);
}

void gem(const Canvas& c, Color stone) {
  Path p;
  p.moveTo(-32, -8).lineTo(-17, -27).lineTo(17, -27).lineTo(32, -8).lineTo(0, 31).close();
  c.paint(p, Paint::linear({-30, -27}, {30, 31}, {{0, lighten(stone, 0.6)}, {0.5, stone}, {1, mix(stone, palette::ink, 0.2)}}));
  const Color facet = fade(palette::white, 0.7);
  // The facet lines stop a unit or two inside the silhouette (x 30 against 32, y 29 against 31),
  // so the pale strokes don't run over the dark edge.
  c.stroke(Path().moveTo(-30, -8).lineTo(30, -8), facet, 2.5);
  c.stroke(Path().moveTo(-16, -26).lineTo(-8, -8).lineTo(0, 29), facet, 2.5);
  c.stroke(Path().moveTo(16, -26).lineTo(8, -8).lineTo(0, 29), facet, 2.5);
  c.stroke(Path().moveTo(-8, -8).lineTo(0, -26).lineTo(8, -8), facet, 2.5);
  c.paint(Path().moveTo(-20, -12).lineTo(-14, -22).lineTo(-10, -12).close(), solid(fade(palette::white, 0.9)), 0);
}

void cupcake(const Canvas& c) {
  Path cup;
  cup.moveTo(-27, 2).lineTo(27, 2).lineTo(20, 36).quadTo(0, 40, -20, 36).close();
  c.fill(cup, Color::hex(0xffb3d6));
  // The pleats lean inwards with the cup: the outer ones go from x 21 at the top to 15.2 at the
  // bottom, while the cup's side goes from 27 to 20.
  for (int i = -2; i <= 2; ++i)
    c.stroke(Path().moveTo(i * 10.5, 5).lineTo(i * 7.6, 35), fade(palette::actionDeep, 0.6), 3);
  const Color cream = Color::hex(0xfff0f7);
  const Paint p = c.lit(Path().rect(-32, -40, 64, 46), cream);
  c.merged({{Path().ellipse(0, -2, 33, 11), p}, {Path().ellipse(-2, -14, 27, 11), p},
            {Path().ellipse(1, -25, 19, 9.5), p}, {Path().circle(2, -33, 8), p}});
  const Color sprinkles[] = {palette::maneC, palette::gold, palette::maneB, palette::go, palette::maneA};
  const Point at[] = {{-18, -4}, {10, -6}, {-6, -17}, {14, -18}, {-4, -28}};
  // Colours and places are read by the same index, so both arrays need as many entries as the loop
  // has turns. The turn is applied before the move, so a sprinkle spins about its own middle; the
  // angles are 0, 47, 94, 141 and 188 degrees.
  for (int i = 0; i < 5; ++i)
    c.paint(mapped(Path().roundRect(-4, -1.6, 8, 3.2, 1.6),
                   eng::Affine::translate(at[i].x, at[i].y) * eng::Affine::rotateDeg(i * 47.0)),
            solid(sprinkles[i]), 0);
  // The stem's root at (4, -44) lies inside the cherry, which is drawn afterwards and covers it.
  c.stroke(Path().moveTo(4, -44).quadTo(8, -54, 16, -56), kBrown, 3);
  c.fill(Path().circle(4, -42, 8.5), palette::stop);
  c.shine(4, -42, 8.5);
}

void apple(const Canvas& c) {
  Path body;
  body.moveTo(0, -20).cubicTo(10, -31, 35, -27, 35, 0).cubicTo(35, 25, 16, 35, 0, 31).cubicTo(-16, 35, -35, 25, -35, 0)
      .cubicTo(-35, -27, -10, -31, 0, -20).close();
  c.fill(body, Color::hex(0xff6f86));
  // Drawn after the body, because the stalk starts at y -18, just below the dip at y -20, and has
  // to show in front of it.
  tube(c, Path().moveTo(0, -18).quadTo(0, -30, 6, -36), kBrown, 5, 2.5);
  Path leaf;
  leaf.moveTo(4, -28).quadTo(14, -44, 30, -38).quadTo(20, -24, 4, -28).close();
  c.fill(leaf, palette::go, 3);
  c.stroke(Path().moveTo(8, -29).quadTo(18, -34, 26, -37), fade(palette::goDeep, 0.8), 2);
  c.shine(-14, -4, 22, 195, 250);
}

void starCookie(const Canvas& c) {
  const Path star = Path().star(0, 2, 36, 18, 5);
  // Both strokes are centred on the star's path, so ink reaches 7.5 beyond it and gold 4, leaving
  // a 3.5 rim. Filling with gold before the ink stroke would lose that rim's inner edge.
  c.stroke(star, palette::ink, 15);
  c.paint(star, solid(palette::ink), 0);
  c.stroke(star, palette::gold, 8);
  c.paint(star, c.lit(star, palette::gold), 0);
  c.paint(Path().circle(-7, 0, 2.8), solid(palette::eye), 0);
  c.paint(Path().circle(7, 0, 2.8), solid(palette::eye), 0);
  // With y growing downwards, 20 to 160 degrees is the lower part of the circle, hence a smile.
  c.stroke(Path().arc(0, 4, 6, rad(20), rad(160)), palette::eye, 2.5);
  c.paint(Path().ellipse(-13, 7, 4, 2.5), solid(fade(palette::blush, 0.9)), 0);
  c.paint(Path().ellipse(13, 7, 4, 2.5), solid(fade(palette::blush, 0.9)), 0);
  c.stroke(Path().moveTo(-4, -22).lineTo(-1, -28), fade(palette::white, 0.85), 3);
}

void padlock(const Canvas& c) {
  // The shackle goes first: its legs end at y 0 and the body starts at y -4, so the body hides the
  // open ends.
  tube(c, Path().moveTo(-16, 0).lineTo(-16, -14).arc(0, -14, 16, rad(180), rad(360)).lineTo(16, 0),
       palette::lockedDeep, 8, 3.5);
  const Path body = Path().roundRect(-27, -4, 54, 42, 11);
  c.fill(body, palette::gold);
  c.paint(Path().circle(0, 12, 6).moveTo(-3, 14).lineTo(3, 14).lineTo(4.5, 27).lineTo(-4.5, 27).close(),
          solid(palette::ink), 0);
  c.stroke(Path().moveTo(-19, 4).lineTo(-19, 22), fade(palette::white, 0.8), 4);
}

void doneBadge(const Canvas& c) {
  // Twelve shallow points, 33 out and 28 in, give a scalloped edge; the green disc of radius 24
  // leaves at least 4 units of gold around it before outlines.
  const Path ring = Path().star(0, 0, 33, 28, 12);
  c.fill(ring, palette::gold, 3);
  c.fill(Path().circle(0, 0, 24), palette::go, 3);
  tube(c, Path().moveTo(-11, 1).lineTo(-3, 9).lineTo(12, -9), palette::white, 6, 2.5);
  c.shine(0, 0, 24);
}

void bottle(const Canvas& c, Color body) {
  const Path b = Path().roundRect(-15, -20, 30, 46, 10), neck = Path().rect(-6, -30, 12, 12);
  // The neck reaches y -18, 2 units below the top of the body, and comes first in the list so the
  // body covers its end.
  c.merged({{neck, c.lit(neck, lighten(body, 0.4))}, {b, c.lit(b, body)}});
  c.fill(Path().roundRect(-9, -39, 18, 10, 4), palette::white, 3);
  c.fill(Path().roundRect(-10, -5, 20, 16, 5), palette::white, 2.5);
  c.paint(Path().heart(0, 3, 4.5), solid(body), 0);
  c.stroke(Path().moveTo(-9, -12).lineTo(-9, 18), fade(palette::white, 0.7), 3);
}

}  // namespace art::scenes::props

/*
 * Draws small ornaments round a given centre, mostly as a glossy gradient fill with an ink outline
 * whose width follows the size. Shapes made of overlapping parts first lay down one joint ink
 * silhouette and then paint the parts over it, so no outline shows between them. The crown and
 * clover are put together from other ornaments here, and drawMotif picks one by enum value and
 * adjusts its size.
 */
#include "art/unicorn/Trinkets.h"

#include <cmath>

#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"

namespace art::unicorn {

namespace pal = palette;
using eng::Paint;
using eng::Path;

namespace {

// A radius of 10 gives 2.2; below about 7.3 the width stays at 1.6 and above about 13.6 at 3.
eng::Stroke line(double r) { return ink(std::clamp(r * 0.22, 1.6, 3.0)); }

}  // namespace

void drawFlower(const Pen& p, Point c, double r, Color petals, Color heart) {
  // Petal centres lie at r - pr, so the outer petal edges reach exactly r.
  const double pr = r * 0.46;
  Path all;
  for (int k = 0; k < 5; ++k) {
    const Point q = c + polar(-90 + k * 72, r - pr);
    all.circle(q.x, q.y, pr);
  }
  // A stroke is centred on its path, so half of it is hidden by the petals painted next. Doubling
  // the width leaves a rim of the normal width outside.
  p.fill(all, Paint::solid(pal::ink), ink(line(r).width * 2));
  for (int k = 0; k < 5; ++k) {
    const Point q = c + polar(-90 + k * 72, r - pr);
    p.fill(Path().circle(q.x, q.y, pr), glossy(petals, q + Point{-pr * 0.3, -pr * 0.3}, pr * 1.2, 0.55, 0.12));
  }
  p.fill(Path().circle(c.x, c.y, r * 0.3), glossy(heart, c + Point{-r * 0.1, -r * 0.1}, r * 0.36, 0.5, 0.2), line(r));
}

void drawHeart(const Pen& p, Point c, double r, Color col) {
  p.fill(Path().heart(c.x, c.y, r), glossy(col, c + Point{-r * 0.35, -r * 0.4}, r * 1.4, 0.55, 0.2), line(r));
  p.stroke(Path().arc(c.x - r * 0.42, c.y - r * 0.22, r * 0.3, M_PI * 1.1, M_PI * 1.6), shine(std::max(1.5, r * 0.14), 0.9));
}

void drawStar(const Pen& p, Point c, double r, Color col, double turnDeg) {
  // Everything below is in the turned pen's coordinates, centred on 0, so the highlight and glint
  // turn with the star.
  const Pen q = p.at(c.x, c.y).rotated(turnDeg);
  q.fill(Path().star(0, 0, r, r * 0.5), glossy(col, {-r * 0.2, -r * 0.35}, r * 1.2, 0.6, 0.2), line(r));
  q.fill(Path().circle(-r * 0.18, -r * 0.28, r * 0.13), Paint::solid(withAlpha(pal::white, 0.9)));
}

void drawGem(const Pen& p, Point c, double r, Color col) {
  const Path gem = Path().moveTo(c.x - r, c.y - r * 0.3).lineTo(c.x - r * 0.55, c.y - r * 0.85)
                       .lineTo(c.x + r * 0.55, c.y - r * 0.85).lineTo(c.x + r, c.y - r * 0.3)
                       .lineTo(c.x, c.y + r).close();
  p.fill(gem, Paint::linear(c + Point{-r, -r}, c + Point{r, r}, {{0, lighter(col, 0.6)}, {0.5, col}, {1, deeper(col, 0.25)}}), line(r));
  p.fill(Path().moveTo(c.x - r * 0.55, c.y - r * 0.3).lineTo(c.x - r * 0.25, c.y - r * 0.85)
             .lineTo(c.x + r * 0.25, c.y - r * 0.85).lineTo(c.x + r * 0.55, c.y - r * 0.3).close(),
         Paint::solid(withAlpha(pal::white, 0.45)));
  p.stroke(Path().moveTo(c.x - r * 0.6, c.y - r * 0.1).lineTo(c.x - r * 0.1, c.y + r * 0.55), shine(std::max(1.2, r * 0.12), 0.8));
}

void drawButterfly(const Pen& p, Point c, double r, Color wings, double turnDeg) {
  const Pen q = p.at(c.x, c.y).rotated(turnDeg);
  const Path big = Path().ellipse(-r * 0.5, -r * 0.35, r * 0.5, r * 0.42).ellipse(r * 0.5, -r * 0.35, r * 0.5, r * 0.42);
  const Path small = Path().ellipse(-r * 0.38, r * 0.35, r * 0.34, r * 0.3).ellipse(r * 0.38, r * 0.35, r * 0.34, r * 0.3);
  Path both = big;
  append(both, small);
  // The silhouette must come first: the wings cover its inside, and the body and feelers then go
  // on top of the wings.
  q.fill(both, Paint::solid(pal::ink), ink(line(r).width * 2));
  q.fill(big, glossy(wings, {-r * 0.4, -r * 0.6}, r * 1.3, 0.5, 0.15));
  q.fill(small, glossy(lighter(wings, 0.25), {0, r * 0.2}, r, 0.4, 0.15));
  for (double s : {-1.0, 1.0}) q.fill(Path().circle(s * r * 0.55, -r * 0.4, r * 0.15), Paint::solid(withAlpha(pal::white, 0.85)));
  q.fill(Path().ellipse(0, 0, r * 0.12, r * 0.55), Paint::solid(pal::ink));
  q.stroke(Path().moveTo(-r * 0.05, -r * 0.5).quadTo(-r * 0.2, -r * 0.85, -r * 0.35, -r * 0.9), line(r));
  q.stroke(Path().moveTo(r * 0.05, -r * 0.5).quadTo(r * 0.2, -r * 0.85, r * 0.35, -r * 0.9), line(r));
}

void drawMoon(const Pen& p, Point c, double r, Color col) {
  Path m;
  // The outer curve bulges left to about 0.85 r and the inner one to about 0.29 r, which leaves a
  // crescent some 0.56 r thick at its middle.
  m.moveTo(c.x + r * 0.2, c.y - r).cubicTo(c.x - r * 1.2, c.y - r * 0.9, c.x - r * 1.2, c.y + r * 0.9, c.x + r * 0.2, c.y + r)
      .cubicTo(c.x - r * 0.45, c.y + r * 0.5, c.x - r * 0.45, c.y - r * 0.5, c.x + r * 0.2, c.y - r).close();
  p.fill(m, glossy(col, c + Point{-r * 0.5, -r * 0.3}, r * 1.3, 0.55, 0.2), line(r));
}

void drawCrown(const Pen& p, Point c, double w, Color col) {
  const double h = w * 0.62, x0 = c.x - w / 2, y1 = c.y + h / 2, y0 = c.y - h / 2;
  Path crown;
  crown.moveTo(x0, y1).lineTo(x0 - w * 0.04, y0 + h * 0.15).lineTo(x0 + w * 0.25, y0 + h * 0.55)
      .lineTo(c.x, y0).lineTo(x0 + w * 0.75, y0 + h * 0.55).lineTo(x0 + w * 1.04, y0 + h * 0.15).lineTo(x0 + w, y1).close();
  // line() expects a radius, so half the crown's width is passed.
  p.fill(crown, Paint::linear({c.x, y0}, {c.x, y1}, {{0, lighter(col, 0.5)}, {1, deeper(col, 0.15)}}), line(w * 0.5));
  // These fractions repeat the x positions of the three spikes above; change them together or the
  // pearls leave the tips.
  for (double t : {-0.04, 0.5, 1.04}) drawBead(p, {x0 + w * t, (t == 0.5 ? y0 : y0 + h * 0.15) - w * 0.04}, w * 0.07, pal::white);
  drawGem(p, {c.x, y1 - h * 0.28}, w * 0.12, pal::maneA);
}

void drawClover(const Pen& p, Point c, double r, Color col) {
  // The stalk goes first so that the leaves cover its upper end.
  p.stroke(Path().moveTo(c.x, c.y).quadTo(c.x + r * 0.3, c.y + r * 0.8, c.x + r * 0.1, c.y + r * 1.2), {deeper(col, 0.25), r * 0.18});
  for (int k = 0; k < 4; ++k) drawHeart(p.at(c.x, c.y).rotated(k * 90), {0, -r * 0.45}, r * 0.5, col);
}

void drawRainbow(const Pen& p, Point c, double r, double band) {
  const Color bands[] = {pal::maneA, Color::hex(0xffb36b), pal::maneD, pal::grass, pal::maneC, pal::maneB};
  // The second arc runs backwards to close a half ring. Its edges match the outermost and
  // innermost bands: r = 60 and band = 6 give 63 and 27. Keep r above 5.5 bands, or the inner
  // radius is no longer positive.
  p.fill(Path().arc(c.x, c.y, r + band * 0.5, M_PI, 2 * M_PI).arc(c.x, c.y, r - band * 5.5, 2 * M_PI, M_PI).close(),
         Paint::solid(pal::ink), ink(3));
  // The extra 0.6 makes neighbouring bands overlap, so no ink shows through the joins.
  for (int i = 0; i < 6; ++i) p.stroke(Path().arc(c.x, c.y, r - band * i, M_PI, 2 * M_PI), {bands[i], band + 0.6});
  p.stroke(Path().arc(c.x, c.y, r - band * 0.2, M_PI * 1.15, M_PI * 1.45), shine(band * 0.35, 0.8));
}

// The factors adapt r to each ornament: r = 20 passes 17 for a heart, 11 for a pearl and 52 for a
// bow. Only the star, butterfly and bow use turnDeg.
void drawMotif(const Pen& p, Motif m, Point c, double r, Color col, double turnDeg) {
  switch (m) {
    case Motif::Flower: drawFlower(p, c, r, col); break;
    case Motif::Star: drawStar(p, c, r, col, turnDeg); break;
    case Motif::Heart: drawHeart(p, c, r * 0.85, col); break;
    case Motif::Pearl: drawBead(p, c, r * 0.55, col); break;
    case Motif::Butterfly: drawButterfly(p, c, r, col, turnDeg); break;
    case Motif::Bow: drawBow(p, c, r * 2.6, col, turnDeg); break;
    case Motif::Gem: drawGem(p, c, r * 0.8, col); break;
    case Motif::Moon: drawMoon(p, c, r * 0.85, col); break;
  }
}

}  // namespace art::unicorn

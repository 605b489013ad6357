// Little glossy motifs the decorations are made of: flowers, hearts, stars, gems, pearls,
// butterflies, moons and crowns, each centred on c with the plum outline.
#pragma once

#include "art/unicorn/Pen.h"
#include "art/unicorn/Shapes.h"

namespace art::unicorn {

void drawFlower(const Pen& p, Point c, double r, Color petals, Color heart = Color::hex(0xffe27a));
void drawHeart(const Pen& p, Point c, double r, Color col);
void drawStar(const Pen& p, Point c, double r, Color col, double turnDeg = 0);
// A cut gem: a faceted drop of colour with a glint.
void drawGem(const Pen& p, Point c, double r, Color col);
void drawButterfly(const Pen& p, Point c, double r, Color wings, double turnDeg = 0);
void drawMoon(const Pen& p, Point c, double r, Color col);
void drawCrown(const Pen& p, Point c, double w, Color col);
void drawClover(const Pen& p, Point c, double r, Color col);
// A rainbow arch of `bands` colours standing on its feet at c.y.
void drawRainbow(const Pen& p, Point c, double r, double band);

// The motifs as one list, for items that repeat a motif: 0 flower, 1 star, 2 heart,
// 3 pearl, 4 butterfly, 5 bow, 6 gem, 7 moon.
enum class Motif { Flower, Star, Heart, Pearl, Butterfly, Bow, Gem, Moon };
void drawMotif(const Pen& p, Motif m, Point c, double r, Color col, double turnDeg = 0);

}  // namespace art::unicorn

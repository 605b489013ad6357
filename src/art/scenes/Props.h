// Little objects of the activities, each drawn about its own origin on a canvas, about 80
// units across at scale 1: the chooser's icons and the scene backdrops use them.
#pragma once

#include "art/scenes/Canvas.h"

namespace art::scenes::props {

void bubble(const Canvas& c, double r);
void comb(const Canvas& c, Color body = palette::maneA);
void brush(const Canvas& c);
void crown(const Canvas& c);
void bow(const Canvas& c, Color ribbon = palette::maneA);
void gem(const Canvas& c, Color stone = palette::maneC);
void cupcake(const Canvas& c);
void apple(const Canvas& c);
void starCookie(const Canvas& c);
void padlock(const Canvas& c);
// A round gold badge with a white tick.
void doneBadge(const Canvas& c);
// A bottle of shampoo (salon shelves), `body` its colour.
void bottle(const Canvas& c, Color body);

}  // namespace art::scenes::props

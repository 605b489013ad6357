// The nine backgrounds a child can give the unicorn. Each is painted in five parts that
// change together, back to front: 0 the sky, 1 the far scenery, 2 the middle (hills,
// trees), 3 the ground, 4 the little things in front. Stage units, 800 x 600.
#pragma once

#include "art/unicorn/Pen.h"
#include "art/unicorn/Shapes.h"

namespace art::unicorn::themes {

enum class Far { Rainbow, Castle, CandyHills, SeaLight, Mountains, BigTrees, Sunset, CloudCastle, RoseArches };
enum class Middle { Hills, DarkHills, Lollipops, Coral, Pines, Bushes, Palms, Clouds, Hedges };
enum class Front { Flowers, Fireflies, Sweets, Shells, Snowflakes, Mushrooms, Starfish, Stars, Tulips };

struct Theme {
  Color skyTop, skyBottom;
  Far far;
  Middle middle;
  Color groundLight, groundDeep;
  Front front;
};

const Theme& theme(int k);  // k 1..9

void paintSky(const Pen& p, const Theme& t);  // the sky and what hangs in it
void paintSkyThings(const Pen& p, const Theme& t);
void paintFar(const Pen& p, const Theme& t);
void paintMiddle(const Pen& p, const Theme& t);
void paintGround(const Pen& p, const Theme& t);
void paintFront(const Pen& p, const Theme& t);

// Shared pieces of scenery.
void cloud(const Pen& p, double x, double y, double s, double alpha = 1);
void gardenFlower(const Pen& p, double x, double y, double s, Color petals);
void tuft(const Pen& p, double x, double y, Color c);

}  // namespace art::unicorn::themes

// The one button family of the game: a round (or pill) glossy button with a deep rim, a
// plum outline, a soft drop shadow and a white highlight on its top-left, centred on its
// origin so hover feedback grows it evenly.
#pragma once

#include <string>

#include "art/style/Palette.h"
#include "engine/display/Drawing.h"
#include "engine/display/Symbol.h"

namespace art::ui {

// A button colour: its face and the deeper shade of its rim and shading.
struct Tone {
  eng::Color face, deep;
};

namespace tone {
inline constexpr Tone go{palette::go, palette::goDeep};
inline constexpr Tone pink{palette::action, palette::actionDeep};
inline constexpr Tone blue{palette::info, palette::infoDeep};
inline constexpr Tone red{palette::stop, palette::stopDeep};
inline constexpr Tone gold{palette::gold, palette::goldDeep};
inline constexpr Tone lilac{palette::maneB, palette::inkSoft};
inline constexpr Tone grey{palette::locked, palette::lockedDeep};
}  // namespace tone

eng::Color mix(eng::Color a, eng::Color b, double t);
inline eng::Color lighten(eng::Color c, double t) { return mix(c, palette::white, t); }
inline eng::Color withAlpha(eng::Color c, double a) { c.a = uint8_t(a * 255 + 0.5); return c; }

// Shadow (a ghost, so it neither grows the bounds nor takes the pointer), rim, face and
// highlight of a round button of outer radius r centred on (cx, cy).
void roundBase(eng::Drawing& d, double r, Tone t, double cx = 0, double cy = 0);
// The same for a pill w x h centred on (cx, cy).
void pillBase(eng::Drawing& d, double w, double h, Tone t, double cx = 0, double cy = 0);

// The rim shape of a round button: what takes the pointer.
eng::Path roundRim(double r, double cx = 0, double cy = 0);

// A one-picture button symbol, one object for the pointer.
eng::SymbolPtr buttonSymbol(std::string className, eng::DrawingPtr picture);

class Icon;
// A round button of outer radius r in tone t with `icon` spanning `iconSize` units on it.
eng::SymbolPtr iconButton(const char* className, double r, Tone t, const Icon& icon, double iconSize,
                          double iconDx = 0);

}  // namespace art::ui

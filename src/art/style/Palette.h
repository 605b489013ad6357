// The one palette of the game: soft pastels with a deep plum outline, so every scene,
// button and the unicorn read as one family.
#pragma once

#include "engine/display/Drawing.h"

namespace art::palette {

using eng::Color;

// Outline and text
inline constexpr Color ink = Color::hex(0x5b2a6e);        // deep plum outline
inline constexpr Color inkSoft = Color::hex(0x8d5aa0);
inline constexpr Color white = Color::hex(0xffffff);
inline constexpr Color shadow = Color::hex(0x3a1848, 0.18);

// Unicorn
inline constexpr Color coat = Color::hex(0xfffaff);       // pearly white coat
inline constexpr Color coatShade = Color::hex(0xeadcf5);
inline constexpr Color blush = Color::hex(0xffa8c8);
inline constexpr Color hoof = Color::hex(0xc9a0dc);
inline constexpr Color hornGold = Color::hex(0xffd66e);
inline constexpr Color hornGoldDeep = Color::hex(0xf2a93b);
inline constexpr Color eye = Color::hex(0x3b1f4f);
inline constexpr Color maneA = Color::hex(0xff8fc7);      // pink
inline constexpr Color maneB = Color::hex(0xb98cff);      // lilac
inline constexpr Color maneC = Color::hex(0x7fd8ff);      // sky
inline constexpr Color maneD = Color::hex(0xffe27a);      // butter

// Scenes
inline constexpr Color skyTop = Color::hex(0xbfe6ff);
inline constexpr Color skyBottom = Color::hex(0xffe1f0);
inline constexpr Color grass = Color::hex(0x9be39b);
inline constexpr Color grassDeep = Color::hex(0x6cc47a);
inline constexpr Color salonWall = Color::hex(0xffe9f4);
inline constexpr Color salonWallDeep = Color::hex(0xf9cfe4);
inline constexpr Color floorTile = Color::hex(0xd9c2f0);

// Buttons
inline constexpr Color go = Color::hex(0x5fd68a);          // play, next, yes
inline constexpr Color goDeep = Color::hex(0x2fa862);
inline constexpr Color action = Color::hex(0xff9ac9);      // pink buttons
inline constexpr Color actionDeep = Color::hex(0xe0609f);
inline constexpr Color info = Color::hex(0x7cc8ff);        // blue buttons
inline constexpr Color infoDeep = Color::hex(0x3d8fe0);
inline constexpr Color stop = Color::hex(0xff8a7a);        // no, close
inline constexpr Color stopDeep = Color::hex(0xe0504a);
inline constexpr Color gold = Color::hex(0xffd34d);
inline constexpr Color goldDeep = Color::hex(0xf0a020);
inline constexpr Color locked = Color::hex(0xc8c0d0);
inline constexpr Color lockedDeep = Color::hex(0x9a90a8);

inline constexpr double outline = 4;  // outline width at scale 1

}  // namespace art::palette

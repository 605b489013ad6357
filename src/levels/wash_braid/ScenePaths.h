// The first activity's clips by path from the root: every path the level's code and tables
// use, built from a few prefixes. The names are the art's instance names.
#pragma once

#include "shell/activity/ClipPath.h"

namespace game::wash::path {

// The scene's own clips on the main timeline.
inline constexpr ClipPath horse{"horseMc"};
inline constexpr ClipPath toolbox{"toolbox"};
inline constexpr ClipPath hint{"hintMc"};
inline constexpr ClipPath loader{"loaderClip"};  // the meters
inline constexpr ClipPath bubble{"drmMc"};
inline constexpr ClipPath backdrop{"screen1"};
inline constexpr ClipPath cards{"stepPanel"};
inline constexpr ClipPath styles{"selectPanel"};
inline constexpr ClipPath clock{"clockMc"};
inline constexpr ClipPath closing{"finaltxtS"};
inline constexpr ClipPath star{"starMc"};
inline constexpr ClipPath menu{"menuBut1"};
inline constexpr ClipPath moreGames{"moregames2"};
inline constexpr ClipPath arrow{"dragarr1"};  // the braid stroke's arrow
inline constexpr ClipPath cursor{"dragMc"};

// The unicorn's body: every clip the tools work on.
inline constexpr auto body = horse / "horseMc1";
inline constexpr auto dustM1 = body / "dustM1";
inline constexpr auto dustq1 = dustM1 / "dustq1";  // the dust that the last cut clears
inline constexpr auto dust = body / "dus";
inline constexpr auto combhair = body / "combhair";
inline constexpr auto waterMc = body / "waterMc";
inline constexpr auto waterr = body / "waterr";  // the tail's water
inline constexpr auto bubbleMc = body / "bubbleMc";
inline constexpr auto bubb = body / "bubb";  // the tail's lather
inline constexpr auto shampooM = body / "shampooM";
inline constexpr auto shampooM1 = body / "shampooM1";
inline constexpr auto dryerMc = body / "dryerMc";
inline constexpr auto dryerS = body / "dryerS";
inline constexpr auto dryerS1 = body / "dryerS1";
inline constexpr auto hrrk = body / "hrrk";
inline constexpr auto hairM = body / "hairM";
inline constexpr auto tailMc = body / "tailMc";
inline constexpr auto extra1 = body / "extra1", extra2 = body / "extra2", extra3 = body / "extra3",
                      extra4 = body / "extra4";
inline constexpr auto extra1Hit = extra1 / "hit", extra2Hit = extra2 / "hit", extra3Hit = extra3 / "hit",
                      extra4Hit = extra4 / "hit";
inline constexpr auto germ1 = body / "germsMc1", germ2 = body / "germsMc2", germ3 = body / "germsMc3",
                      germ4 = body / "germsMc4", germ5 = body / "germsMc5", germ6 = body / "germsMc6";
inline constexpr auto spray1 = body / "spray1", spray2 = body / "spray2", spray3 = body / "spray3";
inline constexpr const char* germs[] = {germ1, germ2, germ3, germ4, germ5, germ6};
inline constexpr const char* sprays[] = {spray1, spray2, spray3};

// The tool cursor's parts.
inline constexpr auto hotSpot = cursor / "hitMc";
inline constexpr auto cursorWork = cursor / "kk";  // a working tool's moving part
inline constexpr auto cursorDust = cursor / "dragani3";
inline constexpr auto cursorScissors = cursor / "sciM";

// The meters, one a scrub use (ldM1..ldM14).
inline constexpr auto ldM1 = loader / "ldM1";
inline constexpr auto ldM2 = loader / "ldM2";
inline constexpr auto ldM3 = loader / "ldM3";
inline constexpr auto ldM4 = loader / "ldM4";
inline constexpr auto ldM5 = loader / "ldM5";
inline constexpr auto ldM6 = loader / "ldM6";
inline constexpr auto ldM7 = loader / "ldM7";
inline constexpr auto ldM8 = loader / "ldM8";
inline constexpr auto ldM9 = loader / "ldM9";
inline constexpr auto ldM10 = loader / "ldM10";
inline constexpr auto ldM11 = loader / "ldM11";
inline constexpr auto ldM12 = loader / "ldM12";
inline constexpr auto ldM13 = loader / "ldM13";
inline constexpr auto ldM14 = loader / "ldM14";

// Where the tool cursor parks after a handler puts it away, just off the toolbox.
inline constexpr double cursorParkNear = 1200;

}  // namespace game::wash::path

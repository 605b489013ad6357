// Where the treats scene's pieces stand, in stage units unless a line says otherwise. The
// hit targets of arrMs and the arrows of dragarr2 are placed from the same numbers as the
// things they stand for, so a target always lies over its picture.
#pragma once

#include "engine/display/Geometry.h"

namespace art::level3::layout {

using eng::Point;

inline constexpr int kScene = 6;  // the main timeline's "level3" frame

// The unicorn: Model1's feet line and scale; the closing screen's arch is drawn round her.
inline constexpr Point kModel{380, 450};
inline constexpr double kModelScale = 0.92;
// Her smile in her own units, and where a treat is held there.
inline constexpr Point kMouthModel{160, -186};
inline constexpr Point kHeldModel{196, -182};
inline constexpr Point kMouth{kModel.x + kMouthModel.x * kModelScale, kModel.y + kMouthModel.y * kModelScale};

// ldS stands at x = 49 while she eats; its clips are drawn so that she lines up there.
inline constexpr double kEatX = 49, kEatParkedX = -500;

// The wish bubble drmSc, up beside her head.
inline constexpr Point kBubble{660, 150};

// The things panel: its origin is the top left of the tray, parked at y = 1000, on stage
// at y = 450. Its strip Mjj stops at these x; the items stand where every stop shows
// two or three of them whole and hides the rest under the tray's ends, none cut in half.
inline constexpr double kPanelY = 450, kPanelParkedY = 1000;
inline constexpr double kStops[] = {461, 66, -290, -454};
inline constexpr double kWindowL = 130, kWindowR = 670;  // the strip shows between these
inline constexpr double kItemY = 82;                     // panel units, below the tray's top
inline constexpr double kItemX[] = {-260, -60, 140, 340, 520, 716, 896};  // strip units, itemMc1..7
inline constexpr double kPlateR = 58;
inline constexpr double kArrowBackX = 70, kArrowForwardX = 730;

// The cut panel, centred on its origin; the plate of carrots, the board and the knife.
inline constexpr Point kCutPanel{400, 290};
inline constexpr double kCutW = 600, kCutH = 390;
inline constexpr Point kPlateLocal{-170, 10};
inline constexpr double kCutPlateR = 100;
inline constexpr Point kBoardLocal{100, -36};
inline constexpr double kBoardW = 300, kBoardH = 176;
inline constexpr Point kKnifeLocal{100, 120};
// The two carrots as they lie on the plate (plate units) and their size there.
inline constexpr Point kOnPlate[2] = {{10, -32}, {10, 30}};  // leaves inside the rim
inline constexpr double kPlateCarrotScale = 0.78;
// Where the three cuts fall along a carrot (carrot units, the carrot 170 long) and how far
// each arrow reaches above and below it.
inline constexpr double kCuts[3] = {-44, 0, 44};
inline constexpr double kArrowReach = 78;
// How far each cut sets the slices beyond it apart.
inline constexpr double kSliceGap = 12;

inline constexpr Point stageOf(Point local) { return {kCutPanel.x + local.x, kCutPanel.y + local.y}; }

}  // namespace art::level3::layout

// The scene pictures and the small clips of the main timeline. Each function builds its
// symbol once and returns the same one on every call. Backdrops cover the 800 x 600 stage
// from the top-left; clips that move or grow are centred on their origin.
#pragma once

#include "engine/display/Symbol.h"

namespace art::scenes {

// --- frame 1: the studio logo. Plays by itself; at its frame 88 it holds and moves the
// main timeline on by one frame.
inline constexpr int kLogoFrames = 100;
inline constexpr int kLogoAdvanceFrame = 88;
eng::SymbolPtr studioLogo();

// The scene-entry reveal: rests empty on frame 1; played from frame 2 a heart-shaped window
// opens over the new scene and it ends empty, holding on its last frame. Never takes the pointer.
inline constexpr int kMaskFrames = 21;
eng::SymbolPtr maskAnim();
// Half-width of the reveal's heart window on a frame of maskAnim (0 while it is shut); the
// window is centred on (400, 320).
double revealWindow(int frame);

// --- the title
eng::SymbolPtr titleBackdrop();
eng::SymbolPtr titleLogo();     // "Unicorn Salon", centred on its origin
eng::SymbolPtr titleUnicorn();  // the unicorn picture, standing on the left half at x = -21
// Twinkling stars: rests invisible on frame 1; played from frame 2 they twinkle in turns, and
// keep twinkling.
eng::SymbolPtr titleStars();
eng::SymbolPtr closingStars();

// --- the chooser
eng::SymbolPtr chooserBackdrop();
eng::SymbolPtr chooserUnicorn();  // the title's picture, smaller, at the chooser's place
// Activity icons 1 to 3: frame 1 open, 2 locked, 3 finished; rest on frame 1; centred.
inline constexpr int kIconSize = 190;
eng::SymbolPtr activityIcon(int activity);

// --- the activities
eng::SymbolPtr salonBackdrop();     // level1: the salon bathroom
eng::SymbolPtr dressingBackdrop();  // level2: the dressing room
eng::SymbolPtr gardenBackdrop();    // level3: the garden picnic
// A soft glow and sparkles about the unicorn that travel with her to the closing screen.
eng::SymbolPtr sparkleVeil();
// The tool cursor: 172 frames, resting on frame 1, with its hot spot `hitMc` on every frame.
// Each call makes a new symbol, to which the activities add the pictures of their tools
// before the main timeline places it.
inline constexpr int kCursorFrames = 172;
std::shared_ptr<eng::Symbol> makeToolCursor();

// --- the closing screen
// The stage that receives the finished unicorn and her background, placed at the origin.
eng::SymbolPtr closingStage();
// The flower arch and spotlights drawn over the stage, the unicorn standing beneath.
eng::SymbolPtr closingArch();
eng::SymbolPtr captionBanner();  // "Beautiful!" on a ribbon, centred
// Rests closed on frame 1; played, it pops open with confetti, asks for the gift sound at
// frame 8 and holds open at frame 35. A press on the closed box plays it.
inline constexpr int kGiftSoundFrame = 8;
inline constexpr int kGiftOpenFrame = 35;
eng::SymbolPtr giftBox();
// The camera's flash over the whole stage: rests empty on frame 1; played from frame 2 it
// bursts white and fades away, holding empty on its last frame. Never takes the pointer.
inline constexpr int kFlashFrames = 12;
eng::SymbolPtr photoFlash();

// --- small clips
// A hidden text clip holding the text field `debug`; it and its parts never take the pointer.
eng::SymbolPtr debugText();
// A group of sparkle stars whose parts take no pointer input of their own.
eng::SymbolPtr starCluster();

}  // namespace art::scenes

// The shared controls and panels of every scene: the button family, the sound toggles, the
// exit panel, the more-games carousel, the overlay between activities and the variant star.
// Each function builds its symbol once and returns the same one on every call.
#pragma once

#include "engine/display/Symbol.h"

namespace art::ui {

// Buttons, centred on their origin, one object for the pointer.
eng::SymbolPtr playButton();       // big green, play triangle
eng::SymbolPtr moreGamesButton();  // blue, a grid of little game tiles
eng::SymbolPtr replayButton();     // green, circular arrow
eng::SymbolPtr menuButton();       // pink, a house
eng::SymbolPtr closeButton();      // small red, power symbol: leave the game
eng::SymbolPtr nextButton();       // green, right arrow
eng::SymbolPtr doneButton();       // green, a check mark: finished
eng::SymbolPtr panelCloseButton(); // small red, an X: close a panel
eng::SymbolPtr cameraButton();     // pink, a photo camera: take a picture

// Sound toggles: frame 1 on, frame 2 off, resting on frame 1. Their parts take the pointer:
// the child `snd1_mc` (music) or `snd1_mc1` (effects) covers the whole button.
eng::SymbolPtr musicToggle();
eng::SymbolPtr effectsToggle();

// "ExitSubPanel": a dim veil over the stage and a card asking to leave, with `Yes` and `No`.
// Placed at the stage's top-left.
eng::SymbolPtr exitPanel();

// The more-games carousel, placed at the stage's top-left: `close`, `buttons_mc` (slots
// `inside_0`..`inside_10` and its background `bg`), `left_arrow`, `right_arrow` and the page
// dots `dots` (frame 1: page 1, frame 2: page 2).
eng::SymbolPtr carouselPanel();

// The single-game panel, placed at the stage's top-left: `close` and the picture slot `inside`.
eng::SymbolPtr singleGamePanel();

// The rating prompt, placed at the stage's top-left: the buttons `rate` and `later`.
eng::SymbolPtr ratePrompt();
// The closing screen's rate button; its own script asks the game to make it open the prompt.
eng::SymbolPtr rateButton();

// The grown-ups' check before an address leaves the game, placed at the stage's top-left:
// text clips `question` and `answer`, digit keys `key_0`..`key_9`, `close`.
eng::SymbolPtr parentalGate();

// The overlay between activities: rests invisible on frame 1; played from frame 2 it covers
// the stage, asks for the interstitial at frame 43 and ends itself at frame 53.
eng::SymbolPtr loadingOverlay();

// A sparkle star that settles on one of its five colours at random.
eng::SymbolPtr variantStar();

}  // namespace art::ui

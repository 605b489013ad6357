// Assembles the main timeline from the scene pictures, the shared controls and the unicorn.
// Placement order is depth order: backdrops, the unicorn and her background, each scene's
// own clips, the tool cursor, the scene-entry reveal, the loading overlay, and on top the
// controls that stay from scene to scene.
#include "art/MainTimeline.h"

#include <string>
#include <utility>

#include "art/Library.h"
#include "art/level1/braids/Braids.h"
#include "art/level1/ui/Level1Ui.h"
#include "art/level2/Level2.h"
#include "art/level3/Layout.h"
#include "art/level3/Level3.h"
#include "art/scenes/Scenes.h"
#include "art/ui/Ui.h"
#include "art/unicorn/Unicorn.h"
#include "engine/display/Clip.h"

namespace art {

namespace {

using eng::at;
namespace sc = scenes;

enum Frame { kLogo = 1, kTitle, kChooser, kLevel1, kLevel2, kLevel3, kFinal };

constexpr const char* kLabels[] = {"startPage", "selectPage", "level1", "level2", "level3", "finalPage"};

// Where the treats scene stands the unicorn; the closing screen's arch is drawn around it.
constexpr eng::Point kModel = level3::layout::kModel;

void placeLogo(eng::Symbol& root) { root.place("logo", sc::studioLogo(), at(0, 0).only(kLogo)); }

void placeBackdrops(eng::Symbol& root) {
  placeLogo(root);
  root.place("bg", sc::titleBackdrop(), at(0, 0).only(kTitle));
  root.place("bg", sc::chooserBackdrop(), at(0, 0).only(kChooser));
  root.place("bg", sc::salonBackdrop(), at(0, 0).only(kLevel1));
  root.place("bg", sc::dressingBackdrop(), at(0, 0).only(kLevel2));
  root.place("bg", sc::gardenBackdrop(), at(0, 0).only(kLevel3));
  root.place("bgMc", sc::closingStage(), at(0, 0).only(kFinal));
  // The treats scene's unicorn and background, which the closing screen takes over.
  root.place("bgM1", unicorn::unicornBackground(), at(0, 0).frames(kLevel3, kFinal));
  root.place("bgQ", sc::sparkleVeil(), at(0, 0).frames(kLevel3, kFinal));
  root.place("Model1", level3::treatsModel(), at(kModel.x, kModel.y).scale(level3::layout::kModelScale).frames(kLevel3, kFinal));
}

void placeTitle(eng::Symbol& root) {
  root.place("ModelY1", sc::titleUnicorn(), at(-21, 0).only(kTitle));
  root.place("titleMc", sc::titleLogo(), at(400, 150).scale(0.88).only(kTitle));
  root.place("sparkles", sc::starCluster(), at(744, 228).scale(0.8).only(kTitle));
  root.place("starMc", sc::titleStars(), at(0, 0).only(kTitle));
  root.place("playbut", ui::playButton(), at(598, 372).scale(1.25).only(kTitle));
  root.place("moregames", ui::moreGamesButton(), at(716, 522).only(kTitle));
}

void placeChooser(eng::Symbol& root) {
  root.place("ModelY1", sc::chooserUnicorn(), at(168, 588).only(kChooser));
  root.place("sparkles", sc::starCluster(), at(318, 470).scale(0.7).only(kChooser));
  const double xs[] = {170, 400, 630};
  for (int i = 0; i < 3; ++i)
    root.place("iconMc" + std::to_string(i + 1), sc::activityIcon(i + 1), at(xs[i], 236).only(kChooser));
  root.place("moregames1", ui::moreGamesButton(), at(716, 522).only(kChooser));
  root.place("debugMc", sc::debugText(), at(12, 590).only(kChooser).hidden());
}

void placeActivities(eng::Symbol& root) {
  const char* menus[] = {"menuBut1", "menuBut2", "menuBut3"};
  for (int f = kLevel1; f <= kLevel3; ++f) {
    root.place(menus[f - kLevel1], ui::menuButton(), at(50, 50).only(f));
    root.place("moregames2", ui::moreGamesButton(), at(142, 50).only(f));
  }
}

void placeFinal(eng::Symbol& root) {
  root.place("arch", sc::closingArch(), at(0, 0).only(kFinal));
  root.place("starMc", sc::closingStars(), at(0, 0).only(kFinal));
  root.place("finaltext3", sc::captionBanner(), at(380, 70).scale(0.92).only(kFinal));
  root.place("giftMc", sc::giftBox(), at(178, 556).only(kFinal));
  root.place("replayBut", ui::replayButton(), at(718, 500).scale(1.1).only(kFinal));
  root.place("moregames4", ui::moreGamesButton(), at(84, 510).only(kFinal));
  root.place("cameraBut", ui::cameraButton(), at(740, 388).only(kFinal));
  root.place("rateBut", ui::rateButton(), at(84, 398).only(kFinal));
  // the camera's flash whitens the whole closing picture, its buttons included
  root.place("flashMc", sc::photoFlash(), at(0, 0).only(kFinal));
}

void placeOverlays(eng::Symbol& root, eng::SymbolPtr cursor) {
  // One tool cursor for the three activities, parked off the stage.
  root.place("dragMc", std::move(cursor), at(1200, 300).frames(kLevel1, kLevel3));
  root.place("maskanim", sc::maskAnim(), at(0, 0).frames(kTitle, kFinal));
  root.place("Loading", ui::loadingOverlay(), at(0, 0).frames(kLevel2, kLevel3));
  root.place("closeBtn", ui::closeButton(), at(755, 45).frames(kTitle, kFinal));
  root.place("snd_mc", ui::musicToggle(), at(678, 45).frames(kTitle, kFinal));
  root.place("snd_mc1", ui::effectsToggle(), at(600, 45).frames(kTitle, kFinal));
  root.place("ad_mc2", ui::carouselPanel(), at(0, 0).frames(kTitle, kFinal).hidden());
  root.place("ad_mc", ui::singleGamePanel(), at(0, 0).frames(kTitle, kFinal).hidden());
  root.place("rate_mc", ui::ratePrompt(), at(0, 0).frames(kTitle, kFinal).hidden());
  // Above everything a panel can open: the grown-ups' check.
  root.place("gate_mc", ui::parentalGate(), at(0, 0).frames(kTitle, kFinal).hidden());
  // The exit question comes from the device's keys and the close button, whatever is open:
  // above the grown-ups' check too, so that its No can always close it.
  root.place("mcExitAnim", ui::exitPanel(), at(0, 0).frames(kTitle, kFinal).hidden());
}

}  // namespace

eng::SymbolPtr mainTimeline() {
  static const eng::SymbolPtr s = [] {
    auto root = eng::Symbol::make("MainTimeline", kFinal);
    for (int f = kTitle; f <= kFinal; ++f) root->label(f, kLabels[f - kTitle]);
    placeBackdrops(*root);
    placeTitle(*root);
    placeChooser(*root);
    // Each activity's own clips: above its backdrop, below its menu buttons.
    level1::ui::placeLevel1(*root);
    root->place("dragarr1", level1::braidArrows(), at(0, 0).only(kLevel1));
    level2::placeLevel2(*root);
    level3::placeLevel3(*root);
    placeActivities(*root);
    placeFinal(*root);
    // The activities give the cursor their tools' pictures before it is placed.
    auto cursor = sc::makeToolCursor();
    level1::ui::addLevel1CursorFrames(*cursor);
    level2::addLevel2CursorFrames(*cursor);
    level3::addLevel3CursorFrames(*cursor);
    placeOverlays(*root, cursor);
    // Each frame asks the game for its set-up; the game holds the timeline.
    for (int f = kLogo; f <= kFinal; ++f) {
      const std::string op = "frame" + std::to_string(f);
      root->script(f, [op](eng::Clip& c) { c.call(op); });
    }
    return eng::SymbolPtr(root);
  }();
  return s;
}

eng::SymbolPtr openingFrame() {
  static const eng::SymbolPtr s = [] {
    auto first = eng::Symbol::make("", kLogo);
    placeLogo(*first);
    return eng::SymbolPtr(first);
  }();
  return s;
}

}  // namespace art

// Every name the decoration activity's tables use, walked from the tables themselves.
#include <string>

#include "levels/NameContract.h"
#include "levels/decoration/Capture.h"
#include "levels/decoration/Categories.h"
#include "levels/decoration/Intro.h"
#include "levels/decoration/ScenePaths.h"
#include "levels/decoration/Strips.h"

namespace game::test {

namespace {

using namespace game::deco;

std::string under(std::string_view parent, std::string_view name) { return std::string(parent) + "." + std::string(name); }

// The clip a mane or tail layer hangs from, sent to its style frame first.
std::vector<std::pair<std::string, int>> styleOf(const Category& c) {
  // With no style group the list is empty, so a layer of that category is looked up without moving
  // a clip first.
  if (c.group == StyleGroup::None) return {};
  return {{std::string(c.group == StyleGroup::Mane ? path::mane : path::tail), c.style}};
}

void categoryRows(LevelNames& n) {
  for (const Category& c : categories()) {
    const std::string row = "category " + std::to_string(c.frame);
    n.paths.push_back({row, under(path::categoryStrip, c.opener)});
    // The items clip needs a frame for this category, because the button rows below send it there
    // before looking up their paths.
    n.paths.push_back({row, std::string(path::items), {}, c.frame});
    const std::vector<std::pair<std::string, int>> on = {{std::string(path::items), c.frame}};
    const std::string strip = std::string(path::items) + ".Mk" + std::to_string(c.frame);
    // Buttons count from 1: frame 2, letter "a" and count 3 give Mk2.a1 to Mk2.a3 under the items
    // clip.
    for (int k = 1; k <= c.count; ++k) n.paths.push_back({row, strip + "." + c.letter + std::to_string(k), on});
    // A base of 0 skips the cursor check. Otherwise the clip must reach base plus count: base 10
    // with 8 items needs 18 frames.
    if (c.cursorBase) n.paths.push_back({row, "dragMc", {}, c.cursorBase + c.count});
    for (const Layer& l : c.layers) {
      // A StyleFrame layer must reach the style's frame; the other roles need at least as many
      // frames as the category has items.
      const int frames = l.role == Role::StyleFrame ? c.style : c.count;
      n.paths.push_back({row, l.path, l.role == Role::ItemOrFirst ? styleOf(c) : std::vector<std::pair<std::string, int>>{}, frames});
    }
  }
  n.paths.push_back({"dragMc.hitMc", "dragMc.hitMc"});
}

void stripRows(LevelNames& n) {
  for (const Strip& s : strips()) {
    const std::string row = std::string("strip ") + s.strip;
    std::vector<std::pair<std::string, int>> on;
    // A panelFrame of 0 sends no clip first; other strips are looked up with the items clip on
    // their panel's frame.
    if (s.panelFrame) on.push_back({std::string(path::items), s.panelFrame});
    n.paths.push_back({row, s.strip, on});
    n.paths.push_back({row, s.forward, on, 2});
    n.paths.push_back({row, s.back, on, 2});
  }
}

void sceneRows(LevelNames& n) {
  for (const DecorationLayer& l : kDecorationLayers) n.paths.push_back({std::string("capture ") + l.name, path::layers.pathOf(l)});
  for (std::string_view p : {std::string_view(path::model), std::string_view(path::background), std::string_view(path::menu),
                             std::string_view(path::finish), std::string_view(path::moreGames), std::string_view(path::loading),
                             std::string_view(path::clear), std::string_view(path::close)})
    n.paths.push_back({"scene", std::string(p)});
  for (const char* s : introSteps()) n.steps.push_back({"intro", s});
}

}  // namespace

// New table entries are picked up by the walks; dragMc.hitMc and the fixed scene paths are listed
// by hand.
LevelNames decorationNames() {
  LevelNames n;
  categoryRows(n);
  stripRows(n);
  sceneRows(n);
  return n;
}

}  // namespace game::test

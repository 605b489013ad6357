// The whole game in the first activity: the way in as a player goes, the steps run by name,
// the tool uses picked up by pointer, and the steps that ran recorded from the trace.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "shell/game_fixture.h"

namespace game::test {

// The step that readies each tool use (use n at index n - 1).
inline constexpr const char* kReadyStep[] = {
    "funAA4",  "funAA6",  "funAA11", "funAA13",  "funAA15",  "funAA17",  "funAA22",
    "funAA24", "funAA25", "funAA27", "funAA31",  "funAA33",  "funAA35",  "funAA74",
    "funAAs76", "funAAs77", "funAAs79", "funAAs82", "funAAs84", "funAAs85"};

struct WashFixture : GameFixture {
  explicit WashFixture(std::unique_ptr<eng::Mixer> mixer = nullptr) : GameFixture(std::move(mixer)) {}

  std::vector<std::string> steps;  // operations that acted, since the last clearSteps()
  int observer = 0;

  void SetUp() override {
    GameFixture::SetUp();
    observeSteps();
  }
  void observeSteps() {
    observer = rt.trace().addObserver([this](const eng::TraceEvent& e) {
      if (e.kind != "step") return;
      for (const auto& [k, v] : e.fields)
        if (k == "name" && v.size() >= 2) steps.push_back(v.substr(1, v.size() - 2));
    });
  }
  void TearDown() override { rt.trace().removeObserver(observer); }

  void clearSteps() { steps.clear(); }
  bool ran(std::string_view name) const { return std::find(steps.begin(), steps.end(), name) != steps.end(); }
  void run(std::string_view name) { main().ops().run(name); }

  eng::Clip& at(std::string_view path) {
    eng::Clip* c = clip(path);
    if (!c) throw std::runtime_error("no clip at " + std::string(path));
    return *c;
  }
  eng::Clip& body(std::string_view name) { return at("horseMc.horseMc1." + std::string(name)); }
  eng::Clip& tool(std::string_view name) { return at("toolbox." + std::string(name)); }
  int cursorFrame() { return at("dragMc").currentFrame(); }

  // From the chooser into the first activity.
  void toLevel1() {
    toChooser();
    ASSERT_FALSE(h->click("iconMc1"));
    ASSERT_EQ(scene(), "level1");
  }
  // In as a player: the mane style, the first card, until the germ finder is ready.
  void toFirstTool(int style = 1) {
    toLevel1();
    ASSERT_FALSE(h->waitFor("visible @selectPanel yes", 5000));
    h->wait(1100);
    ASSERT_FALSE(h->click("selectPanel.hairMc" + std::to_string(style)));
    h->wait(600);
    ASSERT_FALSE(h->click("selectPanel.nextbutM"));
    ASSERT_FALSE(h->waitFor("frame @stepPanel 1", 2000));
    h->wait(1100);
    ASSERT_FALSE(h->click("stepPanel.nextBut1"));
    ASSERT_FALSE(h->waitFor("frame @toolbox.toolsMc1 2", 1000));
    h->wait(1100);  // the card's exit
  }

  // Readies use n by its step and picks it up with a press on its button.
  void pickUp(int n, const char* button) {
    run(kReadyStep[n - 1]);
    const std::string b = "toolbox." + std::string(button);
    ASSERT_FALSE(h->move(b));
    h->clear();
    ASSERT_FALSE(h->press());
  }
  // A pointer position at which the hot spot overlaps none of `avoid`.
  eng::Point clearOf(std::initializer_list<const eng::Clip*> avoid) {
    const eng::Point now = rt.stage().pointer();
    const eng::Rect hot = at("dragMc.hitMc").stageBounds();
    const eng::Point candidates[] = {{20, 580}, {400, 585}, {300, 580}, {20, 300}, {780, 580}, {400, 20}};
    for (eng::Point p : candidates) {
      eng::Rect moved = hot;
      moved.x0 += p.x - now.x;
      moved.x1 += p.x - now.x;
      moved.y0 += p.y - now.y;
      moved.y1 += p.y - now.y;
      bool clear = true;
      for (const eng::Clip* c : avoid) clear = clear && !moved.overlaps(c->stageBounds());
      if (clear) return p;
    }
    ADD_FAILURE() << "no place on the stage clear of the targets";
    return now;
  }
  void missMove(std::initializer_list<const eng::Clip*> avoid) {
    const eng::Point p = clearOf(avoid);
    h->move(p.x, p.y);
  }
};

}  // namespace game::test

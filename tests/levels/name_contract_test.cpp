// The one name contract between the art and the game code: every path a level's tables use
// resolves in the real art on the frame where the table uses it, every step the tables name
// is registered on the level's scene, and every operation an art frame script calls is
// registered (but on a scene whose activity has not landed). A new activity adds its names
// with one line in kLevels.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "art/Library.h"
#include "engine/Runtime.h"
#include "levels/NameContract.h"
#include "shell/activity/BareActivity.h"
#include "shell/game_fixture.h"
#include "shell/scenes/ActivityShell.h"

namespace game::test {
namespace {

const LevelContract kLevels[] = {
    {"level1", washBraidNames},
    {"level2", decorationNames},
    {"level3", treatsNames},
};

struct NameContract : GameFixture {
  // The scene built afresh, as an arrival builds it.
  void enter(const char* scene) {
    main().goToScene("selectPage");
    main().goToScene(scene);
  }
};

TEST_F(NameContract, EveryPathOfEveryTableResolvesOnItsFrame) {
  toTitle();
  for (const LevelContract& level : kLevels) {
    for (const PathUse& u : level.names().paths) {
      SCOPED_TRACE(std::string(level.scene) + ": " + u.row);
      enter(level.scene);
      bool placed = true;
      for (const auto& [at, frame] : u.on) {
        eng::Clip* c = clip(at);
        placed = placed && c && c->totalFrames() >= frame;
        if (!placed) break;
        c->gotoAndStop(frame);
      }
      if (!placed) {
        ADD_FAILURE() << "cannot show the frame the row uses";
        continue;
      }
      eng::Clip* c = clip(u.path);
      if (!c) {
        ADD_FAILURE() << "no clip " << u.path;
        continue;
      }
      if (u.frames) EXPECT_GE(c->totalFrames(), u.frames) << u.path;
    }
  }
}

TEST_F(NameContract, EveryStepTheTablesNameIsAStepOfTheScene) {
  for (const LevelContract& level : kLevels)
    for (const auto& [row, step] : level.names().steps) {
      EXPECT_TRUE(main().ops().has(step)) << level.scene << ": " << row << " names " << step;
      EXPECT_EQ(main().ops().sceneOf(step), level.scene) << row << " names " << step;
    }
}

// Operation name -> the scene labels it was called on.
using Calls = std::map<std::string, std::set<std::string>, std::less<>>;

// Records what the frame scripts call, and on which scene.
struct Recorder final : eng::Controller {
  explicit Recorder(const eng::Stage& s) : stage(s) {}
  const eng::Stage& stage;
  Calls called;
  void invoke(std::string_view op, eng::Clip&) override {
    called[std::string(op)].emplace(stage.sceneLabel());
  }
};

// Runs every frame script of every symbol of the art, under every scene label, and
// collects the operations they call.
Calls operationsTheArtCalls() {
  eng::Runtime rt;
  Recorder rec(rt.stage());
  rt.stage().setController(&rec);
  const eng::SymbolPtr main = art::symbols().find("MainTimeline");
  for (const auto& [name, symbol] : art::symbols().all()) {
    // A probe root: one frame per scene label of the main timeline, the symbol on each.
    auto root = eng::Symbol::make("ContractProbe", int(main->labels.size()) + 1);
    for (size_t i = 0; i < main->labels.size(); ++i) root->label(int(i) + 2, main->labels[i].second);
    root->place("probe", symbol);
    root->stopAt(1);
    rt.stage().setRoot(root);
    for (int f = 1; f <= root->frames; ++f) {
      rt.stage().root().gotoAndStop(f);
      eng::Clip* probe = rt.stage().root().child("probe");
      if (!probe) continue;
      for (const auto& [frame, script] : symbol->scripts) probe->gotoAndStop(frame);
    }
  }
  rt.stage().setController(nullptr);
  return rec.called;
}

// The art may run ahead of the code only on the scenes whose activity has not landed (still
// hosted bare): an operation it calls on those scenes alone may be missing.
TEST_F(NameContract, EveryOperationTheArtCallsIsRegistered) {
  const Calls called = operationsTheArtCalls();
  ASSERT_FALSE(called.empty());
  const auto bare = [this](const std::string& label) {
    return dynamic_cast<const BareActivity*>(main().activities().on(label)) != nullptr;
  };
  for (const auto& [op, labels] : called) {
    if (main().ops().has(op) || std::all_of(labels.begin(), labels.end(), bare)) continue;
    ADD_FAILURE() << "the art calls " << op << ", which is not registered";
  }
}

}  // namespace
}  // namespace game::test

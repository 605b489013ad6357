// The one name contract between the art and the game code: every path a level's tables use
// resolves in the real art on the frame where the table uses it, every step the tables name
// is registered on the level's scene, and every operation an art frame script calls is
// registered. A new activity adds its names with one line in kLevels.
#include <set>
#include <string>

#include "art/Library.h"
#include "engine/Runtime.h"
#include "levels/NameContract.h"
#include "shell/game_fixture.h"

namespace game::test {
namespace {

const LevelContract kLevels[] = {
    {"level1", washBraidNames},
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

// Records what the frame scripts call.
struct Recorder final : eng::Controller {
  std::set<std::string, std::less<>> called;
  void invoke(std::string_view op, eng::Clip&) override { called.emplace(op); }
};

// Runs every frame script of every symbol of the art, under every scene label, and
// collects the operations they call.
std::set<std::string, std::less<>> operationsTheArtCalls() {
  eng::Runtime rt;
  Recorder rec;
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

TEST_F(NameContract, EveryOperationTheArtCallsIsRegistered) {
  const auto called = operationsTheArtCalls();
  ASSERT_FALSE(called.empty());
  for (const std::string& op : called) EXPECT_TRUE(main().ops().has(op)) << "the art calls " << op;
}

}  // namespace
}  // namespace game::test

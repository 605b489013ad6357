#include "levels/wash_braid/HandSteps.h"

#include "levels/wash_braid/ChainKit.h"
#include "levels/wash_braid/SceneFields.h"
#include "levels/wash_braid/ScenePaths.h"
#include "levels/wash_braid/StrokeSeam.h"
#include "shell/activity/ActivityContext.h"

namespace game::wash {

namespace {

// Every clip shows its "end" label (a missing clip never does).
template <size_t N>
bool allEnded(ActivityContext& m, const char* const (&paths)[N]) {
  for (const char* p : paths) {
    eng::Clip* c = m.find(p);
    if (!c || c->currentLabel() != "end") return false;
  }
  return true;
}

}  // namespace

void registerHandSteps(ActivityContext& m, ChainKit& kit, SceneFields& f, StrokeSeam& stroke) {
  Operations& ops = m.ops();
  const auto step = [&ops](const char* name, Operations::Fn fn) { ops.step(scene::level1, name, std::move(fn)); };

  // Arrival: the unicorn, the toolbox, the corner buttons.
  step("funAA1", [&m, &kit] {
    m.sounds().play("panel2sound");
    kit.slideX(path::horse, 365);
    m.with(path::horse, [&](eng::Clip& c) { m.motion().photoIn(c, 1.2); });
    kit.then("funAA2", 300);
  });
  step("funAA2", [&m, &kit] {
    m.sounds().play("iconsound");
    kit.slideX(path::toolbox, 659);
    m.with(path::toolbox, [&](eng::Clip& c) { m.motion().photoIn(c, 1.2); });
    kit.then("funAAs2", 900);
  });
  step("funAAs2", [&m, &kit] {
    m.sounds().play("dressupsound");
    m.with(path::menu, [&](eng::Clip& c) { m.motion().zoomIn(c, 0.5); });
    m.with(path::moreGames, [&](eng::Clip& c) { m.motion().zoomIn(c, 0.5); });
    kit.then("funAA3", 900);
  });

  // Each revealed germ counts; the sixth ends the finder's use.
  step("funAA5", [&m, &kit, &f] {
    if (++f.count != 6) return;
    kit.putAway("toolsMc1");
    m.sounds().play("dressupsound");
    kit.slideX(path::hint, -500);
    kit.then("funAA6", 500);
  });
  // A removed germ gives the remover back, until every germ has ended.
  step("funAA7", [&m, &kit] {
    if (!allEnded(m, path::germs)) {
      m.cursor().take(3);
      return;
    }
    kit.putAway("toolsMc2");
    kit.zoomBack();
    kit.then("funAA8", 600);
  });
  // The same for the sprayer and its three spots.
  step("funAA14", [&m, &kit] {
    if (!allEnded(m, path::sprays)) {
      m.cursor().take(5);
      return;
    }
    kit.putAway("toolsMc4");
    kit.then("funAAx15", 500);
  });

  // The waiting clock: its countdown runs by itself and calls funAA15 at its end.
  step("funAAx15", [&m] {
    m.sounds().play("panel2sound");
    m.with(path::clock, [&](eng::Clip& c) {
      c.gotoAndStop(2);
      m.motion().zoomIn(c, 0.5);
    });
  });
  step("timesoundChannelStop", [&m] { m.sounds().stopChannel("timesoundChannel"); });
  step("funAA15", [&m, &kit] {
    m.sounds().play("correctsound");
    m.with(path::clock, [&](eng::Clip& c) { m.motion().zoomOut(c, 0.5); });
    kit.readyUse(5);
  });

  // Each cut piece's clip counts; the fourth ends the scissors' use.
  step("funAA18", [&kit, &f] {
    if (++f.count1 != 4) return;
    kit.putAway("toolsMc6");
    kit.zoomBack();
    kit.then("funAA19", 500);
  });

  // The braids.
  step("funAA37", [&kit, &stroke] {
    kit.zoomIn();
    stroke.startManeStroke();
  });
  step("funAA74", [&kit] {
    kit.readyUse(14);
    kit.slideX(path::horse, 396);
  });
  step("funAA88", [&kit, &stroke] {
    kit.hideBubble();
    stroke.startTailStroke();
  });

  // The closing panel.
  step("FinalMc", [&m, &kit] {
    m.sounds().play("dressupsound");
    m.with(path::star, [](eng::Clip& c) { c.gotoAndPlay(2); });
    kit.slideX(path::toolbox, 1000);
    kit.slideX(path::horse, 432);
    m.with(path::closing, [&](eng::Clip& c) { m.motion().zoomIn(c, 0.5); });
  });
}

}  // namespace game::wash

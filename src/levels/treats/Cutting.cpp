/*
 * Runs the cut panel as a loop between timed steps and the child's actions. A step enables a
 * target or shows an arrow; a take, a drop or a finished stroke then changes the panel and
 * schedules the next step by name. The first piece goes through funUU13 to funUU17, the second
 * through funUU18 to funUU22, and funUU23 closes the panel. Tool cursor frames tell what is in
 * hand, and the arrow's frame tells which cut is due. Stroke progress and the armed flag belong to
 * the caller and are shared by reference.
 */
#include "levels/treats/Cutting.h"

#include "levels/treats/ScenePaths.h"
#include "shell/Scenes.h"
#include "shell/activity/ActivityContext.h"

namespace game::treats {

namespace {

// First row: pressing hitAc2 puts cursor frame 162 in hand, shows plate frame 2 and moves the
// targets to frame 4, where the drop is tested. Knife rows need no `also`; they set an arrow
// instead, 2 for the first piece and 5 for the second.
constexpr CutTake kTakes[] = {
    {"hitAc2", 162, {path::plate, 2}, false, 0, 4},
    {"hitAc4", kKnifeFrame, {}, true, 2, 1},
    {"hitAc5", 164, {path::piece1, 5}, false, 0, 7},
    {"hitAc7", 165, {path::plate, 4}, false, 0, 4},
    {"hitAc8", kKnifeFrame, {}, true, 5, 1},
    {"hitAc9", 166, {path::piece2, 5}, false, 0, 7},
};

// A miss undoes the take. For cursor 162 the targets return to frame 3 with hitAc2 enabled and the
// plate to frame 1, just as before the press.
constexpr CutDrop kDrops[] = {
    {162, "hitAc3", {{path::plate, 2}, {path::board, 2}}, "funUU14", 3, "hitAc2", {path::plate, 1}},
    {164, "hitAc6", {{path::piece1, 5}, {path::plate, 3}}, "funUU18", 6, "hitAc5", {path::piece1, 4}},
    {165, "hitAc3", {{path::plate, 4}, {path::board, 3}}, "funUU19", 8, "hitAc7", {path::plate, 3}},
    {166, "hitAc6", {{path::piece2, 5}, {path::plate, 5}}, "funUU23", 10, "hitAc9", {path::piece2, 4}},
};

// Arrow frames 2 to 4 are the cuts of the first piece and 5 to 7 those of the second. After arrow
// 2, funUU15 shows arrow 3; after arrow 4 the knife goes down and funUU17 offers the cut piece.
constexpr CutStroke kStrokes[] = {
    {2, 2, {path::piece1, 2}, false, "funUU15"}, {3, 2, {path::piece1, 3}, false, "funUU16"},
    {4, 2, {path::piece1, 4}, true, "funUU17"},  {5, 3, {path::piece2, 2}, false, "funUU20"},
    {6, 3, {path::piece2, 3}, false, "funUU21"}, {7, 3, {path::piece2, 4}, true, "funUU22"},
};

constexpr CutStep kCutSteps[] = {
    {"funUU13", 3, "hitAc2"}, {"funUU14", 5, "hitAc4"},        {"funUU15", 0, nullptr, 3},
    {"funUU16", 0, nullptr, 4}, {"funUU17", 6, "hitAc5", 0, true}, {"funUU18", 8, "hitAc7"},
    {"funUU19", 9, "hitAc8"}, {"funUU20", 0, nullptr, 6},       {"funUU21", 0, nullptr, 7},
    {"funUU22", 10, "hitAc9", 0, true}, {"funUU23"},
};

constexpr double kOpenMs = 400, kDropMs = 500, kCutMs = 600;
// The range includes the knife, 163, along with the four carried pieces.
constexpr int kPieceFirst = 162, kPieceLast = 166;

// A default Show has a null path and changes nothing.
void show(ActivityContext& m, const Show& s) {
  if (s.path) m.with(s.path, [&](eng::Clip& c) { c.gotoAndStop(s.frame); });
}

}  // namespace

std::span<const CutTake> cutTakes() { return kTakes; }
std::span<const CutDrop> cutDrops() { return kDrops; }
std::span<const CutStroke> cutStrokes() { return kStrokes; }
std::span<const CutStep> cutSteps() { return kCutSteps; }

// The registered steps and the stroke's callback all capture `this`, so the object must stay alive
// at the same address for as long as they can run. `progress` and `armed` must outlive it too.
Cutting::Cutting(ActivityContext& m, int& progress, bool& armed)
    : m_(m),
      stroke_(m.stage(), StrokeBinding{
                             .strokeFrame = kKnifeFrame,
                             .cursor = [&m] { return m.cursor().clip(); },
                             .pen = [&m] { return m.cursor().hotSpot(); },
                             .arrow = std::string(path::arrows),
                             .startZone = "arrowhit1",
                             .endZone = "arrowhit4",
                             .progress = progress,
                             .armed = armed,
                             .complete = [this](int arrowFrame) { complete(arrowFrame); },
                         }) {
  for (const CutStep& s : kCutSteps)
    m.ops().step(scene::level3, s.name, [this, &s] {
      // A row with none of these fields set means the end of the cutting, as funUU23 does. A new
      // row left blank by mistake would close the panel.
      if (!s.targets && !s.arrow && !s.knifeBack) return close();
      if (s.knifeBack) m_.with(path::knife, [](eng::Clip& k) { k.setVisible(true); });
      if (s.arrow) m_.with(path::arrows, [&](eng::Clip& a) { a.gotoAndStop(s.arrow); });
      if (s.targets) showTargets(s.targets, s.enable);
    });
}

void Cutting::showTargets(int frame, const char* enable) {
  m_.with(path::targets, [&](eng::Clip& t) {
    // The frame changes first because the target to enable is looked up among the children of the
    // frame then showing.
    t.gotoAndStop(frame);
    if (eng::Clip* c = enable ? t.child(enable) : nullptr) c->setButtonMode(true);
  });
}

bool Cutting::open() {
  eng::Clip* panel = m_.find(path::cutPanel);
  // The shade keeps presses off the tray while the panel is open; were one to get through,
  // it must not start the cutting over.
  if (!panel || panel->visible()) return true;
  m_.sounds().play("rollsound");
  m_.with(path::shade, [](eng::Clip& c) { c.gotoAndStop(2); });
  m_.sounds().play("panel2sound");
  m_.motion().zoomIn(*panel, 1);
  // The first target is enabled 400 ms after the press, while the 1 s zoom is still running.
  m_.after(kOpenMs, "funUU13");
  return true;
}

bool Cutting::take(eng::Clip& target) {
  eng::Clip* targets = m_.find(path::targets);
  if (!targets || target.parent() != targets) return false;
  // A target that is not enabled still belongs to this panel: the press is consumed without
  // effect.
  if (!target.buttonMode()) return true;
  for (const CutTake& t : kTakes) {
    if (target.name() != t.target) continue;
    m_.sounds().play("rollsound");
    m_.cursor().take(t.cursor);
    show(m_, t.also);
    if (t.knife) {
      // The knife is now in hand, so its clip on the panel is hidden until a step with knifeBack
      // shows it again.
      m_.with(path::knife, [](eng::Clip& k) { k.setVisible(false); });
      m_.with(path::arrows, [&](eng::Clip& a) { a.gotoAndStop(t.arrow); });
    }
    // The frame change takes the pressed target out of view.
    targets->gotoAndStop(t.targetsThen);
    return true;
  }
  return true;
}

bool Cutting::drop() {
  const int frame = m_.cursor().frame();
  // The knife's frame 163 has no row, so a release with it returns false and leaves it in hand
  // between strokes.
  for (const CutDrop& d : kDrops) {
    if (d.cursor != frame) continue;
    eng::Clip* target = m_.find(std::string(path::targets) + "." + d.target);
    // Tested before the cursor is parked and before showTargets() changes the frame, since both
    // would alter what the test sees.
    const bool good = target && m_.cursor().hotOver(*target);
    m_.cursor().putAway(ToolCursor::kParkFar);
    if (good) {
      m_.sounds().play("clicksound");
      for (const Show& s : d.good) show(m_, s);
      // Target frame 1 with nothing enabled is the waiting state until the next step, 500 ms
      // later.
      showTargets(1, nullptr);
      m_.after(kDropMs, d.next);
    } else {
      m_.sounds().play("wrongsound");
      showTargets(d.missFrame, d.missTarget);
      show(m_, d.missBack);
    }
    return true;
  }
  return false;
}

void Cutting::complete(int arrowFrame) {
  for (const CutStroke& s : kStrokes) {
    if (s.arrow != arrowFrame) continue;
    m_.sounds().play("rollsound");
    m_.with(path::board, [&](eng::Clip& b) { b.gotoAndStop(s.board); });
    show(m_, s.piece);
    // The arrow goes to frame 1 until the next step shows another, so the same cut is not offered
    // twice.
    m_.with(path::arrows, [](eng::Clip& a) { a.gotoAndStop(1); });
    const StrokeBinding& b = stroke_.binding();
    // The binding is const, but these members are references, so the writes reach the caller's
    // variables. The next stroke then starts from zero and unarmed.
    b.progress = 0;
    b.armed = false;
    if (s.knifeDown) m_.cursor().putAway(ToolCursor::kParkFar);
    m_.after(kCutMs, s.next);
    return;
  }
}

void Cutting::close() {
  m_.sounds().play("panel2sound");
  m_.with(path::shade, [](eng::Clip& c) { c.gotoAndStop(1); });
  m_.with(path::cutPanel, [this](eng::Clip& c) { m_.motion().zoomOut(c, 1); });
  m_.with(std::string(path::strip) + ".itemMc6", [](eng::Clip& c) { c.gotoAndStop(2); });
  m_.with(path::bubbleCarrots, [](eng::Clip& c) { c.gotoAndStop(5); });
}

void Cutting::putBack() {
  const int f = m_.cursor().frame();
  // Other cursor frames belong to other holders and are left alone.
  if (f >= kPieceFirst && f <= kPieceLast) m_.cursor().putAway(ToolCursor::kParkFar);
}

}  // namespace game::treats

/*
 * Runs the braiding from tables: a style row gives its range of arrow frames, and each stroke row
 * gives the pieces to reveal and the step that follows. startMane() or startTail() picks the style
 * from the makeover choices and shows its first arrow. The stroke gesture then calls complete()
 * with the arrow's frame, which is turned back into a row, and the step scheduled there shows the
 * next arrow. Those steps must be registered by name before the first stroke is completed. The
 * progress and armed fields belong to the caller and are shared with the gesture.
 */
#include "levels/wash_braid/BraidStyles.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/display/Clip.h"
#include "levels/wash_braid/ScenePaths.h"
#include "shell/activity/ActivityContext.h"
#include "shell/MakeoverState.h"
#include "shell/Operations.h"
#include "shell/kit/ToolCursor.h"

namespace game::wash {

namespace {

using P = BraidPart;

// The order of strokes is the order of arrow frames. This style starts at arrow 2, so hd1
// completes arrow 2 and its step funAA39 shows arrow 3. Slots left out of `pieces` are null.
constexpr BraidStroke kMane1[] = {
    {{"hd1"}, "funAA39"}, {{"hd2"}, "funAA40"}, {{"hd3"}, "funAA41"}, {{"hd4"}, "funAA42"}, {{"hd5"}, "FinalFunS"},
};
constexpr BraidStroke kMane2[] = {
    {{"hd1"}, "funAA43"}, {{"hd2"}, "funAA44"}, {{"hd3"}, "funAA45"}, {{"hd4"}, "funAA46"}, {{"hd5"}, "funAA47"},
    {{"hd6"}, "funAA48"}, {{"hd7"}, "funAA49"}, {{"hd8"}, "funAA50"}, {{"hd9"}, "funAA51"}, {{"hd10"}, "FinalFunS"},
};
constexpr BraidStroke kMane3[] = {
    {{"hd1"}, "funAA53"}, {{"hd2"}, "funAA54"}, {{"hd3"}, "funAA55"}, {{"hd4"}, "funAA56"}, {{"hd5"}, "funAA57"},
    {{"hd6"}, "funAA58"}, {{"hd7"}, "funAA59"}, {{"hd8"}, "funAA60"}, {{"hd9"}, "FinalFunS"},
};
// Eleven strokes from arrow 29 reach arrow 39. Adding or removing one moves the end of the range,
// which must stay below the next style's first arrow.
constexpr BraidStroke kMane4[] = {
    {{"hd1"}, "funAA62"}, {{"hd11", "hd2"}, "funAA63"}, {{"hd3"}, "funAA64"}, {{"hd4"}, "funAA65"},
    {{"hd5"}, "funAA66"}, {{"hd6"}, "funAA67"},         {{"hd7"}, "funAA68"}, {{"hd8"}, "funAA69"},
    {{"hd9"}, "funAA70"}, {{"hd10"}, "funAA71"},        {{"hd12"}, "FinalFunS"},
};
constexpr BraidStroke kTail1[] = {
    {{"td1"}, "funAA89"}, {{"td2"}, "funAA90"}, {{"td3"}, "funAA91"}, {{"td4"}, "funAA92"},
    {{"td5"}, "funAA93"}, {{"td6"}, "funAA94"}, {{"td7"}, "funAA95"}, {{"td8"}, "FinalMc"},
};
// The last stroke fills all five slots of `pieces`; a sixth piece would need a larger array in
// BraidStroke.
constexpr BraidStroke kTail2[] = {
    {{"td11"}, "funAA96"}, {{"td1"}, "funAA97"},  {{"td2"}, "funAA98"}, {{"td3"}, "funAA99"},
    {{"td4"}, "funAA100"}, {{"td5"}, "funAA101"}, {{"td6", "td7", "td8", "td9", "td10"}, "FinalMc"},
};
constexpr BraidStroke kTail3[] = {
    {{"td1"}, "funAA102"}, {{"td2"}, "funAA103"}, {{"td3"}, "funAA104"}, {{"td4"}, "funAA105"},
    {{"td5"}, "funAA106"}, {{"td6"}, "funAA107"}, {{"td7", "td8"}, "FinalMc"},
};
constexpr BraidStroke kTail4[] = {
    {{"td1"}, "funAA108"}, {{"td2"}, "funAA109"}, {{"td3"}, "funAA110"}, {{"td4"}, "funAA111"}, {{"td5"}, "FinalMc"},
};

// Arrow frames 7, 18, 28, 40, 49, 57 and 65 lie between the styles and have no row.
const BraidStyle kStyles[] = {
    {P::Mane, 1, 2, 2, "hr1", "funAA38", kMane1},   {P::Mane, 2, 8, 3, "hr2", "funAA422", kMane2},
    {P::Mane, 3, 19, 4, "hr3", "funAA52", kMane3},  {P::Mane, 4, 29, 5, "hr4", "funAA61", kMane4},
    {P::Tail, 1, 41, 2, "tr1", nullptr, kTail1},    {P::Tail, 2, 50, 3, "tr2", nullptr, kTail2},
    {P::Tail, 3, 58, 4, "tr3", nullptr, kTail3},    {P::Tail, 4, 66, 5, "tr4", nullptr, kTail4},
};

// The styles count from 1 and the arrays from 0, hence n - 1. A number outside 1 to 4 reads as not
// chosen.
int flagOf(const MakeoverState& s, BraidPart part, int n) {
  const int mane[] = {s.hairselect1, s.hairselect2, s.hairselect3, s.hairselect4};
  const int tail[] = {s.tailselect1, s.tailselect2, s.tailselect3, s.tailselect4};
  return n < 1 || n > 4 ? 0 : (part == P::Mane ? mane : tail)[n - 1];
}

struct Row {
  const BraidStyle* style;
  const BraidStroke* stroke;
};

// The row of an arrow frame, or {} for a frame that no style shows.
Row rowOf(int arrowFrame) {
  // Arrow 21 falls in the third mane style, which starts at 19, so index 2 gives the stroke for
  // hd3 and the step funAA55. The ranges must not overlap, or the earlier style would take the
  // frame.
  for (const BraidStyle& s : kStyles)
    if (arrowFrame >= s.firstArrow && arrowFrame <= s.lastArrow())
      return {&s, &s.strokes[size_t(arrowFrame - s.firstArrow)]};
  return {};
}

}  // namespace

std::span<const BraidStyle> braidStyles() { return kStyles; }

const char* braidClipPath(BraidPart part) {
  return part == P::Mane ? path::hairM : path::tailMc;
}

// --- the activity context's side

eng::Clip* ContextBraidStage::find(std::string_view path) { return m_.find(path); }
const MakeoverState& ContextBraidStage::choices() { return m_.state(); }
void ContextBraidStage::play(std::string_view sound) { m_.sounds().play(sound); }
void ContextBraidStage::photoIn(eng::Clip& c, double seconds) { m_.motion().photoIn(c, seconds); }
ToolCursor& ContextBraidStage::cursor() { return m_.cursor(); }
void ContextBraidStage::run(std::string_view step) { m_.ops().run(step); }
void ContextBraidStage::after(double ms, std::string_view step) { m_.after(ms, step); }

// --- the interpreter

BraidStyles::BraidStyles(BraidStage& stage, int& progress, bool& armed)
    : stage_(stage), progress_(progress), armed_(armed) {}

// The lowest flag equal to 1 wins if several are set. With none set the result is null, and
// startMane() and startTail() then do nothing.
const BraidStyle* BraidStyles::chosen(BraidPart part) {
  for (int n = 1; n <= 4; ++n) {
    if (flagOf(stage_.choices(), part, n) != 1) continue;
    for (const BraidStyle& s : kStyles)
      if (s.part == part && s.flag == n) return &s;
  }
  return nullptr;
}

// Goes through the named step, so registerBraidSteps() must have run first. Mane style 2 runs
// funAA422, which shows arrow 8.
void BraidStyles::startMane() {
  if (const BraidStyle* s = chosen(P::Mane)) stage_.run(s->firstStep);
}

// The tail rows have a null firstStep, so the arrow is shown directly: tail style 3 shows arrow
// 58.
void BraidStyles::startTail() {
  if (const BraidStyle* s = chosen(P::Tail)) showArrow(s->firstArrow);
}

void BraidStyles::showArrow(int frame) {
  stage_.cursor().take(ToolCursor::kStrokeFrame);  // the stroke cursor leaves the system pointer shown
  if (eng::Clip* arrow = stage_.find(kArrow)) arrow->gotoAndStop(frame);
}

// A missing clip costs only its visuals: the arrow is still cleared and the next step still
// scheduled, so the chain goes on. Only an arrow frame without a row stops here, before anything
// has changed.
void BraidStyles::complete(int arrowFrame) {
  const Row row = rowOf(arrowFrame);
  if (!row.style) {
    eng::logLine("No braid stroke on arrow frame " + std::to_string(arrowFrame));
    return;
  }
  stage_.play("clicksound");
  if (eng::Clip* braid = stage_.find(braidClipPath(row.style->part))) {
    // The first stroke of a style shows its container, which hides its pieces as it shows.
    braid->gotoAndStop(row.style->frame);
    // Looked up after the frame change, because the container belongs to the style's frame.
    eng::Clip* box = braid->child(row.style->container);
    if (!box) eng::logLine(std::string("Missing braid container ") + row.style->container);
    for (const char* name : row.stroke->pieces) {
      if (!name || !box) continue;
      // The entrance shows the piece (the mane's first piece is already visible).
      if (eng::Clip* piece = box->child(name))
        stage_.photoIn(*piece, kPieceFlash);
      else
        eng::logLine(std::string("Missing braid piece ") + row.style->container + "." + name);
    }
  }
  if (eng::Clip* arrow = stage_.find(kArrow)) arrow->gotoAndStop(1);
  stage_.cursor().putAway(path::cursorParkNear);
  // Both fields are cleared so that the next arrow's stroke starts from nothing instead of from
  // this one's progress.
  progress_ = 0;
  armed_ = false;
  stage_.after(kNextDelay, row.stroke->next);
}

// The callbacks keep references to this object and to the cursor, so both must outlive the gesture
// that holds the binding. The cursor's clip and hot spot are fetched at each call, not stored.
StrokeBinding BraidStyles::strokeBinding() {
  ToolCursor& cursor = stage_.cursor();
  return StrokeBinding{
      .strokeFrame = ToolCursor::kStrokeFrame,
      .cursor = [&cursor] { return cursor.clip(); },
      .pen = [&cursor] { return cursor.hotSpot(); },
      .arrow = kArrow,
      .startZone = "arrowhit1",
      .endZone = "arrowhit4",
      .progress = progress_,
      .armed = armed_,
      .complete = [this](int frame) { complete(frame); },
  };
}

// --- the steps

void registerBraidSteps(Operations& ops, BraidStyles& braids) {
  for (const BraidStyle& s : kStyles) {
    // Each step copies its arrow number but refers to `braids`, which must live as long as the
    // steps can run.
    const auto shows = [&ops, &braids](const char* name, int arrow) {
      ops.step(scene::level1, name, [&braids, arrow] { braids.showArrow(arrow); });
    };
    // For mane style 4, funAA61 shows arrow 29 and the first stroke's funAA62 shows 29 + 0 + 1 =
    // 30. The last stroke's FinalFunS or FinalMc is left out, as no arrow follows it.
    if (s.firstStep) shows(s.firstStep, s.firstArrow);
    // Every stroke but the last names the step of the arrow after it.
    for (size_t i = 0; i + 1 < s.strokes.size(); ++i) shows(s.strokes[i].next, s.firstArrow + int(i) + 1);
  }
}

void registerBraidSteps(ActivityContext& m, BraidStyles& braids) { registerBraidSteps(m.ops(), braids); }

// The members are built in their declared order, and each needs the one before: the styles refer
// to the stage, and the binding refers to the styles. Those references, and the ones in the
// registered steps, point into this object, so it must stay where it was built.
Braiding::Braiding(ActivityContext& m, int& starthit1, bool& drawing1)
    : stage(m), styles(stage, starthit1, drawing1), stroke(m.stage(), styles.strokeBinding()) {
  registerBraidSteps(m, styles);
}

}  // namespace game::wash

#include "shell/kit/StrokeGesture.h"

#include <utility>

#include "engine/display/Stage.h"

namespace game {

namespace {

inline std::weak_ptr<eng::Clip> weakOf(eng::Clip* c) { return c ? c->weak_from_this() : std::weak_ptr<eng::Clip>(); }

}  // namespace

StrokeGesture::StrokeGesture(eng::Stage& stage, StrokeBinding binding) : stage_(stage), b_(std::move(binding)) {}

void StrokeGesture::arrive() {
  cursor_ = weakOf(b_.cursor ? b_.cursor() : nullptr);
  pen_ = weakOf(b_.pen ? b_.pen() : nullptr);
  arrow_ = weakOf(stage_.hasRoot() ? stage_.find(b_.arrow) : nullptr);
  start_.reset();
  end_.reset();
  zonesArrow_ = nullptr;
}

std::shared_ptr<eng::Clip> StrokeGesture::cursor() {
  if (cursor_.expired() && b_.cursor) cursor_ = weakOf(b_.cursor());
  return cursor_.lock();
}

std::shared_ptr<eng::Clip> StrokeGesture::pen() {
  if (pen_.expired() && b_.pen) pen_ = weakOf(b_.pen());
  return pen_.lock();
}

std::shared_ptr<eng::Clip> StrokeGesture::arrow() {
  if (arrow_.expired() && stage_.hasRoot()) arrow_ = weakOf(stage_.find(b_.arrow));
  return arrow_.lock();
}

bool StrokeGesture::strokeInHand() {
  const std::shared_ptr<eng::Clip> c = cursor();
  return c && c->currentFrame() == b_.strokeFrame;
}

// A new arrow frame keeps the zones that its placements share with the last one and makes
// the others anew, so a zone handle that is still alive is still the right one.
void StrokeGesture::zonesOf(eng::Clip& a) {
  if (&a == zonesArrow_ && !start_.expired() && !end_.expired()) return;
  start_ = weakOf(a.child(b_.startZone));
  end_ = weakOf(a.child(b_.endZone));
  zonesArrow_ = &a;
}

void StrokeGesture::arm() {
  if (strokeInHand() && b_.progress != 3) b_.armed = true;
}

void StrokeGesture::reset() {
  if (strokeInHand()) b_.progress = 0;
}

void StrokeGesture::step() {
  if (!strokeInHand() || b_.progress == 3) return;
  const std::shared_ptr<eng::Clip> a = arrow();
  if (!a || a->currentFrame() == 1) return;
  const std::shared_ptr<eng::Clip> p = pen();
  if (!p) return;
  zonesOf(*a);
  const std::shared_ptr<eng::Clip> start = start_.lock(), end = end_.lock();
  const bool overEnd = end && p->overlaps(*end);

  if (b_.armed && b_.progress == 0 && start && p->overlaps(*start)) b_.progress = 1;
  if (overEnd && b_.progress == 1) {
    b_.progress = 2;  // the end counts again only on a later move
    return;
  }
  if (!overEnd || b_.progress != 2) return;

  // Completion: the row is chosen by the frame the arrow shows now (the row moves it on).
  b_.progress = 3;
  if (b_.complete) b_.complete(a->currentFrame());
  b_.armed = false;
}

}  // namespace game

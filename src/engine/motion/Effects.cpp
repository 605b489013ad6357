#include "engine/motion/Effects.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/motion/Ease.h"

namespace eng {

namespace {

// Accumulated frame steps (n * 1/30 s) land a hair short of a whole duration.
constexpr double kTimeSlack = 1e-9;
// The photo flash starts this much brighter on every channel and settles to the rest colour.
constexpr double kPhotoBurst = 255;

// One axis of a fly's off-stage point: where the clip's origin goes so that its box, which
// spans [lo, hi] around the origin `o`, lies past the edge at `side` (0 low, 1 centre, 2 high).
double flyAxis(int side, double o, double lo, double hi, double extent, double margin) {
  switch (side) {
    case 0: return -margin - (hi - o);
    case 2: return extent + margin + (o - lo);
    default: return extent / 2 + (o - (lo + hi) / 2);
  }
}

}  // namespace

void Effects::start(Clip& c, Effect kind, Direction dir, double seconds, int startPos) {
  if (kind == Effect::Fly && (startPos < 1 || startPos > 9)) {
    logLine("effects: fly start position " + std::to_string(startPos) + " is not 1..9; using 5");
    startPos = 5;
  }
  const Look rest = restOf(c);
  for (Run& r : runs_)
    if (r.kind == kind && isOn(r, c)) r.live = false;  // same kind: the new one replaces it

  Run r{c.weak_from_this(), &c, kind, dir, seconds > 0 ? seconds : 0, 0, startPos, {}, rest, 1, true};
  if (kind == Effect::Fly) r.flyFrom = flyPoint(c, startPos, rest);
  c.setVisible(true);
  apply(c, r, 0);
  runs_.push_back(r);
}

bool Effects::running(const Clip& c, Effect kind) const {
  for (const Run& r : runs_)
    if (r.kind == kind && isOn(r, c)) return true;
  return false;
}

size_t Effects::count() const {
  size_t n = 0;
  for (const Run& r : runs_)
    if (r.live && !r.clip.expired()) ++n;
  return n;
}

void Effects::advance(double seconds) {
  // No callbacks run here, so the list stays put while it is walked.
  size_t kept = 0;
  for (size_t i = 0; i < runs_.size(); ++i) {
    Run& r = runs_[i];
    if (r.live) {
      if (ClipPtr c = r.clip.lock()) {
        r.elapsed += seconds;
        const bool ended = r.elapsed >= r.duration - kTimeSlack;
        apply(*c, r, ended ? 1.0 : ease(Ease::StrongOut, r.elapsed / r.duration));
        if (ended) {
          r.live = false;
          finish(*c, r);
        }
      } else {
        r.live = false;
      }
    }
    if (r.live) {
      if (kept != i) runs_[kept] = std::move(r);
      ++kept;
    }
  }
  runs_.erase(runs_.begin() + kept, runs_.end());  // keeps the capacity
}

const Effects::Look& Effects::restOf(Clip& c) {
  Rest* free = nullptr;
  for (Rest& s : rests_) {
    if (s.clip.expired()) {
      if (!free) free = &s;
      continue;
    }
    if (s.key == &c) return s.look;
  }
  const Rest fresh{c.weak_from_this(), &c,
                   Look{c.x(), c.y(), c.scaleX(), c.scaleY(), c.rotation(), c.alpha(), c.colorOffset()}};
  if (free) {
    *free = fresh;
    return free->look;
  }
  rests_.push_back(fresh);
  return rests_.back().look;
}

void Effects::apply(Clip& c, Run& r, double progress) {
  const double k = r.dir == Direction::In ? progress : 1 - progress;  // 1 at rest, 0 gone
  const Look& rest = r.rest;
  switch (r.kind) {
    case Effect::Zoom:
      c.setScaleX(rest.scaleX * k);
      c.setScaleY(rest.scaleY * k);
      return;
    case Effect::Fly:
      c.setX(r.flyFrom.x + (rest.x - r.flyFrom.x) * k);
      c.setY(r.flyFrom.y + (rest.y - r.flyFrom.y) * k);
      return;
    case Effect::Photo:
      // Out has no flash of its own: it fades like a fade exit.
      if (r.dir == Direction::In) {
        const double burst = kPhotoBurst * (1 - k);
        c.setColorOffset(rest.color + ColorOffset{burst, burst, burst});
      } else {
        c.setColorOffset(rest.color);
      }
      break;
    case Effect::Fade:
      break;
  }
  r.alphaFactor = k;
  // Photo and fade may run together: each scales the rest alpha by its own share.
  double product = k;
  for (const Run& o : runs_)
    if (&o != &r && touchesAlpha(o.kind) && isOn(o, c)) product *= o.alphaFactor;
  c.setAlpha(rest.alpha * product);
}

void Effects::finish(Clip& c, Run& r) {
  if (r.dir != Direction::Out || exitRunning(c)) return;
  const Look& rest = r.rest;
  c.setVisible(false);
  c.setPos(rest.x, rest.y);
  c.setScaleX(rest.scaleX);
  c.setScaleY(rest.scaleY);
  c.setRotation(rest.rotation);
  c.setAlpha(rest.alpha);
  c.setColorOffset(rest.color);
}

bool Effects::exitRunning(const Clip& c) const {
  for (const Run& r : runs_)
    if (r.dir == Direction::Out && isOn(r, c)) return true;
  return false;
}

Point Effects::flyPoint(Clip& c, int startPos, const Look& rest) const {
  // Measure the clip as it rests, then put its current look back.
  const Look now{c.x(), c.y(), c.scaleX(), c.scaleY(), c.rotation(), c.alpha(), c.colorOffset()};
  c.setPos(rest.x, rest.y);
  c.setScaleX(rest.scaleX);
  c.setScaleY(rest.scaleY);
  c.setRotation(rest.rotation);
  const Point o = c.localToStage({0, 0});
  Rect box = c.stageBounds();
  c.setPos(now.x, now.y);
  c.setScaleX(now.scaleX);
  c.setScaleY(now.scaleY);
  c.setRotation(now.rotation);
  if (box.empty()) box = Rect{o.x, o.y, o.x, o.y};

  const int col = (startPos - 1) % 3, row = (startPos - 1) / 3;
  const Point target{flyAxis(col, o.x, box.x0, box.x1, kStageWidth, kFlyMargin),
                     flyAxis(row, o.y, box.y0, box.y1, kStageHeight, kFlyMargin)};
  const Clip* parent = c.parent();
  return parent ? parent->stageMatrix().inverse().apply(target) : target;
}

}  // namespace eng

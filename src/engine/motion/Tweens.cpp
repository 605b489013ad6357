#include "engine/motion/Tweens.h"

namespace eng {

namespace {
// Accumulated frame steps (n * 1/30 s) land a hair short of a whole duration.
constexpr double kTweenSlack = 1e-9;
}  // namespace

void Tweens::to(Clip& c, Prop p, double target, double seconds, Ease e, Done done) {
  stop(c, p);
  list_.push_back(Tw{c.weak_from_this(), &c, p, c.prop(p), target, seconds > 0 ? seconds : 0, 0, e,
                     std::move(done), true});
}

void Tweens::stop(Clip& c) {
  for (Tw& t : list_)
    if (matches(t, c)) {
      t.live = false;
      t.done = nullptr;
    }
}

void Tweens::stop(Clip& c, Prop p) {
  for (Tw& t : list_)
    if (t.prop == p && matches(t, c)) {
      t.live = false;
      t.done = nullptr;
    }
}

bool Tweens::running(const Clip& c, Prop p) const {
  for (const Tw& t : list_)
    if (t.prop == p && matches(t, c)) return true;
  return false;
}

size_t Tweens::count() const {
  size_t n = 0;
  for (const Tw& t : list_)
    if (t.live && !t.clip.expired()) ++n;
  return n;
}

void Tweens::advance(double seconds) {
  if (advancing_) return;  // not from inside a completion callback
  advancing_ = true;

  // Set every value first, collecting the arrivals; tweens started by callbacks below are
  // appended after this pass and wait for the next advance.
  size_t kept = 0;
  for (size_t i = 0; i < list_.size(); ++i) {
    Tw& t = list_[i];
    if (t.live) {
      if (ClipPtr c = t.clip.lock()) {
        t.elapsed += seconds;
        const bool arrived = t.elapsed >= t.duration - kTweenSlack;
        const double k = arrived ? 1.0 : ease(t.ease, t.elapsed / t.duration);
        c->setProp(t.prop, arrived ? t.to : t.from + (t.to - t.from) * k);
        if (arrived) {
          t.live = false;
          if (t.done) finished_.push_back(std::move(t.done));
          t.done = nullptr;
        }
      } else {
        t.live = false;
        t.done = nullptr;
      }
    }
    if (t.live) {
      if (kept != i) list_[kept] = std::move(t);
      ++kept;
    }
  }
  list_.erase(list_.begin() + kept, list_.end());  // keeps the capacity

  // A callback may start tweens (even of the property that just arrived) or destroy clips.
  for (size_t i = 0; i < finished_.size(); ++i) {
    Done d = std::move(finished_[i]);
    if (d) d();
  }
  finished_.clear();
  advancing_ = false;
}

}  // namespace eng

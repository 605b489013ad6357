// Property tweens: one numeric property of one clip, from its value now to a target over
// seconds. A new tween of the same property of the same clip replaces the running one.
// Tweens advance on frame ticks, so they pause while the frame rate is 0.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Clip.h"
#include "engine/motion/Ease.h"

namespace eng {

class Tweens {
 public:
  using Done = std::function<void()>;

  // Starts (or replaces) the tween of `p` on `c`; `done` runs once when it arrives.
  void to(Clip& c, Prop p, double target, double seconds, Ease e = Ease::StrongOut, Done done = {});
  // Stops every tween of `c` (or only of `p`), leaving the values where they are.
  void stop(Clip& c);
  void stop(Clip& c, Prop p);
  bool running(const Clip& c, Prop p) const;
  size_t count() const;
  // Advances every tween by `seconds`. Completion callbacks run after all values are set.
  void advance(double seconds);

 private:
  struct Tw {
    std::weak_ptr<Clip> clip;
    const Clip* key;  // identity for look-ups; only meaningful while `clip` lives
    Prop prop;
    double from, to, duration, elapsed;
    Ease ease;
    Done done;
    bool live;
  };
  bool matches(const Tw& t, const Clip& c) const { return t.live && t.key == &c && !t.clip.expired(); }

  std::vector<Tw> list_;
  std::vector<Done> finished_;  // reused
  bool advancing_ = false;
};

}  // namespace eng

// Entrance and exit effects of the authoring runtime's transition manager:
//  - starting an effect shows the clip at once;
//  - a clip's resting look (position, scale, alpha, rotation, colour) is recorded the first
//    time any effect is started on it; zoom and fly entrances end at that look;
//  - when the last exit running on a clip ends, the clip is hidden and its resting look put back;
//  - effects of different kinds run together; starting a kind that is already running on
//    the clip stops the running one and starts the new one from its beginning.
// Every effect uses the strong (quintic) ease-out.
#pragma once

#include <memory>
#include <vector>

#include "engine/display/Clip.h"
#include "engine/display/Geometry.h"

namespace eng {

enum class Effect { Zoom, Fly, Photo, Fade };
enum class Direction { In, Out };

class Effects {
 public:
  // `startPos` 1..9 (row by row from the top left) for Fly; ignored by the others.
  void start(Clip& c, Effect kind, Direction dir, double seconds, int startPos = 5);
  bool running(const Clip& c, Effect kind) const;
  size_t count() const;
  void advance(double seconds);

  // How far off the stage edge a fly starts or ends, in stage units.
  static constexpr double kFlyMargin = 60;

 private:
  struct Look {
    double x, y, scaleX, scaleY, rotation, alpha;
    ColorOffset color;
  };
  struct Rest {
    std::weak_ptr<Clip> clip;
    const Clip* key;  // identity for look-ups; only meaningful while `clip` lives
    Look look;
  };
  struct Run {
    std::weak_ptr<Clip> clip;
    const Clip* key;
    Effect kind;
    Direction dir;
    double duration, elapsed;
    int startPos;
    Point flyFrom;  // fly: the off-stage origin (entrance) or goal (exit), in parent units
    Look rest;      // the clip's resting look (never changes once recorded)
    double alphaFactor;  // photo and fade: this run's share of the alpha, 0..1
    bool live;
  };
  static bool touchesAlpha(Effect k) { return k == Effect::Photo || k == Effect::Fade; }
  bool isOn(const Run& r, const Clip& c) const { return r.live && r.key == &c && !r.clip.expired(); }
  bool exitRunning(const Clip& c) const;

  const Look& restOf(Clip& c);
  void apply(Clip& c, Run& r, double progress);
  void finish(Clip& c, Run& r);
  Point flyPoint(Clip& c, int startPos, const Look& rest) const;

  std::vector<Rest> rests_;
  std::vector<Run> runs_;
};

}  // namespace eng

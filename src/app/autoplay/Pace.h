// How fast the bot plays. Headless it plays as fast as it can: every pointer move jumps to
// its target and time passes only where the game makes it wait. In the window it plays as a
// showcase a person can follow: the pointer glides between targets, the bot looks before it
// presses and lingers on an advert before closing it, and a scrub takes a few moves a frame.
#pragma once

namespace app::autoplay {

struct Pace {
  bool showcase = false;
  double glideMs = 380;   // a pointer glide from one place to the next
  double lookMs = 220;    // a look at the target before pressing it
  double adLookMs = 1500; // an advert or a form stays this long before it is answered
  int rubPerFrame = 4;    // scrub moves in each frame

  static Pace fast() { return {}; }
  static Pace showcaseFor(bool on) {
    Pace p;
    p.showcase = on;
    return p;
  }
};

}  // namespace app::autoplay

/*
 * Builds each random event as a short list of replay lines. A fresh walk of the clip tree collects
 * what can be aimed at, one weighted draw picks a maker, and the maker appends its lines. The
 * makers share the generator and the pointer flag, which carries over from one call to the next,
 * so an event may begin with the pointer still held. When nothing suitable is on show, a maker
 * falls back to a random point or to another maker.
 */
#include "app/monkey/Events.h"

#include <algorithm>
#include <cmath>

#include "app/Harness.h"
#include "engine/Runtime.h"

namespace app::monkey {

namespace {

const eng::Rect kStage{0, 0, eng::kStageWidth, eng::kStageHeight};

eng::Rect onStage(const eng::Rect& b) { return b.meet(kStage); }

// Walks the visible part of the tree; `takes`: the pointer may still reach this clip (no
// ancestor makes its parts one object).
void collect(const Harness& h, const eng::Clip& c, bool takes, Spots& out) {
  if (!c.visible()) return;
  const eng::Rect box = onStage(c.stageBounds());
  if (box.width() < 1 || box.height() < 1) return;
  Spot s{c.path(), box, c.buttonMode()};
  // Clips can share a path, and a lookup finds just one of them; an empty path makes aimAt use
  // coordinates, and hotSpot and rub move the pointer instead.
  if (h.find(s.path) != &c) s.path.clear();
  // The root has no parent: its children are walked, but it is no target itself.
  if (c.parent()) {
    out.drawn.push_back(s);
    if (takes && c.mouseEnabled()) out.takers.push_back(s);
  }
  // Once false this stays false for the whole subtree, whose parts are then still listed as drawn
  // but not as takers.
  const bool inner = takes && c.mouseChildren();
  for (const eng::ClipPtr& k : c.children()) collect(h, *k, inner, out);
}

std::string number(double v) { return std::to_string(int(std::lround(v))); }

// Device keys: the four that open the exit panel, keys that close it, and any code.
constexpr const char* kKeys[] = {"back", "menu", "home", "95", "escape", "space", "a", "m", "z", "13", "27"};

}  // namespace

Spots spotsOf(const Harness& h) {
  Spots out;
  const eng::Stage& stage = h.runtime().stage();
  if (stage.hasRoot()) collect(h, stage.root(), true, out);
  return out;
}

// name, weight, maker: the mix of one monkey's input.
const Events::Kind Events::kKinds[] = {
    {"tap a clip", 30, &Events::tapClip},
    {"tap anywhere", 5, &Events::tapAnywhere},
    {"drag", 12, &Events::drag},
    {"move", 10, &Events::moveSome},
    {"lone press", 4, &Events::lonePress},
    {"lone release", 4, &Events::loneRelease},
    {"hot spot on a clip", 8, &Events::hotSpot},
    {"rub a clip", 8, &Events::rub},
    {"key", 4, &Events::key},
    {"background", 2, &Events::background},
    {"pause", 10, &Events::pause},
    {"long pause", 2, &Events::longPause},
};

std::vector<std::string> Events::next(const Harness& h) {
  const Spots spots = spotsOf(h);
  int total = 0;
  for (const Kind& k : kKinds) total += k.weight;
  // The weights add up to 99, so the roll is 0 to 98. A roll of 36 passes the first two kinds (36
  // - 30 - 5 = 1) and, as 1 is below 12, lands on drag.
  int roll = uniform(0, total - 1);
  Lines out;
  for (const Kind& k : kKinds) {
    if (roll < k.weight) {
      (this->*k.make)(spots, out);
      break;
    }
    roll -= k.weight;
  }
  return out;
}

// The result points into `from`, or is null when that is empty. The second draw is not checked
// again, so the spared button can still come up, and must when it is the only spot.
const Spot* Events::pick(const std::vector<Spot>& from, bool favourButtons) {
  if (from.empty()) return nullptr;
  const Spot* s = pickOnce(from, favourButtons);
  // The exit panel's Yes ends the game, and with it the run: it is spared most times.
  if (s->path == "mcExitAnim.Yes" && chance(0.95)) s = pickOnce(from, favourButtons);
  return s;
}

// `from` must not be empty. With 2 buttons among 10 spots, a favoured draw gives a button with
// chance 0.5 + 0.5 * 0.2 = 0.6, as the plain draw includes buttons too.
const Spot* Events::pickOnce(const std::vector<Spot>& from, bool favourButtons) {
  if (favourButtons && chance(0.5)) {
    std::vector<const Spot*> buttons;
    for (const Spot& s : from)
      if (s.button) buttons.push_back(&s);
    if (!buttons.empty()) return buttons[size_t(uniform(0, int(buttons.size()) - 1))];
  }
  return &from[size_t(uniform(0, int(from.size()) - 1))];
}

std::string Events::aimAt(const Spot& s) {
  if (!s.path.empty() && chance(0.5)) return "@" + s.path;
  const double x = std::uniform_real_distribution<double>(s.box.x0, s.box.x1)(rng_);
  const double y = std::uniform_real_distribution<double>(s.box.y0, s.box.y1)(rng_);
  return number(x) + " " + number(y);
}

std::string Events::anyPoint() {
  // A little beyond the stage too: a finger on the letterbox.
  return std::to_string(uniform(-20, 820)) + " " + std::to_string(uniform(-20, 620));
}

void Events::press(const std::string& target, Lines& out) {
  if (down_) out.push_back("release");  // one pointer: it lifts before it lands again
  out.push_back("press " + target);
  down_ = true;
}

void Events::release(const std::string& target, Lines& out) {
  out.push_back(target.empty() ? "release" : "release " + target);
  down_ = false;
}

void Events::waitAfter(Lines& out) {
  // Of ten rolls, 0 to 2 add no wait, 3 to 7 a short one, and 8 or 9 a long one.
  const int r = uniform(0, 9);
  if (r < 3) return;
  out.push_back("wait " + std::to_string(r < 8 ? uniform(1, 250) : uniform(250, 1500)));
}

void Events::tapClip(const Spots& s, Lines& out) {
  const Spot* spot = pick(s.takers, true);
  if (!spot) return tapAnywhere(s, out);
  const std::string at = aimAt(*spot);
  if (!down_ && chance(0.5)) {
    out.push_back("click " + at);
  } else {
    press(at, out);
    out.push_back("wait " + std::to_string(uniform(16, 200)));
    release("", out);
  }
  waitAfter(out);
}

void Events::tapAnywhere(const Spots&, Lines& out) {
  press(anyPoint(), out);
  release("", out);
  waitAfter(out);
}

void Events::drag(const Spots& s, Lines& out) {
  const Spot* from = pick(s.takers, true);
  press(from ? aimAt(*from) : anyPoint(), out);
  const Spot* to = pick(chance(0.5) ? s.drawn : s.takers, false);
  const std::string end = to ? aimAt(*to) : anyPoint();
  for (int i = uniform(0, 6); i > 0; --i) {
    out.push_back("move " + anyPoint());
    out.push_back("wait " + std::to_string(uniform(1, 66)));
  }
  out.push_back("move " + end);
  // About 15 in 100 drags keep the pointer down, so that the following event starts in mid-drag.
  if (chance(0.85)) release(end, out);
  waitAfter(out);
}

void Events::moveSome(const Spots& s, Lines& out) {
  for (int i = uniform(1, 5); i > 0; --i) {
    const Spot* to = chance(0.5) ? pick(s.drawn, false) : nullptr;
    out.push_back("move " + (to ? aimAt(*to) : anyPoint()));
    if (chance(0.5)) out.push_back("wait " + std::to_string(uniform(1, 100)));
  }
}

void Events::lonePress(const Spots& s, Lines& out) {
  // lonePress and loneRelease hand over to each other on opposite values of the flag, and neither
  // changes it first, so there is one hop at most.
  if (down_) return loneRelease(s, out);
  const Spot* at = pick(s.takers, false);
  press(at ? aimAt(*at) : anyPoint(), out);
  waitAfter(out);
}

void Events::loneRelease(const Spots& s, Lines& out) {
  if (!down_) return lonePress(s, out);
  const Spot* at = pick(s.drawn, false);
  release(at ? aimAt(*at) : anyPoint(), out);
  waitAfter(out);
}

void Events::hotSpot(const Spots& s, Lines& out) {
  const Spot* to = pick(s.drawn, false);
  // The line names its clip by path, so a spot without one becomes plain moves.
  if (!to || to->path.empty()) return moveSome(s, out);
  out.push_back("hot @" + to->path);
  waitAfter(out);
}

void Events::rub(const Spots& s, Lines& out) {
  const Spot* to = pick(s.drawn, false);
  if (!to || to->path.empty()) return moveSome(s, out);
  out.push_back("rub @" + to->path + " " + std::to_string(uniform(2, 80)));
  waitAfter(out);
}

void Events::key(const Spots&, Lines& out) {
  out.push_back(std::string("key ") + kKeys[uniform(0, int(std::size(kKeys)) - 1)]);
  waitAfter(out);
}

// A stay in the background: mostly short, sometimes long, now and then about the 180 s
// after which the game exits by itself.
void Events::background(const Spots&, Lines& out) {
  out.push_back("deactivate");
  const int r = uniform(0, 99);
  // Rolls 0 to 79 stay up to 20 s, 80 to 98 up to 178 s, and 99 gives 179 to 181 s, which can fall
  // on either side of the limit.
  const int ms = r < 80 ? uniform(50, 20000) : r < 99 ? uniform(20000, 178000) : uniform(179000, 181000);
  out.push_back("wait " + std::to_string(ms));
  out.push_back("activate");
  waitAfter(out);
}

void Events::pause(const Spots&, Lines& out) { out.push_back("wait " + std::to_string(uniform(30, 2000))); }

void Events::longPause(const Spots&, Lines& out) { out.push_back("wait " + std::to_string(uniform(2000, 30000))); }

}  // namespace app::monkey

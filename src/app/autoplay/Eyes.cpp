/*
 * Answers the bot's questions from the harness's current state on each call and keeps no copy of
 * it. Clip questions look the path up on the stage and give 0, false or no box when there is no
 * root or no such clip.
 */
#include "app/autoplay/Eyes.h"

#include "app/ConditionChecks.h"
#include "app/Harness.h"
#include "engine/Runtime.h"

namespace app::autoplay {

namespace {
// Drops one leading '@', so "@showbut" and "showbut" find the same clip.
std::string_view bare(std::string_view path) {
  if (!path.empty() && path.front() == '@') path.remove_prefix(1);
  return path;
}
}  // namespace

// The harness returns something only when the condition fails, hence the negation.
bool Eyes::holds(std::string_view condition) const { return !h_.expect(condition); }

// A condition with no form does not hold and is not checked.
bool Eyes::holds(const Condition& c) const { return c.form && !check(c, h_); }

std::string_view Eyes::scene() const { return h_.runtime().stage().sceneLabel(); }

int Eyes::frame(std::string_view path) const {
  eng::Stage& s = h_.runtime().stage();
  if (!s.hasRoot()) return 0;
  const eng::Clip* c = s.find(bare(path));
  return c ? c->currentFrame() : 0;
}

bool Eyes::exists(std::string_view path) const {
  eng::Stage& s = h_.runtime().stage();
  return s.hasRoot() && s.find(bare(path));
}

bool Eyes::visible(std::string_view path) const {
  eng::Stage& s = h_.runtime().stage();
  const eng::Clip* c = s.hasRoot() ? s.find(bare(path)) : nullptr;
  return c && c->visible();
}

std::optional<eng::Rect> Eyes::bounds(std::string_view path) const {
  eng::Stage& s = h_.runtime().stage();
  const eng::Clip* c = s.hasRoot() ? s.find(bare(path)) : nullptr;
  if (!c) return std::nullopt;
  const eng::Rect b = c->stageBounds();
  // An empty box counts as no box, so a caller with a value has an area to aim at.
  if (b.empty()) return std::nullopt;
  return b;
}

eng::Point Eyes::pointer() const { return h_.runtime().stage().pointer(); }

bool Eyes::heard(std::string_view op) const {
  for (const auto& s : h_.seen().sounds)
    if (s.value == op) return true;
  return false;
}

double Eyes::now() const { return eng::microsToMs(h_.runtime().clock().now()); }

}  // namespace app::autoplay

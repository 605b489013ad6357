/*
 * Checks two rules about what may stay active outside its own scene and reports the first that
 * fails. Each rule reads the current scene's label, then puts its condition to the harness as
 * text, so the reported condition is the very one that failed. Nothing is kept between calls.
 */
#include "app/monkey/Invariants.h"

#include <string_view>

#include "app/Harness.h"
#include "engine/Runtime.h"

namespace app::monkey {

namespace {

// The stage-wide handlers each scene installs, and takes off when it is left.
struct SceneHandlers {
  std::string_view scene;
  // Slots left over are null, and the loop over the names skips them.
  const char* names[3];
};
constexpr SceneHandlers kSceneHandlers[] = {
    {"selectPage", {"downfun10"}},
    {"level1", {"downfun1", "upfun1", "moveFun1"}},
    {"level2", {"downfunS1", "upfunS1"}},
    {"level3", {"downfunS2", "upfunS2", "moveFun3"}},
};

constexpr std::string_view kActivities[] = {"level1", "level2", "level3"};

bool inActivity(std::string_view label) {
  for (std::string_view a : kActivities)
    if (a == label) return true;
  return false;
}

// `cond` is checked through the harness, exactly as the reproducer's `expect` will be.
std::optional<Broken> unless(const Harness& h, std::string rule, std::string cond) {
  if (Outcome saw = h.expect(cond)) return Broken{std::move(rule), std::move(cond), *saw};
  return std::nullopt;
}

std::optional<Broken> cursorStaysInActivities(const Harness& h) {
  if (inActivity(h.runtime().stage().sceneLabel())) return std::nullopt;
  return unless(h, "the tool cursor follows the pointer only in an activity", "follower none");
}

std::optional<Broken> handlersStayInTheirScene(const Harness& h) {
  const std::string_view label = h.runtime().stage().sceneLabel();
  // A scene outside the table has all nine handlers checked, up to the first failure; in level1
  // its own three are skipped and six remain.
  for (const SceneHandlers& s : kSceneHandlers) {
    if (s.scene == label) continue;
    for (const char* name : s.names)
      if (name)
        if (auto b = unless(h, "no stage handler of " + std::string(s.scene) + " stays installed in another scene",
                            "handler " + std::string(name) + " no"))
          return b;
  }
  return std::nullopt;
}

using Rule = std::optional<Broken> (*)(const Harness&);
// When both rules are broken, the order here decides which one is reported.
constexpr Rule kRules[] = {cursorStaysInActivities, handlersStayInTheirScene};

}  // namespace

std::optional<Broken> firstBroken(const Harness& h) {
  for (Rule r : kRules)
    if (auto b = r(h)) return b;
  return std::nullopt;
}

}  // namespace app::monkey

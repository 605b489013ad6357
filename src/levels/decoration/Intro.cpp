/*
 * Brings the decoration scene in as a chain of rows, each playing a sound, starting its clips'
 * entrances and scheduling the row it names as next. The step that dresses the model in its
 * recorded styles stands outside that chain and schedules nothing, so the chain needs its own
 * start at funSS2. All steps are registered under level2 and refer to rows in static storage.
 */
#include "levels/decoration/Intro.h"

#include <optional>
#include <span>
#include <string_view>

#include "levels/decoration/Categories.h"
#include "levels/decoration/ScenePaths.h"
#include "shell/activity/ActivityContext.h"

namespace game::deco {

namespace {

enum class Entrance { Photo, Zoom };

// One link of the intro chain: a sound, then its clips come in, each sliding to `slideX`
// (when set) while its entrance plays.
struct IntroStep {
  const char* name;
  const char* sound;
  std::span<const std::string_view> clips;
  std::optional<double> slideX;
  Entrance entrance;
  double seconds;
  const char* next;  // null: the chain ends
};

constexpr std::string_view kUnicorn[] = {path::model};
constexpr std::string_view kCategoryPaths[] = {path::categories};
constexpr std::string_view kButtons[] = {path::moreGames, path::menu, path::finish};

constexpr IntroStep kChain[] = {
    {"funSS2", "levelupsound", kUnicorn, 88, Entrance::Photo, 1.2, "funSS3"},
    {"funSS3", "iconsound", kCategoryPaths, 775, Entrance::Photo, 1.2, "funSS4"},
    {"funSS4", "dressupsound", kButtons, std::nullopt, Entrance::Zoom, 1, nullptr},
};
constexpr double kLinkMs = 500;
constexpr const char* kSteps[] = {"funSS1", "funSS2", "funSS3", "funSS4"};

void act(ActivityContext& m, const IntroStep& s) {
  m.sounds().play(s.sound);
  for (std::string_view p : s.clips)
    m.with(p, [&](eng::Clip& c) {
      if (s.slideX) m.motion().move(c, {{eng::Prop::X, *s.slideX}}, 1);
      if (s.entrance == Entrance::Photo)
        m.motion().photoIn(c, s.seconds);
      else
        m.motion().zoomIn(c, s.seconds);
    });
  // The delay counts from the start of this step, not from the end of its entrance: funSS3 starts
  // 500 ms into the 1.2 s entrance of funSS2.
  if (s.next) m.after(kLinkMs, s.next);
}

}  // namespace

std::span<const char* const> introSteps() { return kSteps; }

void registerIntro(ActivityContext& m) {
  m.ops().step(scene::level2, "funSS1", [&m] {
    const MakeoverState& s = m.state();
    // A style number is also the frame of the clip. 0 means none is recorded, and the clip then
    // keeps its frame.
    if (const int mane = recordedStyle(s, StyleGroup::Mane)) m.with(path::mane, [=](eng::Clip& c) { c.gotoAndStop(mane); });
    if (const int tail = recordedStyle(s, StyleGroup::Tail)) m.with(path::tail, [=](eng::Clip& c) { c.gotoAndStop(tail); });
  });
  for (const IntroStep& s : kChain) m.ops().step(scene::level2, s.name, [&m, &s] { act(m, s); });
}

}  // namespace game::deco

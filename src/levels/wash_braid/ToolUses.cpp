/*
 * Holds the table of tool uses and carries out a pick-up from it. A use number selects a row, and
 * pickUp() works through that row: sounds, tool and cursor, zoom, sliding cards, primed clips. It
 * ends by having the scrub table look up its clips again, which has to follow the frame changes
 * made before it.
 */
#include "levels/wash_braid/ToolUses.h"

#include "levels/wash_braid/ChainKit.h"
#include "levels/wash_braid/ScenePaths.h"
#include "levels/wash_braid/ScrubRows.h"
#include "shell/activity/ActivityContext.h"

namespace game::wash {

namespace {

using K = UseKind;
constexpr const char* kDress = "dressupsound";
constexpr const char* kShower = "showersound";
constexpr const char* kDryerSound = "dryersound";
constexpr const char* kExtras[] = {path::extra1, path::extra2, path::extra3,
                                   path::extra4};
constexpr const char* kShampooTool[] = {path::shampooM};
constexpr const char* kShampoo1Tool[] = {path::shampooM1};

// Row position is the use number, so rows can't be reordered or inserted freely. A button serves
// several uses, told apart by its ready frame: toolsMc7 is use 7 on frame 2, use 10 on frame 4,
// use 14 on frame 5 and use 17 on frame 6. Cursor frames run from 2 to 22 without 15, which
// belongs to the braiding stroke. In the Scrub rows the meter is the hint less one.
constexpr ToolUse kUses[] = {
    // button, ready, cursor, kind, sounds, hint, meter, zoom, primed
    {"toolsMc1", 2, 2, K::Reveal, {kDress}, 2, 0, true, {}},
    {"toolsMc2", 2, 3, K::Release, {}, 0, 0, false, path::germs},
    {"toolsMc3", 2, 4, K::Scrub, {kDress}, 3, 2, true, {}},
    {"toolsMc4", 2, 5, K::Release, {}, 0, 0, false, path::sprays},
    {"toolsMc5", 2, 6, K::Scrub, {kDress}, 4, 3, false, {}},
    {"toolsMc6", 2, 7, K::Cut, {}, 0, 0, false, kExtras},
    {"toolsMc7", 2, 8, K::Scrub, {kDress, kShower}, 5, 4, true, {}},
    {"toolsMc8", 2, 9, K::Release, {}, 0, 0, false, kShampooTool},
    {"toolsMc9", 2, 10, K::Scrub, {kDress}, 6, 5, false, {}},
    {"toolsMc7", 4, 11, K::Scrub, {kDress, kShower}, 7, 6, false, {}},
    {"toolsMc10", 2, 12, K::Scrub, {kDress}, 8, 7, true, {}},
    {"toolsMc11", 2, 13, K::Scrub, {kDress, kDryerSound}, 9, 8, false, {}},
    {"toolsMc5", 4, 14, K::Scrub, {kDress}, 10, 9, false, {}},
    {"toolsMc7", 5, 16, K::Scrub, {kDress, kShower}, 11, 10, false, {}},
    {"toolsMc8", 4, 17, K::Release, {}, 0, 0, false, kShampoo1Tool},
    {"toolsMc9", 4, 18, K::Scrub, {kDress}, 12, 11, false, {}},
    {"toolsMc7", 6, 19, K::Scrub, {kDress, kShower}, 13, 12, false, {}},
    {"toolsMc10", 4, 20, K::Scrub, {kDress}, 14, 13, false, {}},
    {"toolsMc11", 4, 21, K::Scrub, {kDress, kDryerSound}, 15, 14, false, {}},
    {"toolsMc5", 5, 22, K::Scrub, {kDress}, 16, 15, false, {}},
};

}  // namespace

std::span<const ToolUse> toolUses() { return kUses; }

// n must lie in 1..20, because it indexes the table directly.
void ToolUses::pickUp(int n, eng::Clip& button) {
  const ToolUse& u = kUses[n - 1];
  m_.sounds().play("rollsound");
  m_.controls().takeTool(button);
  m_.cursor().take(u.cursorFrame);
  // Rows with fewer than two sounds leave null entries, which are skipped here.
  for (const char* s : u.sounds)
    if (s) m_.sounds().play(s);
  if (u.zoom) kit_.zoomIn();
  if (u.hint)
    m_.with(path::hint, [&](eng::Clip& c) {
      // The frame is chosen before the card slides in from x -600, where the level's setup() parks
      // it.
      c.gotoAndStop(u.hint);
      m_.motion().move(c, {{eng::Prop::X, 87}}, 1);
    });
  if (u.meter)
    m_.with(path::loader, [&](eng::Clip& c) {
      c.gotoAndStop(u.meter);
      m_.motion().move(c, {{eng::Prop::X, 88}}, 1);
    });
  for (const char* p : u.primed) m_.with(p, [](eng::Clip& c) { c.gotoAndStop(2); });
  // The meter and the cursor's parts of this use exist only now.
  scrub_.prime(u.cursorFrame);
}

}  // namespace game::wash

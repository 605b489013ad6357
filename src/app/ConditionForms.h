// Every form of `expect` and `waitfor`, one row each:
//
//   Observation{WORD, ARGUMENTS}
//
// WORD is the condition's first word. ARGUMENTS are written as the usage shows them, and
// their shapes are what the reader takes: @path (Condition::path), N a whole number from 0
// to 2147483647 and VALUE a measure (Condition::number), "TEXT" quoted text (::text), a|b
// one of those words (::choice), a lower-case word that must stand there, and any other
// upper-case name one word (::name); each slot at most once a row (checked when it builds).
// Rows may share their word: the first whose arguments read is taken, so `opened none` can
// stand beside `opened "URL"` and `ad banner shown|hidden` beside `ad requests N`. What each
// form checks in the game is its row, in the same place, of ConditionChecks.cpp. Adding a form
// is its row here, its check there and its line in docs/replay.md.
#pragma once

#include <array>

#include "app/Observation.h"

namespace app {

inline constexpr std::array kConditionForms = {
    Observation{"scene", "LABEL"},
    Observation{"frame", "@path N"},
    Observation{"label", "@path NAME"},
    Observation{"visible", "@path yes|no"},
    Observation{"exists", "@path yes|no"},
    Observation{"prop", "@path x|y|scaleX|scaleY|alpha VALUE"},
    Observation{"field", "NAME VALUE"},
    Observation{"log", "\"TEXT\""},
    Observation{"nolog", "\"TEXT\""},
    Observation{"sound", "OP"},
    Observation{"nosound", "OP"},
    Observation{"playing", "CHANNEL yes|no"},
    Observation{"volume", "CHANNEL VALUE"},
    Observation{"cursor", "N"},
    Observation{"pointer", "shown|hidden"},
    Observation{"follower", "none"},  // nothing follows the pointer
    Observation{"follower", "@path"},
    Observation{"handler", "NAME yes|no"},  // a stage-wide pointer handler installed under NAME
    Observation{"framerate", "VALUE"},
    Observation{"exited", "yes|no"},
    Observation{"photo", "written|failed|none"},  // a photo of the closing screen since the last clear
    Observation{"opened", "\"URL\""},
    Observation{"opened", "none"},
    Observation{"ad", "banner none|shown|hidden"},
    Observation{"ad", "interstitial none|loading|loaded|showing"},
    Observation{"ad", "consent none|shown"},
    Observation{"ad", "tracking none|shown"},
    Observation{"ad", "requests N"},
    Observation{"ad", "child-directed"},
    Observation{"memory", "below VALUE"},  // the game's own peak memory so far, in MB, at most VALUE
};

constexpr bool allWellFormed() {
  for (const Observation& o : kConditionForms)
    if (!wellFormed(o)) return false;
  return true;
}
static_assert(allWellFormed(), "a condition form's arguments cannot be read (see wellFormed)");

}  // namespace app

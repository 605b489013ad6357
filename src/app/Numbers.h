// Number formatting shared by the trace, the recorder and the replay's messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace app {

// Game time in ms, exact to the microsecond: "1000", "33.333", "1033.5".
std::string formatMs(eng::Micros t);
// For messages and the trace: whole numbers without a point, else up to 4 decimals; from
// 1e15 on, the shortest text that reads back ("1e+300").
std::string formatNumber(double v);
// The shortest text that reads back as the same double (the recorder's coordinates).
std::string formatExact(double v);

// A whole word as a finite number ("12", "-3.5", "1e3"); nothing for anything else.
std::optional<double> parseNumber(std::string_view word);

}  // namespace app

// What must hold after every event the monkey sends, whatever the scene. Each broken rule
// is named by the `expect` line that fails on it, so a reproducer ends with that line.
#pragma once

#include <optional>
#include <string>

namespace app {
class Harness;
}

namespace app::monkey {

struct Broken {
  std::string rule;     // which rule, in words
  std::string expect;   // the condition that should hold, as an `expect` writes it
  std::string message;  // what the check saw ("expected ..., saw ...")
};

// The first rule broken in the state the harness shows now, if any.
std::optional<Broken> firstBroken(const Harness& h);

}  // namespace app::monkey

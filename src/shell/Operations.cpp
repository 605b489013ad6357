/*
 * Stores each operation with its scene and guard, and applies the guards when it is run. run()
 * tests the label; after() tests the visit first, then goes through run(), so a delayed step can
 * face both.
 */
#include "shell/Operations.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"

namespace game {

void Operations::step(std::string_view scene, std::string name, Fn fn) {
  // Registering a name again replaces the old entry; an operation must not do so to itself, as
  // that destroys the function being run.
  ops_[std::move(name)] = Op{std::string(scene), true, std::move(fn)};
}

void Operations::stepAnyLabel(std::string_view scene, std::string name, Fn fn) {
  ops_[std::move(name)] = Op{std::string(scene), false, std::move(fn)};
}

void Operations::unguarded(std::string name, Fn fn) { ops_[std::move(name)] = Op{std::string(), false, std::move(fn)}; }

bool Operations::run(std::string_view name) {
  auto it = ops_.find(name);
  if (it == ops_.end()) {
    eng::logLine("Unknown operation " + std::string(name));
    return false;
  }
  if (it->second.labelTest && stage_.sceneLabel() != it->second.scene) return false;
  trace_.step(name);
  it->second.fn();  // map nodes stay put while an operation registers others
  return true;
}

void Operations::after(double ms, std::string_view name) {
  scheduler_.after(ms, [this, alive = std::weak_ptr<int>(alive_), visit = visit_, op = std::string(name)] {
    // Must come first: once the token has expired, this is gone and visit_ cannot be read.
    if (alive.expired()) return;
    // A step scheduled in visit 3 is dropped in visit 4. Unguarded and unknown names have an empty
    // scene and go on to run(), which logs the unknown ones.
    if (visit != visit_ && !sceneOf(op).empty()) return;  // a step of an earlier visit
    run(op);
  });
}

std::string_view Operations::sceneOf(std::string_view name) const {
  auto it = ops_.find(name);
  return it == ops_.end() ? std::string_view() : std::string_view(it->second.scene);
}

}  // namespace game

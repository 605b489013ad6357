// Cached handles on clips: resolved by path once, checked on every use, so a handler that
// runs on every move finds its clips without looking them up or allocating.
#pragma once

#include <memory>

#include "engine/display/Stage.h"

namespace game {

// The clip at `path` from the root, or an empty handle (quietly: some clips exist only
// while their frame shows, such as the meters and the cursor's parts).
inline std::weak_ptr<eng::Clip> handle(eng::Stage& stage, const char* path) {
  eng::Clip* c = path && stage.hasRoot() ? stage.find(path) : nullptr;
  return c ? c->weak_from_this() : std::weak_ptr<eng::Clip>();
}

}  // namespace game

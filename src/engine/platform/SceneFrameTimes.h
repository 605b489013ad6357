// How long the window's frames take to draw and present, scene by scene, so that the page's
// frames can be put beside the desktop window's for the same scenes. A scene gets its table
// the first time it draws; after that a frame only counts into it and allocates nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/FrameTimes.h"

namespace eng {

class SceneFrameTimes {
 public:
  struct Scene {
    std::string label;
    FrameTimes times;
  };

  // Counts a frame of `ms` into the scene labelled `label` (empty: before the first scene).
  void add(std::string_view label, double ms);
  // In the order the scenes first drew.
  const std::vector<Scene>& scenes() const { return scenes_; }
  // The scene that drew last, or nullptr before any frame.
  const Scene* last() const { return scenes_.empty() ? nullptr : &scenes_[last_]; }
  // "Frames drawn in LABEL: N, median X ms, ..." for every scene, one line each.
  std::vector<std::string> summaries() const;

 private:
  std::vector<Scene> scenes_;
  size_t last_ = 0;
};

}  // namespace eng

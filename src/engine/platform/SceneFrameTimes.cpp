/*
 * Keeps a table of frame times for each scene label, with last_ remembering the latest one, so
 * successive frames of one scene need only a single label comparison before counting.
 */
#include "engine/platform/SceneFrameTimes.h"

namespace eng {

void SceneFrameTimes::add(std::string_view label, double ms) {
  if (scenes_.empty() || scenes_[last_].label != label) {
    last_ = 0;
    while (last_ < scenes_.size() && scenes_[last_].label != label) ++last_;
    // A failed search leaves last_ at the old size, which is the index of the entry added here.
    if (last_ == scenes_.size()) scenes_.push_back({std::string(label), {}});
  }
  scenes_[last_].times.add(ms);
}

std::vector<std::string> SceneFrameTimes::summaries() const {
  std::vector<std::string> lines;
  for (const Scene& s : scenes_)
    lines.push_back(s.times.summary("Frames drawn in " + (s.label.empty() ? std::string("(no scene)") : s.label)));
  return lines;
}

}  // namespace eng

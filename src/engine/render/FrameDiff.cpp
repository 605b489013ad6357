#include "engine/render/FrameDiff.h"

#include <utility>

namespace eng {

Damage FrameDiff::update(const DisplayList& list) {
  cur_.clear();
  cur_.reserve(list.items.size());
  for (const DisplayItem& it : list.items) {
    Entry e;
    if (it.drawing) {
      e.drawing = it.drawing->id();
      e.box = it.matrix.apply(it.drawing->inkBounds());
    }
    e.matrix = it.matrix;
    e.alpha = it.alpha;
    e.color = it.color;
    cur_.push_back(e);
  }

  Damage d;
  if (fresh_) {
    d.changed = d.full = true;
    fresh_ = false;
  } else {
    const size_t common = std::min(prev_.size(), cur_.size());
    for (size_t i = 0; i < common; ++i) {
      if (cur_[i].sameLook(prev_[i])) continue;
      d.box.add(prev_[i].box);
      d.box.add(cur_[i].box);
      d.changed = true;
    }
    for (size_t i = common; i < prev_.size(); ++i) d.box.add(prev_[i].box), d.changed = true;
    for (size_t i = common; i < cur_.size(); ++i) d.box.add(cur_[i].box), d.changed = true;
  }
  std::swap(prev_, cur_);
  return d;
}

}  // namespace eng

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
    // Items are matched in order: the common front by position, the rest from the ends, so
    // an item put in or taken out damages only itself. Where no matched pair changed its
    // look, the items over a pixel are the same in the same order.
    const size_t np = prev_.size(), nc = cur_.size();
    size_t front = 0;
    while (front < np && front < nc && cur_[front].sameLook(prev_[front])) ++front;
    const size_t tail = std::min(np, nc) - front;
    for (size_t j = 1; j <= tail; ++j) {
      const Entry &was = prev_[np - j], &now = cur_[nc - j];
      if (now.sameLook(was)) continue;
      d.box.add(was.box);
      d.box.add(now.box);
      d.changed = true;
    }
    for (size_t i = front; i < np - tail; ++i) d.box.add(prev_[i].box), d.changed = true;
    for (size_t i = front; i < nc - tail; ++i) d.box.add(cur_[i].box), d.changed = true;
  }
  std::swap(prev_, cur_);
  return d;
}

}  // namespace eng

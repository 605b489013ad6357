// Pictures painted per frame when they are needed, and one byte budget for all of them.
//
// A long animation (an 800-frame wash, a comb's strokes) does not keep a drawing for every
// frame it ever showed: a PaintedFrames paints a frame the first time it is asked for and
// hands it to the FrameStore, which keeps the most recently used pictures of every painted
// symbol within one budget and drops the least recently used beyond it. A dropped frame is
// painted again when it is next needed, with the same drawing id, so render caches keyed by
// the id still hold its texture. The box of every frame painted once is remembered, so
// bounds and pointer tests that miss it never paint it again.
//
// One lock guards the store, so art built on a worker thread while the window opens may
// paint its frames too; it is held while painting, and a painter may ask for other frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/display/Drawing.h"

namespace eng {

// Draws frame `frame` (1-based) into a fresh drawing; must give the same picture every time.
using FramePainter = std::function<void(Drawing&, int frame)>;

class PaintedFrames;

class FrameStore {
 public:
  // A screenful of the busiest overlays several times over: every frame of the first
  // activity is painted once per showing at this budget, as at four times it.
  static constexpr size_t kDefaultBudget = size_t(6) << 20;

  // The store every symbol's painted frames share.
  static FrameStore& shared();

  explicit FrameStore(size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}
  FrameStore(const FrameStore&) = delete;
  FrameStore& operator=(const FrameStore&) = delete;
  ~FrameStore();

  // Drops the least recently used pictures at once when the new budget is smaller.
  void setBudget(size_t bytes);
  size_t budget() const { return budget_; }

  size_t bytes() const;       // held now
  size_t peakBytes() const;   // the most held after any request
  size_t count() const;       // pictures held now
  uint64_t painted() const;   // painter calls so far
  // Drops every picture (the remembered boxes and ids stay).
  void clear();

 private:
  friend class PaintedFrames;
  struct Entry {
    DrawingPtr drawing;  // null when not held
    uint64_t id = 0;     // the first painting's id, reused by every later one
    size_t bytes = 0;
    Rect bounds;
    bool knowBounds = false;
    Entry* prev = nullptr;  // towards the most recently used
    Entry* next = nullptr;
  };

  void hold(Entry& e);     // a newly painted picture, most recently used
  void use(Entry& e);      // a held picture asked for again: most recently used
  void release(Entry& e);  // stops holding it
  void shrink(const Entry* keep);  // least recently used out until within budget

  mutable std::recursive_mutex lock_;
  size_t budget_;
  size_t bytes_ = 0, peak_ = 0, count_ = 0;
  uint64_t painted_ = 0;
  Entry* newest_ = nullptr;
  Entry* oldest_ = nullptr;
};

// One symbol's pictures by frame. Frames past `frames` show the last one.
class PaintedFrames {
 public:
  PaintedFrames(int frames, FramePainter paint, FrameStore& store = FrameStore::shared());
  ~PaintedFrames();
  PaintedFrames(const PaintedFrames&) = delete;
  PaintedFrames& operator=(const PaintedFrames&) = delete;

  // The frame's picture, painted if the store does not hold it.
  DrawingPtr at(int frame);
  // The frame's box (Drawing::bounds), painting it only the first time.
  Rect bounds(int frame);
  int frames() const { return int(entries_.size()); }

 private:
  FrameStore::Entry& entry(int frame);

  FrameStore& store_;
  FramePainter paint_;
  std::vector<FrameStore::Entry> entries_;  // never resized: the store links into it
};

}  // namespace eng

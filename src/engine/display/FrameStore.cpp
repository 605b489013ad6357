/*
 * Keeps painted pictures in a doubly linked list threaded through the entries that each
 * PaintedFrames owns, most recently used first. A request through PaintedFrames either moves a
 * held entry to the front or paints it, records its id and box, and links it in, which may push
 * others out from the tail. The list helpers take no lock themselves, so their callers must
 * already hold it.
 */
#include "engine/display/FrameStore.h"

#include <algorithm>

namespace eng {

// Never destroyed: symbols held in statics may release their frames after main returns.
FrameStore& FrameStore::shared() {
  static FrameStore* store = new FrameStore();
  return *store;
}

// The store must outlive its PaintedFrames, whose destructors take its lock.
FrameStore::~FrameStore() { clear(); }

size_t FrameStore::bytes() const {
  std::lock_guard guard(lock_);
  return bytes_;
}
size_t FrameStore::peakBytes() const {
  std::lock_guard guard(lock_);
  return peak_;
}
size_t FrameStore::count() const {
  std::lock_guard guard(lock_);
  return count_;
}
uint64_t FrameStore::painted() const {
  std::lock_guard guard(lock_);
  return painted_;
}

void FrameStore::setBudget(size_t bytes) {
  std::lock_guard guard(lock_);
  budget_ = bytes;
  shrink(nullptr);
}

void FrameStore::clear() {
  std::lock_guard guard(lock_);
  while (oldest_) release(*oldest_);
}

void FrameStore::hold(Entry& e) {
  e.bytes = e.drawing->bytes();
  e.prev = nullptr;
  e.next = newest_;
  if (newest_) newest_->prev = &e;
  newest_ = &e;
  if (!oldest_) oldest_ = &e;
  bytes_ += e.bytes;
  ++count_;
  // The new picture is exempt, so one larger than the whole budget evicts all the others and
  // stays.
  shrink(&e);
  peak_ = std::max(peak_, bytes_);
}

void FrameStore::use(Entry& e) {
  // Past this test the entry has a newer neighbour, so prev is not null.
  if (newest_ != &e) {
    e.prev->next = e.next;
    if (e.next) e.next->prev = e.prev;
    else oldest_ = e.prev;
    e.prev = nullptr;
    e.next = newest_;
    newest_->prev = &e;
    newest_ = &e;
  }
}

void FrameStore::release(Entry& e) {
  // Entries that are not held are in no list; the destructor of PaintedFrames passes those too.
  if (!e.drawing) return;
  if (e.prev) e.prev->next = e.next;
  else newest_ = e.next;
  if (e.next) e.next->prev = e.prev;
  else oldest_ = e.prev;
  e.prev = e.next = nullptr;
  bytes_ -= e.bytes;
  --count_;
  e.bytes = 0;
  // Drops only the store's share: a caller still holding the pointer keeps the drawing alive.
  e.drawing.reset();
}

void FrameStore::shrink(const Entry* keep) {
  while (bytes_ > budget_ && oldest_ && oldest_ != keep) release(*oldest_);
}

// --- one symbol's frames

PaintedFrames::PaintedFrames(int frames, FramePainter paint, FrameStore& store)
    : store_(store), paint_(std::move(paint)), entries_(size_t(std::max(1, frames))) {}

PaintedFrames::~PaintedFrames() {
  std::lock_guard guard(store_.lock_);
  for (FrameStore::Entry& e : entries_) store_.release(e);
}

FrameStore::Entry& PaintedFrames::entry(int frame) {
  // With 800 frames, 0 gives index 0 and 900 gives index 799.
  return entries_[size_t(std::clamp(frame, 1, int(entries_.size())) - 1)];
}

DrawingPtr PaintedFrames::at(int frame) {
  std::lock_guard guard(store_.lock_);
  FrameStore::Entry& e = entry(frame);
  if (e.drawing) {
    store_.use(e);
    return e.drawing;
  }
  auto d = Drawing::make();
  paint_(*d, int(&e - entries_.data()) + 1);
  // Set after painting, because every addition to a drawing takes a new id.
  if (e.id) d->id_ = e.id;
  else e.id = d->id();
  ++store_.painted_;
  // Boxed at once (nearly every picture shown is), so its bytes are final when counted.
  e.bounds = d->bounds();
  e.knowBounds = true;
  e.drawing = d;
  store_.hold(e);
  return d;
}

Rect PaintedFrames::bounds(int frame) {
  std::lock_guard guard(store_.lock_);
  FrameStore::Entry& e = entry(frame);
  if (!e.knowBounds) at(frame);  // boxes it
  return e.bounds;
}

}  // namespace eng

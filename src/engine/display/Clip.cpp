/*
 * Keeps a clip's children in step with its timeline and lets code rearrange them by hand. Every
 * frame move ends in syncPlacements, which creates or detaches placed children; a goto then runs
 * the arrived frame's script unless a nested move has raised gotoSerial_ meanwhile. Parents own
 * children through shared pointers, while parent_ and slots_ are plain pointers that detachChild
 * and the destructor must clear. Matrices, bounds and paths are worked out on request by walking
 * the tree, with nothing cached here.
 */
#include "engine/display/Clip.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/display/Stage.h"

namespace eng {

namespace {

// Calls f(segment) for each dot-separated part of `dotted`; stops when f returns false.
template <class F>
void eachSegment(std::string_view dotted, F f) {
  // The bound is inclusive so that a trailing dot yields a last empty segment: "a." gives "a",
  // then start is 2, equal to the size, and gives "". An empty string gives one empty segment.
  size_t start = 0;
  while (start <= dotted.size()) {
    const size_t dot = dotted.find('.', start);
    const size_t end = dot == std::string_view::npos ? dotted.size() : dot;
    if (!f(dotted.substr(start, end - start))) return;
    if (dot == std::string_view::npos) return;
    start = dot + 1;
  }
}

}  // namespace

Clip::Clip(Stage& stage, SymbolPtr symbol, std::string name)
    : stage_(&stage), symbol_(std::move(symbol)), name_(std::move(name)) {
  mouseEnabled_ = symbol_->mouseEnabled;
  mouseChildren_ = symbol_->mouseChildren;
  buttonMode_ = symbol_->buttonMode;
  // Both lists run parallel to the symbol's placements and must have their full size before
  // syncPlacements indexes them.
  slots_.assign(symbol_->placements.size(), nullptr);
  released_.assign(symbol_->placements.size(), false);
}

// A child may outlive this clip when other code holds a pointer to it, so its plain parent pointer
// must not be left dangling.
Clip::~Clip() {
  for (auto& c : children_)
    if (c->parent_ == this) c->parent_ = nullptr;
}

ClipPtr Clip::create(Stage& stage, SymbolPtr symbol, std::string name) {
  ClipPtr c(new Clip(stage, std::move(symbol), std::move(name)));
  // Runs after the shared pointer exists, since runFrameScript calls shared_from_this, which
  // throws on an object no shared pointer owns yet.
  c->construct();
  return c;
}

// Construction: frame 1's children first (each constructed depth-first, running its own
// frame-1 script), then the class behaviour, then this clip's frame-1 script, unless
// something during construction already sent the clip to another frame.
void Clip::construct() {
  frame_ = 1;
  const uint64_t serial = ++gotoSerial_;
  syncPlacements();
  if (symbol_->onCreate) symbol_->onCreate(*this);
  if (gotoSerial_ == serial) runFrameScript();
}

double Clip::prop(Prop p) const {
  switch (p) {
    case Prop::X: return x_;
    case Prop::Y: return y_;
    case Prop::ScaleX: return scaleX_;
    case Prop::ScaleY: return scaleY_;
    case Prop::Rotation: return rotation_;
    case Prop::Alpha: return alpha_;
  }
  return 0;
}

void Clip::setProp(Prop p, double v) {
  switch (p) {
    case Prop::X: x_ = v; break;
    case Prop::Y: y_ = v; break;
    case Prop::ScaleX: scaleX_ = v; break;
    case Prop::ScaleY: scaleY_ = v; break;
    case Prop::Rotation: rotation_ = v; break;
    case Prop::Alpha: alpha_ = v; break;
  }
}

// --- timeline

void Clip::moveTo(int frame) {
  frame_ = std::clamp(frame, 1, symbol_->frames);
  syncPlacements();
}

// Makes the children match the placements of the current frame. Re-entrant: a child's
// construction may move this clip to another frame; the loop then reads the new frame and
// finds the work already done.
void Clip::syncPlacements() {
  const auto& ps = symbol_->placements;
  for (size_t i = 0; i < ps.size(); ++i) {
    const Placement& p = ps[i];
    const bool in = p.spans(frame_, symbol_->frames);
    Clip* cur = slots_[i];
    // A child that code took away is not made again while its span lasts. For a span of frames 5
    // to 10, one removed on 6 stays away on 7; leaving the span clears the flag, and a return to 5
    // builds a new one.
    if (in && !cur && !released_[i]) {
      ClipPtr c(new Clip(*stage_, p.symbol, p.name));
      c->x_ = p.x;
      c->y_ = p.y;
      c->scaleX_ = p.scaleX;
      c->scaleY_ = p.scaleY;
      c->rotation_ = p.rotation;
      c->alpha_ = p.alpha;
      c->visible_ = p.visible;
      c->placement_ = int(i);
      c->parent_ = this;
      // Placed children keep the order of their placements: with 0 and 2 present, 1 goes between
      // them. The walk stops at the first child added by code, whose index is -1.
      size_t at = 0;
      while (at < children_.size() && children_[at]->placement_ >= 0 && children_[at]->placement_ < int(i)) ++at;
      children_.insert(children_.begin() + long(at), c);
      slots_[i] = c.get();
      c->construct();  // attached first, so nested syncs see the slot filled
    } else if (!in) {
      if (cur) {
        auto it = std::find_if(children_.begin(), children_.end(),
                               [cur](const ClipPtr& k) { return k.get() == cur; });
        if (it != children_.end()) detachChild(size_t(it - children_.begin()));
      }
      // Must follow detachChild, which sets this flag; otherwise the placement would stay empty on
      // the next visit.
      released_[i] = false;
    }
  }
}

void Clip::runFrameScript() {
  auto it = symbol_->scripts.find(frame_);
  if (it == symbol_->scripts.end()) return;
  auto keep = shared_from_this();  // the script may remove this clip from the tree
  it->second(*this);
}

void Clip::gotoAndStop(int frame) { go(frame, false); }
void Clip::gotoAndPlay(int frame) { go(frame, true); }
void Clip::gotoAndStop(std::string_view label) { go(label, false); }
void Clip::gotoAndPlay(std::string_view label) { go(label, true); }

// Going to the frame already shown changes nothing but playing.
void Clip::go(int frame, bool play) {
  playing_ = play;
  // Clamped before the comparison, so on frame 10 of 10 a goto to 15 counts as staying and runs no
  // script.
  frame = std::clamp(frame, 1, symbol_->frames);
  if (frame == frame_) return;
  const uint64_t serial = ++gotoSerial_;
  moveTo(frame);
  // If a child's construction sent this clip elsewhere, that inner goto raised the serial and ran
  // its own script. With 6 taken here and 7 found now, this one is skipped.
  if (gotoSerial_ == serial) runFrameScript();
}

void Clip::go(std::string_view label, bool play) {
  const int f = symbol_->frameOf(label);
  // Frames count from 1, so 0 means no such label; playing_ is then left as it was.
  if (!f) {
    logLine("No frame labelled \"" + std::string(label) + "\" in " + symbol_->className);
    return;
  }
  go(f, play);
}

// Stops at the last frame, unlike stepForTick, which wraps round.
void Clip::nextFrame() { gotoAndStop(std::min(frame_ + 1, symbol_->frames)); }
void Clip::prevFrame() { gotoAndStop(std::max(frame_ - 1, 1)); }

bool Clip::stepForTick() {
  if (!playing_) return false;
  // After frame 3 of 3 comes 1. In a single-frame symbol that is the current frame, so nothing
  // moves and no script is due.
  const int next = frame_ < symbol_->frames ? frame_ + 1 : 1;
  if (next == frame_) return false;
  ++gotoSerial_;
  moveTo(next);
  return true;
}

// --- children

Clip* Clip::child(std::string_view name) const {
  // With duplicate names the first in child order wins.
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Clip* Clip::find(std::string_view dotted) const {
  const Clip* at = this;
  eachSegment(dotted, [&](std::string_view seg) {
    at = at->child(seg);
    return at != nullptr;
  });
  return const_cast<Clip*>(at);
}

std::string Clip::resolvingPrefix(std::string_view dotted) const {
  const Clip* at = this;
  size_t end = 0;
  bool first = true;
  eachSegment(dotted, [&](std::string_view seg) {
    at = at->child(seg);
    if (!at) return false;
    // Each segment is a view into `dotted`, so its end pointer gives the length resolved so far:
    // for "a.b.x" with x missing, end is 3 and the result "a.b".
    end = size_t(seg.data() + seg.size() - dotted.data());
    first = false;
    return true;
  });
  return first ? std::string() : std::string(dotted.substr(0, end));
}

void Clip::detachChild(size_t index) {
  // Holds the clip alive past the erase. The slot and flag are written first, while placement_
  // still tells which entry is its own.
  ClipPtr keep = children_[index];
  if (keep->placement_ >= 0) {
    slots_[size_t(keep->placement_)] = nullptr;
    released_[size_t(keep->placement_)] = true;
  }
  keep->parent_ = nullptr;
  keep->placement_ = -1;
  children_.erase(children_.begin() + long(index));
}

// The index is past the end on purpose; addChildAt clamps it after any removal has shortened the
// list.
void Clip::addChild(ClipPtr c) { addChildAt(std::move(c), children_.size() + 1); }

void Clip::addChildAt(ClipPtr c, size_t index) {
  // Refuses null, itself and its own ancestors, which would make a cycle and an endless parent
  // walk.
  if (!c || c.get() == this || c->contains(*this)) return;
  // Comes before the clamp, because the old parent may be this clip. The index therefore counts
  // without `c`: moving A to 2 in A, B, C gives B, C, A.
  if (c->parent_) c->parent_->removeChild(*c);
  c->parent_ = this;
  c->placement_ = -1;
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + long(index), std::move(c));
}

void Clip::removeChild(Clip& c) {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == &c) {
      detachChild(i);
      return;
    }
}

void Clip::removeFromParent() {
  // The parent's reference goes here, so this clip may be destroyed by the call unless someone
  // else holds it.
  if (parent_) parent_->removeChild(*this);
}

bool Clip::contains(const Clip& d) const {
  // The walk starts at `d` itself, so a clip contains itself.
  for (const Clip* p = &d; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

std::string Clip::path() const {
  std::string out;
  // The topmost clip's name is left out, also when that clip is not on the stage.
  for (const Clip* p = this; p && p->parent_; p = p->parent_)
    out = out.empty() ? p->name_ : p->name_ + "." + out;
  return out;
}

bool Clip::onStage() const {
  if (!stage_->hasRoot()) return false;
  return stage_->root().contains(*this);
}

// --- picture and geometry

DrawingPtr Clip::drawing() const {
  if (override_) return override_;
  return symbol_->drawing ? symbol_->drawing(frame_) : nullptr;
}

Rect Clip::drawingBounds() const {
  if (override_) return override_->bounds();
  return symbol_->frameBounds(frame_);
}

Affine Clip::stageMatrix() const {
  Affine m = localMatrix();
  // Each parent multiplies from the left, so a point goes through the innermost transform first.
  for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

void Clip::boundsInto(Rect& out, const Affine& m) const {
  if (const Rect b = drawingBounds(); !b.empty()) out.add(m.apply(b));
  for (const auto& c : children_) c->boundsInto(out, m * c->localMatrix());
}

Rect Clip::stageBounds() const {
  Rect r;
  boundsInto(r, stageMatrix());
  return r;
}

// --- listeners and calls

void Clip::on(PointerType t, std::string_view id, PointerHandler h) { listeners_[int(t)].add(id, std::move(h)); }
void Clip::off(PointerType t, std::string_view id) { listeners_[int(t)].remove(id); }
bool Clip::hasListener(PointerType t, std::string_view id) const { return listeners_[int(t)].has(id); }

void Clip::dispatch(const PointerEvent& e) {
  auto& l = listeners_[int(e.type)];
  if (l.empty()) return;
  // A copy, so currentTarget is set for this clip's listeners without changing the caller's event.
  PointerEvent here = e;
  here.currentTarget = this;
  l.call(here);
}

void Clip::call(std::string_view op) { stage_->invoke(op, *this); }

void Clip::callInScene(std::string_view scene, std::string_view op) {
  // Compared when the call is made, so one that arrives after the scene has changed is silently
  // dropped.
  if (stage_->sceneLabel() == scene) call(op);
}

}  // namespace eng

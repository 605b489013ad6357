#include "engine/display/Stage.h"

#include "engine/core/Log.h"

namespace eng {

const char* pointerTypeName(PointerType t) {
  switch (t) {
    case PointerType::Press: return "press";
    case PointerType::Release: return "release";
    case PointerType::Move: return "move";
    case PointerType::Click: return "click";
    case PointerType::Over: return "over";
    case PointerType::Out: return "out";
  }
  return "?";
}

Stage::Stage() = default;
Stage::~Stage() = default;

void Stage::setRoot(SymbolPtr symbol) {
  root_.reset(new Clip(*this, std::move(symbol), std::string()));
  root_->construct();
}

Clip* Stage::find(std::string_view dotted) const {
  if (!root_) return nullptr;
  if (dotted.empty()) return root_.get();
  return root_->find(dotted);
}

std::string_view Stage::sceneLabel() const { return root_ ? root_->currentLabel() : std::string_view(); }

void Stage::expectScene(int frame, bool covered) {
  expectedFrom_ = root_ ? root_->currentFrame() : 0;
  expected_ = {frame, covered};
}

Stage::NextScene Stage::expectedScene() const {
  return root_ && root_->currentFrame() == expectedFrom_ ? expected_ : NextScene{};
}

void Stage::invoke(std::string_view op, Clip& from) {
  if (!controller_) {
    logLine("No controller for " + std::string(op));
    return;
  }
  controller_->invoke(op, from);
}

// --- frames

namespace {
void collect(const ClipPtr& c, std::vector<std::weak_ptr<Clip>>& out) {
  out.push_back(c);
  for (const auto& k : c->children()) collect(k, out);
}
}  // namespace

// Phase 1: every clip that was on the tree when the tick began and is still on it steps one
// frame (parents before children); children its new frame places are constructed at once,
// with their own frame-1 scripts, and wait for the next tick to step.
// Phase 2: the scripts of the frames reached run in the same order, each only if nothing has
// moved its clip since it stepped (a goto runs the arrived frame's script itself).
void Stage::advanceFrames() {
  if (!root_) return;
  tickList_.clear();
  reached_.clear();
  collect(root_, tickList_);
  for (auto& w : tickList_) {
    ClipPtr c = w.lock();
    if (!c || !c->isPlaying() || !c->onStage()) continue;
    if (c->stepForTick()) reached_.emplace_back(c, c->gotoSerial_);
  }
  for (auto& [w, serial] : reached_) {
    ClipPtr c = w.lock();
    if (!c || c->gotoSerial_ != serial || !c->onStage()) continue;
    c->runFrameScript();
  }
}

// --- pointer

namespace {

// The pointer rule, carried down the tree: an ancestor whose parts take no pointer input
// takes it as one object (the outermost such ancestor, `whole`, wins); the clip chosen must
// itself take the pointer, or the point passes beneath.
//
// Topmost first: children from the top down, then the clip's own drawing beneath them.
// Hidden clips and everything inside them are never hit. What could only give a target
// that ignores the pointer is not tested at all, so its pictures are never painted for it.
Clip* hitIn(Clip& c, const Affine& m, Point p, Clip* whole) {
  if (!c.visible()) return nullptr;
  Clip* const partsWhole = whole ? whole : (c.mouseChildren() ? nullptr : &c);
  if (!partsWhole || partsWhole->mouseEnabled()) {
    const auto& kids = c.children();
    for (size_t i = kids.size(); i-- > 0;) {
      Clip& k = *kids[i];
      if (Clip* r = hitIn(k, m * k.localMatrix(), p, partsWhole)) return r;
    }
  }
  Clip* const target = whole ? whole : &c;
  if (!target->mouseEnabled() || !m.invertible()) return nullptr;
  // The remembered box turns most misses away without painting the frame.
  const Point local = m.inverse().apply(p);
  if (!c.drawingBounds().contains(local)) return nullptr;
  DrawingPtr d = c.drawing();
  if (d && d->contains(local)) return target;
  return nullptr;
}

}  // namespace

Clip* Stage::hitTest(double x, double y) const {
  if (!root_) return nullptr;
  return hitIn(*root_, root_->localMatrix(), Point{x, y}, nullptr);
}

ClipPtr Stage::hitOwned(double x, double y) const {
  Clip* c = hitTest(x, y);
  return c ? c->shared_from_this() : nullptr;
}

void Stage::on(PointerType t, std::string_view id, PointerHandler h) { stageListeners_[int(t)].add(id, std::move(h)); }
void Stage::off(PointerType t, std::string_view id) { stageListeners_[int(t)].remove(id); }
bool Stage::hasListener(PointerType t, std::string_view id) const { return stageListeners_[int(t)].has(id); }

// Target first, then each ancestor, then the stage-wide handlers. The chain is fixed before
// any handler runs, so a handler that removes a clip changes nothing for this event.
void Stage::dispatchPointer(PointerType t, Clip* target) {
  PointerEvent e{t, target, nullptr, pointer_.x, pointer_.y};
  std::vector<ClipPtr> nested;
  std::vector<ClipPtr>& chain = dispatching_ ? nested : chain_;
  chain.clear();
  for (Clip* c = target; c; c = c->parent()) chain.push_back(c->shared_from_this());
  ++dispatching_;
  for (auto& c : chain) c->dispatch(e);
  auto& l = stageListeners_[int(t)];
  if (!l.empty()) l.call(e);
  --dispatching_;
  chain.clear();
}

void Stage::updateOver(Clip* target) {
  ClipPtr old = over_.lock();
  if (old.get() == target) return;
  if (target)
    over_ = target->shared_from_this();
  else
    over_.reset();
  if (old) dispatchPointer(PointerType::Out, old.get());
  if (target) dispatchPointer(PointerType::Over, target);
}

void Stage::setFollower(Clip* c) {
  if (c)
    follower_ = c->shared_from_this();
  else
    follower_.reset();
}

void Stage::pointerMove(double x, double y) {
  pointer_ = {x, y};
  inside_ = true;
  if (ClipPtr f = follower_.lock()) {
    Point local = f->parent() ? f->parent()->stageToLocal(pointer_) : pointer_;
    f->setPos(local.x, local.y);
  }
  // Held for the whole dispatch: an out handler may take the clip off the tree.
  const ClipPtr target = hitOwned(x, y);
  updateOver(target.get());
  dispatchPointer(PointerType::Move, target.get());
}

void Stage::pointerDown(double x, double y) {
  if (!inside_ || x != pointer_.x || y != pointer_.y) pointerMove(x, y);
  const ClipPtr target = hitOwned(x, y);
  pressed_ = target;
  dispatchPointer(PointerType::Press, target.get());
}

void Stage::pointerUp(double x, double y) {
  if (!inside_ || x != pointer_.x || y != pointer_.y) pointerMove(x, y);
  const ClipPtr target = hitOwned(x, y);
  const ClipPtr pressed = pressed_.lock();
  pressed_.reset();
  dispatchPointer(PointerType::Release, target.get());
  if (target && pressed == target && target->onStage()) dispatchPointer(PointerType::Click, target.get());
}

void Stage::pointerLeave() {
  inside_ = false;
  updateOver(nullptr);
}

// --- keys and lifecycle

bool Stage::keyDown(int code) {
  KeyEvent e;
  e.code = code;
  keys_.callWhile([&e] { return !e.propagationStopped; }, e);
  return e.defaultPrevented;
}

void Stage::activate() { activate_.call(); }
void Stage::deactivate() { deactivate_.call(); }

}  // namespace eng

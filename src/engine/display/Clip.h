// A clip is an instance of a symbol on the display tree: its properties, its timeline
// position, its children and its pointer listeners.
//
// Moving to a frame keeps the placed children whose span holds the new frame, creates the
// missing ones (each constructed at once, depth-first, its frame-1 script run during its
// construction) and removes the others; then the arrived frame's script runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Events.h"
#include "engine/display/Geometry.h"
#include "engine/display/Symbol.h"

namespace eng {

class Stage;
class Clip;
using ClipPtr = std::shared_ptr<Clip>;

enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha };

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  // A constructed clip on frame 1, playing, not yet on the display tree.
  static ClipPtr create(Stage& stage, SymbolPtr symbol, std::string name = {});
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  Stage& stage() const { return *stage_; }
  const Symbol& symbol() const { return *symbol_; }
  const SymbolPtr& symbolPtr() const { return symbol_; }

  // --- properties
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v) { x_ = v; }
  void setY(double v) { y_ = v; }
  void setPos(double x, double y) { x_ = x; y_ = y; }
  void setScaleX(double v) { scaleX_ = v; }
  void setScaleY(double v) { scaleY_ = v; }
  void setScale(double v) { scaleX_ = scaleY_ = v; }
  void setRotation(double v) { rotation_ = v; }
  void setAlpha(double v) { alpha_ = v; }
  void setVisible(bool v) { visible_ = v; }
  double prop(Prop p) const;
  void setProp(Prop p, double v);
  const ColorOffset& colorOffset() const { return color_; }
  void setColorOffset(ColorOffset c) { color_ = c; }

  // Pointer flags: takes the pointer; inner parts take it themselves; the enabled flag.
  bool mouseEnabled() const { return mouseEnabled_; }
  bool mouseChildren() const { return mouseChildren_; }
  bool buttonMode() const { return buttonMode_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }
  void setButtonMode(bool v) { buttonMode_ = v; }

  // --- timeline
  int currentFrame() const { return frame_; }
  int totalFrames() const { return symbol_->frames; }
  // The label of the nearest labelled frame at or before the current one ("" for none).
  std::string_view currentLabel() const { return symbol_->labelAt(frame_); }
  bool isPlaying() const { return playing_; }
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  // An unknown label is logged and ignored.
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(std::string_view label);
  void nextFrame();  // and stop
  void prevFrame();  // and stop
  // One frame of playing: the next frame, or frame 1 after the last. Does not run the
  // arrived frame's script (the tick runs it); returns whether the frame changed.
  bool stepForTick();
  // Runs the script of the current frame, if it has one.
  void runFrameScript();

  // --- children
  const std::vector<ClipPtr>& children() const { return children_; }
  Clip* parent() const { return parent_; }
  // Direct child by instance name, or null.
  Clip* child(std::string_view name) const;
  // Dotted path of instance names below this clip ("horseMc1.waterMc"), or null.
  Clip* find(std::string_view dotted) const;
  // Longest prefix of `dotted` that resolves, for messages ("" when even the first fails).
  std::string resolvingPrefix(std::string_view dotted) const;
  // Re-parents `c` on top of this clip's children; it leaves the care of its old timeline.
  void addChild(ClipPtr c);
  void addChildAt(ClipPtr c, size_t index);
  void removeChild(Clip& c);
  void removeFromParent();
  bool contains(const Clip& descendant) const;
  // Dotted path from the root ("" for the root itself).
  std::string path() const;
  // On the stage's display tree.
  bool onStage() const;

  // --- picture
  // The own drawing shown now: the instance's override if set, else the symbol's frame.
  DrawingPtr drawing() const;
  // Local box of that drawing; a painted frame measured before is not painted again.
  Rect drawingBounds() const;
  // Replaces the symbol's pictures for this instance (text fields, loaded bitmaps); null
  // goes back to the symbol's.
  void setDrawing(DrawingPtr d) { override_ = std::move(d); }

  // --- geometry
  Affine localMatrix() const { return Affine::fromProps(x_, y_, scaleX_, scaleY_, rotation_); }
  // Local to stage.
  Affine stageMatrix() const;
  Point localToStage(Point p) const { return stageMatrix().apply(p); }
  Point stageToLocal(Point p) const { return stageMatrix().inverse().apply(p); }
  // Stage box of the own drawing and every descendant, hidden ones included.
  Rect stageBounds() const;
  bool overlaps(const Clip& other) const { return stageBounds().overlaps(other.stageBounds()); }

  // --- pointer listeners on this clip (target or bubbling)
  void on(PointerType t, std::string_view id, PointerHandler h);
  void off(PointerType t, std::string_view id);
  bool hasListener(PointerType t, std::string_view id) const;
  void dispatch(const PointerEvent& e);  // runs this clip's listeners for e.type

  // --- calls into the controller, by operation name
  void call(std::string_view op);
  // Calls only while the root's current label is `scene`.
  void callInScene(std::string_view scene, std::string_view op);

 private:
  friend class Stage;
  Clip(Stage& stage, SymbolPtr symbol, std::string name);
  void construct();
  void moveTo(int frame);  // sync children for `frame`, no script
  void go(int frame, bool play);
  void go(std::string_view label, bool play);
  void syncPlacements();
  void boundsInto(Rect& out, const Affine& m) const;
  void detachChild(size_t index);

  Stage* stage_;
  SymbolPtr symbol_;
  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  ColorOffset color_;
  bool mouseEnabled_ = true, mouseChildren_ = true, buttonMode_ = false;

  int frame_ = 1;
  bool playing_ = true;
  uint64_t gotoSerial_ = 0;  // bumps on every frame move, so a script runs once per arrival

  std::vector<ClipPtr> children_;
  Clip* parent_ = nullptr;
  int placement_ = -1;                // index of the placement this clip came from, -1: by code
  std::vector<Clip*> slots_;          // per placement: the child it made, or null
  std::vector<bool> released_;        // per placement: its child was taken away this span
  DrawingPtr override_;
  ListenerList<PointerHandler> listeners_[kPointerTypes];
};

}  // namespace eng

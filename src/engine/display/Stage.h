// The stage: the root of the display tree, pointer and key dispatch, lifecycle events,
// and the controller hook through which the art's scripts call the game by operation name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/display/Clip.h"
#include "engine/display/Events.h"

namespace eng {

inline constexpr double kStageWidth = 800;
inline constexpr double kStageHeight = 600;

// The game's side of the art's callbacks.
class Controller {
 public:
  virtual ~Controller() = default;
  // Runs a public operation by name; `from` is the clip whose script asked.
  virtual void invoke(std::string_view op, Clip& from) = 0;
};

class Stage {
 public:
  Stage();
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // The root clip (the main timeline) is made from `symbol` and constructed at once.
  void setRoot(SymbolPtr symbol);
  Clip& root() const { return *root_; }
  bool hasRoot() const { return root_ != nullptr; }
  // Dotted path from the root; null when any part is missing.
  Clip* find(std::string_view dotted) const;
  // The root's current label.
  std::string_view sceneLabel() const;

  // Where the game goes from the scene now showing, when it knows (the chooser or the closing
  // screen after the loading sheet, the title after the closing screen): a frame of the main
  // timeline, so that the window can paint that scene's entry ahead. `covered`: this scene
  // ends under what covers it now, so nothing it hides will show again. Forgotten once the
  // main timeline leaves the frame it was given in.
  struct NextScene {
    int frame = 0;  // 0: not known
    bool covered = false;
  };
  void expectScene(int frame, bool covered);
  NextScene expectedScene() const;

  void setController(Controller* c) { controller_ = c; }
  Controller* controller() const { return controller_; }
  // Calls the controller; with none set, or a missing clip, it is logged and ignored.
  void invoke(std::string_view op, Clip& from);

  Random& random() { return random_; }

  // --- frames: phases 1 and 2 of a tick (see Runtime::tick for the whole order)
  // Advances every playing clip on the tree by one frame, then runs the scripts of the
  // frames reached. Clips constructed during this call wait for the next.
  void advanceFrames();

  // --- pointer input, in stage units
  void pointerMove(double x, double y);
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  // The pointer left the window: pointer-out to what it was over.
  void pointerLeave();
  Point pointer() const { return pointer_; }
  bool pointerInside() const { return inside_; }
  // The clip that would take a press at (x, y), or null for the stage itself.
  Clip* hitTest(double x, double y) const;

  // Stage-wide pointer handlers see every event of their type, with its target.
  void on(PointerType t, std::string_view id, PointerHandler h);
  void off(PointerType t, std::string_view id);
  bool hasListener(PointerType t, std::string_view id) const;

  // --- keys and lifecycle
  void onKey(std::string_view id, KeyHandler h) { keys_.add(id, std::move(h)); }
  void offKey(std::string_view id) { keys_.remove(id); }
  // Returns whether the default action was prevented.
  bool keyDown(int code);
  void onActivate(std::string_view id, Notify h) { activate_.add(id, std::move(h)); }
  void onDeactivate(std::string_view id, Notify h) { deactivate_.add(id, std::move(h)); }
  void offActivate(std::string_view id) { activate_.remove(id); }
  void offDeactivate(std::string_view id) { deactivate_.remove(id); }
  void activate();
  void deactivate();

  // --- what the host shows
  bool systemPointerShown() const { return systemPointer_; }
  void setSystemPointerShown(bool v) { systemPointer_ = v; }
  // The clip that follows the pointer with its origin on it, if any.
  void setFollower(Clip* c);
  Clip* follower() const { return follower_.lock().get(); }
  enum class Quality { Low, High };
  void setQuality(Quality q) { quality_ = q; }
  Quality quality() const { return quality_; }

  // Exit requested by the game (the host ends the loop).
  void requestExit() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }

 private:
  friend class Clip;
  void dispatchPointer(PointerType t, Clip* target);
  ClipPtr hitOwned(double x, double y) const;
  void updateOver(Clip* target);

  ClipPtr root_;
  Controller* controller_ = nullptr;
  int expectedFrom_ = 0;  // the root's frame the next scene was given in
  NextScene expected_;
  Random random_;
  std::vector<std::weak_ptr<Clip>> tickList_;            // reused each tick
  std::vector<std::pair<std::weak_ptr<Clip>, uint64_t>> reached_;  // reused each tick
  std::vector<ClipPtr> chain_;                            // reused for bubbling
  int dispatching_ = 0;

  Point pointer_;
  bool inside_ = false;
  std::weak_ptr<Clip> over_, pressed_;
  std::weak_ptr<Clip> follower_;
  ListenerList<PointerHandler> stageListeners_[kPointerTypes];
  ListenerList<KeyHandler> keys_;
  ListenerList<Notify> activate_, deactivate_;
  bool systemPointer_ = true;
  Quality quality_ = Quality::High;
  bool exitRequested_ = false;
};

}  // namespace eng

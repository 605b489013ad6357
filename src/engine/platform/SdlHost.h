// The window host on SDL2: a resizable, high-DPI window with the stage letterboxed in it,
// mouse and touch as one pointer, device keys, background and foreground, opening addresses,
// and the real-time loop that moves the game clock with the wall clock.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Geometry.h"
#include "engine/display/Events.h"
#include "engine/platform/FrameTimes.h"
#include "engine/platform/SceneFrameTimes.h"
#include "engine/platform/Host.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SdlLookahead.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace eng {

class Runtime;
class SdlCompositor;
struct Symbol;
class UrlOpener;

class SdlHost : public Host {
 public:
  struct Options {
    int width = 800, height = 600;  // window size in points
    std::string title = "Unicorn Salon";
    bool software = false;  // the software compositor even where a GPU is (see SdlRenderer.h)
    // When the program started: the first frame on screen logs how long it took.
    std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
    // The timeline the game shows: the pictures of its first frame are painted while the
    // window opens (see SdlOpeningPaint.h). Null: the first frame paints them.
    const Symbol* opening = nullptr;
  };
  explicit SdlHost(Runtime& rt) : SdlHost(rt, Options{}) {}
  SdlHost(Runtime& rt, Options opt);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // The window and its compositor exist.
  bool ok() const { return compositor_ != nullptr; }

  void pump() override;
  // Draws the tree if anything on it changed; nothing while in the background.
  void present() override;
  bool quitRequested() const override { return quit_; }
  int runRealTime() override;
  // One turn of the real-time loop (a browser calls it once a frame): moves the clock to the
  // wall's time, delivers events, draws if anything changed. False once the game exits or
  // the window closes.
  bool turn();
  // One turn for a replay that drives the window: deliver the window's events, then draw.
  void renderFrame() {
    pump();
    present();
  }

  // Called once, when the first frame is on screen.
  void onFirstFrame(std::function<void()> f) { firstFrame_ = std::move(f); }

  // Addresses go to the system through SDL_OpenURL.
  void installUrlHandler(UrlOpener& opener);

  // A window position in points to stage units, through the current letterbox.
  Point toStage(double x, double y) const;
  // The application is in the foreground.
  bool active() const { return active_; }

  SDL_Window* window() const { return window_; }
  // The GPU's renderer, or null where the window is composited in software.
  SDL_Renderer* renderer() const { return renderer_; }
  SdlCompositor& compositor() { return *compositor_; }
  const FrameTimes& frameTimes() const { return frameTimes_; }
  const SceneFrameTimes& sceneFrameTimes() const { return sceneTimes_; }

 private:
  static int appEventWatch(void* self, SDL_Event* e);
  void handle(const SDL_Event& e);
  void setActive(bool on);
  void deliver(InputRecord::Kind kind, Point p, int code = 0);
  // The runtime's overlay (a banner strip, full-screen ad views), in window points.
  double overlayTop() const;  // points
  bool overlayTakes(PointerType type, double x, double y);
  void syncCursor();
  bool drawingAllowed() const;
  Micros wallNow() const;  // game time that the wall clock has reached

  Runtime& rt_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCompositor> compositor_;
  DisplayList list_, overList_;
  Lookahead lookahead_;  // what the next frames are expected to draw
  bool videoInit_ = false;
  bool quit_ = false;
  bool active_ = true;
  bool inputArrived_ = false;
  bool cursorShown_ = true;
  bool fingerDown_ = false;
  bool presented_ = false;  // the first frame is on screen
  FrameTimes frameTimes_;   // drawing and presenting, logged when the window closes
  SceneFrameTimes sceneTimes_;  // the same, scene by scene
  std::chrono::steady_clock::time_point launched_;
  std::function<void()> firstFrame_;
  int64_t finger_ = 0;  // the touch that is the pointer while fingerDown_
  unsigned long mainThread_ = 0;
  // Set by the event watch, which may run on the system's thread: 1 background, 2 foreground.
  std::atomic<int> pendingApp_{0};
  // The real-time loop: the wall clock's start, the game time then, wall time lost to stalls.
  bool realTime_ = false;
  uint64_t wallBase_ = 0;
  Micros gameBase_ = 0, lost_ = 0;
};

}  // namespace eng

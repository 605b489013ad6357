// The host in a browser page: the SDL window host on the page's canvas, with the loop on
// the browser's frame callback. The canvas fills the page (the page's styles size it) and
// is drawn at the device's pixel ratio; the stage is letterboxed in it as in a window.
// Mouse and touch are one pointer; a hidden page is a deactivation; Escape and the
// browser's Back (a tablet's Back button) are the game's Back key; addresses open in a new
// tab through window.open.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/platform/Host.h"
#include "engine/platform/SdlHost.h"

namespace eng {

class Runtime;
class UrlOpener;

class WebHost : public Host {
 public:
  WebHost(Runtime& rt, SdlHost::Options opt);
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  bool ok() const { return sdl_.ok(); }
  void pump() override;
  // Draws like the window; see reportFrames.
  void present() override;
  bool quitRequested() const override { return sdl_.quitRequested(); }
  // Hands the game to the browser's frame callback and returns at once: the page goes on
  // after main() has returned. When the game exits, the page stops and goes back to the
  // page it came from, if any.
  int runRealTime() override;
  // One turn of runRealTime's loop, for a page that starts the game a few frames in: false
  // once the game has exited (and the page has been left).
  bool realTimeTurn();
  // Runs `turn` once every browser frame until it returns false (the replay in the page).
  void everyFrame(std::function<bool()> turn);

  void installUrlHandler(UrlOpener& opener);
  SdlHost& window() { return sdl_; }

 private:
  static void frame(void* self);
  void pushBackPresses();  // the browser's Back presses, as the device's Back key
  // Sets the page's "first-frame" mark once, and window.usFrames and the drawing scene's
  // window.usScenes entry after every frame drawn.
  void reportFrames();
  SdlHost sdl_;
  std::function<bool()> turn_;
  bool marked_ = false;
  uint64_t reported_ = 0;  // frames drawn when window.usFrames was last set
};

}  // namespace eng

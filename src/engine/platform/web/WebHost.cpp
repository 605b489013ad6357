#include "engine/platform/web/WebHost.h"

#include <SDL.h>
#include <emscripten.h>

#include "engine/Runtime.h"
#include "engine/platform/UrlOpener.h"

namespace eng {

namespace {

// The browser's Back comes to the game as its Back key: a history entry of the game's own
// is pushed at the end of the first touch or click (browsers skip entries pushed without
// the player's doing, and a touch counts only as it ends), and popping it counts a press
// and pushes it again.
EM_JS(void, us_web_trap_back, (), {
  Module.usBackPresses = 0;
  Module.usBackArmed = false;
  var arm = function() {
    if (Module.usBackArmed) return;
    Module.usBackArmed = true;
    history.pushState({unicornSalon: true}, "");
  };
  window.addEventListener('pointerup', arm, true);
  window.addEventListener('keyup', arm, true);
  window.addEventListener('popstate', function() {
    if (!Module.usBackArmed || Module.usLeaving) return;
    Module.usBackPresses++;
    history.pushState({unicornSalon: true}, "");
  });
});

EM_JS(int, us_web_take_back_presses, (), {
  var n = Module.usBackPresses | 0;
  Module.usBackPresses = 0;
  return n;
});

// The game has exited: back to the page before it, past the game's own entry.
EM_JS(void, us_web_leave, (), {
  Module.usLeaving = true;
  history.go(Module.usBackArmed ? -2 : -1);
});

EM_JS(void, us_web_mark_first_frame, (), {
  if (typeof performance !== 'undefined' && performance.mark) performance.mark('first-frame');
});

// How long frames take to draw, for the page's driver to read.
EM_JS(void, us_web_frame_times, (double count, int medianMs, int p99Ms, double over60Hz), {
  window.usFrames = {count: count, medianMs: medianMs, p99Ms: p99Ms, over60Hz: over60Hz};
});

// The same for the scene that drew last, in window.usScenes by its label; window.usScene
// names it, so that the driver can put each browser frame under its scene.
EM_JS(void, us_web_scene_frames, (const char* label, double count, int medianMs, int p99Ms), {
  var scene = UTF8ToString(label);
  window.usScene = scene;
  window.usScenes = window.usScenes || {};
  window.usScenes[scene] = {count: count, medianMs: medianMs, p99Ms: p99Ms};
});

// A new tab that cannot reach back into the game's page.
EM_JS(int, us_web_open, (const char* url), {
  window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  return 1;
});

// Escape on a keyboard is the game's Back key, as on a phone.
int escapeIsBack(void*, SDL_Event* e) {
  if ((e->type == SDL_KEYDOWN || e->type == SDL_KEYUP) && e->key.keysym.sym == SDLK_ESCAPE)
    e->key.keysym.sym = SDLK_AC_BACK;
  return 1;
}

}  // namespace

WebHost::WebHost(Runtime& rt, SdlHost::Options opt) : sdl_(rt, opt) {
  if (!sdl_.ok()) return;
  SDL_SetEventFilter(&escapeIsBack, nullptr);
  us_web_trap_back();
}

WebHost::~WebHost() {
  if (sdl_.ok()) SDL_SetEventFilter(nullptr, nullptr);
}

void WebHost::pushBackPresses() {
  for (int n = us_web_take_back_presses(); n > 0; --n) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
  }
}

void WebHost::reportFrames() {
  const FrameTimes& times = sdl_.frameTimes();
  if (times.count() == reported_) return;
  reported_ = times.count();
  if (!marked_) {
    marked_ = true;
    us_web_mark_first_frame();
  }
  us_web_frame_times(double(times.count()), times.percentileMs(0.5), times.percentileMs(0.99), times.shareOver60Hz());
  if (const SceneFrameTimes::Scene* s = sdl_.sceneFrameTimes().last())
    us_web_scene_frames(s->label.c_str(), double(s->times.count()), s->times.percentileMs(0.5), s->times.percentileMs(0.99));
}

void WebHost::pump() {
  pushBackPresses();
  sdl_.pump();
}

void WebHost::present() {
  sdl_.present();
  reportFrames();
}

void WebHost::installUrlHandler(UrlOpener& opener) {
  opener.setSystemOpen([](const std::string& url) { return us_web_open(url.c_str()) != 0; });
}

bool WebHost::realTimeTurn() {
  pushBackPresses();
  const bool goesOn = sdl_.turn();
  reportFrames();
  if (goesOn) return true;
  SDL_PauseAudio(1);
  us_web_leave();
  return false;
}

int WebHost::runRealTime() {
  if (!ok()) return 1;
  everyFrame([this] { return realTimeTurn(); });
  return 0;
}

void WebHost::everyFrame(std::function<bool()> turn) {
  turn_ = std::move(turn);
  // 0 frames a second: the browser's own frame callback (requestAnimationFrame).
  emscripten_set_main_loop_arg(&WebHost::frame, this, 0, false);
}

void WebHost::frame(void* self) {
  auto* host = static_cast<WebHost*>(self);
  if (host->turn_ && host->turn_()) return;
  emscripten_cancel_main_loop();
}

}  // namespace eng

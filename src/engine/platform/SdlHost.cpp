#include "engine/platform/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlBlankFrame.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/SdlCompositor.h"
#include "engine/render/SdlOpeningPaint.h"

namespace eng {

namespace {

// A stall (a breakpoint, a suspended laptop) moves the game on by at most this per turn.
constexpr Micros kMaxStep = 250'000;
// Longest sleep while waiting for events, so the loop looks at the clock now and then.
constexpr int kMaxWaitMs = 100;

constexpr int kAppBackground = 1;
constexpr int kAppForeground = 2;

}  // namespace

SdlHost::SdlHost(Runtime& rt, Options opt) : rt_(rt), launched_(opt.launched) {
  // The first frame's pictures are painted meanwhile, for the size asked for (a high-density
  // screen's pixels are known only once the window is open: then they are not used).
  std::unique_ptr<SdlTextureCache> early;
  if (opt.opening) early = paintOpening(*opt.opening, std::max(1, opt.width), std::max(1, opt.height));
  // The device's Back key comes to the game instead of closing the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // A click that brings the window to the front is a click in the game too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    logLine(std::string("No video: ") + SDL_GetError());
    return;
  }
  videoInit_ = true;
  mainThread_ = SDL_ThreadID();
  window_ = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, opt.width), std::max(1, opt.height),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    logLine(std::string("No window: ") + SDL_GetError());
    return;
  }
  const WindowRenderer how = createWindowRenderer(window_, opt.software ? RendererChoice::Software : RendererChoice::Auto);
  if (!how.ok()) {
    logLine(std::string("No renderer: ") + SDL_GetError());
    return;
  }
  renderer_ = how.renderer;
  if (renderer_) {
    compositor_ = std::make_unique<SdlCompositor>(renderer_);
  } else {
    compositor_ = std::make_unique<SdlCompositor>(window_, std::move(early));
    showBlankFrame(window_);
  }
  // Trying renderers may hide and show the window again; none of that is the player's doing.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  SDL_AddEventWatch(&SdlHost::appEventWatch, this);
}

SdlHost::~SdlHost() {
  if (frameTimes_.count()) logLine(frameTimes_.summary());
  for (const std::string& line : sceneTimes_.summaries()) logLine(line);
  if (compositor_) SDL_DelEventWatch(&SdlHost::appEventWatch, this);
  compositor_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (!cursorShown_) SDL_ShowCursor(SDL_ENABLE);
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlHost::appEventWatch(void* self, SDL_Event* e) {
  auto* host = static_cast<SdlHost*>(self);
  int state = 0;
  if (e->type == SDL_APP_WILLENTERBACKGROUND) state = kAppBackground;
  if (e->type == SDL_APP_DIDENTERFOREGROUND) state = kAppForeground;
  if (state == 0) return 1;
  // On the game's thread the change happens at once, before the system suspends us;
  // from another thread it waits for the next pump.
  if (SDL_ThreadID() == host->mainThread_)
    host->setActive(state == kAppForeground);
  else
    host->pendingApp_.store(state);
  return 1;
}

void SdlHost::installUrlHandler(UrlOpener& opener) {
  opener.setSystemOpen([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
}

Point SdlHost::toStage(double x, double y) const {
  int winW = 0, winH = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(window_, &winW, &winH);
  compositor_->outputSize(outW, outH);
  return windowToStage(x, y, winW, winH, outW, outH, overlayTop() * (winH > 0 ? double(outH) / winH : 1));
}

double SdlHost::overlayTop() const {
  Overlay* o = rt_.overlay();
  if (!o) return 0;
  int winW = 0, winH = 0;
  SDL_GetWindowSize(window_, &winW, &winH);
  return o->reservedTop(winW, winH);
}

bool SdlHost::overlayTakes(PointerType type, double x, double y) {
  Overlay* o = rt_.overlay();
  if (!o) return false;
  int winW = 0, winH = 0;
  SDL_GetWindowSize(window_, &winW, &winH);
  if (!o->pointer(type, x, y, winW, winH)) return false;
  if (type == PointerType::Move && rt_.stage().pointerInside()) rt_.stage().pointerLeave();
  // Recorded in stage units like any input: a replay hands it to the overlay again.
  const InputRecord::Kind kind = type == PointerType::Press     ? InputRecord::Kind::Press
                                 : type == PointerType::Release ? InputRecord::Kind::Release
                                                                : InputRecord::Kind::Move;
  deliver(kind, toStage(x, y));
  return true;
}

void SdlHost::setActive(bool on) {
  if (on == active_) return;
  active_ = on;
  if (on) {
    if (compositor_) compositor_->invalidate();
    inputArrived_ = true;  // draw at once on return
    rt_.stage().activate();
    deliver(InputRecord::Kind::Activate, {});
  } else {
    rt_.stage().deactivate();
    deliver(InputRecord::Kind::Deactivate, {});
  }
}

void SdlHost::deliver(InputRecord::Kind kind, Point p, int code) {
  inputArrived_ = true;
  if (!observer_) return;
  InputRecord r{kind, p.x, p.y, code, rt_.clock().now()};
  observer_(r);
}

void SdlHost::pump() {
  if (!ok()) return;
  if (const int s = pendingApp_.exchange(0)) setActive(s == kAppForeground);
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  syncCursor();
  rt_.mixer().update(rt_.sounds());
}

void SdlHost::handle(const SDL_Event& e) {
  Stage& stage = rt_.stage();
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setActive(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setActive(true);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          setActive(false);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          setActive(true);
          break;
        case SDL_WINDOWEVENT_LEAVE:
          stage.pointerLeave();
          inputArrived_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          compositor_->invalidate();
          inputArrived_ = true;
          break;
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
      }
      break;
    case SDL_RENDER_DEVICE_RESET:  // the textures are gone with the device
      compositor_->cache().clear();
      compositor_->invalidate();
      inputArrived_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
      compositor_->invalidate();
      inputArrived_ = true;
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || overlayTakes(PointerType::Move, e.motion.x, e.motion.y)) break;
      {
        const Point p = toStage(e.motion.x, e.motion.y);
        stage.pointerMove(p.x, p.y);
        deliver(InputRecord::Kind::Move, p);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (overlayTakes(e.type == SDL_MOUSEBUTTONDOWN ? PointerType::Press : PointerType::Release, e.button.x, e.button.y))
        break;
      {
        const Point p = toStage(e.button.x, e.button.y);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          stage.pointerDown(p.x, p.y);
          deliver(InputRecord::Kind::Press, p);
        } else {
          stage.pointerUp(p.x, p.y);
          deliver(InputRecord::Kind::Release, p);
        }
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger down is the pointer until it lifts; other fingers are ignored.
      if (e.type == SDL_FINGERDOWN && !fingerDown_) {
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
      } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
        break;
      }
      int outW = 0, outH = 0, winW = 0, winH = 0;
      compositor_->outputSize(outW, outH);
      SDL_GetWindowSize(window_, &winW, &winH);
      const PointerType type = e.type == SDL_FINGERDOWN   ? PointerType::Press
                               : e.type == SDL_FINGERUP ? PointerType::Release
                                                        : PointerType::Move;
      if (type == PointerType::Release) fingerDown_ = false;
      if (overlayTakes(type, e.tfinger.x * winW, e.tfinger.y * winH)) break;
      const Point p = touchToStage(e.tfinger.x, e.tfinger.y, outW, outH, overlayTop() * (winH > 0 ? double(outH) / winH : 1));
      if (e.type == SDL_FINGERDOWN) {
        stage.pointerDown(p.x, p.y);
        deliver(InputRecord::Kind::Press, p);
      } else if (e.type == SDL_FINGERMOTION) {
        stage.pointerMove(p.x, p.y);
        deliver(InputRecord::Kind::Move, p);
      } else {
        fingerDown_ = false;
        stage.pointerUp(p.x, p.y);
        deliver(InputRecord::Kind::Release, p);
      }
      break;
    }
    case SDL_KEYDOWN: {
      if (e.key.repeat) break;
      const int code = gameKeyCode(e.key.keysym.sym);
      // A full-screen view of the platform's overlay takes the keys while it shows.
      eng::Overlay* over = rt_.overlay();
      const bool prevented = (over && over->key(code)) || stage.keyDown(code);
      deliver(InputRecord::Kind::Key, stage.pointer(), code);
      // The system's own action for Back is to leave the application.
      if (!prevented && code == key::Back) quit_ = true;
      break;
    }
    default:
      break;
  }
}

void SdlHost::syncCursor() {
  const bool shown = rt_.stage().systemPointerShown();
  if (shown == cursorShown_) return;
  cursorShown_ = shown;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlHost::drawingAllowed() const { return ok() && active_ && rt_.frameRate() > 0; }

void SdlHost::present() {
  syncCursor();
  if (!drawingAllowed()) return;
  const uint64_t start = SDL_GetPerformanceCounter();
  Stage& stage = rt_.stage();
  if (stage.hasRoot())
    buildDisplayList(stage.root(), list_);
  else
    list_.clear();
  Overlay* over = rt_.overlay();
  int winW = 0, winH = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(window_, &winW, &winH);
  compositor_->outputSize(outW, outH);
  const double pixelsPerPoint = winH > 0 ? double(outH) / winH : 1;
  if (over)
    over->build(winW, winH, overList_);
  else
    overList_.clear();
  compositor_->setTopInset(overlayTop() * pixelsPerPoint);
  const bool drew = compositor_->draw(list_, &overList_, pixelsPerPoint);
  if (drew) compositor_->present();
  // Until the next frame is due, the painters paint what it is expected to draw.
  if (stage.hasRoot()) lookahead_.paintAhead(list_, stage, *compositor_);
  if (!drew) return;
  const double drawMs = double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
  frameTimes_.add(drawMs);
  sceneTimes_.add(stage.sceneLabel(), drawMs);
  if (presented_) return;
  presented_ = true;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - launched_);
  logLine("First frame on screen " + std::to_string(ms.count()) + " ms after launch");
  if (firstFrame_) std::exchange(firstFrame_, nullptr)();
}

Micros SdlHost::wallNow() const {
  const double ticks = double(SDL_GetPerformanceCounter() - wallBase_);
  return gameBase_ + Micros(ticks * 1e6 / double(SDL_GetPerformanceFrequency())) - lost_;
}

bool SdlHost::turn() {
  if (quit_ || rt_.stage().exitRequested()) return false;
  Scheduler& sched = rt_.scheduler();
  if (!realTime_) {
    realTime_ = true;
    wallBase_ = SDL_GetPerformanceCounter();
    gameBase_ = rt_.clock().now();
    inputArrived_ = true;  // the first frame
  }
  Micros target = wallNow();
  if (target - sched.now() > kMaxStep) {
    lost_ += target - sched.now() - kMaxStep;
    target = sched.now() + kMaxStep;
  }
  const uint64_t frames = sched.framesTicked();
  sched.advanceTo(target);
  const bool ticked = sched.framesTicked() != frames;
  pump();
  if (quit_ || rt_.stage().exitRequested()) return false;
  if (ticked || inputArrived_) {
    inputArrived_ = false;
    present();
  }
  return true;
}

int SdlHost::runRealTime() {
  if (!ok()) {
    logLine("The game needs a window to run in real time");
    return 1;
  }
  while (turn()) {
    // Sleep until the next thing is due or an event arrives.
    const Micros due = rt_.scheduler().nextDue();
    const Micros wait = due < 0 ? Micros(kMaxWaitMs) * 1000 : due - wallNow();
    if (wait > 0) SDL_WaitEventTimeout(nullptr, int(std::min<Micros>(kMaxWaitMs, (wait + 999) / 1000)));
  }
  return 0;
}

}  // namespace eng

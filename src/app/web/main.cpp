// unicorn-salon in a browser page: the game on the page's canvas; or, with
// ?replay=<relative url>&size=WxH, a replay script from the page's own site played in real
// time, its outcome left in window.usReplay = {done, exitCode, stderr}.
#include <emscripten.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "app/Harness.h"
#include "app/HeadlessGame.h"
#include "app/ReplayScript.h"
#include "app/WebReplay.h"
#include "app/web/PageParams.h"
#include "app/web/PhotoDownload.h"
#include "art/Library.h"
#include "engine/Runtime.h"
#include "engine/audio/SdlMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/web/WebFetcher.h"
#include "engine/platform/web/WebHost.h"

namespace {

EM_JS(void, us_fetch_script, (const char* address), {
  Module.usScript = null;
  fetch(UTF8ToString(address), {credentials: 'same-origin'})
    .then(function(r) { return r.ok ? r.text() : Promise.reject('HTTP status ' + r.status); })
    .then(function(t) { Module.usScript = {ok: true, text: t}; })
    .catch(function(e) { Module.usScript = {ok: false, text: String(e)}; });
});
// 0 on its way, 1 here, 2 failed; the text (or why not) is copied out once here.
EM_JS(int, us_script_state, (), { return Module.usScript ? (Module.usScript.ok ? 1 : 2) : 0; });
EM_JS(int, us_script_bytes, (), { return lengthBytesUTF8(Module.usScript.text); });
EM_JS(void, us_script_copy, (char* out, int room), { stringToUTF8(Module.usScript.text, out, room); });
EM_JS(void, us_mark, (const char* name), {
  if (typeof performance !== 'undefined' && performance.mark) performance.mark(UTF8ToString(name));
});
EM_JS(void, us_replay_done, (int code, const char* err), {
  window.usReplay = {done: true, exitCode: code, stderr: UTF8ToString(err)};
});

std::unique_ptr<eng::Mixer> mixer() {
  auto m = std::make_unique<eng::SdlMixer>();
  if (m->ok()) return m;
  eng::logLine("No audio device: the game runs silent");
  return nullptr;
}

// Everything the page runs; made once and kept for as long as the page is open.
class Page {
 public:
  Page(app::web::PageParams params, std::chrono::steady_clock::time_point launched)
      : params_(std::move(params)), world_(settings(params_), app::HeadlessGame::Start::Later), rt_(world_.runtime()) {
    eng::Log::global().addSink(eng::stderrSink());
    eng::Log::global().addSink([this](std::string_view line) {
      (stderr_ += line) += '\n';
      app::web::offerSavedPhoto(line);
    });
    ::setenv("XDG_PICTURES_DIR", app::web::kPhotoFolder, 1);
    // The sounds are made on threads of their own once the first frame is on screen.
    rt_.sounds().holdMakers();
    art::loadSounds(rt_.sounds(), rt_.mixer().hearsSamples());
    buildLibrary();
    eng::SdlHost::Options wo;
    wo.width = params_.width;
    wo.height = params_.height;
    wo.launched = launched;
    host_ = std::make_unique<eng::WebHost>(rt_, wo);
    host_->installUrlHandler(world_.urls());
    host_->window().onFirstFrame([this] { rt_.sounds().releaseMakers(); });
  }

  void start() {
    if (!params_.problem.empty()) return finish(app::kReplayMalformed, params_.problem + "\n");
    if (!host_->ok()) return finish(1, "cannot open the window\n");
    if (params_.replay.empty()) {
      host_->everyFrame([this] {
        if (!libraryReady()) return true;
        if (!started_) {
          started_ = true;
          world_.settings().seed = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
          world_.start();
        }
        return host_->realTimeTurn();
      });
      return;
    }
    us_fetch_script(params_.replay.c_str());
    host_->everyFrame([this] { return !libraryReady() || replayTurn(); });
  }

 private:
  // The art library is built on a worker while the page opens its canvas and the browser's
  // thread stays free; the game is made in the first frame that finds it built. With no
  // worker to be had, it is built here.
  void buildLibrary() {
    try {
      std::thread([this] {
        art::symbols();
        libraryBuilt_.store(true, std::memory_order_release);
      }).detach();
    } catch (const std::system_error&) {
      art::symbols();
      libraryBuilt_.store(true, std::memory_order_release);
    }
  }

  bool libraryReady() {
    if (!libraryBuilt_.load(std::memory_order_acquire)) return false;
    if (!libraryMarked_) {
      libraryMarked_ = true;
      us_mark("art-library");
    }
    return true;
  }

  // The game with the page's fetcher and feed host; a harness only for a replay.
  static app::GameSettings settings(const app::web::PageParams& params) {
    app::GameSettings s;
    s.mixer = mixer();
    s.fetcher = [](eng::Runtime& rt) { return std::make_unique<eng::net::WebFetcher>(rt.scheduler(), &rt.trace()); };
    s.config.feedHost = params.feedHost;
    s.width = params.width;
    s.height = params.height;
    s.harness = false;
    return s;
  }

  // Waits for the script, then plays it a slice every frame.
  bool replayTurn() {
    if (!replay_) {
      const int state = us_script_state();
      if (state == 0) return true;
      if (state == 2 || us_script_bytes() > int(app::kLargestScriptBytes)) {
        finish(app::kReplayMalformed, "cannot read the replay " + params_.replay + "\n");
        return false;
      }
      std::string text(size_t(us_script_bytes()) + 1, '\0');
      us_script_copy(text.data(), int(text.size()));
      text.pop_back();
      app::ParsedScript script = app::parseScript(text);
      if (!script.ok()) {
        finish(app::kReplayMalformed, script.error->describe() + "\n");
        return false;
      }
      world_.settings().seed = 1;  // replays are reproducible
      world_.settings().harness = true;
      world_.start();
      app::Replay::Options ro;
      ro.shotWidth = params_.width;
      ro.shotHeight = params_.height;
      ro.window = host_.get();
      ro.realTime = true;
      replay_ = std::make_unique<app::WebReplay>(world_.harness(), std::move(script.script), ro);
      replayStart_ = std::chrono::steady_clock::now();
    }
    host_->pump();
    const auto wall = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - replayStart_);
    const bool goesOn = replay_->turn(wall.count());
    host_->present();
    if (goesOn) return true;
    finish(replay_->exitCode(), replay_->messages());
    return false;
  }

  void finish(int code, const std::string& messages) {
    if (!messages.empty()) eng::logLine(messages.substr(0, messages.size() - 1));
    us_replay_done(code, stderr_.c_str());
  }

  app::web::PageParams params_;
  std::string stderr_;  // what the window would write to stderr
  app::HeadlessGame world_;
  eng::Runtime& rt_;
  std::unique_ptr<eng::WebHost> host_;
  std::unique_ptr<app::WebReplay> replay_;
  std::chrono::steady_clock::time_point replayStart_;
  std::atomic<bool> libraryBuilt_{false};
  bool libraryMarked_ = false;
  bool started_ = false;  // the game, once the library is built
};

}  // namespace

int main() {
  const auto launched = std::chrono::steady_clock::now();
  us_mark("main");
  // The page goes on after main returns, on the browser's frame callback.
  auto* page = new Page(app::web::pageParams(), launched);
  page->start();
  return 0;
}

// unicorn-salon in a browser page: the game on the page's canvas; or, with
// ?replay=<relative url>&size=WxH, a replay script from the page's own site played in real
// time, its outcome left in window.usReplay = {done, exitCode, stderr}.
#include <emscripten.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/Activities.h"
#include "app/Harness.h"
#include "app/ReplayScript.h"
#include "app/WebReplay.h"
#include "app/web/PageParams.h"
#include "app/web/PhotoDownload.h"
#include "art/Library.h"
#include "engine/Runtime.h"
#include "engine/audio/SdlMixer.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/web/WebFetcher.h"
#include "engine/platform/web/WebHost.h"
#include "shell/Game.h"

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
      : params_(std::move(params)),
        rt_(mixer()),
        network_(std::make_unique<eng::net::WebFetcher>(rt_.scheduler(), &rt_.trace()), rt_.scheduler()) {
    eng::Log::global().addSink(eng::stderrSink());
    eng::Log::global().addSink([this](std::string_view line) {
      (stderr_ += line) += '\n';
      app::web::offerSavedPhoto(line);
    });
    ::setenv("XDG_PICTURES_DIR", app::web::kPhotoFolder, 1);
    // The sounds are made on threads of their own once the first frame is on screen.
    rt_.sounds().holdMakers();
    art::loadSounds(rt_.sounds(), rt_.mixer().hearsSamples());
    art::symbols();
    rt_.setNetwork(&network_);
    eng::SdlHost::Options wo;
    wo.width = params_.width;
    wo.height = params_.height;
    wo.launched = launched;
    host_ = std::make_unique<eng::WebHost>(rt_, wo);
    host_->installUrlHandler(urls_);
    host_->window().onFirstFrame([this] { rt_.sounds().releaseMakers(); });
  }

  void start() {
    if (!params_.problem.empty()) return finish(app::kReplayMalformed, params_.problem + "\n");
    if (!host_->ok()) return finish(1, "cannot open the window\n");
    if (params_.replay.empty()) {
      rt_.stage().random().reseed(uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
      makeGame();
      game_->start();
      host_->runRealTime();
      return;
    }
    us_fetch_script(params_.replay.c_str());
    host_->everyFrame([this] { return replayTurn(); });
  }

 private:
  void makeGame() {
    game_ = std::make_unique<game::Game>(rt_, urls_, game::Config{false, nullptr, params_.feedHost, std::nullopt});
    app::addActivities(*game_);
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
      rt_.stage().random().reseed(1);  // replays are reproducible
      makeGame();
      harness_ = std::make_unique<app::Harness>(rt_, *game_);
      harness_->setScreen(params_.width, params_.height);
      game_->start();
      app::Replay::Options ro;
      ro.shotWidth = params_.width;
      ro.shotHeight = params_.height;
      ro.window = host_.get();
      ro.realTime = true;
      replay_ = std::make_unique<app::WebReplay>(*harness_, std::move(script.script), ro);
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
  eng::Runtime rt_;
  eng::net::Network network_;
  eng::UrlOpener urls_{&rt_.trace()};
  std::unique_ptr<eng::WebHost> host_;
  std::unique_ptr<game::Game> game_;
  std::unique_ptr<app::Harness> harness_;
  std::unique_ptr<app::WebReplay> replay_;
  std::chrono::steady_clock::time_point replayStart_;
};

}  // namespace

int main() {
  const auto launched = std::chrono::steady_clock::now();
  // The page goes on after main returns, on the browser's frame callback.
  auto* page = new Page(app::web::pageParams(), launched);
  page->start();
  return 0;
}

// unicorn-salon: the game in its window, or a replay script headless or through the window.
#include <chrono>
#include <future>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Harness.h"
#include "app/HeadlessGame.h"
#include "app/Options.h"
#include "app/Recorder.h"
#include "app/Replay.h"
#include "app/ReplayScript.h"
#include "app/TraceWriter.h"
#include "app/autoplay/Runner.h"
#include "art/Library.h"
#include "engine/Runtime.h"
#include "engine/audio/SdlMixer.h"
#include "engine/core/Log.h"
#include "engine/net/CurlFetcher.h"
#include "engine/net/Network.h"
#include "promo/BuildSettings.h"
#include "engine/platform/SdlHost.h"
#include "promo/sim/SimScenario.h"

namespace {

// A log sink for the lifetime of a scope.
class ScopedSink {
 public:
  explicit ScopedSink(eng::Log::Sink s) : handle_(eng::Log::global().addSink(std::move(s))) {}
  ~ScopedSink() { eng::Log::global().removeSink(handle_); }
  ScopedSink(const ScopedSink&) = delete;
  ScopedSink& operator=(const ScopedSink&) = delete;

 private:
  int handle_;
};

uint64_t seedFor(const app::Options& o) {
  if (o.seed) return *o.seed;
  // Replays and headless autoplay are reproducible by default; play in the window varies
  // from launch to launch.
  if (!o.replay.empty() || o.headless) return 1;
  return uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

std::unique_ptr<eng::Mixer> mixerFor(const app::Options& o) {
  if (o.headless) return nullptr;  // the runtime's recording mixer: silent, remembers
  auto m = std::make_unique<eng::SdlMixer>();
  if (m->ok()) return m;
  eng::logLine("No audio device: the game runs silent");
  return nullptr;
}

// The game as the options ask for it; `curl` is set to its fetcher once the runtime makes it.
app::GameSettings settingsFor(const app::Options& o, uint64_t seed, eng::net::CurlFetcher*& curl) {
  app::GameSettings s;
  s.mixer = mixerFor(o);
  s.fetcher = [&o, &curl](eng::Runtime& rt) {
    eng::net::CurlFetcher::Options fo;
    fo.userAgent = std::string("UnicornSalon/") + promo::build::kVersion;
    fo.extraCaFile = o.caFile;
    auto f = std::make_unique<eng::net::CurlFetcher>(rt.scheduler(), fo, &rt.trace());
    curl = f.get();
    return f;
  };
  s.seed = seed;
  s.config = game::Config{o.noAds, nullptr, o.feedHost, o.parentalGate};
  // The ad service: none on the desktop, or the simulated network.
  if (o.ads == "test") {
    s.testAds.emplace();
    for (const std::string& kv : o.adSim) s.testAds->set(kv);  // checked with the options
  }
  s.width = o.width;
  s.height = o.height;
  // Replays and the bot drive the game through a harness; play in the window needs none.
  s.harness = !o.replay.empty() || o.autoplay;
  return s;
}

int run(const app::Options& o, std::chrono::steady_clock::time_point launched) {
  ScopedSink toStderr(eng::stderrSink());

  // A malformed script ends the run before anything opens.
  app::ParsedScript script;
  if (!o.replay.empty()) {
    script = app::loadScript(o.replay);
    if (!script.ok()) {
      std::cerr << script.error->describe() << "\n";
      return app::kReplayMalformed;
    }
  }

  const uint64_t seed = seedFor(o);
  eng::net::CurlFetcher* curl = nullptr;  // made with the game's runtime
  app::HeadlessGame world(settingsFor(o, seed, curl), app::HeadlessGame::Start::Later);
  eng::Runtime& rt = world.runtime();
  // The art library is built on a thread of its own while the window opens, and the window
  // has the logo's first frame (built alone) painted on the painters meanwhile; the game
  // waits for the library only once the window is up. The sounds (when they are heard) are
  // made on threads of their own once the first frame is on screen: nothing sounds before
  // the title.
  if (!o.headless) rt.sounds().holdMakers();
  art::loadSounds(rt.sounds(), rt.mixer().hearsSamples());
  auto library = std::async(std::launch::async, [] { art::symbols(); });

  app::TraceWriter traceFile(rt.trace(), rt.clock());
  std::unique_ptr<ScopedSink> toTrace;
  if (!o.trace.empty()) {
    if (!traceFile.open(o.trace)) {
      std::cerr << "cannot write the trace " << o.trace << "\n";
      return 2;
    }
    toTrace = std::make_unique<ScopedSink>([&rt](std::string_view line) { rt.trace().log(line); });
  }
  if (!curl->problem().empty()) {
    std::cerr << curl->problem() << "\n";
    return 2;
  }
  eng::net::Network& network = *world.network();

  std::unique_ptr<eng::SdlHost> window;
  if (!o.headless) {
    eng::SdlHost::Options wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.launched = launched;
    wo.opening = art::openingFrame().get();
    window = std::make_unique<eng::SdlHost>(rt, wo);
    if (!window->ok()) {
      std::cerr << "cannot open the window (replays can run with --headless)\n";
      return 1;
    }
    window->installUrlHandler(world.urls());
    window->onFirstFrame([&rt] { rt.sounds().releaseMakers(); });
  }

  app::Recorder recorder;
  if (!o.record.empty()) {
    if (!recorder.open(o.record, seed)) {
      std::cerr << "cannot write the recording " << o.record << "\n";
      return 2;
    }
    window->setInputObserver([&recorder](const eng::InputRecord& r) { recorder.record(r); });
  }

  library.wait();

  bool exitTraced = false;
  auto traceExit = [&] {
    if (exitTraced) return;
    exitTraced = true;
    rt.trace().exit();
  };

  world.start();
  app::Harness* harness = world.settings().harness ? &world.harness() : nullptr;

  int code = 0;
  if (o.autoplay) {
    app::autoplay::RunOptions ao;
    ao.seed = seed;
    ao.rounds = o.autoplayRounds;
    ao.window = window.get();
    ao.fetching = [&network] { return network.busy(); };
    ao.onStep = [&] {
      if (rt.stage().exitRequested()) traceExit();
    };
    code = app::autoplay::play(*harness, ao, std::cerr);
    if (window) traceExit();  // the window closed
  } else if (harness) {
    app::Replay::Options ro;
    ro.shotWidth = o.width;
    ro.shotHeight = o.height;
    ro.window = window.get();
    ro.realTime = window != nullptr;
    ro.fetching = [&network] { return network.busy(); };
    ro.onStep = [&] {
      if (rt.stage().exitRequested()) traceExit();
    };
    code = app::Replay(*harness, ro).run(script.script, std::cerr);
  } else {
    code = window->runRealTime();
    recorder.finish(rt.clock().now());
    traceExit();
  }
  window.reset();
  world.stop();
  // An output that stopped reaching its file is a failed run, whatever the play did.
  if (!o.trace.empty() && !traceFile.ok()) {
    std::cerr << "cannot write the trace " << o.trace << "\n";
    code = app::kReplayMalformed;
  }
  if (!o.record.empty() && !recorder.ok()) {
    std::cerr << "cannot write the recording " << o.record << "\n";
    code = app::kReplayMalformed;
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const auto launched = std::chrono::steady_clock::now();
  const app::ParsedOptions parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) {
    std::cerr << "unicorn-salon: " << parsed.error << " (--help lists the options)\n";
    return 2;
  }
  const app::Options& o = parsed.options;
  if (o.help) {
    std::cout << app::usage();
    return 0;
  }
  return run(o, launched);
}

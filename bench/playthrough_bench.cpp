// Real scenes at 1600x1200: a replay of whole playthroughs (by default the whole game), drawn
// after every frame tick by the window's compositor in software (ours) and on OpenGL,
// and every tenth frame by cairo. Per scene: the median and 99th-percentile frame time as a
// share of a 60 Hz frame, the compositor's median against cairo's, pictures made and texture
// uploads per frame once the scene is warm, and the peak memory of the run. Each renderer
// runs in a process of its own, so that its peak memory is its own.
//
// The window renderers are paced as the window paces them: a frame starts no sooner than a
// frame period (at the game's frame rate) after the last one, and between frames the painters
// paint what the next frames are expected to draw, as the window has them do. --back-to-back
// draws the frames one after another instead, leaving the painters no time between them.
//
// --only sdl-software also measures SDL's own software renderer, the window's way without a
// GPU before our compositor. "blend of p99": in the frames at or over the 99th percentile,
// the share of the frame not spent painting pictures.
//
//   xvfb-run -a -s "-screen 0 1700x1300x24" build/bench/playthrough_bench [--only software,cairo]
//       [--raster-threads 1] [--back-to-back] [SCRIPT.replay ...]
//
// The run's first frame is the game's first (start-up, with its own budget of 150 ms to the
// first frame on screen): it counts in the logo's figures, and the logo's p99 over its other
// frames is given beside them.
//
// --slow-pictures[=P]: for each scene's frames at or over its 99th (or P-th) percentile, on stderr, what
// those frames do: the time spent building the display list (painting per-frame drawings
// there), painting pictures and looking ahead; the pictures new to the frame (not drawn by
// the frame before), largest first; and every picture that came into the texture cache,
// with its size and why: "new" (never painted), "zoom" (a drawing painted before at another
// scale step), "again" (painted before at this scale, dropped since), "grown" (held in part,
// made again larger), "ahead" (painted ahead, ready), "ahead-waited" (painted ahead, the
// frame waited for it), "between" (painted ahead, taken in by the frame for later); a "*"
// marks a drawing painted per frame. Last, the time waited for pictures painted ahead and
// the per-frame drawings painted.
//
// --shots DIR SCENE:N[,SCENE:N...]: writes what the window renderer shows after frame N of
// SCENE (numbered as above) to DIR/RENDERER-SCENE-N.png, to compare the looks of two builds.
//
// --raster-threads 1: every picture painted on the frame's thread as it is asked for, none
// ahead (default: across the painter pool, as the game does).
//
// Without a display the OpenGL pass is skipped and the software pass draws offscreen.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <cstdio>
#include <thread>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Harness.h"
#include "app/HeadlessGame.h"
#include "app/Replay.h"
#include "app/ReplayScript.h"
#include "art/Library.h"
#include "engine/Runtime.h"
#include "engine/display/Clip.h"
#include "engine/display/FrameStore.h"
#include "engine/platform/SdlBlankFrame.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SdlCompositor.h"
#include "engine/render/SdlLookahead.h"
#include "engine/render/SdlOpeningPaint.h"
#include "report.h"

namespace {

constexpr int kW = 1600, kH = 1200;
constexpr int kCairoEvery = 10;
constexpr int kWarmFrames = 30;  // a scene's first second: its textures are made then

enum class Renderer { Software, OpenGL, Cairo, SdlSoftware };
const char* nameOf(Renderer r) {
  return r == Renderer::Software ? "software" : r == Renderer::OpenGL ? "opengl" : r == Renderer::Cairo ? "cairo" : "sdl-software";
}

struct SceneTimes {
  std::vector<double> ms, paintMs;
  std::vector<std::string> fresh;  // with --slow-pictures: the pictures new to each frame
  std::vector<std::string> detail;  // with --slow-pictures: what each frame did
  uint64_t warmFrames = 0, warmUploads = 0, warmMade = 0, warmWaited = 0;
};

// What one process measured, written to its parent as text.
struct PassResult {
  bool ok = false;
  std::map<std::string, SceneTimes> scenes;
  std::vector<std::string> order;
  long peakKb = 0;
  size_t textureBytes = 0;  // the most the texture cache held after a frame
  uint64_t paintedAhead = 0, aheadDrawn = 0;
};

double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

// The mean share of the frames at or over the 99th percentile that was not painting.
double blendAtP99(const SceneTimes& t) {
  const double p99 = quantile(t.ms, 0.99);
  double sum = 0;
  int n = 0;
  for (size_t i = 0; i < t.ms.size() && i < t.paintMs.size(); ++i)
    if (t.ms[i] >= p99 && t.ms[i] > 0) sum += std::max(0.0, t.ms[i] - t.paintMs[i]) / t.ms[i], ++n;
  return n ? sum / n : 0;
}

// The window (or offscreen surface) a compositor draws into.
struct Target {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;

  explicit Target(Renderer r) {
    if (r == Renderer::Cairo) return;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, r == Renderer::SdlSoftware ? "software" : "opengl");
      SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
      // Software composites into the window's own framebuffer, not through OpenGL.
      if (r != Renderer::OpenGL) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kW, kH,
                                r == Renderer::OpenGL ? SDL_WINDOW_OPENGL : 0);
      if (window && r == Renderer::OpenGL) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
      if (window && r == Renderer::SdlSoftware) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
      if (window && r == Renderer::Software && !eng::showBlankFrame(window)) {  // as the game's window starts
        SDL_DestroyWindow(window);
        window = nullptr;
      }
    }
    if (!window && r != Renderer::OpenGL)  // no display: offscreen
      surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    if (!window && surface && r == Renderer::SdlSoftware) renderer = SDL_CreateSoftwareRenderer(surface);
  }
  bool ok() const { return renderer || surface || window; }
  // `early`: the cache the game's start paints its first frame into while the window opens.
  std::unique_ptr<eng::SdlCompositor> compositor(eng::SdlTextureCache::Limits limits,
                                                 std::unique_ptr<eng::SdlTextureCache> early = nullptr) const {
    if (renderer) return std::make_unique<eng::SdlCompositor>(renderer, limits);
    if (window && early) return std::make_unique<eng::SdlCompositor>(window, std::move(early));
    if (window) return std::make_unique<eng::SdlCompositor>(window, limits);
    return std::make_unique<eng::SdlCompositor>(surface, limits);
  }
  ~Target() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

int rasterThreads = 0;  // as the game picks
bool paced = true;
bool slowPictures = false;
double slowQuantile = 0.99;
std::string shotDir;
std::set<std::string> shotFrames;  // "scene:N"

// The pictures of `list` that `before` did not draw, largest first, as "Class area" with the
// area in thousands of output pixels; `before` becomes this frame's pictures.
std::string freshPictures(const eng::DisplayList& list, std::set<uint64_t>& before) {
  std::set<uint64_t> now;
  std::vector<std::pair<double, std::string>> fresh;
  const double px = double(kW) / 800;
  for (const eng::DisplayItem& it : list.items) {
    if (!it.drawing) continue;
    now.insert(it.drawing->id());
    if (before.count(it.drawing->id())) continue;
    const eng::Rect b = it.drawing->bounds();
    if (b.empty()) continue;
    const double area = b.width() * (b.y1 - b.y0) * std::abs(it.matrix.a * it.matrix.d - it.matrix.b * it.matrix.c) * px * px;
    fresh.emplace_back(area, it.clip ? it.clip->symbol().className : "?");
  }
  before = std::move(now);
  std::sort(fresh.begin(), fresh.end(), std::greater<>());
  std::string out;
  for (const auto& [area, name] : fresh) out += " " + name + " " + std::to_string((long long)(area / 1000)) + "k";
  return out;
}

// Every picture the cache took in during a frame, and why, as described above.
class MadeLog {
 public:
  using Change = eng::SdlTextureCache::Change;
  void names(const eng::DisplayList& list) {
    for (const eng::DisplayItem& it : list.items)
      if (it.drawing && it.clip)
        names_[it.drawing->id()] = it.clip->symbol().className + (it.clip->symbol().painted ? "*" : "");
  }
  std::vector<Change>& log() { return log_; }
  // The pictures that came in since the last call, largest first.
  std::string describe(const std::string& when) {
    std::vector<std::pair<size_t, std::string>> lines;
    for (const Change& m : log_) {
      const std::pair<uint64_t, int> key{m.drawing, m.step};
      if (m.why == Change::Why::Idle || m.why == Change::Why::Room) {
        dropped_[key] = {when, m.why};
        continue;
      }
      std::string why = m.why == Change::Why::Regrown ? "grown"
                        : m.why == Change::Why::Harvest ? "between"
                        : m.why == Change::Why::Ahead   ? (m.waited ? "ahead-waited" : "ahead")
                        : keys_.count(key)              ? "again"
                        : ids_.count(m.drawing)         ? "zoom"
                                                        : "new";
      if (why == "again" && dropped_.count(key))
        why += std::string("(") + (dropped_[key].second == Change::Why::Idle ? "idle" : "room") + " in " +
               dropped_[key].first + ")";
      keys_.insert(key);
      ids_.insert(m.drawing);
      const auto n = names_.find(m.drawing);
      lines.emplace_back(m.texels, " " + (n == names_.end() ? std::string("?") : n->second) + " " +
                                       std::to_string(m.texels / 1000) + "k " + why);
    }
    log_.clear();
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string out;
    for (const auto& l : lines) out += l.second;
    return out;
  }

 private:
  std::vector<Change> log_;
  std::set<std::pair<uint64_t, int>> keys_;
  std::set<uint64_t> ids_;
  std::map<std::pair<uint64_t, int>, std::pair<std::string, Change::Why>> dropped_;  // when, why
  std::map<uint64_t, std::string> names_;
};

void printSlowFrames(const char* renderer, const std::map<std::string, SceneTimes>& scenes) {
  for (const auto& [name, t] : scenes) {
    const double p99 = quantile(t.ms, slowQuantile);
    for (size_t i = 0; i < t.ms.size() && i < t.fresh.size(); ++i)
      if (t.ms[i] >= p99)
        std::fprintf(stderr, "%s %s frame %zu: %.2f ms, painting %.2f ms; new:%s%s\n", renderer, name.c_str(), i + 1,
                     t.ms[i], t.paintMs[i], t.fresh[i].c_str(), t.detail[i].c_str());
  }
}

PassResult runPass(Renderer which, const std::vector<app::Script>& scripts) {
  PassResult out;
  eng::SdlTextureCache::Limits limits;
  limits.rasterThreads = rasterThreads;
  // The software window starts as the game's does: the first frame's pictures painted while
  // the window opens.
  std::unique_ptr<eng::SdlTextureCache> early;
  if (which == Renderer::Software) early = eng::paintOpening(*art::openingFrame(), kW, kH, limits);
  Target target(which);
  if (which != Renderer::Cairo && !target.ok()) {
    std::fprintf(stderr, "%s: no renderer (%s)\n", nameOf(which), SDL_GetError());
    return out;
  }
  for (const app::Script& script : scripts) {
    app::HeadlessGame world;
    eng::Runtime& rt = world.runtime();
    app::Harness& h = world.harness();

    std::unique_ptr<eng::SdlCompositor> comp;
    if (target.ok()) comp = target.compositor(limits, std::move(early));
    eng::CairoBackend cairo;
    eng::Image image;
    eng::DisplayList list;
    eng::Lookahead lookahead;
    std::string scene;
    uint64_t frame = 0, sceneFrame = 0;
    std::set<uint64_t> drawnBefore;  // --slow-pictures: the pictures of the frame before
    MadeLog made;
    if (comp && slowPictures) comp->cache().watch(&made.log());
    auto slot = std::chrono::steady_clock::now();  // when the next frame may start

    app::Replay::Options ro;
    ro.shotWidth = kW;
    ro.shotHeight = kH;
    ro.onStep = [&] {
      ++frame;
      std::string now(rt.stage().sceneLabel());
      if (now.empty()) now = "logo";  // the main timeline's first frame has no label
      if (now != scene) {
        scene = now;
        sceneFrame = 0;
        if (!out.scenes.count(scene)) out.order.push_back(scene);
      }
      ++sceneFrame;
      if (which == Renderer::Cairo && frame % kCairoEvery != 0) return;
      SceneTimes& st = out.scenes[scene];
      const uint64_t uploadsBefore = comp ? comp->cache().uploads() : 0;
      const uint64_t madeBefore = comp ? comp->cache().rasterised() : 0;
      const uint64_t waitedBefore = comp ? comp->cache().waitedFor() : 0;
      const uint64_t framesBefore = eng::FrameStore::shared().painted();
      const double aheadWaitBefore = comp ? comp->cache().aheadWaitMs() : 0;
      using Clock = std::chrono::steady_clock;
      const auto t0 = Clock::now();
      eng::buildDisplayList(rt.stage().root(), list);
      const auto built = Clock::now();
      const uint64_t framesBuilt = eng::FrameStore::shared().painted();
      auto drawn = built;
      if (comp) {
        if (comp->draw(list)) comp->present();
        if (target.renderer) SDL_RenderFlush(target.renderer);  // offscreen, drawn only now
        drawn = Clock::now();
        lookahead.paintAhead(list, rt.stage(), *comp);
      } else {
        cairo.render(list, kW, kH, image);
      }
      const auto end = Clock::now();
      auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
      st.ms.push_back(ms(t0, end));
      st.paintMs.push_back(comp && comp->stats().drew ? comp->stats().paintMs : 0);
      if (slowPictures) st.fresh.push_back(freshPictures(list, drawnBefore));
      if (slowPictures) {
        made.names(list);
        char head[160];
        std::snprintf(head, sizeof head, "; list %.2f ms (%llu drawings painted), drawing %.2f ms, looking ahead %.2f ms (%llu)",
                      ms(t0, built), (unsigned long long)(framesBuilt - framesBefore), ms(built, drawn), ms(drawn, end),
                      (unsigned long long)(eng::FrameStore::shared().painted() - framesBuilt));
        char tail[128];
        std::snprintf(tail, sizeof tail, "; waited for ahead %.2f ms; held %.1f of %.1f MB", 
                      comp ? comp->cache().aheadWaitMs() - aheadWaitBefore : 0, comp ? comp->cache().bytes() / 1048576.0 : 0,
                      comp ? comp->cache().budget() / 1048576.0 : 0);
        st.detail.push_back(head + std::string("; made:") + made.describe(scene + " " + std::to_string(sceneFrame)) + tail);
      }
      if (comp) out.textureBytes = std::max(out.textureBytes, comp->cache().bytes());
      if (comp && shotFrames.count(scene + ":" + std::to_string(st.ms.size())))
        eng::CairoBackend::writePng(comp->read(), shotDir + "/" + nameOf(which) + "-" + scene + "-" +
                                                      std::to_string(st.ms.size()) + ".png");
      if (comp && sceneFrame > kWarmFrames) {
        ++st.warmFrames;
        st.warmUploads += comp->cache().uploads() - uploadsBefore;
        st.warmMade += comp->cache().rasterised() - madeBefore;
        st.warmWaited += comp->cache().waitedFor() - waitedBefore;
      }
      if (comp && paced && rt.frameRate() > 0) {
        slot += std::chrono::microseconds(int64_t(1e6 / rt.frameRate()));
        if (slot < std::chrono::steady_clock::now()) slot = std::chrono::steady_clock::now();
        std::this_thread::sleep_until(slot);
      }
    };
    std::ostringstream err;
    if (app::Replay(h, ro).run(script, err) != app::kReplayOk) {
      std::fprintf(stderr, "%s: the replay failed: %s\n", nameOf(which), err.str().c_str());
      return out;
    }
    if (comp) {
      out.paintedAhead += comp->cache().paintedAhead();
      out.aheadDrawn += comp->cache().aheadDrawn();
    }
  }
  if (slowPictures) printSlowFrames(nameOf(which), out.scenes);
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  out.peakKb = ru.ru_maxrss;
  out.ok = true;
  return out;
}

// One line per scene: "scene N median p99 warmFrames warmUploads warmMade warmWaited blendAtP99",
// then "peak KB textureBytes paintedAhead aheadDrawn".
std::string serialise(const PassResult& r) {
  std::ostringstream o;
  for (const std::string& s : r.order) {
    const SceneTimes& t = r.scenes.at(s);
    o << s << ' ' << t.ms.size() << ' ' << quantile(t.ms, 0.5) << ' ' << quantile(t.ms, 0.99) << ' '
      << t.warmFrames << ' ' << t.warmUploads << ' ' << t.warmMade << ' ' << t.warmWaited << ' ' << blendAtP99(t)
      << '\n';
  }
  // The first scene's first frame, and its p99 without it.
  double first = 0, afterFirst = 0;
  if (!r.order.empty() && !r.scenes.at(r.order.front()).ms.empty()) {
    const std::vector<double>& ms = r.scenes.at(r.order.front()).ms;
    first = ms.front();
    afterFirst = quantile(std::vector<double>(ms.begin() + 1, ms.end()), 0.99);
  }
  o << "peak " << r.peakKb << ' ' << r.textureBytes << ' ' << r.paintedAhead << ' ' << r.aheadDrawn << ' ' << first
    << ' ' << afterFirst << '\n';
  return o.str();
}

struct SceneFigures {
  size_t frames = 0;
  double median = 0, p99 = 0;
  uint64_t warmFrames = 0, warmUploads = 0, warmMade = 0, warmWaited = 0;
  double blendAtP99 = 0;
};
struct PassFigures {
  bool ok = false;
  std::vector<std::string> order;
  std::map<std::string, SceneFigures> scenes;
  long peakKb = 0;
  size_t textureBytes = 0;
  uint64_t paintedAhead = 0, aheadDrawn = 0;
  double firstMs = 0, afterFirstP99 = 0;  // the run's first frame; the first scene's p99 without it
};

PassFigures parse(const std::string& text) {
  PassFigures f;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    if (word == "peak") {
      in >> f.peakKb >> f.textureBytes >> f.paintedAhead >> f.aheadDrawn >> f.firstMs >> f.afterFirstP99;
      f.ok = true;
      break;
    }
    SceneFigures s;
    in >> s.frames >> s.median >> s.p99 >> s.warmFrames >> s.warmUploads >> s.warmMade >> s.warmWaited >> s.blendAtP99;
    f.order.push_back(word);
    f.scenes[word] = s;
  }
  return f;
}

// Runs a pass in a child process and reads back its figures.
PassFigures runIsolated(Renderer which, const std::vector<app::Script>& scripts) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string text = serialise(runPass(which, scripts));
    const ssize_t n = write(fds[1], text.data(), text.size());
    close(fds[1]);
    _exit(n == ssize_t(text.size()) ? 0 : 1);
  }
  close(fds[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return parse(text);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> paths;
  std::string only;  // --only software|opengl|cairo[,...]: measure just those renderers
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--only" && i + 1 < argc) only = argv[++i];
    else if (a == "--raster-threads" && i + 1 < argc) rasterThreads = std::max(1, std::atoi(argv[++i]));
    else if (a == "--back-to-back") paced = false;
    else if (a == "--slow-pictures") slowPictures = true;
    else if (a.rfind("--slow-pictures=", 0) == 0) {
      slowPictures = true;
      slowQuantile = std::atof(a.c_str() + 16) / 100;
    }
    else if (a == "--shots" && i + 2 < argc) {
      shotDir = argv[++i];
      std::istringstream list(argv[++i]);
      for (std::string one; std::getline(list, one, ',');) shotFrames.insert(one);
    }
    else paths.push_back(a);
  }
  // By default the whole game: the logo, all three activities, the closing screen.
  if (paths.empty()) paths.push_back(std::string(US_SCENARIOS) + "/treats_mane1_tail2.replay");
  std::vector<app::Script> scripts;
  for (const std::string& p : paths) {
    app::ParsedScript s = app::loadScript(p);
    if (!s.ok()) {
      std::fprintf(stderr, "%s: %s\n", p.c_str(), s.error->describe().c_str());
      return 2;
    }
    // Screenshots are not frames: the run writes no files.
    std::erase_if(s.script.commands, [](const app::Command& c) { return c.op == app::Command::Op::Shot; });
    scripts.push_back(std::move(s.script));
  }

  const Renderer all[] = {Renderer::Cairo, Renderer::Software, Renderer::SdlSoftware, Renderer::OpenGL};
  std::map<Renderer, PassFigures> figs;
  for (Renderer r : all) {
    const bool asked = ("," + only + ",").find(std::string(",") + nameOf(r) + ",") != std::string::npos;
    if (asked || (only.empty() && r != Renderer::SdlSoftware)) figs[r] = runIsolated(r, scripts);
  }
  const PassFigures& cairo = figs[Renderer::Cairo];

  std::printf("Frames at %dx%d, as a share of a 60 Hz frame (%.2f ms); cairo every %dth frame; %s.\n", kW, kH,
              bench::kFrame60HzMs, kCairoEvery, paced ? "paced at the game's frame rate" : "back to back");
  // Pictures made: drawings rasterised once a scene is warm, painted ahead or not; waited:
  // those of them a frame had to wait for; uploads: the textures filled (a tiled picture
  // fills one for each of its inked tiles).
  std::printf("%-12s %-12s %7s %8s %8s %9s %11s %13s %14s %9s %12s\n", "scene", "renderer", "frames", "median", "p99",
              "of cairo", "made/frame", "waited/frame", "uploads/frame", "peak MB", "blend of p99");
  bool fits = true;
  const PassFigures& order = figs[Renderer::Software].ok ? figs[Renderer::Software] : cairo;
  for (const std::string& scene : order.order) {
    bool sceneFits = false;
    for (Renderer r : all) {
      const PassFigures& f = figs[r];
      if (!f.ok || !f.scenes.count(scene)) continue;
      const SceneFigures& s = f.scenes.at(scene);
      const double cairoMedian = cairo.ok && cairo.scenes.count(scene) ? cairo.scenes.at(scene).median : 0;
      char ofCairo[16] = "-", uploads[16] = "-", made[16] = "-", waited[16] = "-", blend[16] = "-";
      if (r != Renderer::Cairo && cairoMedian > 0) std::snprintf(ofCairo, sizeof ofCairo, "%.3f", s.median / cairoMedian);
      if (r != Renderer::Cairo) std::snprintf(blend, sizeof blend, "%.3f", s.blendAtP99);
      if (r != Renderer::Cairo && s.warmFrames)
      {
        std::snprintf(uploads, sizeof uploads, "%.3f", double(s.warmUploads) / double(s.warmFrames));
        std::snprintf(made, sizeof made, "%.3f", double(s.warmMade) / double(s.warmFrames));
        std::snprintf(waited, sizeof waited, "%.3f", double(s.warmWaited) / double(s.warmFrames));
      }
      std::printf("%-12s %-12s %7zu %8.3f %8.3f %9s %11s %13s %14s %9.1f %12s\n", scene.c_str(), nameOf(r), s.frames,
                  s.median / bench::kFrame60HzMs, s.p99 / bench::kFrame60HzMs, ofCairo, made, waited, uploads,
                  f.peakKb / 1024.0, blend);
      if (r != Renderer::Cairo && s.p99 <= bench::kFrame60HzMs) sceneFits = true;
    }
    if (!sceneFits) fits = false;
  }
  std::printf("every scene's p99 within one 60 Hz frame on a window renderer: %s\n", fits ? "yes" : "no");
  for (Renderer r : all) {
    if (!figs[r].ok) std::printf("%s: not measured\n", nameOf(r));
    else if (r != Renderer::Cairo)
      std::printf("%s: textures held at most %.1f MB; pictures painted ahead %llu, of them drawn %llu; the run's first "
                  "frame %.3f (start-up's), the %s's p99 over its other frames %.3f\n",
                  nameOf(r), figs[r].textureBytes / 1048576.0, (unsigned long long)figs[r].paintedAhead,
                  (unsigned long long)figs[r].aheadDrawn, figs[r].firstMs / bench::kFrame60HzMs,
                  figs[r].order.empty() ? "first scene" : figs[r].order.front().c_str(),
                  figs[r].afterFirstP99 / bench::kFrame60HzMs);
  }
  return 0;
}

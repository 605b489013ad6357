#include "engine/render/SdlTextureCache.h"

#include <SDL.h>
#include <cairo.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "engine/display/Stage.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/PlainFill.h"
#include "engine/render/Texels.h"

namespace eng {

namespace {

constexpr int kStepsPerOctave = 4;
constexpr int kMinStep = -6 * kStepsPerOctave;  // 1/64
constexpr int kMaxScaleStep = 3 * kStepsPerOctave;   // 8x
constexpr int kPad = 2;  // transparent texels around the drawing, so filtering fades out
// Pictures at least this tall and this large are painted in bands of kBandRows rows, which
// the painters share; a little smaller, one painter does it faster.
constexpr int kBandRows = 128;
constexpr int kBandedRows = 3 * kBandRows;
constexpr size_t kBandedTexels = 512 * 512;
// Pictures painted ahead may push out only pictures not drawn for more than this many
// frames: none but the frame just drawn for this scene's next frames, a second for the next
// scene's entry.
constexpr uint64_t kSoonSpares = 0, kLaterSpares = 30;


// The picture being made: cairo draws into it, then it is made straight-alpha in place.
std::vector<uint32_t>& scratch() {
  static std::vector<uint32_t> v;
  return v;
}
std::vector<uint32_t>& flashScratch() {
  static std::vector<uint32_t> v;
  return v;
}

}  // namespace

// One picture painted on the pool: its bands, then the finish, by whichever painter ends the
// last band.
struct SdlTextureCache::Painting {
  Painting(PainterPool& pool, const Key& k) : key(k), group(pool) {}
  Key key;
  DrawingPtr hold;  // painted ahead: kept alive for the painters
  const Drawing* drawing = nullptr;
  Rect ink;
  Plan plan;
  bool keepTexels = false, ahead = false, hidden = false;
  int scene = 0;
  size_t reserved = 0;
  std::unique_ptr<uint32_t[]> picture;
  CachedDrawing c;
  std::atomic<int> bandsLeft{0};
  bool painted = false;      // by the last band; read once the group is done
  PainterPool::Group group;  // last: goes first, waiting for the tasks that use the rest
};

SdlTextureCache::SdlTextureCache(SDL_Renderer* r, Limits limits) : renderer_(r), limits_(limits) {
#if defined(__GLIBC__)
  // Textures come and go in blocks of megabytes. glibc raises its mmap threshold past the
  // largest block freed, after which such blocks stay in the heap when dropped and the
  // window's memory only grows; a fixed threshold gives every dropped texture back.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Each painter would otherwise get a heap of its own, each holding the blocks it freed
  // last: two heaps for all threads keep the window about 8 MB smaller at 1600x1200.
  mallopt(M_ARENA_MAX, 2);
#endif
  int w = 0, h = 0;
  if (!r || SDL_GetRendererOutputSize(r, &w, &h) != 0) w = h = 0;
  setOutputSize(w, h);
  if (limits_.rasterThreads != 1) pool_ = &PainterPool::shared();
  SDL_RendererInfo info;
  if (r && SDL_GetRendererInfo(r, &info) == 0) {
    if (info.max_texture_width > 0) limits_.maxTextureSide = std::min(limits_.maxTextureSide, info.max_texture_width);
    if (info.max_texture_height > 0) limits_.maxTextureSide = std::min(limits_.maxTextureSide, info.max_texture_height);
  }
}

SdlTextureCache::~SdlTextureCache() { clear(); }

void SdlTextureCache::setOutputSize(int width, int height) {
  constexpr int kFallbackPixels = 800 * 600;  // before the output is known
  const double pixels = width > 0 && height > 0 ? double(width) * height : kFallbackPixels;
  budget_ = limits_.budgetBytes ? limits_.budgetBytes : size_t(limits_.budgetScreens * pixels * 4);
}

int SdlTextureCache::scaleStep(double itemScale) {
  if (!(itemScale > 0)) return kMinStep;
  // A hair of slack so that 1.0000001 stays at step 0.
  const int step = int(std::ceil(std::log2(itemScale) * kStepsPerOctave - 1e-6));
  return std::clamp(step, kMinStep, kMaxScaleStep);
}

double SdlTextureCache::stepScale(int step) { return std::exp2(double(step) / kStepsPerOctave); }

namespace {

// Texels per local unit of a picture of `d`: a soft drawing is painted coarser.
double texelScale(const Drawing& d, double deviceScale, int step) {
  return deviceScale * SdlTextureCache::stepScale(step) / d.softness();
}

// A drawing is held whole unless a good part of its ink is off the stage; the part held
// then reaches a little past the stage, for small moves. One no larger than the output
// (`screen` texels at `scale`) is held whole all the same: sliding in, it would otherwise be
// made again on every frame as more of it shows.
Rect areaToHold(const Rect& ink, const Rect& visible, double scale, double screen) {
  if (ink.width() * scale * ink.height() * scale <= screen) return ink;
  constexpr double kWholeShare = 0.8;  // hold it whole when the stage shows this much of it
  Rect v{std::max(ink.x0, visible.x0), std::max(ink.y0, visible.y0), std::min(ink.x1, visible.x1),
         std::min(ink.y1, visible.y1)};
  if (v.empty() || v.width() * v.height() >= kWholeShare * ink.width() * ink.height()) return ink;
  const double mx = 0.05 * visible.width(), my = 0.05 * visible.height();
  return Rect{std::max(ink.x0, v.x0 - mx), std::max(ink.y0, v.y0 - my), std::min(ink.x1, v.x1 + mx),
              std::min(ink.y1, v.y1 + my)};
}

}  // namespace

void SdlTextureCache::copyHeld(const uint32_t* picture, int width, TextureTile& t) {
  const texels::Area& h = t.holds;
  t.texels.resize(size_t(h.w) * h.h);
  for (int y = 0; y < h.h; ++y) {
    const uint32_t* from = picture + size_t(h.y + y) * width + h.x;
    std::copy(from, from + h.w, t.texels.data() + size_t(y) * h.w);
  }
}

void SdlTextureCache::holdTexels(const uint32_t* picture, int width, TextureTile& t) {
  copyHeld(picture, width, t);
  t.ink = InkRows::of(t.texels.data(), t.holds.w, t.holds.w, t.holds.h);
}

void SdlTextureCache::make(const Drawing& d, const Rect& area, double scale, CachedDrawing& c, bool keepTexels) {
  Plan p;
  if (!plan(area, scale, p)) return;  // shows nothing
  ++waitedFor_;
  if (pool_ && p.bands() > 1) {
    // A large picture goes in bands across the pool, this thread among the painters.
    Painting job(*pool_, Key(d.id(), scale, 0));
    job.drawing = &d;
    job.plan = p;
    start(job, PainterPool::When::Now);
    job.group.wait();
    if (!job.painted) return;
    c = std::move(job.c);
    store(c, job.picture.get(), keepTexels);
    return;
  }
  std::vector<uint32_t>& picture = scratch();
  if (rasterise(d, area, scale, c, picture)) store(c, picture.data(), keepTexels);
}

void SdlTextureCache::store(CachedDrawing& c, const uint32_t* picture, bool keepTexels) {
  ++rasterised_;
  for (TextureTile& t : c.tiles) {
    const texels::Area& h = t.holds;
    if (!renderer_) {  // kept as they are, with their ink
      if (t.texels.empty()) holdTexels(picture, c.width, t);
      c.bytes += t.texels.size() * 4 + t.ink.bytes();
      ++uploads_;
      continue;
    }
    t.texture = upload(picture + size_t(h.y) * c.width + h.x, c.width, h.w, h.h, SDL_TEXTUREACCESS_STATIC);
    if (!t.texture) {
      bytes_ += c.bytes;  // release() takes back what was counted
      release(c);
      return;
    }
    c.bytes += size_t(h.w) * h.h * 4;
    if (keepTexels) {
      copyHeld(picture, c.width, t);
      c.bytes += t.texels.size() * 4;
    }
  }
  bytes_ += c.bytes;
}

CachedDrawing* SdlTextureCache::get(const Drawing& d, double deviceScale, int step, uint64_t frame,
                                    const Rect& visible, bool keepTexels) {
  const Key key(d.id(), deviceScale, step);
  auto it = map_.find(key);
  if (it == map_.end()) {
    if (auto p = paintings_.find(key); p != paintings_.end()) {
      // Not painted yet: a stand-in is drawn meanwhile, or it is finished here rather than
      // painted again.
      if (!keepTexels && !p->second->group.done())
        if (CachedDrawing* near = standIn(key)) {
          p->second->group.hurry();
          use(*near, frame);
          ++standIns_;
          return near;
        }
      finishAhead(*p->second, frame, true);
      paintings_.erase(p);
      it = map_.find(key);
    }
  }
  if (it != map_.end() && it->second.clipped) {
    const Rect ink = d.inkBounds();
    Rect area = it->second.covers;
    const Rect need = areaToHold(ink, visible, texelScale(d, deviceScale, step), screenTexels());
    if (need.x0 < area.x0 || need.y0 < area.y0 || need.x1 > area.x1 || need.y1 > area.y1) {
      // It shows more now: made again over all it has shown, so it grows only as far as it
      // is seen and settles once it stops moving.
      area.add(need);
      release(it->second);
      make(d, area, texelScale(d, deviceScale, step), it->second, keepTexels);
      logChange(key, it->second, Change::Why::Regrown, true);
      it->second.step = step;
      it->second.clipped = area.x0 > ink.x0 || area.y0 > ink.y0 || area.x1 < ink.x1 || area.y1 < ink.y1;
    }
  }
  if (it == map_.end()) {
    // An entry without a texture remembers a drawing that shows nothing.
    CachedDrawing c;
    const Rect ink = d.inkBounds();
    const Rect area = ink.empty() ? ink : areaToHold(ink, visible, texelScale(d, deviceScale, step), screenTexels());
    make(d, area, texelScale(d, deviceScale, step), c, keepTexels);
    if (!c.tiles.empty()) logChange(key, c, Change::Why::Asked, true);
    c.clipped = holdsPart(c, area, ink);
    c.step = step;
    it = map_.emplace(key, std::move(c)).first;
  }
  use(it->second, frame);
  return it->second.tiles.empty() ? nullptr : &it->second;
}

void SdlTextureCache::use(CachedDrawing& c, uint64_t frame, bool shown) {
  used(c, frame);
  if (shown) c.lastShown = frame;
  if (c.ahead) {
    c.ahead = c.hidden = false;
    ++aheadDrawn_;
  }
}

CachedDrawing* SdlTextureCache::standIn(const Key& key) {
  if (!pool_ || pool_->threads() == 0) return nullptr;
  // Nearest first; finer before coarser, and never more than a step coarser.
  constexpr int kNear[] = {1, -1, 2, 3, 4};
  for (int d : kNear) {
    Key k = key;
    k.step += d;
    auto it = map_.find(k);
    if (it != map_.end() && !it->second.tiles.empty() && !it->second.clipped) return &it->second;
  }
  return nullptr;
}

void SdlTextureCache::paintSoon(const Wanted& w, const Key& key, uint64_t frame) {
  auto p = std::make_unique<Painting>(*pool_, key);
  const Rect ink = w.drawing->inkBounds();  // made here: the painters only read it
  const double scale = texelScale(*w.drawing, w.deviceScale, w.step);
  if (!plan(areaToHold(ink, w.visible, scale, screenTexels()), scale, p->plan)) return;
  const size_t bytes = size_t(p->plan.w) * size_t(p->plan.h) * 4;
  shrink(frame, reserved_ + bytes);
  p->hold = w.drawing;
  p->drawing = p->hold.get();
  p->ink = ink;
  p->scene = scene_;
  p->reserved = bytes;
  reserved_ += bytes;
  start(*p, PainterPool::When::Soon);
  paintings_.emplace(key, std::move(p));
}

bool SdlTextureCache::holdsPart(const CachedDrawing& c, const Rect& area, const Rect& ink) {
  return !c.tiles.empty() && (area.x0 > ink.x0 || area.y0 > ink.y0 || area.x1 < ink.x1 || area.y1 < ink.y1);
}

int SdlTextureCache::Plan::bands() const {
  return h >= kBandedRows && size_t(w) * size_t(h) >= kBandedTexels ? (h + kBandRows - 1) / kBandRows : 1;
}

void SdlTextureCache::start(Painting& p, PainterPool::When when) {
  p.picture.reset(new uint32_t[size_t(p.plan.w) * size_t(p.plan.h)]);  // each band clears its rows
  const int bands = p.plan.bands();
  p.bandsLeft = bands;
  for (int b = 0; b < bands; ++b)
    p.group.post(
        [this, &p, b] {
          paintBand(*p.drawing, p.plan, p.picture.get(), b);
          if (--p.bandsLeft != 0) return;
          p.painted = finish(p.plan, p.picture.get(), p.c);
          // Held as texels: copied out with their ink here rather than on the frame's thread.
          if (p.painted && !renderer_)
            for (TextureTile& t : p.c.tiles) holdTexels(p.picture.get(), p.plan.w, t);
        },
        when);
}

void SdlTextureCache::collect(Painting& p, uint64_t frame, Change::Why why, bool waited) {
  if (p.painted) store(p.c, p.picture.get(), p.keepTexels);
  if (p.painted && p.ahead) ++paintedAhead_;
  if (p.painted) logChange(p.key, p.c, why, waited);
  p.picture.reset();
  p.c.clipped = holdsPart(p.c, p.plan.area, p.ink);
  p.c.step = p.key.step;
  p.c.lastUsed = frame;
  p.c.ahead = p.ahead;
  p.c.hidden = p.hidden;
  p.c.scene = p.scene;
  reserved_ -= p.reserved;
  p.reserved = 0;
  map_.emplace(p.key, std::move(p.c));
}

void SdlTextureCache::finishAhead(Painting& p, uint64_t frame, bool count) {
  const bool waited = !p.group.done();
  if (waited && count) ++waitedFor_;
  p.group.hurry();
  const auto t0 = std::chrono::steady_clock::now();
  p.group.wait();
  if (waited) aheadWaitMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  collect(p, frame, Change::Why::Ahead, waited);
}

void SdlTextureCache::logChange(const Key& k, const CachedDrawing& c, Change::Why why, bool waited) {
  if (log_) log_->push_back({k.drawing, k.step, size_t(c.width) * size_t(c.height), why, waited});
}

void SdlTextureCache::harvest(uint64_t frame) {
  for (auto it = paintings_.begin(); it != paintings_.end();) {
    if (!it->second->group.done()) {
      ++it;
      continue;
    }
    it->second->group.wait();  // passes on a painter's exception
    collect(*it->second, frame, Change::Why::Harvest, false);
    it = paintings_.erase(it);
  }
}

void SdlTextureCache::rasteriseAhead(const std::vector<Wanted>& wanted, uint64_t frame) {
  harvest(frame);
  if (!pool_) return;
  // Marked used (and drawn) first: making room for what is painted now never pushes out what
  // the frame draws.
  for (const Wanted& w : wanted)
    if (auto it = map_.find(Key(w.drawing->id(), w.deviceScale, w.step)); it != map_.end()) use(it->second, frame);
  std::vector<Painting*> ahead;                   // painted ahead, drawn now: hurried
  std::vector<std::unique_ptr<Painting>> fresh;  // not begun
  for (const Wanted& w : wanted) {
    const Key key(w.drawing->id(), w.deviceScale, w.step);
    if (map_.count(key)) continue;
    CachedDrawing* near = w.keepTexels ? nullptr : standIn(key);
    if (near) use(*near, frame);
    const auto painting = paintings_.find(key);
    if (near && painting == paintings_.end()) {
      paintSoon(w, key, frame);
      continue;
    }
    if (painting != paintings_.end()) {
      Painting& p = *painting->second;
      if (near && !p.group.done()) {
        p.group.hurry();  // drawn from the stand-in meanwhile, collected when done
        continue;
      }
      if (std::find(ahead.begin(), ahead.end(), &p) == ahead.end()) {
        if (!p.group.done()) ++waitedFor_;
        p.group.hurry();
        ahead.push_back(&p);
      }
      continue;
    }
    if (std::any_of(fresh.begin(), fresh.end(), [&](const auto& f) { return f->key == key; })) continue;
    const Rect ink = w.drawing->inkBounds();  // made here: the painters only read it
    if (ink.empty()) continue;
    auto p = std::make_unique<Painting>(*pool_, key);
    const double scale = texelScale(*w.drawing, w.deviceScale, w.step);
    if (!plan(areaToHold(ink, w.visible, scale, screenTexels()), scale, p->plan)) continue;
    p->drawing = w.drawing.get();
    p->ink = ink;
    p->keepTexels = w.keepTexels;
    fresh.push_back(std::move(p));
  }
  // Room for the new ones first, so that the frame does not hold more than the budget: out go
  // pictures this frame does not draw.
  size_t incoming = 0;
  for (const auto& f : fresh) incoming += size_t(f->plan.w) * size_t(f->plan.h) * 4;
  if (incoming) shrink(frame, incoming);
  // One small picture alone is painted as it is asked for: handing it over gains nothing.
  if (ahead.empty() && fresh.size() == 1 && fresh.front()->plan.bands() == 1) return;
  // The first picture of a batch is always painted. Those beside it take only what the
  // texture budget has not spent, at most a screen's worth, so painting together never
  // holds more than the budget allows; a full cache paints one at a time.
  const size_t screen = size_t(double(budget_) / std::max(1.0, limits_.budgetScreens));
  for (size_t first = 0; first < fresh.size();) {
    const size_t inHand = std::min(screen, budget_ - std::min(budget_, bytes_ + reserved_));
    size_t last = first, bytes = 0;
    while (last < fresh.size()) {
      const Plan& pl = fresh[last]->plan;
      if (last > first) bytes += size_t(pl.w) * size_t(pl.h) * 4;
      if (bytes > inHand) break;
      ++last;
    }
    if (last - first > 1) mostHeld_ = std::max(mostHeld_, bytes_ + bytes);
    for (size_t i = first; i < last; ++i) start(*fresh[i], PainterPool::When::Now);
    waitedFor_ += last - first;
    for (size_t i = first; i < last; ++i) {
      fresh[i]->group.wait();
      collect(*fresh[i], frame, Change::Why::Asked, true);
    }
    fresh.erase(fresh.begin() + std::ptrdiff_t(first), fresh.begin() + std::ptrdiff_t(last));
  }
  for (Painting* p : ahead) {
    finishAhead(*p, frame, false);
    const Key key = p->key;  // not a reference into what is erased
    paintings_.erase(key);
  }
}

void SdlTextureCache::paintAhead(const std::vector<Upcoming>& upcoming, double deviceScale, int scene,
                                 uint64_t frame) {
  if (scene != scene_) {
    scene_ = scene;
    dropAheadOf(scene);
    beginVisit(frame);
  }
  harvest(frame);
  if (!pool_ || pool_->threads() == 0) return;
  const double screens = std::max(1.0, limits_.budgetScreens);
  const size_t most = size_t(limits_.aheadScreens * double(budget_) / screens);
  const Rect stage = Rect::of(0, 0, kStageWidth, kStageHeight);
  // The next scene's entry waits until this scene's next frames are all painted.
  const bool painting = !paintings_.empty();
  for (const Upcoming& u : upcoming) {
    if (!u.drawing || !u.matrix.invertible()) continue;
    if (u.drawing->plainRect() && PlainFill::keepsAxes(u.matrix)) continue;  // filled straight: no picture
    const double itemScale = axisScale(u.matrix);
    if (!(itemScale > 0)) continue;
    const int step = scaleStep(itemScale);
    const Key key(u.drawing->id(), deviceScale, step);
    if (auto in = map_.find(key); in != map_.end()) {
      // Still expected: as good as used now, so that it outlasts what was drawn longer ago;
      // one the scene after a cover shows again, as good as shown.
      if (in->second.ahead) in->second.lastUsed = std::max(in->second.lastUsed, frame);
      if (u.afterCover) in->second.lastShown = std::max(in->second.lastShown, frame);
      continue;
    }
    if ((painting && u.scene != scene) || paintings_.count(key)) continue;
    const Rect ink = u.drawing->inkBounds();  // made here: the painters only read it
    if (ink.empty()) continue;
    auto p = std::make_unique<Painting>(*pool_, key);
    const double scale = texelScale(*u.drawing, deviceScale, step);
    if (!plan(areaToHold(ink, u.matrix.inverse().apply(stage), scale, screenTexels()), scale, p->plan)) continue;
    const size_t bytes = size_t(p->plan.w) * size_t(p->plan.h) * 4;
    // What a cover of this scene hides is sure to show: the budget alone bounds it. A scene
    // that follows this one under its cover may take the room of what the cover hides, which
    // will not show again.
    const bool hidden = u.hidden && u.scene == scene;
    if ((!hidden && reserved_ + bytes > most) ||
        !makeRoom(bytes, frame, u.afterCover || u.scene == scene ? kSoonSpares : kLaterSpares, u.afterCover))
      continue;
    p->hold = u.drawing;
    p->drawing = p->hold.get();
    p->ink = ink;
    p->ahead = true;
    p->hidden = hidden;
    p->scene = u.scene;
    p->reserved = bytes;
    reserved_ += bytes;
    start(*p, hidden ? PainterPool::When::Soon : PainterPool::When::Later);
    paintings_.emplace(key, std::move(p));
  }
}

void SdlTextureCache::dropAheadOf(int scene) {
  for (auto it = paintings_.begin(); it != paintings_.end();) {
    if (it->second->scene == scene) {
      ++it;
      continue;
    }
    it->second->group.cancel();
    reserved_ -= it->second->reserved;
    it = paintings_.erase(it);  // waits for a band already begun
  }
  for (auto it = map_.begin(); it != map_.end();) {
    if (it->second.ahead && it->second.scene != scene) {
      release(it->second);
      it = map_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlTextureCache::used(CachedDrawing& c, uint64_t frame) {
  c.lastUsed = frame;
  if (c.visit == visit_) return;
  if (c.visit != 0) c.lasting = true;
  c.visit = visit_;
  c.visitFrom = frame;
}

void SdlTextureCache::beginVisit(uint64_t frame) {
  ++visit_;
  for (auto& [k, c] : map_) {
    if (c.lastUsed != frame || c.visit == 0) continue;  // not drawn in it (painted ahead)
    // Drawn before the frame that began the visit too: in two visits.
    if (c.visitFrom != frame) c.lasting = true;
    c.visit = visit_;
    c.visitFrom = frame;
  }
}

bool SdlTextureCache::makeRoom(size_t bytes, uint64_t frame, uint64_t spares, bool shownOnly) {
  if (bytes_ + reserved_ + bytes <= budget_) return true;
  if (bytes + reserved_ > budget_) return false;
  std::vector<std::pair<uint64_t, Key>> old;
  for (auto& [k, c] : map_) {
    const uint64_t last = shownOnly ? c.lastShown : c.lastUsed;
    if (!c.ahead && !c.lasting && c.bytes > 0 && last + spares < frame) old.emplace_back(last, k);
  }
  std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  size_t freed = 0, n = 0;
  const size_t need = bytes_ + reserved_ + bytes - budget_;
  while (n < old.size() && freed < need) freed += map_.at(old[n++].second).bytes;
  if (freed < need) return false;
  for (size_t i = 0; i < n; ++i) {
    auto it = map_.find(old[i].second);
    logChange(it->first, it->second, Change::Why::Room);
    release(it->second);
    map_.erase(it);
  }
  return true;
}

const CachedDrawing* SdlTextureCache::peek(const Drawing& d, double deviceScale, int step) const {
  const auto it = map_.find(Key(d.id(), deviceScale, step));
  return it == map_.end() ? nullptr : &it->second;
}

bool SdlTextureCache::touch(const Drawing& d, double deviceScale, int step, uint64_t frame) {
  const Key key(d.id(), deviceScale, step);
  if (auto it = map_.find(key); it != map_.end()) {
    use(it->second, frame, false);
    return true;
  }
  if (!paintings_.count(key)) return false;
  if (CachedDrawing* near = standIn(key)) use(*near, frame, false);
  return true;  // being painted
}

bool SdlTextureCache::applyOffset(const Drawing& d, CachedDrawing& c, ColorOffset offset) {
  if (!renderer_ || c.tiles.empty()) return false;  // texels take the offset as they are blended
  const int r = int(std::lround(offset.r)), g = int(std::lround(offset.g)), b = int(std::lround(offset.b));
  if (c.flashed && r == c.flashR && g == c.flashG && b == c.flashB) {
    c.flashUsed = c.lastUsed;
    return true;
  }
  if (c.tiles.front().texels.empty()) {
    // Drawn again for its texels: the same picture, so the same tiles.
    CachedDrawing again;
    std::vector<uint32_t>& picture = scratch();
    if (!rasterise(d, c.covers, c.scale, again, picture) || again.width != c.width || again.height != c.height ||
        again.tiles.size() != c.tiles.size())
      return false;
    for (TextureTile& t : c.tiles) {
      copyHeld(picture.data(), c.width, t);
      c.bytes += t.texels.size() * 4;
      bytes_ += t.texels.size() * 4;
    }
  }
  std::vector<uint32_t>& px = flashScratch();
  for (TextureTile& t : c.tiles) {
    if (!t.flash) {
      t.flash = upload(t.texels.data(), t.holds.w, t.holds.w, t.holds.h, SDL_TEXTUREACCESS_STREAMING);
      if (!t.flash) return false;
      c.bytes += t.texels.size() * 4;
      bytes_ += t.texels.size() * 4;
    }
    texels::addOffset(t.texels, r, g, b, px);
    SDL_UpdateTexture(t.flash, nullptr, px.data(), t.holds.w * 4);
    ++uploads_;
  }
  c.flashed = true;
  c.flashUsed = c.lastUsed;
  c.flashR = r;
  c.flashG = g;
  c.flashB = b;
  return true;
}

bool SdlTextureCache::plan(const Rect& area, double scale, Plan& p) const {
  const Rect& b = area;
  if (b.empty() || !(scale > 0)) return false;
  double s = scale;
  auto lay = [&] {
    p.ox = int(std::floor(b.x0 * s)) - kPad;
    p.oy = int(std::floor(b.y0 * s)) - kPad;
    p.w = int(std::ceil(b.x1 * s)) + kPad - p.ox;
    p.h = int(std::ceil(b.y1 * s)) + kPad - p.oy;
  };
  lay();
  while (p.w > limits_.maxTextureSide || p.h > limits_.maxTextureSide) {
    s *= 0.98 * double(limits_.maxTextureSide) / std::max(p.w, p.h);
    lay();
  }
  p.area = area;
  p.s = s;
  return p.w > 0 && p.h > 0;
}

void SdlTextureCache::paintBand(const Drawing& d, const Plan& p, uint32_t* texels, int band) {
  const int bands = p.bands();
  const int y0 = bands == 1 ? 0 : band * kBandRows, y1 = bands == 1 ? p.h : std::min(p.h, (band + 1) * kBandRows);
  uint32_t* rows = texels + size_t(y0) * size_t(p.w);
  std::fill(rows, rows + size_t(y1 - y0) * size_t(p.w), 0u);
  cairo_surface_t* surf = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(rows),
                                                              CAIRO_FORMAT_ARGB32, p.w, y1 - y0, p.w * 4);
  if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surf);
    return;
  }
  cairo_surface_set_device_offset(surf, 0, -y0);
  cairo_t* cr = cairo_create(surf);
  cairo_translate(cr, -p.ox, -p.oy);
  cairo_scale(cr, p.s, p.s);
  drawDrawing(cr, d, 1.0, ColorOffset{});
  cairo_destroy(cr);
  cairo_surface_flush(surf);
  cairo_surface_destroy(surf);
}

bool SdlTextureCache::rasterise(const Drawing& d, const Rect& area, double scale, CachedDrawing& out,
                                std::vector<uint32_t>& texels) const {
  Plan p;
  if (!plan(area, scale, p)) return false;
  // Drawn into a buffer kept from picture to picture, so a large one costs no fresh pages.
  texels.resize(size_t(p.w) * size_t(p.h));
  for (int b = 0, n = p.bands(); b < n; ++b) paintBand(d, p, texels.data(), b);
  return finish(p, texels.data(), out);
}

bool SdlTextureCache::finish(const Plan& p, uint32_t* texels, CachedDrawing& out) const {
  const int w = p.w, h = p.h;
  const double s = p.s;
  out.tiles.clear();
  out.tiled = false;
  const texels::Area whole{0, 0, w, h};
  const int side = limits_.tileSide;
  if (side > 0 && w >= 2 * side && h >= 2 * side) {
    std::vector<texels::Tile> inked = texels::inkedTiles(texels, w, h, side);
    size_t held = 0;
    for (const texels::Tile& t : inked) held += size_t(t.holds.w) * t.holds.h;
    if (double(held) <= limits_.tiledShare * double(whole.w) * whole.h) {
      out.tiled = true;
      for (const texels::Tile& t : inked) out.tiles.push_back(TextureTile{nullptr, nullptr, t.draws, t.holds, {}, {}});
    }
  }
  if (!out.tiled) out.tiles.push_back(TextureTile{nullptr, nullptr, whole, whole, {}, {}});
  // Every inked texel lies in a kept tile, and so does every texel beside one. Textures are
  // straight alpha; texels blended in software stay premultiplied, as cairo made them.
  if (renderer_) {
    for (const TextureTile& t : out.tiles) texels::unpremultiply(texels, w, t.draws);
    for (const TextureTile& t : out.tiles) texels::bleedEdges(texels, w, h, t.draws);
  }

  // Opaque from the first texel inside the padding (ink edges on whole texels), or else
  // from the one after it; filtered, it is opaque between the centres of those texels.
  out.opaque = Rect{0, 0, -1, -1};
  for (int inset : {kPad, kPad + 1}) {
    if (out.tiled || !texels::opaqueWithin(texels, w, h, inset)) continue;
    const double in = inset + 0.5;
    out.opaque = Rect{(p.ox + in) / s, (p.oy + in) / s, (p.ox + w - in) / s, (p.oy + h - in) / s};
    break;
  }
  out.width = w;
  out.height = h;
  out.scale = s;
  out.origin = {p.ox / s, p.oy / s};
  out.covers = p.area;
  if (out.tiled && out.tiles.empty()) return false;  // all transparent
  return true;
}

SDL_Texture* SdlTextureCache::upload(const uint32_t* texels, int pitchTexels, int w, int h, int access) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, w, h);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, texels, pitchTexels * 4);
  if (access == SDL_TEXTUREACCESS_STATIC) ++uploads_;  // a streaming one is filled by its caller
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

void SdlTextureCache::release(CachedDrawing& c) {
  for (TextureTile& t : c.tiles) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.flash) SDL_DestroyTexture(t.flash);
  }
  bytes_ -= c.bytes;
  c = CachedDrawing{};
}

void SdlTextureCache::releaseFlash(CachedDrawing& c) {
  for (TextureTile& t : c.tiles) {
    if (t.flash) {
      SDL_DestroyTexture(t.flash);
      t.flash = nullptr;
      c.bytes -= t.texels.size() * 4;
      bytes_ -= t.texels.size() * 4;
    }
    c.bytes -= t.texels.size() * 4;
    bytes_ -= t.texels.size() * 4;
    t.texels = {};
  }
  c.flashed = false;
}

void SdlTextureCache::evict(uint64_t frame) {
  for (auto it = map_.begin(); it != map_.end();) {
    CachedDrawing& c = it->second;
    if (!c.lasting && c.lastUsed + limits_.idleFrames < frame) {
      logChange(it->first, c, Change::Why::Idle);
      release(c);
      it = map_.erase(it);
      continue;
    }
    const bool copies = renderer_ && !c.tiles.empty() && !c.tiles.front().texels.empty();
    if (copies && c.flashUsed + limits_.flashIdleFrames < frame) releaseFlash(c);
    ++it;
  }
  shrink(frame, 0);
}

void SdlTextureCache::shrink(uint64_t frame, size_t incoming) {
  if (bytes_ + incoming <= budget_) return;
  // What was painted ahead for this scene's next frames and not drawn goes first (but for
  // what a cover hides, sure to show), then the least recently used (a later scene's entry
  // painted ahead counts as used while it is still expected), those that last after the others.
  std::vector<std::pair<std::pair<int, uint64_t>, Key>> old;
  for (auto& [k, c] : map_)
    if (((c.ahead && !c.hidden) || c.lastUsed < frame) && c.bytes > 0)
      old.emplace_back(std::pair(c.ahead && !c.hidden && c.scene == scene_ ? 0 : c.lasting ? 2 : 1, c.lastUsed), k);
  std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [rank, k] : old) {
    if (bytes_ + incoming <= budget_) break;
    auto it = map_.find(k);
    logChange(it->first, it->second, Change::Why::Room);
    release(it->second);
    map_.erase(it);
  }
}

void SdlTextureCache::clear() {
  paintings_.clear();  // each waits for its painters
  reserved_ = 0;
  for (auto& [k, c] : map_) release(c);
  map_.clear();
  bytes_ = 0;
}

}  // namespace eng

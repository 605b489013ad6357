#include "engine/render/SdlTextureCache.h"

#include <SDL.h>
#include <cairo.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>
#include <thread>

#include "engine/core/Compat.h"
#include "engine/render/BandedRender.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/Texels.h"

namespace eng {

namespace {

constexpr int kStepsPerOctave = 4;
constexpr int kMinStep = -6 * kStepsPerOctave;  // 1/64
constexpr int kMaxScaleStep = 3 * kStepsPerOctave;   // 8x
constexpr int kPad = 2;  // transparent texels around the drawing, so filtering fades out

struct Layout {
  int ox = 0, oy = 0, w = 0, h = 0;
};

Layout layout(const Rect& b, double s) {
  Layout l;
  l.ox = int(std::floor(b.x0 * s)) - kPad;
  l.oy = int(std::floor(b.y0 * s)) - kPad;
  l.w = int(std::ceil(b.x1 * s)) + kPad - l.ox;
  l.h = int(std::ceil(b.y1 * s)) + kPad - l.oy;
  return l;
}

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

SdlTextureCache::SdlTextureCache(SDL_Renderer* r, Limits limits) : renderer_(r), limits_(limits) {
#if defined(__GLIBC__)
  // Textures come and go in blocks of megabytes. glibc raises its mmap threshold past the
  // largest block freed, after which such blocks stay in the heap when dropped and the
  // window's memory only grows; a fixed threshold gives every dropped texture back.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(r, &w, &h) != 0) w = h = 0;
  setOutputSize(w, h);
  threads_ = limits_.rasterThreads > 0 ? limits_.rasterThreads : bandThreads();
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) == 0) {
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

// A drawing is held whole unless a good part of its ink is off the stage; the part held
// then reaches a little past the stage, for small moves.
Rect areaToHold(const Rect& ink, const Rect& visible) {
  constexpr double kWholeShare = 0.8;  // hold it whole when the stage shows this much of it
  Rect v{std::max(ink.x0, visible.x0), std::max(ink.y0, visible.y0), std::min(ink.x1, visible.x1),
         std::min(ink.y1, visible.y1)};
  if (v.empty() || v.width() * v.height() >= kWholeShare * ink.width() * ink.height()) return ink;
  const double mx = 0.05 * visible.width(), my = 0.05 * visible.height();
  return Rect{std::max(ink.x0, v.x0 - mx), std::max(ink.y0, v.y0 - my), std::min(ink.x1, v.x1 + mx),
              std::min(ink.y1, v.y1 + my)};
}

}  // namespace

void SdlTextureCache::copyHeld(const std::vector<uint32_t>& picture, int width, TextureTile& t) {
  const texels::Area& h = t.holds;
  t.texels.resize(size_t(h.w) * h.h);
  for (int y = 0; y < h.h; ++y) {
    const uint32_t* from = picture.data() + size_t(h.y + y) * width + h.x;
    std::copy(from, from + h.w, t.texels.data() + size_t(y) * h.w);
  }
}

void SdlTextureCache::make(const Drawing& d, const Rect& area, double scale, CachedDrawing& c, bool keepTexels) {
  std::vector<uint32_t>& picture = scratch();
  if (rasterise(d, area, scale, c, picture)) store(c, picture, keepTexels);
}

void SdlTextureCache::store(CachedDrawing& c, const std::vector<uint32_t>& picture, bool keepTexels) {
  ++rasterised_;
  for (TextureTile& t : c.tiles) {
    const texels::Area& h = t.holds;
    t.texture = upload(picture.data() + size_t(h.y) * c.width + h.x, c.width, h.w, h.h, SDL_TEXTUREACCESS_STATIC);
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
  if (it != map_.end() && it->second.clipped) {
    const Rect ink = d.inkBounds();
    Rect area = it->second.covers;
    const Rect need = areaToHold(ink, visible);
    if (need.x0 < area.x0 || need.y0 < area.y0 || need.x1 > area.x1 || need.y1 > area.y1) {
      // It shows more now: made again over all it has shown, so it grows only as far as it
      // is seen and settles once it stops moving.
      area.add(need);
      release(it->second);
      make(d, area, deviceScale * stepScale(step), it->second, keepTexels);
      it->second.clipped = area.x0 > ink.x0 || area.y0 > ink.y0 || area.x1 < ink.x1 || area.y1 < ink.y1;
    }
  }
  if (it == map_.end()) {
    // An entry without a texture remembers a drawing that shows nothing.
    CachedDrawing c;
    const Rect ink = d.inkBounds();
    const Rect area = ink.empty() ? ink : areaToHold(ink, visible);
    make(d, area, deviceScale * stepScale(step), c, keepTexels);
    c.clipped = holdsPart(c, area, ink);
    it = map_.emplace(key, std::move(c)).first;
  }
  it->second.lastUsed = frame;
  return it->second.tiles.empty() ? nullptr : &it->second;
}

bool SdlTextureCache::holdsPart(const CachedDrawing& c, const Rect& area, const Rect& ink) {
  return !c.tiles.empty() && (area.x0 > ink.x0 || area.y0 > ink.y0 || area.x1 < ink.x1 || area.y1 < ink.y1);
}

void SdlTextureCache::rasteriseAhead(const std::vector<Wanted>& wanted, uint64_t frame) {
  if (threads_ < 2) return;
  struct Job {
    const Wanted* want;
    Key key;
    Rect ink, area;
    CachedDrawing c;
    std::vector<uint32_t> picture;
    bool painted = false;
  };
  std::vector<Job> jobs;
  for (const Wanted& w : wanted) {
    const Key key(w.drawing->id(), w.deviceScale, w.step);
    if (map_.count(key) || std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key; }))
      continue;
    const Rect ink = w.drawing->inkBounds();  // made here: the painters only read it
    if (ink.empty()) continue;
    jobs.push_back(Job{&w, key, ink, areaToHold(ink, w.visible), {}, {}});
  }
  if (jobs.size() < 2) return;  // one picture is painted here, as it is asked for
  // The first picture of a batch is painted into the buffer kept for pictures. Those beside it
  // take only what the texture budget has not spent, at most a screen's worth, so painting
  // together never holds more than the budget allows; a full cache paints one at a time.
  const size_t screen = size_t(double(budget_) / std::max(1.0, limits_.budgetScreens));
  for (size_t first = 0; first < jobs.size();) {
    const size_t inHand = std::min(screen, budget_ - std::min(budget_, bytes_));
    size_t last = first, bytes = 0;
    while (last < jobs.size()) {
      const Job& j = jobs[last];
      const double s = j.want->deviceScale * stepScale(j.want->step);
      if (last > first)
        bytes += size_t(std::min(1e12, (j.area.width() * s + 2 * kPad + 1) * (j.area.height() * s + 2 * kPad + 1) * 4));
      if (bytes > inHand) break;
      ++last;
    }
    if (last - first > 1) mostHeld_ = std::max(mostHeld_, bytes_ + bytes);
    jobs[first].picture.swap(scratch());
    std::atomic<size_t> next{first};
    auto paint = [&] {
      for (size_t i = next++; i < last; i = next++) {
        Job& j = jobs[i];
        j.painted = rasterise(*j.want->drawing, j.area, j.want->deviceScale * stepScale(j.want->step), j.c, j.picture);
      }
    };
    std::vector<compat::jthread> painters;
    try {
      for (int t = 1; t < std::min<int>(threads_, int(last - first)); ++t) painters.emplace_back(paint);
    } catch (const std::system_error&) {
      // No more threads to be had: those started and this one paint them all.
    }
    paint();
    painters.clear();  // joined
    for (size_t i = first; i < last; ++i) {
      Job& j = jobs[i];
      if (j.painted) store(j.c, j.picture, j.want->keepTexels);
      if (i == first) j.picture.swap(scratch());
      j.picture = {};
      j.c.clipped = holdsPart(j.c, j.area, j.ink);
      j.c.lastUsed = frame;
      map_.emplace(j.key, std::move(j.c));
    }
    first = last;
  }
}

void SdlTextureCache::touch(const Drawing& d, double deviceScale, int step, uint64_t frame) {
  auto it = map_.find(Key(d.id(), deviceScale, step));
  if (it != map_.end()) it->second.lastUsed = frame;
}

bool SdlTextureCache::applyOffset(const Drawing& d, CachedDrawing& c, ColorOffset offset) {
  if (c.tiles.empty()) return false;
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
      copyHeld(picture, c.width, t);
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

bool SdlTextureCache::rasterise(const Drawing& d, const Rect& area, double scale, CachedDrawing& out,
                                std::vector<uint32_t>& texels) const {
  const Rect& b = area;
  if (b.empty() || !(scale > 0)) return false;
  double s = scale;
  Layout l = layout(b, s);
  while (l.w > limits_.maxTextureSide || l.h > limits_.maxTextureSide) {
    s *= 0.98 * double(limits_.maxTextureSide) / std::max(l.w, l.h);
    l = layout(b, s);
  }
  if (l.w <= 0 || l.h <= 0) return false;

  // Drawn into a buffer kept from picture to picture, so a large one costs no fresh pages.
  texels.assign(size_t(l.w) * l.h, 0);
  cairo_surface_t* surf = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(texels.data()),
                                                              CAIRO_FORMAT_ARGB32, l.w, l.h, l.w * 4);
  if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surf);
    return false;
  }
  cairo_t* cr = cairo_create(surf);
  cairo_translate(cr, -l.ox, -l.oy);
  cairo_scale(cr, s, s);
  drawDrawing(cr, d, 1.0, ColorOffset{});
  cairo_destroy(cr);
  cairo_surface_flush(surf);
  cairo_surface_destroy(surf);

  out.tiles.clear();
  out.tiled = false;
  const texels::Area whole{0, 0, l.w, l.h};
  const int side = limits_.tileSide;
  if (side > 0 && l.w >= 2 * side && l.h >= 2 * side) {
    std::vector<texels::Tile> inked = texels::inkedTiles(texels.data(), l.w, l.h, side);
    size_t held = 0;
    for (const texels::Tile& t : inked) held += size_t(t.holds.w) * t.holds.h;
    if (double(held) <= limits_.tiledShare * double(whole.w) * whole.h) {
      out.tiled = true;
      for (const texels::Tile& t : inked) out.tiles.push_back(TextureTile{nullptr, nullptr, t.draws, t.holds, {}});
    }
  }
  if (!out.tiled) out.tiles.push_back(TextureTile{nullptr, nullptr, whole, whole, {}});
  // Every inked texel lies in a kept tile, and so does every texel beside one.
  for (const TextureTile& t : out.tiles) texels::unpremultiply(texels.data(), l.w, t.draws);
  for (const TextureTile& t : out.tiles) texels::bleedEdges(texels.data(), l.w, l.h, t.draws);

  // Opaque from the first texel inside the padding (ink edges on whole texels), or else
  // from the one after it; filtered, it is opaque between the centres of those texels.
  out.opaque = Rect{0, 0, -1, -1};
  for (int inset : {kPad, kPad + 1}) {
    if (out.tiled || !texels::opaqueWithin(texels.data(), l.w, l.h, inset)) continue;
    const double in = inset + 0.5;
    out.opaque = Rect{(l.ox + in) / s, (l.oy + in) / s, (l.ox + l.w - in) / s, (l.oy + l.h - in) / s};
    break;
  }
  out.width = l.w;
  out.height = l.h;
  out.scale = s;
  out.origin = {l.ox / s, l.oy / s};
  out.covers = area;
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
    if (c.lastUsed + limits_.idleFrames < frame) {
      release(c);
      it = map_.erase(it);
      continue;
    }
    const bool copies = !c.tiles.empty() && !c.tiles.front().texels.empty();
    if (copies && c.flashUsed + limits_.flashIdleFrames < frame) releaseFlash(c);
    ++it;
  }
  if (bytes_ <= budget_) return;
  std::vector<std::pair<uint64_t, Key>> old;
  for (auto& [k, c] : map_)
    if (c.lastUsed < frame && c.bytes > 0) old.emplace_back(c.lastUsed, k);
  std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [used, k] : old) {
    if (bytes_ <= budget_) break;
    auto it = map_.find(k);
    release(it->second);
    map_.erase(it);
  }
}

void SdlTextureCache::clear() {
  for (auto& [k, c] : map_) release(c);
  map_.clear();
  bytes_ = 0;
}

}  // namespace eng

#include "engine/render/SdlTextureCache.h"

#include <SDL.h>
#include <cairo.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/render/CairoBackend.h"

namespace eng {

namespace {

constexpr int kStepsPerOctave = 4;
constexpr int kMinStep = -6 * kStepsPerOctave;  // 1/64
constexpr int kMaxStep = 3 * kStepsPerOctave;   // 8x
constexpr int kPad = 2;  // transparent texels around the drawing, so filtering fades out

// Premultiplied (cairo) to straight alpha (SDL's blending).
void unpremultiply(const uint8_t* data, int stride, int w, int h, std::vector<uint32_t>& out) {
  out.resize(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    uint32_t* dst = out.data() + size_t(y) * w;
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      if (a == 0) {
        dst[x] = 0;
      } else if (a == 255) {
        dst[x] = p;
      } else {
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        dst[x] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
      }
    }
  }
}

// Gives each transparent texel beside the drawing the colour of its opaque neighbours, so
// that linear filtering of straight-alpha texels does not pull dark fringes into the edges.
// Most texels of a large picture are far from any ink: a mask of inked texels, widened by
// one texel each way, finds the few worth averaging.
void bleedEdges(std::vector<uint32_t>& px, int w, int h) {
  static std::vector<uint8_t> near;  // per texel: an inked texel in the row's 3-wide window
  near.assign(size_t(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = px.data() + size_t(y) * w;
    uint8_t* n = near.data() + size_t(y) * w;
    for (int x = 0; x < w; ++x) {
      if (!(row[x] >> 24)) continue;
      if (x > 0) n[x - 1] = 1;
      n[x] = 1;
      if (x + 1 < w) n[x + 1] = 1;
    }
  }
  for (int y = 0; y < h; ++y) {
    const uint8_t* up = y > 0 ? near.data() + size_t(y - 1) * w : nullptr;
    const uint8_t* at = near.data() + size_t(y) * w;
    const uint8_t* down = y + 1 < h ? near.data() + size_t(y + 1) * w : nullptr;
    for (int x = 0; x < w; ++x) {
      uint32_t& p = px[size_t(y) * w + x];
      if (p >> 24) continue;
      if (!at[x] && !(up && up[x]) && !(down && down[x])) continue;
      uint32_t r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= h) continue;
        for (int dx = -1; dx <= 1; ++dx) {
          const int xx = x + dx;
          if (xx < 0 || xx >= w) continue;
          const uint32_t q = px[size_t(yy) * w + xx];
          if ((q >> 24) == 0) continue;
          r += (q >> 16) & 255;
          g += (q >> 8) & 255;
          b += q & 255;
          ++n;
        }
      }
      // Alpha stays 0, so a bled texel never counts as a neighbour itself.
      if (n) p = (r / n) << 16 | (g / n) << 8 | (b / n);
    }
  }
}

// Straight-alpha texels with an offset on every channel, kept within 0..255.
void addOffset(const std::vector<uint32_t>& in, int r, int g, int b, std::vector<uint32_t>& out) {
  out.resize(in.size());
  auto ch = [](uint32_t v, int k) { return uint32_t(std::clamp(int(v) + k, 0, 255)); };
  for (size_t i = 0; i < in.size(); ++i) {
    const uint32_t p = in[i];
    // Transparent texels too: they hold the bled edge colour.
    out[i] = (p & 0xFF000000u) | ch((p >> 16) & 255, r) << 16 | ch((p >> 8) & 255, g) << 8 | ch(p & 255, b);
  }
}

// Whether every texel `inset` or more texels in from the edges is opaque.
bool opaqueWithin(const std::vector<uint32_t>& px, int w, int h, int inset) {
  if (w <= 2 * inset || h <= 2 * inset) return false;
  for (int y = inset; y < h - inset; ++y) {
    const uint32_t* row = px.data() + size_t(y) * w;
    for (int x = inset; x < w - inset; ++x)
      if ((row[x] >> 24) != 255) return false;
  }
  return true;
}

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

std::vector<uint32_t>& scratch() {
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
  return std::clamp(step, kMinStep, kMaxStep);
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

void SdlTextureCache::make(const Drawing& d, const Rect& area, double scale, CachedDrawing& c) {
  std::vector<uint32_t>& texels = scratch();
  if (!rasterise(d, area, scale, c, texels)) return;
  c.texture = upload(texels, c.width, c.height, SDL_TEXTUREACCESS_STATIC);
  if (c.texture) {
    c.bytes = texels.size() * 4;
    bytes_ += c.bytes;
  }
  ++rasterised_;
}

CachedDrawing* SdlTextureCache::get(const Drawing& d, double deviceScale, int step, uint64_t frame,
                                    const Rect& visible) {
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
      make(d, area, deviceScale * stepScale(step), it->second);
      it->second.clipped = area.x0 > ink.x0 || area.y0 > ink.y0 || area.x1 < ink.x1 || area.y1 < ink.y1;
    }
  }
  if (it == map_.end()) {
    // An entry without a texture remembers a drawing that shows nothing.
    CachedDrawing c;
    const Rect ink = d.inkBounds();
    const Rect area = ink.empty() ? ink : areaToHold(ink, visible);
    make(d, area, deviceScale * stepScale(step), c);
    c.clipped = c.texture && (area.x0 > ink.x0 || area.y0 > ink.y0 || area.x1 < ink.x1 || area.y1 < ink.y1);
    it = map_.emplace(key, std::move(c)).first;
  }
  it->second.lastUsed = frame;
  return it->second.texture ? &it->second : nullptr;
}

void SdlTextureCache::touch(const Drawing& d, double deviceScale, int step, uint64_t frame) {
  auto it = map_.find(Key(d.id(), deviceScale, step));
  if (it != map_.end()) it->second.lastUsed = frame;
}

SDL_Texture* SdlTextureCache::withOffset(const Drawing& d, CachedDrawing& c, ColorOffset offset) {
  if (!c.texture) return nullptr;
  const int r = int(std::lround(offset.r)), g = int(std::lround(offset.g)), b = int(std::lround(offset.b));
  if (r == 0 && g == 0 && b == 0) return c.texture;
  if (c.flash && r == c.flashR && g == c.flashG && b == c.flashB) return c.flash;
  if (c.texels.empty()) {
    CachedDrawing again;
    if (!rasterise(d, c.covers, c.scale, again, c.texels) || again.width != c.width || again.height != c.height) {
      c.texels.clear();
      return nullptr;
    }
    c.bytes += c.texels.size() * 4;
    bytes_ += c.texels.size() * 4;
  }
  if (!c.flash) {
    c.flash = upload(c.texels, c.width, c.height, SDL_TEXTUREACCESS_STREAMING);
    if (!c.flash) return nullptr;
    c.bytes += c.texels.size() * 4;
    bytes_ += c.texels.size() * 4;
  }
  std::vector<uint32_t>& px = scratch();
  addOffset(c.texels, r, g, b, px);
  SDL_UpdateTexture(c.flash, nullptr, px.data(), c.width * 4);
  ++uploads_;
  c.flashR = r;
  c.flashG = g;
  c.flashB = b;
  return c.flash;
}

bool SdlTextureCache::rasterise(const Drawing& d, const Rect& area, double scale, CachedDrawing& out,
                                std::vector<uint32_t>& texels) {
  const Rect& b = area;
  if (b.empty() || !(scale > 0)) return false;
  double s = scale;
  Layout l = layout(b, s);
  while (l.w > limits_.maxTextureSide || l.h > limits_.maxTextureSide) {
    s *= 0.98 * double(limits_.maxTextureSide) / std::max(l.w, l.h);
    l = layout(b, s);
  }
  if (l.w <= 0 || l.h <= 0) return false;

  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, l.w, l.h);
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
  unpremultiply(cairo_image_surface_get_data(surf), cairo_image_surface_get_stride(surf), l.w, l.h, texels);
  cairo_surface_destroy(surf);
  bleedEdges(texels, l.w, l.h);

  // Opaque from the first texel inside the padding (ink edges on whole texels), or else
  // from the one after it; filtered, it is opaque between the centres of those texels.
  out.opaque = Rect{0, 0, -1, -1};
  for (int inset : {kPad, kPad + 1}) {
    if (!opaqueWithin(texels, l.w, l.h, inset)) continue;
    const double in = inset + 0.5;
    out.opaque = Rect{(l.ox + in) / s, (l.oy + in) / s, (l.ox + l.w - in) / s, (l.oy + l.h - in) / s};
    break;
  }
  out.width = l.w;
  out.height = l.h;
  out.scale = s;
  out.origin = {l.ox / s, l.oy / s};
  out.covers = area;
  return true;
}

SDL_Texture* SdlTextureCache::upload(const std::vector<uint32_t>& texels, int w, int h, int access) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, w, h);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, texels.data(), w * 4);
  if (access == SDL_TEXTUREACCESS_STATIC) ++uploads_;  // a streaming one is filled by its caller
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

void SdlTextureCache::release(CachedDrawing& c) {
  if (c.texture) SDL_DestroyTexture(c.texture);
  if (c.flash) SDL_DestroyTexture(c.flash);
  bytes_ -= c.bytes;
  c = CachedDrawing{};
}

void SdlTextureCache::evict(uint64_t frame) {
  for (auto it = map_.begin(); it != map_.end();) {
    if (it->second.lastUsed + limits_.idleFrames < frame) {
      release(it->second);
      it = map_.erase(it);
    } else {
      ++it;
    }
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

// What the window compositor's tests draw into, and how they compare a frame with the
// reference renderer's.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/CairoBackend.h"
#include "engine/render/SdlCompositor.h"

namespace eng::testing {

// The two ways the window composites: through an SDL renderer (SDL's software renderer here,
// standing in for a GPU's) and our own blending in software.
enum class Backend { Renderer, Software };
inline std::string nameOf(Backend b) { return b == Backend::Renderer ? "Renderer" : "Software"; }

// A surface of w x h the compositor draws into, in either way.
struct SoftTarget {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool ok = false;
  SoftTarget(int w, int h, Backend b, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (surface && b == Backend::Renderer) renderer = SDL_CreateSoftwareRenderer(surface);
    ok = b == Backend::Software ? surface != nullptr : renderer != nullptr;
  }
  ~SoftTarget() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  SoftTarget(const SoftTarget&) = delete;
  SoftTarget& operator=(const SoftTarget&) = delete;
  std::unique_ptr<SdlCompositor> make(SdlTextureCache::Limits limits = {}) const {
    return renderer ? std::make_unique<SdlCompositor>(renderer, limits) : std::make_unique<SdlCompositor>(surface, limits);
  }
};

// How far two opaque images are apart: the mean channel difference and the share of
// pixels that differ by more than `bad` on some channel.
struct Difference {
  double mean = 0, badShare = 0;
  int worst = 0;
};

inline Difference compare(const Image& a, const Image& b, int bad = 24) {
  Difference d;
  size_t badCount = 0;
  double sum = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    int most = 0;
    for (int sh : {0, 8, 16}) {
      const int ca = int((a.pixels[i] >> sh) & 255), cb = int((b.pixels[i] >> sh) & 255);
      sum += std::abs(ca - cb);
      most = std::max(most, std::abs(ca - cb));
    }
    d.worst = std::max(d.worst, most);
    if (most > bad) ++badCount;
  }
  d.mean = sum / (3.0 * double(a.pixels.size()));
  d.badShare = double(badCount) / double(a.pixels.size());
  return d;
}

}  // namespace eng::testing

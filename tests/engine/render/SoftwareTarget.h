// An offscreen surface drawn by SDL's software renderer, and the window's compositor on it,
// for render tests that need no window.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/SdlCompositor.h"

namespace eng::testing {

struct SoftwareSurface {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  SoftwareSurface(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~SoftwareSurface() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SoftwareSurface(const SoftwareSurface&) = delete;
  SoftwareSurface& operator=(const SoftwareSurface&) = delete;
  std::vector<uint32_t> pixels() const {
    std::vector<uint32_t> px(size_t(surface->w) * surface->h);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), surface->w * 4);
    return px;
  }
};

// The compositor drawing a 1600x1200 output with the cache's `limits`.
struct SoftwareTarget : SoftwareSurface {
  SdlCompositor comp;
  explicit SoftwareTarget(SdlTextureCache::Limits limits) : SoftwareSurface(1600, 1200), comp(renderer, limits) {}
};

// Two caches laid the same picture out alike: size, tiles, what they hold and its opaque box.
inline void expectSameLayout(const CachedDrawing& a, const CachedDrawing& b) {
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.tiles.size(), b.tiles.size());
  EXPECT_EQ(a.tiled, b.tiled);
  EXPECT_EQ(a.clipped, b.clipped);
  EXPECT_EQ(a.bytes, b.bytes);
  EXPECT_EQ(a.opaque.x0, b.opaque.x0);
  EXPECT_EQ(a.opaque.y1, b.opaque.y1);
}

}  // namespace eng::testing

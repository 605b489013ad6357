// The window's renderer: composites a display list with SDL from cached drawing textures.
// Each item is one textured quad under its affine transform, its alpha as the vertex colour;
// under a colour offset (the photo flash) the quad takes a copy of the texture with the offset
// added to its texels, remade only when the offset changes (no re-rasterising).
// The stage is letterboxed into the renderer's output with black bars. A frame whose list
// looks exactly like the previous one is not drawn at all; otherwise the damage (the boxes of
// what changed) is reported, and where the output keeps its pixels between frames (SDL's
// software renderer) only the damage is repainted. GPU back buffers do not keep them, so
// there the frame is recomposited whole from the cached textures. A sparse picture is drawn
// as its inked tiles, each its own quad, skipping those outside the damage. An opaque
// picture that covers all that is repainted (a backdrop) is copied without blending, and
// nothing under it is drawn. On SDL's software renderer upright quads are placed on whole
// pixels (it cuts their fractions off, which would open gaps between tiles), and turned
// ones go in pieces (its triangles read outside the texture when large and turned).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"
#include "engine/render/FrameDiff.h"
#include "engine/render/SdlTextureCache.h"

struct SDL_Renderer;

namespace eng {

class SdlCompositor {
 public:
  struct Stats {
    uint64_t frame = 0;      // frames drawn
    bool drew = false;       // the last draw() call drew
    int items = 0;           // quads composited in the last frame drawn
    int tiles = 0;           // textures of those quads: a sparse picture draws only its inked tiles
    int hidden = 0;          // items of the last frame under an opaque cover, not drawn
    uint64_t rasterised = 0; // drawings rasterised in the last frame drawn
    Rect damage;             // output pixels repainted in the last frame drawn (whole pixels)
    size_t textures = 0, textureBytes = 0;
  };

  explicit SdlCompositor(SDL_Renderer* r, SdlTextureCache::Limits limits = {});

  // Draws `list` into the renderer's current output, letterboxed; does not present.
  // Returns false, drawing nothing, when nothing visible changed since the last frame drawn.
  // `over`, in units of `overScale` pixels, is drawn above it over the whole output: the
  // platform's overlay. Any change in it repaints the frame.
  bool draw(const DisplayList& list, const DisplayList* over = nullptr, double overScale = 1);
  // Pixels at the top of the output the stage leaves free (a banner strip).
  void setTopInset(double px);
  // The next draw() repaints even an unchanged list (window exposed, output lost).
  void invalidate() { diff_.reset(); }

  const Stats& stats() const { return stats_; }
  const Letterbox& letterbox() const { return box_; }
  bool repaintsDamageOnly() const { return keepsPixels_; }
  SdlTextureCache& cache() { return cache_; }

 private:
  void drawItem(const DisplayItem& it, const Affine& toPixels, double scale, const Rect& clip, const Rect& onScreen,
                bool opaque = false);
  // Adds the texture drawItem() would ask for to those wanted this frame.
  void want(const DisplayItem& it, const Affine& toPixels, double scale, const Rect& clip, const Rect& onScreen);
  // The index of the topmost item whose opaque part covers every pixel of `clip`, or the
  // list's size when none does.
  size_t coverIndex(const DisplayList& list, const Affine& toPixels, double scale, const Rect& clip,
                    const Rect& onScreen);

  SDL_Renderer* renderer_;
  SdlTextureCache cache_;
  FrameDiff diff_, overDiff_;
  double top_ = 0;
  Letterbox box_;
  bool keepsPixels_ = false;  // the output holds the last frame: repaint only the damage
  // SDL's software renderer: upright quads go on whole pixels, turned ones in pieces.
  bool softwareQuads_ = false;
  int outW_ = -1, outH_ = -1;
  Stats stats_;
  std::vector<SdlTextureCache::Wanted> wanted_;  // kept from frame to frame
};

}  // namespace eng

// The window's renderer: composites a display list from cached pictures of its drawings, in
// one of two ways.
//  - Through an SDL renderer (OpenGL or GLES on a GPU): each item is one textured quad under
//    its affine transform, its alpha as the vertex colour; under a colour offset (the photo
//    flash) the quad takes a copy of the texture with the offset added to its texels, remade
//    only when the offset changes. GPU back buffers do not keep their pixels, so the frame is
//    recomposited whole. On SDL's own software renderer (kept for comparison) upright quads
//    go on whole pixels and turned ones in pieces, as its triangles need.
//  - In software, our own (a machine without a GPU): pictures are kept as premultiplied
//    texels in memory and blended into the window's surface (or a surface of the caller's),
//    the alpha and colour offset applied while blending (see SoftCompositor.h); the surface
//    keeps its pixels, so only the damage is repainted and shown.
// Either way the stage is letterboxed into the output with black bars. A frame whose list
// looks exactly like the previous one is not drawn at all; otherwise the damage (the boxes of
// what changed, and of what was drawn from a stand-in while its own picture is painted) is
// reported. A plain rectangle (one box of a solid colour or of a gradient along an axis, shown
// without turning) needs no picture: its rows of colour are drawn straight into the output,
// and when opaque it hides what it covers whole. A sparse picture is drawn as its inked tiles, skipping those
// outside the damage. An opaque picture that covers all that is repainted (a backdrop) is
// copied without blending, and nothing under it is drawn; nor is an item whose pixels the
// opaque parts of pictures in hand above it hide together (a curtain of opaque pieces). The
// pictures of hidden items not in hand are listed for painting ahead.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/Cover.h"
#include "engine/render/DisplayList.h"
#include "engine/render/FrameDiff.h"
#include "engine/render/PlainFill.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/render/SoftCompositor.h"
#include "engine/render/Upcoming.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace eng {

class SdlCompositor {
 public:
  struct Stats {
    uint64_t frame = 0;      // frames drawn
    bool drew = false;       // the last draw() call drew
    int items = 0;           // items composited in the last frame drawn
    int tiles = 0;           // pictures of those: a sparse picture draws only its inked tiles
    int hidden = 0;          // items of the last frame under opaque covers, not drawn
    uint64_t rasterised = 0; // drawings rasterised in the last frame drawn
    double paintMs = 0;      // of the last frame drawn: asking for pictures, painting those not kept
    Rect damage;             // output pixels repainted in the last frame drawn (whole pixels)
    size_t textures = 0, textureBytes = 0;
  };

  // Through `r`.
  explicit SdlCompositor(SDL_Renderer* r, SdlTextureCache::Limits limits = {});
  // In software into the window's own surface; present() shows what was repainted.
  explicit SdlCompositor(SDL_Window* w, SdlTextureCache::Limits limits = {});
  // In software into the window's own surface, with `cache` made before the window (pictures
  // painted ahead for its first frame; see SdlOpeningPaint.h); null: a cache of its own.
  SdlCompositor(SDL_Window* w, std::unique_ptr<SdlTextureCache> cache);
  // In software into `s`, a 32-bit surface that outlives the compositor (offscreen).
  explicit SdlCompositor(SDL_Surface* s, SdlTextureCache::Limits limits = {});

  // Draws `list` into the output, letterboxed; does not present.
  // Returns false, drawing nothing, when nothing visible changed since the last frame drawn.
  // `over`, in units of `overScale` pixels, is drawn above it over the whole output: the
  // platform's overlay. Any change in it repaints the frame.
  bool draw(const DisplayList& list, const DisplayList* over = nullptr, double overScale = 1);
  // Shows what the last draw() drew: the renderer's frame, or the repainted part of the
  // window's surface.
  void present();
  // Pixels at the top of the output the stage leaves free (a banner strip).
  void setTopInset(double px);
  // The next draw() repaints even an unchanged list (window exposed, output lost).
  void invalidate() { diff_.reset(); }
  // Whether items hidden by the opaque pictures above them are left out (on unless a test
  // compares with every item drawn).
  void setCulling(bool on) { culling_ = on; }
  // The pictures of the last frame's hidden items that are not in hand and that show as soon
  // as what hides them goes (`Upcoming::hidden`: under a closed curtain): for painting ahead.
  // Not those an opaque picture hides too (a floor under the unicorn's sky): that stays.
  const std::vector<Upcoming>& hiddenPictures() const { return hiddenAhead_; }

  // The output's size in pixels; false when there is none (the window lost its surface).
  bool outputSize(int& w, int& h) const;
  // What the output shows now, opaque ARGB (tests).
  Image read() const;

  const Stats& stats() const { return stats_; }
  const Letterbox& letterbox() const { return box_; }
  bool repaintsDamageOnly() const { return keepsPixels_; }
  // Composited by our own blending rather than an SDL renderer.
  bool software() const { return renderer_ == nullptr; }
  SdlTextureCache& cache() { return *cache_; }

 private:
  // Draws the item through the renderer, or in software places its picture for blendPlaced().
  void drawItem(const DisplayItem& it, const Affine& toPixels, double scale, const Rect& clip, const Rect& onScreen,
                bool opaque = false);
  // Adds the texture drawItem() would ask for to those wanted this frame; one on screen but
  // outside the damage is only marked used.
  void want(const DisplayItem& it, const Affine& toPixels, double scale, const Rect& clip, const Rect& onScreen);
  // The index of the topmost item not hidden whose opaque part covers every pixel of `clip`,
  // or the list's size when none does.
  size_t coverIndex(const DisplayList& list, const Affine& toPixels, double scale, const Rect& clip,
                    const Rect& onScreen);
  // Flags the items that the opaque pictures in hand above them hide within `clip`.
  void markHidden(const DisplayList& list, const Affine& toPixels, double scale, const Rect& clip);
  // Clears what the renderer repaints and clips it there.
  void beginThroughRenderer(const Rect& clip, bool partial, bool covered);
  // Blends the placed pictures into the output's `area`, black first when `clear`; else, in
  // a whole frame with the `stage` there, the bars around it.
  void blendPlaced(const soft::PixelBox& area, bool clear, const soft::PixelBox& stage);
  SDL_Surface* output() const;

  // A picture placed for the software blend: pixels from its local units, tint, clip; or,
  // without a picture, a plain rectangle of plains_.
  struct Placed {
    const CachedDrawing* picture;
    Affine toPixels;
    blend::Tint tint;
    Rect clip;
    int fill = -1;
  };

  SDL_Renderer* renderer_ = nullptr;
  SDL_Window* window_ = nullptr;    // its surface is the output
  SDL_Surface* surface_ = nullptr;  // the output in software, as of the last draw
  std::unique_ptr<SdlTextureCache> cache_;  // never null: made here or handed in
  FrameDiff diff_, overDiff_;
  double top_ = 0;
  Letterbox box_;
  bool keepsPixels_ = false;  // the output holds the last frame: repaint only the damage
  // SDL's software renderer: upright quads go on whole pixels, turned ones in pieces.
  bool softwareQuads_ = false;
  int outW_ = -1, outH_ = -1;
  Stats stats_;
  std::vector<SdlTextureCache::Wanted> wanted_;  // kept from frame to frame
  bool culling_ = true;
  Cover cover_, pictureCover_;  // opaque parts above: of all, and of pictures alone
  // By item of the frame being drawn: 0 shown, else hidden (kUnderPicture: by pictures too).
  std::vector<char> hiddenFlags_;
  std::vector<Upcoming> hiddenAhead_;
  soft::SoftCompositor soft_;
  std::vector<Placed> placed_;       // kept from frame to frame
  std::vector<PlainFill> plains_;    // the plain rectangles placed
  std::vector<soft::Piece> pieces_;
  std::vector<uint32_t> staging_;    // the frame in ARGB for a surface of another format
  soft::PixelBox shown_;             // what present() shows of the window's surface
  Rect standIns_;  // output pixels of the pictures drawn from stand-ins: drawn again next frame
};

}  // namespace eng

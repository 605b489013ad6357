// Drawings rasterised once with cairo into SDL textures, at the device scale times a
// quantised share of the item's own scale, so that a scaled-up drawing stays crisp without
// being redrawn on every step of a zoom. Least recently used textures go first when the
// memory budget is exceeded or when they have not been used for a while; a picture drawn again
// after a change of scene (a curtain, a button every scene shows) lasts: it is not dropped
// for idleness, and goes only after the others when the budget is short. The budget is a
// number of full-output images, so a phone and a large tablet each keep what their screen
// needs and no more. Without a renderer (the software compositor's cache) a picture is kept as
// its premultiplied texels in memory instead, with the ink of each row, and nothing is uploaded.
//
// Pictures are painted across the painter pool: those a frame lacks at once (a large one in
// bands), and, between frames, those the next frames are expected to draw (painted ahead,
// within what the budget leaves, and the first to go when space is needed). A frame waits
// only for what it draws. Only cairo runs on the painters, on drawings whose boxes were made
// here; textures are made and filled on this thread.
//
// A zoom crosses a scale step every few frames, and each step would paint its pictures anew:
// a frame that lacks a picture at its step while the cache holds the same drawing whole at a
// near step draws that one (a stand-in, at most a step coarser) and has its own painted on the
// pool meanwhile, for a later frame.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/PainterPool.h"
#include "engine/display/Drawing.h"
#include "engine/render/InkRows.h"
#include "engine/render/Texels.h"
#include "engine/render/Upcoming.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// One texture of a cached drawing: the whole picture, or one non-empty tile of a sparse one.
struct TextureTile {
  SDL_Texture* texture = nullptr;  // straight-alpha ARGB, linear filtering
  SDL_Texture* flash = nullptr;    // under the colour offset of the drawing's flash
  texels::Area draws;              // the texels it draws, within the drawing's picture
  texels::Area holds;              // the texels the texture holds: those and a ring
  std::vector<uint32_t> texels;    // straight alpha, as uploaded; kept for the flash
                                   // (without a renderer: the held texels, premultiplied)
  InkRows ink;                     // without a renderer: where each row of `texels` holds ink
};

struct CachedDrawing {
  // The whole picture as one texture, or, when most of a large picture is empty, only its
  // tiles that hold ink: less to keep, to upload and to blend.
  std::vector<TextureTile> tiles;
  bool tiled = false;
  int width = 0, height = 0;       // texels of the whole picture
  double scale = 1;                // texels per local unit
  int step = 0;                    // the item scale step it was painted for
  Point origin;                    // local position of the picture's top-left corner
  Rect covers;                     // the local part of the drawing it holds
  bool clipped = false;            // less than the whole ink: only what was on the stage
  // The local box within which every texel and its filtering neighbours are opaque (a
  // backdrop): drawn there without blending, it hides whatever lies under it. Empty if none.
  Rect opaque{0, 0, -1, -1};
  size_t bytes = 0;
  uint64_t lastUsed = 0;
  uint64_t lastShown = 0;  // the last frame that drew it, not only hid it under a cover
  // Painted ahead for `scene` and not drawn yet: the first to go, unless `hidden`: painted
  // for a picture a cover of that scene hides (shown as soon as the cover goes), kept like
  // one in use.
  bool ahead = false, hidden = false;
  int scene = 0;
  // The scene visit it was last drawn in, and from which frame; drawn in two visits, it lasts.
  uint64_t visit = 0, visitFrom = 0;
  bool lasting = false;
  // The offset the tiles' flash textures show (the photo flash), remade when it changes;
  // the copies are dropped once the flash is over.
  int flashR = 0, flashG = 0, flashB = 0;
  bool flashed = false;
  uint64_t flashUsed = 0;  // the last frame drawn under an offset

  // The local box of a tile's drawn texels.
  Rect localBox(const TextureTile& t) const {
    return {origin.x + t.draws.x / scale, origin.y + t.draws.y / scale, origin.x + t.draws.x1() / scale,
            origin.y + t.draws.y1() / scale};
  }
};

class SdlTextureCache {
 public:
  struct Limits {
    double budgetScreens = 5;  // texels kept, in images the size of the output
    size_t budgetBytes = 0;    // a fixed budget instead, when not 0
    uint64_t idleFrames = 300;  // unused this long: dropped even within budget
    uint64_t flashIdleFrames = 30;  // not flashed this long: the flash copies are dropped
    int maxTextureSide = 4096;  // further capped by the renderer
    // Pictures of at least four tiles of this side are held as their inked tiles when that
    // keeps at most `tiledShare` of the texels; 0: never tiled.
    int tileSide = 128;
    double tiledShare = 0.75;
    // 1: pictures are painted on the frame's own thread when asked for, one after another,
    // and none ahead; otherwise across the shared painter pool.
    int rasterThreads = 0;
    // Pictures painted ahead and not yet in hand take at most this many output images (a
    // backdrop a little larger than the stage fits).
    double aheadScreens = 1.25;
  };
  // A picture a frame is about to draw, as get() would be asked for it.
  struct Wanted {
    DrawingPtr drawing;
    double deviceScale;
    int step;
    Rect visible;
    bool keepTexels;
  };
  // `r` null: pictures kept as premultiplied texels, for the software compositor.
  explicit SdlTextureCache(SDL_Renderer* r) : SdlTextureCache(r, Limits{}) {}
  SdlTextureCache(SDL_Renderer* r, Limits limits);
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // Rasterising steps of an item's own scale: 4 per octave, rounded up.
  static int scaleStep(double itemScale);
  static double stepScale(int step);

  // The texture of `d` for device scale `deviceScale` and item scale step `step`; null when
  // the drawing shows nothing. Marks it used in `frame`. `visible`, the local part of the
  // drawing that can be on the stage now, lets a drawing much larger than the stage (a
  // panorama, a veil over it) hold only that part; if it later shows more, it is made
  // again over all it has shown.
  // `keepTexels`: the item is flashed, so its texels are kept for the flash copy now
  // rather than drawn again. While its own picture is being painted on the pool, a stand-in
  // is returned if there is one (its `step` differs from `step`).
  CachedDrawing* get(const Drawing& d, double deviceScale, int step, uint64_t frame,
                     const Rect& visible = Rect{-1e300, -1e300, 1e300, 1e300}, bool keepTexels = false);
  // Paints those of `wanted` the cache lacks across the painter pool, each into its own
  // picture, waits for them (and for those of them painted ahead) and uploads them here,
  // marked used in `frame`: get() then finds them, the same textures it would have made.
  // One with a stand-in is painted on the pool for a later frame instead.
  void rasteriseAhead(const std::vector<Wanted>& wanted, uint64_t frame);
  // Between frames: starts painting, for later, those of `upcoming` the cache lacks, while
  // the budget has room beside what `frame` drew. Pictures a cover of `scene` hides now
  // (`Upcoming::hidden`) are painted first and all at once, within the budget alone; other
  // guesses only within what `aheadScreens` leaves. On a change of `scene`, what was painted
  // ahead for another scene and not drawn yet is dropped.
  void paintAhead(const std::vector<Upcoming>& upcoming, double deviceScale, int scene, uint64_t frame);
  // Pictures painted ahead whose painting is still going on.
  size_t paintingAhead() const { return paintings_.size(); }
  // Pictures painted ahead so far, and those of them a frame drew.
  uint64_t paintedAhead() const { return paintedAhead_; }
  uint64_t aheadDrawn() const { return aheadDrawn_; }
  // Marks an existing entry (or, while it is being painted, the stand-in that may be drawn
  // for it) used in `frame` without drawing anything (on screen, not redrawn); false when
  // there is none.
  bool touch(const Drawing& d, double deviceScale, int step, uint64_t frame);
  // The entry for `d` if it is in hand, painting nothing and marking nothing.
  const CachedDrawing* peek(const Drawing& d, double deviceScale, int step) const;
  // Makes every tile's flash texture show the picture with `offset` added to every channel
  // where it is opaque (c + offset, kept within 0..255, before its alpha), as the reference
  // renderer does. False when it could not (the plain textures are drawn then).
  bool applyOffset(const Drawing& d, CachedDrawing& c, ColorOffset offset);
  // Drops what has been idle too long and the copies of flashes that are over, then the
  // least recently used until within budget; never what `frame` used.
  void evict(uint64_t frame);
  void clear();
  // The output's size in pixels: sets the budget when it counts in screens.
  void setOutputSize(int width, int height);
  size_t budget() const { return budget_; }
  // Pictures are held as texels in memory, not as textures.
  bool holdsTexels() const { return renderer_ == nullptr; }

  size_t bytes() const { return bytes_; }
  size_t count() const { return map_.size(); }
  // Bytes held and set aside for pictures being painted ahead.
  size_t reserved() const { return reserved_; }
  // Rasterisations since construction (each one an upload), painted ahead or not.
  uint64_t rasterised() const { return rasterised_; }
  // Pictures a frame had to wait for cairo to paint: painted as asked for, or painted ahead
  // and not finished yet.
  uint64_t waitedFor() const { return waitedFor_; }
  // Pictures drawn from a stand-in since construction.
  uint64_t standIns() const { return standIns_; }
  // Texture uploads since construction: rasterisations and flash copies.
  uint64_t uploads() const { return uploads_; }
  // The most texture bytes held while pictures beside a batch's first were in hand, those
  // pictures included.
  size_t mostHeldPainting() const { return mostHeld_; }

  // A picture that came into the cache or left it, for a benchmark that asks what its frames
  // paint and why.
  struct Change {
    enum class Why {
      Asked,    // a frame lacked it: painted then (on this thread or across the pool)
      Regrown,  // held in part and shown more: made again over all it has shown
      Ahead,    // painted ahead and taken in by a frame that draws it
      Harvest,  // painted ahead and taken in between frames
      Idle,     // dropped: unused too long
      Room,     // dropped: pushed out to keep within the budget
    };
    uint64_t drawing;
    int step;
    size_t texels;
    Why why;
    bool waited;  // the frame waited for cairo to paint it
  };
  // Pictures that come in or go are added to `log` (null: none kept). Time this thread spends
  // blocked on painters for pictures painted ahead goes to aheadWaitMs().
  void watch(std::vector<Change>* log) { log_ = log; }
  double aheadWaitMs() const { return aheadWaitMs_; }

 private:
  struct Key {
    Key(uint64_t d, double deviceScale, int s) : drawing(d), device(std::llround(deviceScale * 4096)), step(s) {}
    uint64_t drawing;
    int64_t device;  // device scale in 1/4096 steps
    int step;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      uint64_t h = k.drawing * 0x9E3779B97F4A7C15ull;
      h ^= uint64_t(k.device) + 0x7F4A7C15ull + (h << 6) + (h >> 2);
      h ^= uint64_t(uint32_t(k.step)) + (h << 6) + (h >> 2);
      return size_t(h);
    }
  };
  // Where a picture's texels go: `area` of the drawing at scale `s` (coarser than asked
  // when too big) in a w x h picture whose top-left texel is (ox, oy).
  struct Plan {
    Rect area;
    double s = 0;
    int ox = 0, oy = 0, w = 0, h = 0;
    int bands() const;  // rows painted apart; the same on every path, so the same texels
  };
  struct Painting;
  // Texels of one output image.
  double screenTexels() const { return double(budget_) / std::max(1.0, limits_.budgetScreens) / 4; }
  // False when the picture would hold nothing.
  bool plan(const Rect& area, double scale, Plan& p) const;
  // Draws band `band` of the plan's rows into `texels` (premultiplied, as cairo leaves them).
  static void paintBand(const Drawing& d, const Plan& p, uint32_t* texels, int band);
  // Makes the painted picture straight-alpha and lays out `out`: its size, scale and origin,
  // whether it is opaque, and its tiles (without textures); false when it shows nothing.
  // Neither reads the cache but its limits: safe on any thread.
  bool finish(const Plan& p, uint32_t* texels, CachedDrawing& out) const;
  // The three together on this thread.
  bool rasterise(const Drawing& d, const Rect& area, double scale, CachedDrawing& out,
                 std::vector<uint32_t>& texels) const;
  // Posts the painting's bands to the pool.
  void start(Painting& p, PainterPool::When when);
  // A painting from the pool into the map, marked used (or, painted ahead, held) in `frame`.
  void collect(Painting& p, uint64_t frame, Change::Why why, bool waited);
  // Waits for a picture painted ahead that a frame draws now, first in the painters' queue;
  // `count`: a wait for it counts in waitedFor().
  void finishAhead(Painting& p, uint64_t frame, bool count);
  void logChange(const Key& k, const CachedDrawing& c, Change::Why why, bool waited = false);
  // Collects the paintings ahead that are done.
  void harvest(uint64_t frame);
  // A picture of the drawing of `key` that the cache holds whole at a near step, or null.
  CachedDrawing* standIn(const Key& key);
  // Starts painting `w`, which a stand-in shows meanwhile, after the frames' own pictures.
  void paintSoon(const Wanted& w, const Key& key, uint64_t frame);
  // Marks `c` used in `frame` (and drawn, if painted ahead); `shown`: drawn, not only hidden.
  void use(CachedDrawing& c, uint64_t frame, bool shown = true);
  // Drops what was painted ahead for scenes other than `scene`.
  void dropAheadOf(int scene);
  // Marks `c` drawn in `frame` of the current visit.
  void used(CachedDrawing& c, uint64_t frame);
  // A new visit began with `frame`: what that frame drew belongs to it.
  void beginVisit(uint64_t frame);
  // Drops what was painted ahead and not drawn, then the least recently used, until
  // `incoming` more bytes fit the budget; never what `frame` used.
  void shrink(uint64_t frame, size_t incoming);
  // Makes room for `bytes` more painted ahead: free budget, or pictures not used for more
  // than `spares` frames (`shownOnly`: not drawn, hidden or not); false when there is not enough.
  bool makeRoom(size_t bytes, uint64_t frame, uint64_t spares, bool shownOnly = false);
  // Rasterises and uploads into `c` (empty), counting its bytes.
  void make(const Drawing& d, const Rect& area, double scale, CachedDrawing& c, bool keepTexels);
  // Uploads the tiles of `c`, laid out by rasterise() over `picture`, counting its bytes.
  void store(CachedDrawing& c, const uint32_t* picture, bool keepTexels);
  // Whether `c`, holding `area` of a drawing whose ink is `ink`, holds less than all of it.
  static bool holdsPart(const CachedDrawing& c, const Rect& area, const Rect& ink);
  // A tile's texels out of the whole picture.
  static void copyHeld(const uint32_t* picture, int width, TextureTile& t);
  // Those, premultiplied as they are, with the ink of their rows (no renderer).
  static void holdTexels(const uint32_t* picture, int width, TextureTile& t);
  SDL_Texture* upload(const uint32_t* texels, int pitchTexels, int w, int h, int access);
  void release(CachedDrawing& c);
  void releaseFlash(CachedDrawing& c);

  SDL_Renderer* renderer_;
  Limits limits_;
  std::unordered_map<Key, CachedDrawing, KeyHash> map_;
  size_t budget_;
  size_t bytes_ = 0;
  PainterPool* pool_ = nullptr;  // null: everything painted here, as asked for
  // Pictures being painted ahead, or painted and not collected yet.
  std::unordered_map<Key, std::unique_ptr<Painting>, KeyHash> paintings_;
  size_t reserved_ = 0;  // the picture bytes those may hold
  int scene_ = 0;
  uint64_t visit_ = 1;  // scene visits, counted from 1
  size_t mostHeld_ = 0;
  uint64_t rasterised_ = 0, uploads_ = 0, paintedAhead_ = 0, aheadDrawn_ = 0, waitedFor_ = 0, standIns_ = 0;
  std::vector<Change>* log_ = nullptr;
  double aheadWaitMs_ = 0;
};

}  // namespace eng

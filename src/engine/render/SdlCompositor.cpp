#include "engine/render/SdlCompositor.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/display/Stage.h"
#include "engine/render/SdlPlainQuads.h"

namespace eng {

namespace {

constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
// An item's hidden flag: hidden by the opaque parts above it; and by those of pictures alone.
constexpr char kHidden = 1, kUnderPicture = 2;
constexpr int kTurnedPiece = 256;  // texels

uint8_t channel(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }


// Whether `box` holds the centre of every pixel of `pixels`.
bool holdsPixels(const Rect& box, const Rect& pixels) {
  return box.x0 <= pixels.x0 + 0.5 && box.y0 <= pixels.y0 + 0.5 && box.x1 >= pixels.x1 - 0.5 &&
         box.y1 >= pixels.y1 - 0.5;
}

// An unrotated, unmirrored transform: it maps boxes to boxes.
bool upright(const Affine& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

SDL_Rect rectOf(const Rect& r) { return {int(r.x0), int(r.y0), int(r.x1 - r.x0), int(r.y1 - r.y0)}; }
soft::PixelBox pixelsOf(const Rect& r) {
  return {int(std::floor(r.x0)), int(std::floor(r.y0)), int(std::ceil(r.x1)), int(std::ceil(r.y1))};
}
// The part of `r` within `clip` (empty when they do not meet), in finite numbers.
Rect within(const Rect& r, const Rect& clip) {
  const Rect m{std::max(r.x0, clip.x0), std::max(r.y0, clip.y0), std::min(r.x1, clip.x1), std::min(r.y1, clip.y1)};
  return m.x1 > m.x0 && m.y1 > m.y0 ? m : Rect{0, 0, 0, 0};
}
// The pixels whose centres `r` holds.
soft::PixelBox centresIn(const Rect& r) {
  return {int(std::ceil(r.x0 - 0.5)), int(std::ceil(r.y0 - 0.5)), int(std::floor(r.x1 - 0.5)) + 1,
          int(std::floor(r.y1 - 0.5)) + 1};
}

// The item as a plain rectangle in output pixels, when it is one and `m` keeps it axis-aligned:
// filled straight, it needs no picture.
bool plainOf(const DisplayItem& it, const Affine& m, PlainFill& out) {
  const PlainRect* r = it.drawing ? it.drawing->plainRect() : nullptr;
  return r && PlainFill::place(*r, m, out);
}

blend::Tint tintOf(const DisplayItem& it, uint8_t alpha) {
  return {alpha, int(std::lround(it.color.r)), int(std::lround(it.color.g)), int(std::lround(it.color.b))};
}

// Adds the time until it goes to `ms`: asking the cache for pictures, which paints those it lacks.
class Painting {
 public:
  explicit Painting(double& ms) : ms_(ms), start_(std::chrono::steady_clock::now()) {}
  ~Painting() { ms_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count(); }
  Painting(const Painting&) = delete;
  Painting& operator=(const Painting&) = delete;

 private:
  double& ms_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace

SdlCompositor::SdlCompositor(SDL_Renderer* r, SdlTextureCache::Limits limits)
    : renderer_(r), cache_(std::make_unique<SdlTextureCache>(r, limits)) {
  // The software renderer draws into a surface that keeps its pixels from frame to frame.
  SDL_RendererInfo info;
  keepsPixels_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  softwareQuads_ = keepsPixels_;
}

SdlCompositor::SdlCompositor(SDL_Window* w, SdlTextureCache::Limits limits)
    : SdlCompositor(w, std::make_unique<SdlTextureCache>(nullptr, limits)) {}

SdlCompositor::SdlCompositor(SDL_Window* w, std::unique_ptr<SdlTextureCache> cache)
    : window_(w),
      cache_(cache ? std::move(cache) : std::make_unique<SdlTextureCache>(nullptr)),
      keepsPixels_(true) {}

SdlCompositor::SdlCompositor(SDL_Surface* s, SdlTextureCache::Limits limits)
    : surface_(s), cache_(std::make_unique<SdlTextureCache>(nullptr, limits)), keepsPixels_(true) {}

void SdlCompositor::setTopInset(double px) {
  if (px == top_) return;
  top_ = px;
  outW_ = outH_ = -1;  // lay the stage out again on the next draw
}

SDL_Surface* SdlCompositor::output() const { return window_ ? SDL_GetWindowSurface(window_) : surface_; }

bool SdlCompositor::outputSize(int& w, int& h) const {
  w = h = 0;
  if (renderer_) return SDL_GetRendererOutputSize(renderer_, &w, &h) == 0;
  SDL_Surface* s = output();
  if (!s) return false;
  w = s->w;
  h = s->h;
  return true;
}

Image SdlCompositor::read() const {
  Image img;
  if (!outputSize(img.width, img.height) || img.width <= 0 || img.height <= 0) return img;
  img.pixels.resize(size_t(img.width) * img.height);
  SDL_Surface* s = renderer_ ? nullptr : output();
  if (renderer_)
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, img.pixels.data(), img.width * 4);
  else
    SDL_ConvertPixels(img.width, img.height, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888,
                      img.pixels.data(), img.width * 4);
  for (uint32_t& p : img.pixels) p |= 0xFF000000u;  // the output is opaque
  return img;
}

bool SdlCompositor::draw(const DisplayList& list, const DisplayList* over, double overScale) {
  if (!renderer_) {
    SDL_Surface* s = output();
    if (s != surface_) diff_.reset();  // a new surface (the window was resized) holds nothing yet
    surface_ = s;
    if (!s) return false;
  }
  int w = 0, h = 0;
  outputSize(w, h);
  if (w != outW_ || h != outH_) {
    outW_ = w;
    outH_ = h;
    box_ = Letterbox::fitBelow(w, h, top_, kStageWidth, kStageHeight);
    cache_->setOutputSize(w, h);
    diff_.reset();
  }
  static const DisplayList kNothing;
  if (overDiff_.update(over ? *over : kNothing).changed) diff_.reset();
  Damage dmg = diff_.update(list);
  // Where the last frame drew stand-ins, their own pictures may be ready now.
  if (!standIns_.empty()) {
    const Affine toPixels{box_.scale, 0, 0, box_.scale, box_.offsetX, box_.offsetY};
    dmg.changed = true;
    dmg.box.add(toPixels.inverse().apply(standIns_));
    standIns_ = Rect{};
  }
  stats_.drew = false;
  if (!dmg.changed) return false;

  const Affine toPixels{box_.scale, 0, 0, box_.scale, box_.offsetX, box_.offsetY};
  const Rect stageBox = toPixels.apply(Rect::of(0, 0, kStageWidth, kStageHeight));
  const int sx0 = int(std::lround(stageBox.x0)), sy0 = int(std::lround(stageBox.y0));
  const int sx1 = int(std::lround(stageBox.x1)), sy1 = int(std::lround(stageBox.y1));
  // The pixels to paint: the stage, or only the damaged part of it when the output keeps
  // the rest of the last frame. Whole pixels, with a margin for antialiasing and filtering.
  int x0 = sx0, y0 = sy0, x1 = sx1, y1 = sy1;
  if (!dmg.full) {
    const Rect d = toPixels.apply(dmg.box);
    if (d.empty()) return false;
    x0 = std::max(sx0, int(std::floor(d.x0)) - 2);
    y0 = std::max(sy0, int(std::floor(d.y0)) - 2);
    x1 = std::min(sx1, int(std::ceil(d.x1)) + 2);
    y1 = std::min(sy1, int(std::ceil(d.y1)) + 2);
    if (x1 <= x0 || y1 <= y0) return false;  // changes off the stage only
  }
  stats_.damage = Rect{double(x0), double(y0), double(x1), double(y1)};
  const bool partial = keepsPixels_ && !dmg.full;
  const Rect clip = partial ? stats_.damage : Rect{double(sx0), double(sy0), double(sx1), double(sy1)};

  ++stats_.frame;
  stats_.drew = true;
  stats_.paintMs = 0;
  const uint64_t rasterisedBefore = cache_->rasterised();
  // Items hidden by opaque pictures in hand above them first: those are not painted to be
  // looked at as a cover. Drawing starts at an opaque cover of the repainted part, if there
  // is one.
  markHidden(list, toPixels, box_.scale, clip);
  const size_t cover = coverIndex(list, toPixels, box_.scale, clip, stageBox);
  const bool covered = cover < list.items.size();
  // The pictures this frame draws and lacks are painted together, on several threads.
  const Rect output = Rect::of(0, 0, w, h);
  const Rect overClip = partial ? clip : output;
  const Affine overPixels{overScale, 0, 0, overScale, 0, 0};
  // Every picture on the stage is marked used before any is painted, so that making room for
  // the new ones never pushes out one this frame shows outside its damage or under a cover.
  // A hidden item's picture is kept for when the cover goes, or, not in hand, painted ahead
  // for then, unless an opaque picture hides it too (under a backdrop, the unicorn's sky),
  // which stays when a curtain opens.
  wanted_.clear();
  hiddenAhead_.clear();
  PlainFill plain;
  const bool underPicture = covered && !plainOf(list.items[cover], toPixels * list.items[cover].matrix, plain);
  for (size_t i = 0; i < list.items.size(); ++i) {
    const DisplayItem& it = list.items[i];
    if ((covered && i < cover) || hiddenFlags_[i]) {
      const bool under = hiddenFlags_[i] == kUnderPicture || (!hiddenFlags_[i] && underPicture);
      if (it.drawing && !plainOf(it, toPixels * it.matrix, plain) &&
          !cache_->touch(*it.drawing, box_.scale, SdlTextureCache::scaleStep(axisScale(it.matrix)), stats_.frame) &&
          channel(it.alpha * 255) > 0 && !under)
        hiddenAhead_.push_back({it.drawing, it.matrix, 0, false, true});
    } else {
      want(it, toPixels, box_.scale, clip, stageBox);
    }
  }
  if (over)
    for (const DisplayItem& it : over->items) want(it, overPixels, overScale, overClip, output);
  {
    const Painting timed(stats_.paintMs);
    cache_->rasteriseAhead(wanted_, stats_.frame);
  }

  if (renderer_) beginThroughRenderer(clip, partial, covered);
  placed_.clear();
  plains_.clear();
  stats_.items = 0;
  stats_.tiles = 0;
  stats_.hidden = 0;
  for (size_t i = 0; i < list.items.size(); ++i) {
    const DisplayItem& it = list.items[i];
    if ((covered && i < cover) || hiddenFlags_[i]) {
      ++stats_.hidden;  // marked used or listed ahead above
      continue;
    }
    drawItem(it, toPixels, box_.scale, clip, stageBox, covered && i == cover);
  }
  if (over && !over->items.empty()) {
    // Over the whole output, or only over the repainted part when the rest keeps its pixels.
    if (renderer_) {
      const SDL_Rect r = rectOf(clip);
      SDL_RenderSetClipRect(renderer_, partial ? &r : nullptr);
    }
    for (const DisplayItem& it : over->items) drawItem(it, overPixels, overScale, overClip, output);
  }
  if (renderer_)
    SDL_RenderSetClipRect(renderer_, nullptr);
  else
    blendPlaced(partial ? pixelsOf(clip) : soft::PixelBox{0, 0, w, h}, !covered, partial ? soft::PixelBox{} : pixelsOf(clip));

  stats_.rasterised = cache_->rasterised() - rasterisedBefore;
  cache_->evict(stats_.frame);
  stats_.textures = cache_->count();
  stats_.textureBytes = cache_->bytes();
  return true;
}

void SdlCompositor::beginThroughRenderer(const Rect& clip, bool partial, bool covered) {
  const SDL_Rect r = rectOf(clip);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (partial) {
    SDL_RenderSetClipRect(renderer_, &r);
    if (!covered) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer_, &r);
    }
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);  // the bars too
    SDL_RenderSetClipRect(renderer_, &r);
  }
}

void SdlCompositor::blendPlaced(const soft::PixelBox& area, bool clear, const soft::PixelBox& stage) {
  pieces_.clear();
  for (const Placed& p : placed_) {
    if (!p.picture) {
      soft::Piece fill;
      fill.fill = &plains_[p.fill];
      fill.tint = p.tint;
      fill.clip = pixelsOf(p.clip);
      pieces_.push_back(fill);
      continue;
    }
    const CachedDrawing& c = *p.picture;
    // The picture's texels to output pixels.
    const Affine toOut = p.toPixels * Affine{1 / c.scale, 0, 0, 1 / c.scale, c.origin.x, c.origin.y};
    for (const TextureTile& t : c.tiles) {
      if (c.tiled && !p.toPixels.apply(c.localBox(t)).overlaps(p.clip)) continue;
      pieces_.push_back({t.texels.data(), &t.ink, t.holds, t.draws, toOut, p.tint, pixelsOf(p.clip)});
      ++stats_.tiles;
    }
  }
  SDL_Surface* s = surface_;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  const bool direct = s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888;
  if (!direct) staging_.resize(size_t(s->w) * size_t(s->h));
  const soft::Canvas canvas = direct ? soft::Canvas{static_cast<uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h}
                                     : soft::Canvas{staging_.data(), s->w, s->w, s->h};
  const soft::PixelBox a = area.meet({0, 0, s->w, s->h});
  if (!clear && !stage.empty())  // a whole frame under a cover: only the bars beside the stage are black
    for (const soft::PixelBox& bar : {soft::PixelBox{a.x0, a.y0, a.x1, stage.y0}, soft::PixelBox{a.x0, stage.y1, a.x1, a.y1},
                                      soft::PixelBox{a.x0, stage.y0, stage.x0, stage.y1},
                                      soft::PixelBox{stage.x1, stage.y0, a.x1, stage.y1}})
      soft::fill(canvas, bar.meet(a));
  soft_.draw(canvas, area, clear, pieces_);
  if (!direct && !a.empty())  // another pixel format: converted from the staged frame
    SDL_ConvertPixels(a.x1 - a.x0, a.y1 - a.y0, SDL_PIXELFORMAT_ARGB8888, staging_.data() + size_t(a.y0) * s->w + a.x0,
                      s->w * 4, s->format->format,
                      static_cast<uint8_t*>(s->pixels) + size_t(a.y0) * s->pitch + size_t(a.x0) * s->format->BytesPerPixel,
                      s->pitch);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  // All that was repainted since the window last showed its surface.
  shown_ = shown_.empty() ? a : soft::PixelBox{std::min(shown_.x0, a.x0), std::min(shown_.y0, a.y0),
                                               std::max(shown_.x1, a.x1), std::max(shown_.y1, a.y1)};
}

void SdlCompositor::present() {
  if (renderer_) {
    SDL_RenderPresent(renderer_);
  } else if (window_ && !shown_.empty()) {
    const SDL_Rect r{shown_.x0, shown_.y0, shown_.x1 - shown_.x0, shown_.y1 - shown_.y0};
    SDL_UpdateWindowSurfaceRects(window_, &r, 1);
    shown_ = {};
  }
}

size_t SdlCompositor::coverIndex(const DisplayList& list, const Affine& toPixels, double scale, const Rect& clip,
                                 const Rect& onScreen) {
  for (size_t i = list.items.size(); i-- > 0;) {
    const DisplayItem& it = list.items[i];
    if (hiddenFlags_[i] || !it.drawing || channel(it.alpha * 255) != 255) continue;
    const Affine m = toPixels * it.matrix;
    if (PlainFill f; plainOf(it, m, f)) {
      const PlainFill::Pixels w = f.whole();
      const soft::PixelBox px = pixelsOf(clip);
      if (f.opaque() && w.x0 <= px.x0 && w.y0 <= px.y0 && w.x1 >= px.x1 && w.y1 >= px.y1) return i;
      continue;
    }
    // The box test first: only a picture as large as the repainted part is worth a look.
    if (!upright(m) || !holdsPixels(m.apply(it.drawing->inkBounds()), clip)) continue;
    const Painting timed(stats_.paintMs);
    const CachedDrawing* c = cache_->get(*it.drawing, scale, SdlTextureCache::scaleStep(axisScale(it.matrix)),
                                        stats_.frame, m.inverse().apply(onScreen));
    if (c && !c->opaque.empty() && holdsPixels(m.apply(c->opaque), clip)) return i;
  }
  return list.items.size();
}

void SdlCompositor::markHidden(const DisplayList& list, const Affine& toPixels, double scale, const Rect& clip) {
  hiddenFlags_.assign(list.items.size(), 0);
  if (!culling_) return;
  cover_.clear();
  pictureCover_.clear();
  for (size_t i = list.items.size(); i-- > 0;) {
    const DisplayItem& it = list.items[i];
    const uint8_t alpha = channel(it.alpha * 255);
    if (!it.drawing || alpha == 0 || !(axisScale(it.matrix) > 0) || !it.matrix.invertible()) continue;
    const Rect ink = it.drawing->inkBounds();
    if (ink.empty()) continue;  // draws nothing
    const Affine m = toPixels * it.matrix;
    // All it may touch: its ink, its picture's padding and the filtering beyond.
    const soft::PixelBox touches = pixelsOf(within(m.apply(ink).inflated(3), clip));
    if (touches.empty()) continue;
    const bool hidden = cover_.hides(touches);
    if (hidden) hiddenFlags_[i] = pictureCover_.hides(touches) ? kUnderPicture : kHidden;
    if (alpha != 255) continue;
    if (PlainFill f; plainOf(it, m, f)) {
      const PlainFill::Pixels w = f.whole();
      if (f.opaque() && !hidden) cover_.add(soft::PixelBox{w.x0, w.y0, w.x1, w.y1}.meet(touches));
      continue;
    }
    if (!upright(m)) continue;
    const CachedDrawing* c = cache_->peek(*it.drawing, scale, SdlTextureCache::scaleStep(axisScale(it.matrix)));
    if (!c || c->opaque.empty()) continue;
    // A hidden picture still hides what lies under it once the cover above goes.
    const soft::PixelBox opaque = centresIn(within(m.apply(c->opaque), clip)).meet(touches);
    if (!hidden) cover_.add(opaque);
    pictureCover_.add(opaque);
  }
}

void SdlCompositor::want(const DisplayItem& it, const Affine& toPixels, double scale, const Rect& clip,
                         const Rect& onScreen) {
  // As drawItem() asks for its texture.
  if (!it.drawing || channel(it.alpha * 255) == 0) return;
  const double itemScale = axisScale(it.matrix);
  if (!(itemScale > 0) || !it.matrix.invertible()) return;
  const Affine m = toPixels * it.matrix;
  if (PlainFill f; plainOf(it, m, f)) return;  // filled straight: no picture
  if (const Rect box = m.apply(it.drawing->inkBounds()).inflated(2); !box.overlaps(clip)) {
    // Outside the damage but on screen: kept, not drawn.
    if (box.overlaps(onScreen)) cache_->touch(*it.drawing, scale, SdlTextureCache::scaleStep(itemScale), stats_.frame);
    return;
  }
  wanted_.push_back({it.drawing, scale, SdlTextureCache::scaleStep(itemScale), m.inverse().apply(onScreen),
                     !it.color.zero()});
}

void SdlCompositor::drawItem(const DisplayItem& it, const Affine& toPixels, double scale, const Rect& clip,
                             const Rect& onScreen, bool opaque) {
  if (!it.drawing) return;
  const uint8_t alpha = channel(it.alpha * 255);
  if (alpha == 0) return;
  const double itemScale = axisScale(it.matrix);
  if (!(itemScale > 0) || !it.matrix.invertible()) return;
  const Affine m = toPixels * it.matrix;
  const int step = SdlTextureCache::scaleStep(itemScale);
  const Rect box = m.apply(it.drawing->inkBounds()).inflated(2);
  PlainFill plain;
  const bool filled = plainOf(it, m, plain);
  // Off the stage (a parked cursor, a panel waiting outside): not worth a texture. Still on
  // screen but outside the damage: kept, not drawn.
  if (!box.overlaps(clip)) {
    if (!filled && box.overlaps(onScreen)) cache_->touch(*it.drawing, scale, step, stats_.frame);
    return;
  }
  if (filled) {  // rows of colour straight into the output
    ++stats_.items;
    if (renderer_) {
      drawPlainQuads(renderer_, plain, tintOf(it, alpha), softwareQuads_);
    } else {
      plains_.push_back(plain);
      placed_.push_back({nullptr, m, tintOf(it, alpha), clip, int(plains_.size() - 1)});
    }
    return;
  }
  // The part of the drawing the screen can show: all a texture of it needs to hold.
  const Rect visible = m.inverse().apply(onScreen);
  const bool tinted = !it.color.zero();
  CachedDrawing* c = nullptr;
  {
    const Painting timed(stats_.paintMs);
    c = cache_->get(*it.drawing, scale, step, stats_.frame, visible, tinted && renderer_);
  }
  if (!c) return;
  if (c->step != step) standIns_.add(box);
  ++stats_.items;
  if (!renderer_) {
    // Blended once every item has its picture: a later get() may make an earlier one again.
    placed_.push_back({c, m, tintOf(it, alpha), clip});
    return;
  }
  const bool flashed = tinted && cache_->applyOffset(*it.drawing, *c, it.color);
  // The software renderer places an upright quad on whole pixels, cutting off the
  // fractions of its corners: given whole pixels, neighbouring tiles meet without a gap.
  const bool snap = softwareQuads_ && upright(m);
  for (const TextureTile& t : c->tiles) {
    const Rect local = c->localBox(t);
    if (c->tiled && !m.apply(local).overlaps(clip)) continue;
    SDL_Texture* tex = flashed ? t.flash : t.texture;
    // The software renderer's triangles go wrong (reading outside the texture) when they
    // are large and turned: a turned quad goes as pieces of at most kTurnedPiece texels.
    const int across = snap || !softwareQuads_ ? 1 : (t.draws.w + kTurnedPiece - 1) / kTurnedPiece;
    const int down = snap || !softwareQuads_ ? 1 : (t.draws.h + kTurnedPiece - 1) / kTurnedPiece;
    if (opaque) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);  // a cover is copied: the same pixels
    for (int py = 0; py < down; ++py)
      for (int px = 0; px < across; ++px) {
        // The piece's texels, in the picture.
        const int tx0 = t.draws.x + t.draws.w * px / across, tx1 = t.draws.x + t.draws.w * (px + 1) / across;
        const int ty0 = t.draws.y + t.draws.h * py / down, ty1 = t.draws.y + t.draws.h * (py + 1) / down;
        const double lx0 = c->origin.x + tx0 / c->scale, lx1 = c->origin.x + tx1 / c->scale;
        const double ly0 = c->origin.y + ty0 / c->scale, ly1 = c->origin.y + ty1 / c->scale;
        const Point corners[4] = {{lx0, ly0}, {lx1, ly0}, {lx1, ly1}, {lx0, ly1}};
        const float u0 = float(tx0 - t.holds.x) / float(t.holds.w), u1 = float(tx1 - t.holds.x) / float(t.holds.w);
        const float v0 = float(ty0 - t.holds.y) / float(t.holds.h), v1 = float(ty1 - t.holds.y) / float(t.holds.h);
        const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
          Point p = m.apply(corners[i]);
          if (snap) p = {std::round(p.x), std::round(p.y)};
          v[i].position = {float(p.x), float(p.y)};
          v[i].color = {255, 255, 255, alpha};
          v[i].tex_coord = uv[i];
        }
        SDL_RenderGeometry(renderer_, tex, v, 4, kQuad, 6);
      }
    if (opaque) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    ++stats_.tiles;
  }
}

}  // namespace eng

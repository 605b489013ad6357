#include "engine/render/SdlCompositor.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/display/Stage.h"

namespace eng {

namespace {

constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

uint8_t channel(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

// The larger of the transform's two axis scales: how many stage units a local unit spans.
double axisScale(const Affine& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

}  // namespace

SdlCompositor::SdlCompositor(SDL_Renderer* r, SdlTextureCache::Limits limits)
    : renderer_(r), cache_(r, limits) {}

bool SdlCompositor::draw(const DisplayList& list) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w != outW_ || h != outH_) {
    outW_ = w;
    outH_ = h;
    box_ = Letterbox::fit(w, h, kStageWidth, kStageHeight);
    diff_.reset();
  }
  const Damage dmg = diff_.update(list);
  stats_.drew = dmg.changed;
  if (!dmg.changed) return false;

  ++stats_.frame;
  const uint64_t rasterisedBefore = cache_.rasterised();
  const Affine toPixels{box_.scale, 0, 0, box_.scale, box_.offsetX, box_.offsetY};
  const Rect stageBox = toPixels.apply(Rect::of(0, 0, kStageWidth, kStageHeight));
  SDL_Rect clip{int(std::lround(stageBox.x0)), int(std::lround(stageBox.y0)), 0, 0};
  clip.w = int(std::lround(stageBox.x1)) - clip.x;
  clip.h = int(std::lround(stageBox.y1)) - clip.y;

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderSetClipRect(renderer_, &clip);
  stats_.items = 0;
  for (const DisplayItem& it : list.items) drawItem(it, toPixels, stageBox);
  SDL_RenderSetClipRect(renderer_, nullptr);

  if (dmg.full) {
    stats_.damage = stageBox;
  } else {
    Rect d = toPixels.apply(dmg.box).inflated(1);
    Rect out;
    out.add(Point{std::max(d.x0, stageBox.x0), std::max(d.y0, stageBox.y0)});
    out.add(Point{std::min(d.x1, stageBox.x1), std::min(d.y1, stageBox.y1)});
    stats_.damage = d.overlaps(stageBox) ? out : Rect{};
  }
  stats_.rasterised = cache_.rasterised() - rasterisedBefore;
  cache_.evict(stats_.frame);
  stats_.textures = cache_.count();
  stats_.textureBytes = cache_.bytes();
  return true;
}

void SdlCompositor::drawItem(const DisplayItem& it, const Affine& toPixels, const Rect& stageBox) {
  if (!it.drawing) return;
  const uint8_t alpha = channel(it.alpha * 255);
  if (alpha == 0) return;
  const double itemScale = axisScale(it.matrix);
  if (!(itemScale > 0) || !it.matrix.invertible()) return;
  const Affine m = toPixels * it.matrix;
  // Off the stage (a parked cursor, a panel waiting outside): not worth a texture.
  if (!m.apply(it.drawing->inkBounds()).inflated(2).overlaps(stageBox)) return;
  CachedDrawing* c = cache_.get(*it.drawing, box_.scale, SdlTextureCache::scaleStep(itemScale), stats_.frame);
  if (!c) return;
  SDL_Texture* tex = it.color.zero() ? c->texture : cache_.withOffset(*it.drawing, *c, it.color);
  if (!tex) return;

  const double x0 = c->origin.x, y0 = c->origin.y;
  const double x1 = x0 + c->width / c->scale, y1 = y0 + c->height / c->scale;
  const Point corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const Point p = m.apply(corners[i]);
    v[i].position = {float(p.x), float(p.y)};
    v[i].color = {255, 255, 255, alpha};
    v[i].tex_coord = uv[i];
  }
  SDL_RenderGeometry(renderer_, tex, v, 4, kQuad, 6);
  ++stats_.items;
}

}  // namespace eng

#include "engine/render/SdlLookahead.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Clip.h"
#include "engine/render/SdlTextureCache.h"

namespace eng {

namespace {

constexpr int kEntryDepth = 6;
constexpr size_t kEntryPictures = 64;

double axisScale(const Affine& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

bool shows(const DrawingPtr& d) { return d && !d->elements().empty(); }

}  // namespace

const std::vector<Upcoming>& Lookahead::after(const DisplayList& drawn, const Clip& root) {
  out_.clear();
  scene_ = root.currentFrame();
  std::swap(scales_, lastScales_);
  scales_.clear();
  for (const DisplayItem& it : drawn.items) {
    if (!it.clip || !it.drawing) continue;
    nextFrames(it);
    zoom(it);
  }
  // The next scene's entry, once this one's own pictures are asked for.
  const Symbol& timeline = root.symbol();
  const int next = scene_ + 1;
  if (next <= timeline.frames) {
    const size_t before = out_.size();
    for (const Placement& p : timeline.placements) {
      if (!p.symbol || !p.visible || p.alpha <= 0 || !p.spans(next, timeline.frames) ||
          p.spans(scene_, timeline.frames))
        continue;
      entry(*p.symbol, Affine::fromProps(p.x, p.y, p.scaleX, p.scaleY, p.rotation), next, 0);
      if (out_.size() - before >= kEntryPictures) break;
    }
  }
  return out_;
}

void Lookahead::nextFrames(const DisplayItem& it) {
  const Clip& c = *it.clip;
  const Symbol& s = c.symbol();
  if (!c.isPlaying() || s.frames < 2 || !s.drawing || s.drawing(c.currentFrame()) != it.drawing) return;
  int f = c.currentFrame();
  DrawingPtr last = it.drawing;
  for (int k = 0; k < kFrames; ++k) {
    f = f < s.frames ? f + 1 : 1;
    DrawingPtr d = s.drawing(f);
    if (shows(d) && d != last) out_.push_back({d, it.matrix, scene_});
    if (d) last = std::move(d);
    if (s.scripts.count(f)) break;  // it may stop or go elsewhere there
  }
}

void Lookahead::zoom(const DisplayItem& it) {
  const double now = axisScale(it.matrix);
  scales_[it.clip] = now;
  const auto was = lastScales_.find(it.clip);
  if (was == lastScales_.end() || was->second == now || !(now > 0)) return;
  const int step = SdlTextureCache::scaleStep(now);
  for (int k = 1; k <= kFrames; ++k) {
    const double then = now + (now - was->second) * k;
    if (!(then > 0) || SdlTextureCache::scaleStep(then) == step) continue;
    out_.push_back({it.drawing, it.matrix * Affine::scale(then / now, then / now), scene_});
    break;
  }
}

void Lookahead::entry(const Symbol& s, const Affine& m, int scene, int depth) {
  // Pictures painted per frame are left out: asking for them would paint them here.
  if (s.drawing && !s.painted)
    if (DrawingPtr d = s.drawing(1); shows(d)) out_.push_back({std::move(d), m, scene});
  if (depth >= kEntryDepth) return;
  for (const Placement& p : s.placements)
    if (p.symbol && p.visible && p.alpha > 0 && p.first == 1)
      entry(*p.symbol, m * Affine::fromProps(p.x, p.y, p.scaleX, p.scaleY, p.rotation), scene, depth + 1);
}

}  // namespace eng

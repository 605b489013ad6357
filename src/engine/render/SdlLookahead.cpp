#include "engine/render/SdlLookahead.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/display/Clip.h"
#include "engine/render/SdlCompositor.h"
#include "engine/render/SdlTextureCache.h"

namespace eng {

namespace {

constexpr int kEntryDepth = 6;
constexpr size_t kEntryPictures = 64;

bool shows(const DrawingPtr& d) { return d && !d->elements().empty(); }

}  // namespace

const std::vector<Upcoming>& Lookahead::after(const DisplayList& drawn, const Clip& root,
                                              const std::vector<Upcoming>& hidden, Stage::NextScene next) {
  out_.clear();
  sceneFrames_ = root.currentFrame() == scene_ ? sceneFrames_ + 1 : 0;
  scene_ = root.currentFrame();
  // Under the cover of the scene's entry (the reveal's closed cloth), what it hides is sure to show.
  const bool entering = sceneFrames_ < kEntryFrames;
  const int to = next.frame > 0 && next.frame != scene_ ? next.frame : scene_ + 1;
  const bool covered = next.covered && to == next.frame;
  if (!covered)
    for (const Upcoming& u : hidden) out_.push_back({u.drawing, u.matrix, scene_, false, u.hidden && entering});
  else
    lastingUnder(drawn, root, to);
  std::swap(seen_, lastSeen_);
  seen_.clear();
  parents_.clear();
  for (const DisplayItem& it : drawn.items) {
    if (!it.clip || !it.drawing) continue;
    const Seen* before = lastSeen(it.clip);
    const double scale = axisScale(it.matrix);
    nextFrames(it, before);
    zoom(it, scale, before);
    arriving(it, before);
    if (const Clip* p = it.clip->parent(); p && p->parent() && p->isPlaying() &&
        std::find(parents_.begin(), parents_.end(), p) == parents_.end()) {
      parents_.push_back(p);
      placedNext(*p);
    }
    seen_.push_back(Seen{it.clip, seen_.size(), scale, it.clip->currentFrame(), {it.matrix.tx, it.matrix.ty}});
  }
  // By clip, a clip's items in their order: its last one is the last of its run.
  std::sort(seen_.begin(), seen_.end(),
            [](const Seen& a, const Seen& b) { return a.clip != b.clip ? std::less<const Clip*>()(a.clip, b.clip) : a.at < b.at; });
  // The next scene's entry, looked up once for each scene and where it leads.
  if (scene_ != entryOf_ || to != entryNext_ || covered != entryCovered_) {
    entryOf_ = scene_;
    entryNext_ = to;
    entryCovered_ = covered;
    entry_.clear();
    entryOf(root.symbol(), to);
    for (Upcoming& u : entry_) u.afterCover = covered;
  }
  out_.insert(out_.end(), entry_.begin(), entry_.end());
  return out_;
}

void Lookahead::paintAhead(const DisplayList& drawn, const Stage& stage, SdlCompositor& comp) {
  // after() first: it finds the scene the cache paints for.
  const std::vector<Upcoming>& next = after(drawn, stage.root(), comp.hiddenPictures(), stage.expectedScene());
  comp.cache().paintAhead(next, comp.letterbox().scale, scene_, comp.stats().frame);
}

void Lookahead::lastingUnder(const DisplayList& drawn, const Clip& root, int next) {
  const Symbol& timeline = root.symbol();
  if (next != lastingFor_ || scene_ != lastingOf_) {
    lastingFor_ = next;
    lastingOf_ = scene_;
    lasting_.clear();
    for (const Placement& p : timeline.placements)
      if (p.spans(scene_, timeline.frames) && p.spans(next, timeline.frames)) lasting_.push_back(p.name);
  }
  for (const DisplayItem& it : drawn.items) {
    if (!it.clip || !it.drawing) continue;
    const Clip* top = it.clip;
    while (top->parent() && top->parent() != &root) top = top->parent();
    if (top->parent() == &root && std::find(lasting_.begin(), lasting_.end(), top->name()) != lasting_.end())
      out_.push_back({it.drawing, it.matrix, next, true});
  }
}

const std::vector<Upcoming>& Lookahead::opening(const Symbol& timeline) {
  scene_ = 0;  // before the first frame: everything the first frame places is new
  entryOf_ = -1;
  entry_.clear();
  entryOf(timeline, 1);
  return entry_;
}

void Lookahead::entryOf(const Symbol& timeline, int next) {
  if (next < 1 || next > timeline.frames) return;
  for (const Placement& p : timeline.placements) {
    if (!p.symbol || !p.visible || p.alpha <= 0 || !p.spans(next, timeline.frames) || p.spans(scene_, timeline.frames))
      continue;
    entry(*p.symbol, Affine::fromProps(p.x, p.y, p.scaleX, p.scaleY, p.rotation), next, 0, entry_);
    if (entry_.size() >= kEntryPictures) break;
  }
}

const Lookahead::Seen* Lookahead::lastSeen(const Clip* c) const {
  const auto after = std::upper_bound(lastSeen_.begin(), lastSeen_.end(), c,
                                      [](const Clip* k, const Seen& s) { return std::less<const Clip*>()(k, s.clip); });
  return after != lastSeen_.begin() && std::prev(after)->clip == c ? &*std::prev(after) : nullptr;
}

void Lookahead::nextFrames(const DisplayItem& it, const Seen* was) {
  const Clip& c = *it.clip;
  const Symbol& s = c.symbol();
  if (s.frames < 2 || !s.drawing) return;
  // Its own picture, not one set on the instance (a painted frame may have been painted
  // again since: the same id).
  if (const DrawingPtr own = s.drawing(c.currentFrame()); !own || own->id() != it.drawing->id()) return;
  int f = c.currentFrame();
  // Held still, but moved on by the game since the last frame: as far again.
  const int moved = !c.isPlaying() && was ? f - was->frame : 0;
  if (!c.isPlaying() && moved == 0) return;
  DrawingPtr last = it.drawing;
  for (int k = 0; k < kFrames; ++k) {
    if (moved) {
      f += moved;
      if (f < 1 || f > s.frames) break;
    } else {
      f = f < s.frames ? f + 1 : 1;
    }
    DrawingPtr d = s.drawing(f);
    if (shows(d) && d->id() != last->id()) out_.push_back({d, it.matrix, scene_});
    if (d) last = std::move(d);
    if (!moved && s.scripts.count(f)) break;  // it may stop or go elsewhere there
  }
}

void Lookahead::zoom(const DisplayItem& it, double now, const Seen* was) {
  if (!was || was->scale == now || !(now > 0)) return;
  const int step = SdlTextureCache::scaleStep(now);
  for (int k = 1; k <= kZoomFrames; ++k) {
    const double then = now + (now - was->scale) * k;
    if (!(then > 0) || SdlTextureCache::scaleStep(then) == step) continue;
    out_.push_back({it.drawing, it.matrix * Affine::scale(then / now, then / now), scene_});
    break;
  }
}

void Lookahead::entry(const Symbol& s, const Affine& m, int scene, int depth, std::vector<Upcoming>& into,
                      bool painted) {
  // Unless asked for, pictures painted per frame are left out: asking for them paints them.
  if (s.drawing && (painted || !s.painted))
    if (DrawingPtr d = s.drawing(1); shows(d)) into.push_back({std::move(d), m, scene});
  if (depth >= kEntryDepth) return;
  for (const Placement& p : s.placements)
    if (p.symbol && p.visible && p.alpha > 0 && p.first <= 1 + kFrames)
      entry(*p.symbol, m * Affine::fromProps(p.x, p.y, p.scaleX, p.scaleY, p.rotation), scene, depth + 1, into,
            painted);
}

void Lookahead::arriving(const DisplayItem& it, const Seen* was) {
  if (!was) return;
  const Point step{it.matrix.tx - was->place.x, it.matrix.ty - was->place.y};
  if (step.x == 0 && step.y == 0) return;
  const Rect stage = Rect::of(0, 0, kStageWidth, kStageHeight);
  const Rect ink = it.drawing->inkBounds();
  if (it.matrix.apply(ink).overlaps(stage)) return;  // on it already: drawn or kept
  for (int k = 1; k <= kFrames; ++k) {
    Affine then = it.matrix;
    then.tx += step.x * k;
    then.ty += step.y * k;
    if (then.apply(ink).overlaps(stage)) {
      out_.push_back({it.drawing, then, scene_});
      return;
    }
  }
}

void Lookahead::placedNext(const Clip& parent) {
  const Symbol& s = parent.symbol();
  if (s.placements.empty()) return;
  const Affine m = parent.stageMatrix();
  for (int f = parent.currentFrame() + 1; f <= std::min(s.frames, parent.currentFrame() + kFrames); ++f) {
    for (const Placement& p : s.placements)
      if (p.first == f && p.symbol && p.visible && p.alpha > 0)
        entry(*p.symbol, m * Affine::fromProps(p.x, p.y, p.scaleX, p.scaleY, p.rotation), scene_, kEntryDepth - 1,
              out_, true);
    if (s.scripts.count(f)) break;  // it may stop or go elsewhere there
  }
}

}  // namespace eng

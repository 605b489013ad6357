/*
 * Caches weak handles to the hot spot and germs on arrival for use by every move; before that the
 * handles are empty and move returns at once.
 */
#include "levels/wash_braid/GermReveal.h"

#include "shell/kit/ClipHandle.h"
#include "levels/wash_braid/ScenePaths.h"
#include "shell/activity/ActivityContext.h"

namespace game::wash {

void GermReveal::arrive() {
  hot_ = handle(m_.stage(), path::hotSpot);
  for (size_t i = 0; i < germs_.size(); ++i) germs_[i] = handle(m_.stage(), path::germs[i]);
}

void GermReveal::move() {
  const eng::ClipPtr hot = hot_.lock();
  if (!hot) return;
  for (const auto& w : germs_) {
    const eng::ClipPtr g = w.lock();
    if (!g || g->visible() || !hot->overlaps(*g)) continue;
    m_.motion().fadeIn(*g, 1);
    // The sixth call makes funAA5 put the finder away.
    m_.after(300, "funAA5");  // at most six times a visit
  }
}

}  // namespace game::wash

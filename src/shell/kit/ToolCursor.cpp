/*
 * Looks the cursor up on the root at each call, so no handle can go stale, and a missing clip
 * reads as frame 1 with no hot spot. take and putAway begin and end the carrying, and mmoveFun
 * swaps the visible pointer in between.
 */
#include "shell/kit/ToolCursor.h"

namespace game {

eng::Clip* ToolCursor::clip() const { return stage_.hasRoot() ? stage_.root().child("dragMc") : nullptr; }

eng::Clip* ToolCursor::hotSpot() const {
  eng::Clip* c = clip();
  return c ? c->child("hitMc") : nullptr;
}

int ToolCursor::frame() const {
  eng::Clip* c = clip();
  return c ? c->currentFrame() : 1;
}

void ToolCursor::take(int frame) {
  eng::Clip* c = clip();
  if (!c) return;
  if (frame != kStrokeFrame) stage_.setSystemPointerShown(false);
  stage_.setFollower(c);
  const eng::Point p = stage_.pointer();
  // The position is set in the parent's coordinates, so the stage point is converted first.
  const eng::Point local = c->parent() ? c->parent()->stageToLocal(p) : p;
  c->setPos(local.x, local.y);
  c->gotoAndStop(frame);
}

void ToolCursor::putAway(double parkX) {
  // Comes before the clip test, so the system pointer returns even when the cursor clip is gone.
  stage_.setSystemPointerShown(true);
  eng::Clip* c = clip();
  if (!c) return;
  // A different follower set in the meantime is left alone.
  if (stage_.follower() == c) stage_.setFollower(nullptr);
  c->gotoAndStop(1);
  c->setX(parkX);
}

bool ToolCursor::hotOver(const eng::Clip& target) const {
  eng::Clip* h = hotSpot();
  return h && h->overlaps(target);
}

void ToolCursor::mmoveFun(const char* menu) {
  if (!menu) return;
  eng::Clip* c = clip();
  eng::Clip* hot = hotSpot();
  if (!c || !hot) return;
  const eng::Rect h = hot->stageBounds();
  bool overButton = false;
  for (const char* name : {"snd_mc", "snd_mc1", "moregames2", menu}) {
    const eng::Clip* b = stage_.root().child(name);
    if (b && h.overlaps(b->stageBounds())) {
      overButton = true;
      break;
    }
  }
  // Away from the buttons, frames 1 and 15 change nothing, as take hides no system pointer for the
  // stroke cursor.
  if (overButton) {
    c->setVisible(false);
    stage_.setSystemPointerShown(true);
  } else if (c->currentFrame() != 1 && c->currentFrame() != kStrokeFrame) {
    c->setVisible(true);
    stage_.setSystemPointerShown(false);
  }
}

}  // namespace game

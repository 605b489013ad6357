#include "levels/wash_braid/GermReveal.h"

#include "levels/wash_braid/ClipHandle.h"
#include "shell/MainClass.h"

namespace game::wash {

namespace {
constexpr const char* kGerms[] = {"horseMc.horseMc1.germsMc1", "horseMc.horseMc1.germsMc2",
                                  "horseMc.horseMc1.germsMc3", "horseMc.horseMc1.germsMc4",
                                  "horseMc.horseMc1.germsMc5", "horseMc.horseMc1.germsMc6"};
}  // namespace

void GermReveal::arrive() {
  hot_ = handle(m_.stage(), "dragMc.hitMc");
  for (size_t i = 0; i < germs_.size(); ++i) germs_[i] = handle(m_.stage(), kGerms[i]);
}

void GermReveal::move() {
  const eng::ClipPtr hot = hot_.lock();
  if (!hot) return;
  for (const auto& w : germs_) {
    const eng::ClipPtr g = w.lock();
    if (!g || g->visible() || !hot->overlaps(*g)) continue;
    m_.motion().fadeIn(*g, 1);
    // The step runs through the operation table, like every delayed step.
    m_.rt().scheduler().after(300, [this] { m_.ops().run("funAA5"); });
  }
}

}  // namespace game::wash

/*
 * Pairs the growth at pointer-enter with a shrink at the next pointer-out, using overMc_ to
 * remember which clip to shrink. The stage's Out handler is registered by the enter and removes
 * itself when it runs.
 */
#include "shell/kit/Hover.h"

#include "engine/display/Stage.h"
#include "shell/audio/SoundCatalogue.h"

namespace game {

namespace {
void grow(eng::Clip& c, double d) {
  c.setScaleX(c.scaleX() + d);
  c.setScaleY(c.scaleY() + d);
}
bool isMusicToggle(const eng::Clip* c) { return c && c->name() == "snd_mc" && c->parent() && !c->parent()->parent(); }
}  // namespace

void Hover::attach(eng::Clip& c) {
  c.on(eng::PointerType::Over, "itemOverFun", [this](const eng::PointerEvent& e) {
    if (e.currentTarget) itemOverFun(*e.currentTarget);
  });
}

void Hover::detach(eng::Clip& c) { c.off(eng::PointerType::Over, "itemOverFun"); }


void Hover::itemOverFun(eng::Clip& control) {
  sounds_.play("rollsound");
  overMc_ = control.shared_from_this();
  grow(control, kGrow);
  // The second step for the toggle: 1.0 becomes 1.05, then 1.10, and outFun takes both steps back.
  if (isMusicToggle(&control)) grow(control, kGrow);
  stage_.on(eng::PointerType::Out, "outFun", [this](const eng::PointerEvent&) { outFun(); });
}

void Hover::outFun() {
  eng::ClipPtr over = overMc_.lock();
  if (isMusicToggle(over.get())) grow(*over, -kGrow);
  // The clip may have been destroyed or forgotten since the enter; then only the handler is
  // removed.
  if (over) {
    grow(*over, -kGrow);
    overMc_.reset();
  }
  stage_.off(eng::PointerType::Out, "outFun");
}

}  // namespace game

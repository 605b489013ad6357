/*
 * Shows the rating prompt and wires its two buttons. `later` hides it at once, while `rate` hands
 * the address to the open_ callback and leaves the hiding to that callback's completion.
 */
#include "promo/RatePrompt.h"

#include "engine/display/Clip.h"

namespace promo {

RatePrompt::RatePrompt(eng::Clip& prompt, std::string rateUrl, Open open)
    : prompt_(prompt.shared_from_this()), url_(std::move(rateUrl)), open_(std::move(open)) {
  prompt.setVisible(false);
}

bool RatePrompt::showing() const {
  auto p = prompt_.lock();
  return p && p->visible();
}

void RatePrompt::show() {
  auto p = prompt_.lock();
  if (!p) return;
  p->setVisible(true);
  // Registered under an identity: a second show adds nothing.
  if (eng::Clip* b = p->child("later")) b->on(eng::PointerType::Click, "later", [this](const eng::PointerEvent&) { later(); });
  if (eng::Clip* b = p->child("rate")) b->on(eng::PointerType::Click, "rate", [this](const eng::PointerEvent&) { rate(); });
}

void RatePrompt::rate() {
  // Hiding waits for the address to be opened, so closing or failing the parental gate leaves the
  // prompt on screen.
  open_(url_, [this] { hide(); });
}

void RatePrompt::later() { hide(); }

void RatePrompt::hide() {
  if (auto p = prompt_.lock()) p->setVisible(false);
}

}  // namespace promo

// The music and effects toggles: a lilac button when on, a grey one with a red bar when off.
// The pressable part is an invisible cover over the whole button, so the toggle's frame can
// change while the part the game tests stays the same clip.
#include <string>

#include "art/ui/ButtonKit.h"
#include "art/ui/Icons.h"
#include "art/ui/Ui.h"

namespace art::ui {

namespace {

constexpr double kRadius = 37;
constexpr double kIconSize = 48;

eng::DrawingPtr face(Tone t, const Icon& icon, bool off) {
  auto d = eng::Drawing::make();
  roundBase(*d, kRadius, t);
  icon.drawInto(*d, 0, -0.04 * kRadius, kIconSize, t.deep);
  if (off) icons::slash().drawInto(*d, 0, -0.04 * kRadius, kIconSize, t.deep);
  return d;
}

// Invisible, but hit and measured exactly like the button's rim.
eng::SymbolPtr cover(std::string className) {
  const eng::Color clear = eng::Color::hex(0xffffff, 0);
  auto d = eng::Drawing::make();
  d->fill(roundRim(kRadius), eng::Paint::solid(clear), {clear, palette::outline});
  auto s = eng::Symbol::make(std::move(className));
  s->draw(d);
  return s;
}

eng::SymbolPtr toggle(const std::string& className, const std::string& part, const Icon& on, const Icon& off) {
  auto s = eng::Symbol::make(className, 2);
  s->drawFrames({face(tone::lilac, on, false), face(tone::grey, off, true)});
  s->place(part, cover(className + "Part"), eng::at(0, 0));
  s->pointer(true, true);
  s->stopAt(1);
  return s;
}

}  // namespace

eng::SymbolPtr musicToggle() {
  static const eng::SymbolPtr s = toggle("MusicToggle", "snd1_mc", icons::note(), icons::note());
  return s;
}

eng::SymbolPtr effectsToggle() {
  static const eng::SymbolPtr s = toggle("EffectsToggle", "snd1_mc1", icons::speaker(true), icons::speaker(false));
  return s;
}

}  // namespace art::ui

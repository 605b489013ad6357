/*
 * Makes the round strip buttons and the strips that hold them. Category and item buttons differ
 * only in tone, picture and size, and both go through lazyButton, which puts off painting until
 * the symbol is drawn. stripSymbol places the buttons under numbered names, and its first-frame
 * script finds them by those same names to make them live.
 */
#include "art/level2/Buttons.h"

#include <memory>

#include "art/level2/ItemPictures.h"
#include "art/style/Palette.h"
#include "art/ui/ButtonKit.h"
#include "engine/display/Clip.h"

namespace art::level2 {

namespace pal = art::palette;

namespace {

// A round button whose picture is painted the first time it is drawn.
eng::SymbolPtr lazyButton(std::string className, double r, ui::Tone tone, std::function<eng::DrawingPtr()> picture) {
  auto s = eng::Symbol::make(std::move(className));
  // Held through a shared pointer so that copies of the drawing function use one cache. It is
  // filled only once the picture is complete, and later draws return it whatever the frame.
  auto kept = std::make_shared<eng::DrawingPtr>();
  s->drawBy([kept, r, tone, picture = std::move(picture)](int) {
    if (!*kept) {
      auto d = eng::Drawing::make();
      ui::roundBase(*d, r, tone);
      d->add(*picture());
      *kept = d;
    }
    return *kept;
  });
  s->pointer(true, false);
  return s;
}

constexpr ui::Tone kCategoryTones[10] = {ui::tone::gold, ui::tone::pink, ui::tone::blue, ui::tone::lilac, ui::tone::blue,
                                         ui::tone::pink, ui::tone::lilac, ui::tone::gold, ui::tone::pink, ui::tone::go};
constexpr ui::Tone kItemTone{eng::Color::hex(0xfdf4ff), eng::Color::hex(0xc9a0e0)};

}  // namespace

// n must lie within 1..10, as it picks entry n - 1 of the ten tones.
eng::SymbolPtr categoryButton(int n) {
  const double r = buttonRadius(categoryStrip());
  return lazyButton("CategoryButton" + std::to_string(n), r, kCategoryTones[n - 1],
                    [n, r] { return categoryPicture(categoryOf(n), r * 1.45); });
}

// The page is captured by reference and read at the first draw, so it must outlive that moment.
eng::SymbolPtr itemButton(const ItemPage& page, int k) {
  const double r = buttonRadius(page.strip);
  return lazyButton("DecoItemButton_" + itemName(page.letter, k), r, kItemTone,
                    [&page, k, r] { return itemPicture(page, k, r * 1.5); });
}

eng::SymbolPtr stripSymbol(std::string className, const Strip& strip, const std::string& prefix,
                           const std::function<eng::SymbolPtr(int i)>& button) {
  auto s = eng::Symbol::make(std::move(className));
  for (int i = 1; i <= strip.buttons; ++i)
    s->place(prefix + std::to_string(i), button(i), eng::at(buttonX(strip), buttonY(strip, i)));
  const int n = strip.buttons;
  // Runs after this function has returned, hence the copies of prefix and n.
  s->script(1, [prefix, n](eng::Clip& c) {
    for (int i = 1; i <= n; ++i)
      if (eng::Clip* b = c.child(prefix + std::to_string(i))) b->call("liveButton");
  });
  return s;
}

}  // namespace art::level2

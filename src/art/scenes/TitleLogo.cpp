// "Unicorn Salon": rainbow letters in rings of white and plum, with a golden star and
// sparkles, centred on the origin so the zoom entrance grows it from the middle.
#include "art/scenes/BubbleText.h"
#include "art/scenes/Scenes.h"

namespace art::scenes {

namespace {

DrawingPtr titlePicture() {
  auto d = Drawing::make();
  const auto& rb = rainbowBands();
  BubbleText big;
  big.size = 100;
  big.bob = 5;
  big.fills = {palette::maneA, rb[1], palette::gold, palette::go, palette::maneC, palette::maneB, palette::maneA};
  big.rings = {{palette::ink, 34}, {palette::white, 26}, {Color::hex(0xffd1ea), 15}, {palette::ink, 8}};
  drawBubbleText(*d, "Unicorn", 0, 4, big);

  BubbleText small = big;
  small.size = 62;
  small.bob = 3;
  small.fills = {palette::white};
  small.rings = {{palette::ink, 28}, {palette::action, 21}, {palette::actionDeep, 10}, {palette::ink, 6}};
  const double w = drawBubbleText(*d, "Salon", 36, 74, small);

  // Sparkles about the word and a golden star on its shoulder.
  roundStar(*d, -206, -70, 22, palette::gold);
  sparkle(*d, 222, -30, 16, palette::white);
  sparkle(*d, 246, 4, 9, palette::maneD);
  sparkle(*d, -226, 30, 12, palette::maneC);
  sparkle(*d, 36 + w / 2 + 44, 56, 14, palette::maneA);
  sparkle(*d, 36 - w / 2 - 30, 66, 10, palette::white);
  d->fill(Path().heart(36 + w / 2 + 26, 30, 10), glow(36 + w / 2 + 26, 30, 10, palette::maneA), ink(3));
  d->fill(Path().heart(36 - w / 2 - 10, 36, 8), glow(36 - w / 2 - 10, 36, 8, palette::maneB), ink(3));
  return d;
}

}  // namespace

eng::SymbolPtr titleLogo() {
  static const eng::SymbolPtr s = picture("TitleLogo", titlePicture());
  return s;
}

}  // namespace art::scenes

/*
 * Routes a request for one item to the function that paints it. Body items go through a table
 * indexed by Deco, hair items go straight to the trinket painters, and a background theme is
 * looked up and then painted one part at a time. Item and theme numbers are tested before they are
 * used, and one out of range paints nothing.
 */
#include "art/unicorn/DecoItems.h"

#include <algorithm>

#include "art/unicorn/items/Items.h"
#include "art/unicorn/themes/Themes.h"

namespace art::unicorn {

namespace {

struct Category {
  int count;
  void (*paint)(const Pen&, int);
};

// In the order of Deco.
constexpr Category kCategories[] = {
    {items::kHorns, items::horn},     {items::kWings, items::wings},   {items::kEyes, items::eyes},
    {items::kHooves, items::hoof},    {items::kTattoos, items::tattoo}, {items::kChests, items::chest},
    {items::kGuards, items::guards},  {items::kFaceJewels, items::faceJewels},
};

// There is no bounds check here, so each Deco value needs its own entry at the same position.
// Deco::ManeBody, the last value, selects the face jewels.
const Category& category(Deco d) { return kCategories[size_t(d)]; }

}  // namespace

int itemCount(Deco d) { return category(d).count; }

void paintBodyItem(const Pen& p, Deco d, int k) {
  const Category& c = category(d);
  if (k >= 1 && k <= c.count) c.paint(p, k);
}

void paintManeItem(const Pen& p, int style, int k) {
  if (k >= 2 && k <= kHairItems) items::maneTrinkets(p, style, k);
}

void paintTailItem(const Pen& p, int style, int k) {
  if (k >= 2 && k <= kHairItems) items::tailTrinkets(p, style, k);
}

void paintTrinketPosy(const Pen& p, int k) {
  if (k >= 2 && k <= kHairItems) items::trinketPosy(p, k);
}

// The theme number is tested before the lookup, so themes::theme only receives 1 to kThemes. An
// unknown part falls through to the default and leaves the drawing untouched.
void paintThemePart(const Pen& p, int theme, int part) {
  if (theme < 1 || theme > kThemes) return;
  const themes::Theme& t = themes::theme(theme);
  switch (part) {
    case 0: themes::paintSky(p, t); break;
    case 1: themes::paintFar(p, t); break;
    case 2: themes::paintMiddle(p, t); break;
    case 3: themes::paintGround(p, t); break;
    case 4: themes::paintFront(p, t); break;
    default: break;
  }
}

}  // namespace art::unicorn

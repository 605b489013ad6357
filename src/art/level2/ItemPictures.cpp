#include "art/level2/ItemPictures.h"

#include <algorithm>

#include "art/level1/ui/UiKit.h"
#include "art/unicorn/DecoItems.h"
#include "art/unicorn/Parts.h"
#include "art/unicorn/Styles.h"

namespace art::level2 {

namespace uni = art::unicorn;
using uni::Deco;
using uni::Pen;
using eng::Point;

namespace {

// The round view of her head for the mane's pictures, in model units.
constexpr eng::Point kHeadView{62, -252};
constexpr double kHeadRadius = 104;
// And of her chin and chest for the chest's, in the chest layer's units.
constexpr eng::Point kChestView{10, -52};
constexpr double kChestRadius = 92;

// `src` scaled to fit the box and centred on the origin.
eng::DrawingPtr fitted(const eng::Drawing& src, double size) {
  auto d = eng::Drawing::make();
  const eng::Rect b = src.bounds();
  if (b.empty()) return d;
  const double s = size / std::max(b.width(), b.height());
  d->add(src, -b.centre().x * s, -b.centre().y * s, s);
  return d;
}

Deco decoOf(Kind k) {
  switch (k) {
    case Kind::Horn: return Deco::Horn;
    case Kind::Wings: return Deco::Wings;
    case Kind::Eyes: return Deco::Eyes;
    case Kind::Hooves: return Deco::Hooves;
    case Kind::Tattoo: return Deco::Tattoo;
    case Kind::Chest: return Deco::Chest;
    case Kind::Guards: return Deco::Guards;
    default: return Deco::ManeBody;
  }
}

// The item in its own units, with the bit of her that it needs around it.
void paintItem(const Pen& p, const ItemPage& page, int k) {
  switch (page.kind) {
    case Kind::Eyes: {
      uni::drawEye(p.at(-uni::anchor::eye.x, -uni::anchor::eye.y), false);
      uni::paintBodyItem(p, Deco::Eyes, k);
      break;
    }
    case Kind::Hooves:  // a pair of shod hooves, like new shoes
      for (const double dx : {22.0, -10.0}) {
        const Pen leg = p.at(dx, dx > 0 ? -8 : 0);
        uni::drawLeg(leg.at(0, -30), 42, dx > 0);
        uni::paintBodyItem(leg, Deco::Hooves, k);
      }
      break;
    case Kind::Wings:  // the pair spread, as a child knows wings
      uni::paintBodyItem(p.scaled(-1, 1).at(-10, 0), Deco::Wings, k);
      uni::paintBodyItem(p.at(-10, 0), Deco::Wings, k);
      break;
    case Kind::Guards: {  // on her back, so it reads as hers
      const Pen her = p.at(-uni::anchor::saddle.x, -uni::anchor::saddle.y);
      for (int leg : {1, 0}) {
        const auto& spot = uni::anchor::legs[leg];
        uni::drawLeg(her.at(spot.x, spot.top), spot.length, false);
      }
      uni::drawTorso(her);
      uni::drawHead(her);
      uni::paintBodyItem(p, Deco::Guards, k);
      break;
    }
    case Kind::Tail: {
      const uni::StyleArt& st = uni::tailStyle(page.style);
      p.drawing().add(*st.whole());
      uni::paintTailItem(p.at(st.decoAnchor.x, st.decoAnchor.y), page.style, k);
      break;
    }
    case Kind::Mane: {  // on her head (see portrait), so the cheek's jewels sit beside the mane's
      const uni::StyleArt& st = uni::maneStyle(page.style);
      uni::paintBodyItem(p.at(uni::anchor::cheek.x, uni::anchor::cheek.y), Deco::ManeBody, k);
      uni::paintManeItem(p.at(st.decoAnchor.x, st.decoAnchor.y), page.style, k);
      break;
    }
    case Kind::Chest: uni::paintBodyItem(p, Deco::Chest, k); break;  // round her neck (see portrait)
    case Kind::Background:
      for (int part = 0; part < uni::kThemeParts; ++part) uni::paintThemePart(p, k, part);
      break;
    default: uni::paintBodyItem(p, decoOf(page.kind), k); break;
  }
}

// The round portrait of her that the mane's (style 1..4) and the chest's items are shown
// on: made once for each, in the items' own units, and cut to its disc.
struct Portrait {
  eng::DrawingPtr art;
  Point centre;
  double radius;
};

const Portrait& portrait(const ItemPage& page) {
  static Portrait kept[uni::kStyles + 1];
  const bool chest = page.kind == Kind::Chest;
  Portrait& pt = kept[chest ? 0 : page.style];
  if (!pt.art) {
    eng::Drawing raw;
    const Pen her = chest ? Pen(raw).at(-uni::anchor::chest.x, -uni::anchor::chest.y) : Pen(raw);
    uni::drawTorso(her);
    uni::drawHead(her);
    if (!chest) {
      uni::drawHornInPlace(her);
      raw.add(*uni::maneStyle(page.style).whole());
    }
    pt.centre = chest ? kChestView : kHeadView;
    pt.radius = chest ? kChestRadius : kHeadRadius;
    pt.art = level1::ui::clippedToDisc(raw, pt.centre, pt.radius);
  }
  return pt;
}

}  // namespace

eng::DrawingPtr itemPicture(const ItemPage& page, int k, double size) {
  eng::Drawing raw;
  paintItem(Pen(raw), page, k);
  if (page.kind == Kind::Background) return fitted(*level1::ui::clippedToDisc(raw, {400, 330}, 250), size);
  if (page.kind == Kind::Chest || page.kind == Kind::Mane) {
    const Portrait& pt = portrait(page);
    eng::Drawing both;
    both.add(*pt.art);
    both.add(*level1::ui::clippedToDisc(raw, pt.centre, pt.radius));
    return fitted(both, size * 1.12);
  }
  // a spread pair is wide and low: let it fill the button's width like the other items
  return fitted(raw, page.kind == Kind::Wings ? size * 1.2 : size);
}

eng::DrawingPtr heldPicture(const ItemPage& page, int k, double size) {
  const bool hair = page.kind == Kind::Mane || page.kind == Kind::Tail;
  if (!hair || k < 2) return itemPicture(page, k, size);
  eng::Drawing raw;
  uni::paintTrinketPosy(Pen(raw), k);
  return fitted(raw, size * 0.88);  // a bunch reads a little smaller than a whole item
}

eng::DrawingPtr categoryPicture(Kind kind, double size) {
  // Each category shows one of its nicest items.
  switch (kind) {
    case Kind::Horn: return itemPicture(itemPage(1), 1, size);
    case Kind::Wings: return itemPicture(itemPage(2), 3, size);
    case Kind::Eyes: return itemPicture(itemPage(3), 1, size);
    case Kind::Hooves: return itemPicture(itemPage(4), 1, size);
    case Kind::Tattoo: return itemPicture(itemPage(5), 1, size);
    case Kind::Guards: return itemPicture(itemPage(7), 1, size);
    case Kind::Tail: return itemPicture(itemPage(8), 7, size * 1.15);
    case Kind::Mane: return itemPicture(itemPage(12), 2, size);  // her head in a flowered mane
    case Kind::Chest: return itemPicture(itemPage(6), 2, size * 1.1);
    case Kind::Background: return itemPicture(itemPage(16), 1, size);
  }
  return eng::Drawing::make();
}

}  // namespace art::level2

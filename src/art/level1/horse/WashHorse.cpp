// horseMc: the unicorn from her shared parts, with the wash clips laid over her, bottom
// first: tail, legs and body, mane, then dust, spots, tufts, germs, the comb, water,
// shampoo, lather, dryer, and the tail's clips on top (its comb under its water).
#include "art/level1/horse/WashHorse.h"

#include <string>

#include "art/level1/horse/Clips.h"
#include "art/level1/horse/Kit.h"
#include "art/level1/horse/Layout.h"
#include "art/unicorn/Parts.h"
#include "art/unicorn/Styles.h"

namespace art::level1 {

namespace {

using eng::at;
namespace u = art::unicorn;
using namespace horse;

// Legs, body, head and horn: everything of her that never changes during the wash.
eng::SymbolPtr standingBody() {
  return still("WashHorseBody", u::drawn([](const u::Pen& p) {
                 u::drawGroundShadow(p);
                 for (int i : {3, 2, 1, 0}) {
                   const auto& l = u::anchor::legs[i];
                   u::drawLeg(p.at(l.x, l.top), l.length, l.far);
                 }
                 u::drawTorso(p);
                 u::drawHead(p);
                 u::drawHornInPlace(p);
               }));
}

eng::SymbolPtr horseInner() {
  auto s = eng::Symbol::make("WashHorseInner");
  s->place("tailMc", tailSlot());
  s->place("horseBody", standingBody());
  s->place("hairM", maneSlot());
  s->place("dustM1", dust());
  for (int i = 0; i < 3; ++i) {
    const eng::Point c = layout::kSpots[i];
    s->place("spray" + std::to_string(i + 1), spraySpot(), at(c.x, c.y));
  }
  for (int n = 1; n <= 4; ++n) {
    const eng::Point r = layout::kTufts[n - 1].root;
    s->place("extra" + std::to_string(n), cutPiece(n), at(r.x, r.y));
  }
  for (int i = 0; i < 6; ++i) {
    const eng::Point c = layout::kGerms[i];
    s->place("germsMc" + std::to_string(i + 1), germ(layout::kGermDesign[i]), at(c.x, c.y).hidden());
  }
  s->place("combhair", maneComb());
  s->place("waterMc", bodyWater());
  s->place("shampooM", bodyShampoo());
  s->place("bubbleMc", bodyLather());
  s->place("dryerMc", bodyDryer());
  s->place("dryerS", bodyAir());
  s->place("hrrk", tailComb());
  s->place("waterr", tailWater());
  s->place("dus", tailDrips());
  s->place("shampooM1", tailShampoo());
  s->place("bubb", tailLather());
  s->place("dryerS1", tailAir());
  return s;
}

}  // namespace

eng::SymbolPtr washHorse() {
  static const eng::SymbolPtr s = [] {
    auto h = eng::Symbol::make("WashHorse");
    h->place("horseMc1", horseInner(), at(layout::kFeet.x, layout::kFeet.y).scale(layout::kScale));
    return h;
  }();
  return s;
}

}  // namespace art::level1

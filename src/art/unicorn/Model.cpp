// The dressable unicorn: body with legs and decoration layers, mane and tail styles. The
// body, mane and tail symbols are built once and shared by every model, so the dressing
// scene's unicorn and the treats scene's copy have the same frames, "end" included.
#include <string>

#include "art/unicorn/DecoItems.h"
#include "art/unicorn/Layers.h"
#include "art/unicorn/Parts.h"
#include "art/unicorn/Styles.h"
#include "art/unicorn/Unicorn.h"
#include "engine/display/Clip.h"

namespace art::unicorn {

namespace {

using eng::at;
using eng::Symbol;
using eng::SymbolPtr;

SymbolPtr bodyLayer(const char* name, Deco d) {
  return decoLayer(std::string("Unicorn_") + name, itemCount(d), [d](const Pen& p, int k) { paintBodyItem(p, d, k); });
}

SymbolPtr legSymbol(int n, const SymbolPtr& hoofLayer) {
  const auto& spot = anchor::legs[n - 1];
  auto s = Symbol::make("UnicornLeg" + std::to_string(n));
  s->draw(drawn([&](const Pen& p) { drawLeg(p, spot.length, spot.far); }));
  s->place("deco9", hoofLayer, at(0, spot.length - anchor::hoofHeight / 2).scale(spot.far ? 0.95 : 1));
  return s;
}

// Bottom first: the wings (behind everything), the legs with their hoof layers, the body
// art, then the layers that lie on the coat, the head's layers last.
SymbolPtr bodySymbol() {
  static const SymbolPtr body = [] {
    auto s = Symbol::make("UnicornBody");
    s->place("deco7", bodyLayer("deco7", Deco::Wings), at(anchor::withers.x, anchor::withers.y));
    const SymbolPtr hoof = bodyLayer("deco9", Deco::Hooves);
    for (int n : {4, 3, 2, 1}) {
      const auto& spot = anchor::legs[n - 1];
      s->place("leg" + std::to_string(n), legSymbol(n, hoof), at(spot.x, spot.top));
    }
    auto art = Symbol::make("UnicornBodyArt");
    art->draw(drawn([](const Pen& p) {
      drawTorso(p);
      drawHead(p);
      drawHornInPlace(p);
    }));
    s->place("bodyArt", art);
    struct Layer {
      const char* name;
      Deco deco;
      eng::Point where;
      double rotation;
    };
    const Layer layers[] = {
        {"deco8", Deco::Tattoo, anchor::flank, 0},   {"deco88", Deco::Guards, anchor::saddle, 0},
        {"deco6", Deco::Chest, anchor::chest, 0},    {"deco3", Deco::ManeBody, anchor::cheek, 0},
        {"deco5", Deco::Eyes, anchor::eye, 0},       {"deco4", Deco::Horn, anchor::hornBase, anchor::hornTilt},
    };
    for (const Layer& l : layers) s->place(l.name, bodyLayer(l.name, l.deco), at(l.where.x, l.where.y).rot(l.rotation));
    return SymbolPtr(s);
  }();
  return body;
}

// The mane or the tail: one frame per style, each with its own decoration layer aa1.
SymbolPtr hairSymbol(const char* className, const StyleArt& (*style)(int), void (*paint)(const Pen&, int, int)) {
  auto s = Symbol::make(className, kStyles);
  for (int n = 1; n <= kStyles; ++n) {
    const StyleArt& st = style(n);
    s->place("aa1", hairDecoLayer(std::string(className) + "Deco" + std::to_string(n), kHairItems,
                                  [paint, n](const Pen& p, int k) { paint(p, n, k); }),
             at(st.decoAnchor.x, st.decoAnchor.y).only(n));
  }
  s->drawBy(withPen([style](const Pen& p, int n) { p.drawing().add(*style(n).whole()); }), kStyles);
  s->onCreate = [](eng::Clip& c) { c.stop(); };
  return s;
}

SymbolPtr maneSymbol() {
  static const SymbolPtr s = hairSymbol("UnicornMane", maneStyle, paintManeItem);
  return s;
}

SymbolPtr tailSymbol() {
  static const SymbolPtr s = hairSymbol("UnicornTail", tailStyle, paintTailItem);
  return s;
}

}  // namespace

eng::SymbolPtr unicornModel(std::string bodyName, double dx) {
  auto s = Symbol::make("UnicornModel_" + bodyName);
  s->draw(drawn([dx](const Pen& p) { drawGroundShadow(p.at(dx, 0)); }));
  s->place("deco2", tailSymbol(), at(dx, 0));
  s->place(bodyName, bodySymbol(), at(dx, 0));
  s->place("deco1", maneSymbol(), at(dx, 0));
  return s;
}

}  // namespace art::unicorn

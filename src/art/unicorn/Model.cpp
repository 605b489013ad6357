// The dressable unicorn: body with legs and decoration layers, mane and tail styles.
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

SymbolPtr legSymbol(int n, const SymbolPtr& hoofLayer) {
  const auto& spot = anchor::legs[n - 1];
  auto s = Symbol::make("UnicornLeg" + std::to_string(n));
  s->draw(drawn([&](const Pen& p) { drawLeg(p, spot.length, spot.far); }));
  s->place("deco9", hoofLayer, at(0, spot.length - anchor::hoofHeight / 2).scale(spot.far ? 0.95 : 1));
  return s;
}

SymbolPtr bodySymbol(const DecoItems& items) {
  auto s = Symbol::make("UnicornBody");
  const SymbolPtr hoof = decoLayer("UnicornHoofDeco", items.hooves);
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
    const std::vector<eng::DrawingPtr>& items;
    eng::Point where;
    double rotation;
  };
  const Layer layers[] = {
      {"deco8", items.tattoo, anchor::flank, 0},   {"deco88", items.guards, anchor::saddle, 0},
      {"deco6", items.chest, anchor::chest, 0},    {"deco7", items.wings, anchor::withers, 0},
      {"deco3", items.maneBody, anchor::neck, 0},  {"deco5", items.eyes, anchor::eye, 0},
      {"deco4", items.horn, anchor::hornBase, anchor::hornTilt},
  };
  for (const Layer& l : layers) {
    s->place(l.name, decoLayer(std::string("Unicorn_") + l.name, l.items), at(l.where.x, l.where.y).rot(l.rotation));
  }
  return s;
}

// The mane or the tail: one frame per style, each with its own decoration layer aa1.
SymbolPtr hairSymbol(const char* className, const StyleArt& (*style)(int),
                     const std::array<std::vector<eng::DrawingPtr>, 4>& items) {
  auto s = Symbol::make(className, kStyles);
  std::vector<eng::DrawingPtr> frames;
  for (int n = 1; n <= kStyles; ++n) {
    const StyleArt& st = style(n);
    frames.push_back(st.whole());
    s->place("aa1", hairDecoLayer(std::string(className) + "Deco" + std::to_string(n), items[size_t(n - 1)]),
             at(st.decoAnchor.x, st.decoAnchor.y).only(n));
  }
  s->drawFrames(std::move(frames));
  s->onCreate = [](eng::Clip& c) { c.stop(); };
  return s;
}

}  // namespace

eng::SymbolPtr unicornModel(std::string bodyName) {
  const DecoItems& items = decoItems();
  auto s = Symbol::make("UnicornModel_" + bodyName);
  s->draw(drawn([](const Pen& p) { drawGroundShadow(p); }));
  s->place("deco2", hairSymbol("UnicornTail", tailStyle, items.tail));
  s->place(bodyName, bodySymbol(items));
  s->place("deco1", hairSymbol("UnicornMane", maneStyle, items.mane));
  return s;
}

}  // namespace art::unicorn

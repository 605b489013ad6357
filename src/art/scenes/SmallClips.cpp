// Small clips with a behaviour of their own: the glow that travels with the unicorn, the
// hidden debug text and the sparkle cluster that counts as one target.
#include "art/scenes/SceneKit.h"
#include "art/scenes/Scenes.h"
#include "art/ui/Ui.h"
#include "engine/display/Clip.h"

namespace art::scenes {

eng::SymbolPtr sparkleVeil() {
  static const eng::SymbolPtr s = [] {
    auto d = Drawing::make();
    // A soft halo about where the unicorn stands (feet at 380, 450) and a bright spot under her.
    d->fill(Path().circle(380, 280, 250), Paint::radial({380, 280}, 250, {{0, fade(palette::white, 0.45)},
                                                                           {0.6, fade(palette::white, 0.18)},
                                                                           {1, fade(palette::white, 0)}}));
    d->fill(Path().ellipse(380, 452, 230, 38), Paint::radial({380, 452}, 230, {{0, fade(palette::white, 0.7)},
                                                                              {1, fade(palette::white, 0)}}));
    for (auto [x, y, r] : {std::tuple{178.0, 170.0, 11.0}, {590, 150, 13}, {150, 380, 9}, {612, 360, 10}, {240, 96, 8}})
      sparkle(*d, x, y, r, palette::white);
    auto sym = picture("SparkleVeil", d);
    return eng::SymbolPtr(sym);
  }();
  return s;
}

eng::SymbolPtr debugText() {
  static const eng::SymbolPtr s = [] {
    auto field = eng::Symbol::make("DebugField");
    auto d = Drawing::make();
    eng::TextEl t;
    t.size = 14;
    t.align = eng::Align::Left;
    t.bold = false;
    t.fill = solid(palette::ink);
    d->text(t);
    field->draw(d);
    auto clip = eng::Symbol::make("DebugText");
    clip->place("debug", field);
    clip->script(1, [](eng::Clip& c) {
      c.setMouseEnabled(false);
      c.setMouseChildren(false);
    });
    return eng::SymbolPtr(clip);
  }();
  return s;
}

eng::SymbolPtr starCluster() {
  static const eng::SymbolPtr s = [] {
    auto c = eng::Symbol::make("StarCluster");
    c->place("star1", ui::variantStar(), eng::at(0, 0));
    c->place("star2", ui::variantStar(), eng::at(42, -30).scale(0.6).rot(18));
    c->place("star3", ui::variantStar(), eng::at(-34, -40).scale(0.45).rot(-14));
    c->script(1, [](eng::Clip& clip) { clip.setMouseChildren(false); });
    return eng::SymbolPtr(c);
  }();
  return s;
}

}  // namespace art::scenes

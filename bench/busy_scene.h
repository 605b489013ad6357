// A synthetic busy frame for the render benchmarks: about 300 shapes over a background, with
// gradients, strokes, text labels and see-through parts; a third of them move and scale on
// every step. Each shape has a drawing of its own, as a real scene's symbols do.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Drawing.h"
#include "engine/display/Stage.h"
#include "engine/display/Symbol.h"

namespace bench {

struct BusyScene {
  eng::Stage stage;
  struct Mover {
    eng::Clip* clip;
    double x, y, scale, phase;
  };
  std::vector<Mover> movers;

  // Moves and scales the movers for step `i`.
  void step(int i) {
    for (const Mover& m : movers) {
      const double t = i * 0.15 + m.phase;
      m.clip->setPos(m.x + 25 * std::sin(t), m.y + 18 * std::cos(t * 1.3));
      m.clip->setScale(m.scale * (1 + 0.2 * std::sin(t * 0.7)));
    }
  }
};

namespace detail {

struct Lcg {
  uint32_t s;
  double next() {  // 0..1
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / double(1u << 24);
  }
};

inline eng::DrawingPtr busyShape(int i, Lcg& rnd) {
  using namespace eng;
  static const uint32_t kColours[] = {0xff7eb9, 0xffd93b, 0x7afcff, 0xa78bfa, 0x8ef0a0, 0xff9f43};
  const Color a = Color::hex(kColours[i % 6]), b = Color::hex(kColours[(i + 2) % 6]);
  const double r = 18 + 22 * rnd.next();
  auto d = Drawing::make();
  Path p;
  switch (i % 4) {
    case 0: p.heart(0, 0, r); break;
    case 1: p.star(0, 0, r, r * 0.45, 5); break;
    case 2: p.roundRect(-r, -r * 0.7, 2 * r, 1.4 * r, r * 0.3); break;
    default: p.ellipse(0, 0, r, r * 0.75); break;
  }
  const Paint fill = i % 2 ? Paint::radial({-r * 0.3, -r * 0.3}, r * 1.2, {{0, Color::hex(0xffffff)}, {1, a}})
                           : Paint::linear({0, -r}, {0, r}, {{0, a}, {1, b}});
  d->fill(std::move(p), fill, Stroke{Color::hex(0x5b2a86), 2.0 + i % 3});
  if (i % 5 == 0) {
    TextEl t;
    t.text = std::to_string(i);
    t.size = r * 0.8;
    t.pos = {0, r * 0.3};
    t.fill = Paint::solid(Color::hex(0xffffff));
    t.outline = Stroke{Color::hex(0x5b2a86), 3};
    d->text(std::move(t));
  }
  if (i % 7 == 0) {
    d->ghost().fill(Path().circle(r * 0.5, -r * 0.5, r * 0.2), Paint::solid(Color::hex(0xffffff, 0.8)));
  }
  return d;
}

}  // namespace detail

// The scene on a stage of its own; the same seed always builds the same scene.
inline std::unique_ptr<BusyScene> busyScene(int shapes = 300, uint32_t seed = 7) {
  using namespace eng;
  auto scene = std::make_unique<BusyScene>();
  detail::Lcg rnd{seed};
  auto bg = Drawing::make();
  bg->fill(Path().rect(0, 0, 800, 600),
           Paint::linear({0, 0}, {0, 600}, {{0, Color::hex(0xffe3f1)}, {1, Color::hex(0xbfe3ff)}}));
  auto root = Symbol::make("BusyRoot");
  root->draw(bg);
  std::vector<std::pair<std::string, double>> moving;
  for (int i = 0; i < shapes; ++i) {
    auto sym = Symbol::make("BusyShape" + std::to_string(i));
    sym->draw(detail::busyShape(i, rnd));
    At where = at(20 + 760 * rnd.next(), 20 + 560 * rnd.next()).rot(360 * rnd.next()).scale(0.7 + 0.6 * rnd.next());
    if (i % 4 == 3) where.fade(0.6);
    const std::string name = "s" + std::to_string(i);
    root->place(name, sym, where);
    if (i % 3 == 0) moving.emplace_back(name, rnd.next() * 6.28);
  }
  scene->stage.setRoot(root);
  for (const auto& [name, phase] : moving) {
    Clip* c = scene->stage.find(name);
    scene->movers.push_back({c, c->x(), c->y(), c->scaleX(), phase});
  }
  return scene;
}

}  // namespace bench

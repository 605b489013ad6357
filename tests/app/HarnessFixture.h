// A small world for the harness and replay tests: a main timeline with two labelled frames
// held on the first, a box, a panel with an inner clip, a hidden clip, a ten-frame animation
// and a tool cursor with its hot spot; a game with one field and one channel.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "app/Harness.h"
#include "engine/Runtime.h"
#include "engine/display/Drawing.h"
#include "engine/display/Symbol.h"

namespace app {

inline eng::DrawingPtr rect(double w, double h, uint32_t rgb) {
  auto d = eng::Drawing::make();
  d->fill(eng::Path().rect(0, 0, w, h), eng::Paint::solid(eng::Color::hex(rgb)));
  return d;
}

inline std::shared_ptr<eng::Symbol> boxSym(std::string name, double w, double h, uint32_t rgb) {
  auto s = eng::Symbol::make(std::move(name));
  s->draw(rect(w, h, rgb));
  return s;
}

// The game's answers for `field`, `playing` and `volume`.
class TestGame : public GameProbe {
 public:
  std::map<std::string, double, std::less<>> fields{{"count", 3}};
  std::map<std::string, std::pair<bool, double>, std::less<>> channels{{"bg1", {true, 0.4}}};
  std::optional<double> field(std::string_view n) const override {
    auto it = fields.find(n);
    return it == fields.end() ? std::nullopt : std::optional<double>(it->second);
  }
  std::optional<bool> channelPlaying(std::string_view n) const override {
    auto it = channels.find(n);
    return it == channels.end() ? std::nullopt : std::optional<bool>(it->second.first);
  }
  void awaitPhoto() const override {}
  std::optional<double> channelVolume(std::string_view n) const override {
    auto it = channels.find(n);
    return it == channels.end() ? std::nullopt : std::optional<double>(it->second.second);
  }
};

class HarnessWorld : public ::testing::Test {
 protected:
  HarnessWorld() {
    auto panel = boxSym("Panel", 200, 100, 0xffcc00);
    panel->place("inner", boxSym("Inner", 50, 50, 0x00cc66), eng::at(10, 10));
    auto anim = boxSym("Anim", 40, 40, 0xcc00cc);
    anim->withFrames(10);
    auto cursor = eng::Symbol::make("Cursor", 3);
    cursor->stopAt(1);
    cursor->place("hitMc", boxSym("Hit", 10, 10, 0x000000), eng::at(20, 30));
    auto root = eng::Symbol::make("Main", 2);
    root->label(1, "first").label(2, "second").stopAt(1);
    root->place("box", boxSym("Box", 100, 100, 0x3366ff), eng::at(100, 100));
    root->place("panel", panel, eng::at(400, 300));
    root->place("hidden", boxSym("Hidden", 20, 20, 0xff0000), eng::at(0, 0).hidden());
    root->place("anim", anim, eng::at(700, 500));
    root->place("dragMc", cursor, eng::at(0, 0));
    rt.stage().setRoot(root);
  }
  eng::Clip& clip(std::string_view p) { return *rt.stage().find(p); }

  eng::Runtime rt;
  TestGame game;
  Harness h{rt, game};
};

}  // namespace app

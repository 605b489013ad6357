// The whole game in the decoration scene, on the real art: the way in with a recorded mane
// and tail style, the panels opened and stepped by pointer, and items dropped on the unicorn.
#pragma once

#include <stdexcept>
#include <string>

#include "levels/decoration/Categories.h"
#include "levels/decoration/Strips.h"
#include "shell/game_fixture.h"

namespace game::test {

struct DecoFixture : GameFixture {
  eng::Clip& at(std::string_view path) {
    eng::Clip* c = clip(path);
    if (!c) throw std::runtime_error("no clip at " + std::string(path));
    return *c;
  }
  eng::Clip& layer(std::string_view name) { return at("Model.Model1." + std::string(name)); }
  int frameOf(std::string_view path) { return at(path).currentFrame(); }
  // The frame number of the clip's "end" label.
  int endOf(std::string_view path) { return at(path).symbol().frameOf("end"); }
  int cursorFrame() { return at("dragMc").currentFrame(); }

  // The chooser as a finished first activity leaves it, with these styles recorded (0: none).
  void toChooserAfterLevel1(int mane, int tail) {
    toTitle();
    MakeoverState& s = main().state();
    s.selectNo1 = 1;
    int* manes[] = {&s.hairselect1, &s.hairselect2, &s.hairselect3, &s.hairselect4};
    int* tails[] = {&s.tailselect1, &s.tailselect2, &s.tailselect3, &s.tailselect4};
    if (mane) *manes[mane - 1] = 1;
    if (tail) *tails[tail - 1] = 1;
    ASSERT_FALSE(h->click("playbut"));
    h->wait(1200);
  }
  // Into the decoration scene by the chooser's second icon; `intro` lets the intro end.
  void toLevel2(int mane = 1, int tail = 1, bool intro = true) {
    toChooserAfterLevel1(mane, tail);
    ASSERT_FALSE(h->click("iconMc2"));
    ASSERT_EQ(scene(), "level2");
    if (intro) h->wait(2700);
  }

  // Whether a press at the clip's centre lands on it.
  bool reachable(std::string_view path) {
    const eng::Point p = at(path).stageBounds().centre();
    return rt.stage().hitTest(p.x, p.y) == &at(path);
  }
  // A press and release on a category button, brought into view by the category strip's
  // arrows first, then the panels' moves settle.
  void open(std::string_view button) {
    const std::string b = "iconMc.Mcc." + std::string(button);
    const deco::Strip& cats = deco::strips()[0];
    for (bool forward : {true, false})
      while (!reachable(b) && at(forward ? cats.forward : cats.back).buttonMode()) step(cats, forward);
    expectOk(h->click(b));
    h->wait(1100);
  }
  void close() {
    expectOk(h->click("SubPanel.clsbtn"));
    h->wait(1100);
  }
  // Steps a strip by one press on its arrow and lets it settle.
  void step(const deco::Strip& s, bool forward) {
    expectOk(h->click(std::string("@") + (forward ? s.forward : s.back)));
    h->wait(1100);
  }

  // The item button of category `c`, brought into reach by stepping its strip forward.
  std::string reachItem(const deco::Category& c, int k) {
    const std::string button = "SubPanel.Mk" + std::to_string(c.frame) + "." + c.letter + std::to_string(k);
    const deco::Strip& s = deco::strips()[size_t(c.frame)];
    for (bool forward : {true, false})
      while (true) {
        if (reachable(button)) return button;
        if (!at(forward ? s.forward : s.back).buttonMode()) break;
        step(s, forward);
      }
    ADD_FAILURE() << "cannot reach " << button;
    return button;
  }
  // Opens the category, picks up item k and drops it with the hot spot on `where`.
  void dropItem(const deco::Category& c, int k, std::string_view where = "Model") {
    open(c.opener);
    const std::string button = reachItem(c, k);
    expectOk(h->press(button));
    expectOk(h->hot(where));
    expectOk(h->release());
  }
  const deco::Category& category(int panelFrame) { return *deco::categoryOfFrame(panelFrame); }
};

}  // namespace game::test

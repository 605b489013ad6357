// The whole game in the treats scene, on the real art: the way in with the first two
// activities recorded as finished, the intro passed, treats given from the strip by pointer.
#pragma once

#include <stdexcept>
#include <string>

#include "levels/treats/Tray.h"
#include "levels/treats/Wishes.h"
#include "shell/game_fixture.h"

namespace game::test {

struct TreatsFixture : GameFixture {
  eng::Clip& at(std::string_view path) {
    eng::Clip* c = clip(path);
    if (!c) throw std::runtime_error("no clip at " + std::string(path));
    return *c;
  }
  int frameOf(std::string_view path) { return at(path).currentFrame(); }
  int cursorFrame() { return at("dragMc").currentFrame(); }
  std::string item(int k) { return "thingsPanel.Mjj.itemMc" + std::to_string(k); }

  // The chooser with both earlier activities finished, mane and tail styles recorded (0:
  // none) and the capture `fill` made (every condition 0 unless it sets one).
  template <class F>
  void toChooser(int mane, int tail, F fill) {
    toTitle();
    MakeoverState& s = main().state();
    s.selectNo1 = s.selectNo2 = 1;
    int* manes[] = {&s.hairselect1, &s.hairselect2, &s.hairselect3, &s.hairselect4};
    int* tails[] = {&s.tailselect1, &s.tailselect2, &s.tailselect3, &s.tailselect4};
    if (mane) *manes[mane - 1] = 1;
    if (tail) *tails[tail - 1] = 1;
    fill(s);
    ASSERT_FALSE(h->click("playbut"));
    h->wait(1200);
  }
  void toLevel3(int mane = 1, int tail = 1) {
    toChooser(mane, tail, [](MakeoverState&) {});
    enter();
  }
  void enter() {
    ASSERT_FALSE(h->click("iconMc3"));
    ASSERT_EQ(scene(), "level3");
  }
  // The intro card in, its next button pressed, the tray up and the first wish shown.
  void passIntro() {
    h->wait(2200);
    expectOk(h->click("txtPanelS.nextButs1"));
    h->wait(1900);
  }

  // Steps the strip with its arrows until the item stands whole between the tray's covers.
  void reach(int k) {
    for (bool forward : {true, false})
      for (int i = 0; i < 4 && !reachable(item(k)); ++i) {
        const char* arrow = forward ? "thingsPanel.Nss1" : "thingsPanel.bss1";
        if (!at(arrow).buttonMode()) break;
        expectOk(h->click(arrow));
        h->wait(1100);
      }
    ASSERT_TRUE(reachable(item(k))) << item(k);
  }
  bool reachable(const std::string& path) {
    const eng::Point p = at(path).stageBounds().centre();
    const eng::Clip* hit = rt.stage().hitTest(p.x, p.y);
    return hit == &at(path);
  }
  // Takes item k and drops it with the hot spot on `where`.
  void give(int k, std::string_view where = "arrMs.hitAc1") {
    reach(k);
    expectOk(h->press(item(k)));
    expectOk(h->hot(where));
    expectOk(h->release());
  }
  // The wish `n` (1..10) is showing and its bubble has zoomed in.
  void waitWish(int n) {
    const treats::Wish& w = treats::wishes()[size_t(n - 1)];
    expectOk(h->waitFor("frame @drmSc " + std::to_string(w.bubble), 8000));
    h->wait(1100);
  }
  // Gives wishes `from`..`to` (cutting wish 5 first).
  void serve(int from, int to);
  void cut(bool strokeMiss = false);
};

}  // namespace game::test

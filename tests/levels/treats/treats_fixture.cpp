/*
 * Plays the treats scene's wishes by pointer, for tests that need a later state. serve() waits for
 * each bubble, gives the wanted item and checks the food frame, calling cut() before wish 5 can be
 * given. It needs the intro passed and the wishes before `from` already served.
 */
#include "levels/treats/treats_fixture.h"

namespace game::test {

void TreatsFixture::serve(int from, int to) {
  for (int n = from; n <= to; ++n) {
    waitWish(n);
    const treats::Wish& w = treats::wishes()[size_t(n - 1)];
    // The name is "itemMc" and one digit, so index 6 is the digit: "itemMc4" gives 4.
    const int k = w.item[6] - '0';
    if (n == 5) cut();
    give(k);
    EXPECT_EQ(frameOf("Model1.foodMc"), w.food) << "wish " << n;
  }
}

// Two like rounds: carry a piece to the board, take the knife, make three strokes, carry the
// result off.
void TreatsFixture::cut(bool strokeMiss) {
  reach(6);
  expectOk(h->click(item(6)));
  h->wait(1100);
  auto carry = [&](const char* take, const char* to) {
    expectOk(h->press(std::string("arrMs.") + take));
    expectOk(h->hot(std::string("arrMs.") + to));
    expectOk(h->release());
    h->wait(600);
  };
  auto strokes = [&] {
    for (int i = 0; i < 3; ++i) {
      // The next arrow appears only some time after the last stroke, so its start zone is waited
      // for.
      expectOk(h->waitFor("exists @dragarr2.arrowhit1 yes", 2000));
      expectOk(h->press());
      if (strokeMiss && i == 0) {
        const int arrow = frameOf("dragarr2");
        expectOk(h->hot("dragarr2.arrowhit4"));
        expectOk(h->hot("dragarr2.arrowhit4"));
        expectOk(h->release());
        EXPECT_EQ(frameOf("dragarr2"), arrow) << "a stroke from the end alone cuts nothing";
      }
      expectOk(h->hot("dragarr2.arrowhit1"));
      expectOk(h->hot("dragarr2.arrowhit4"));
      expectOk(h->hot("dragarr2.arrowhit4"));
      expectOk(h->release());
      h->wait(700);
    }
  };
  carry("hitAc2", "hitAc3");
  expectOk(h->click("arrMs.hitAc4"));
  strokes();
  carry("hitAc5", "hitAc6");
  carry("hitAc7", "hitAc3");
  expectOk(h->click("arrMs.hitAc8"));
  strokes();
  carry("hitAc9", "hitAc6");
  h->wait(1100);
}

}  // namespace game::test

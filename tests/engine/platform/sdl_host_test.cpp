/*
 * Drives the window host with synthetic SDL events and checks what comes out at the other end:
 * stage callbacks, recorded inputs and the pixels the compositor drew. Most tests push events,
 * call pump() to have them handled, call present() to draw, and then compare counters or read the
 * picture back. The reference picture comes from the Cairo renderer, fed with the same stage. Two
 * tests look at the mapping of keys and positions alone, and the real-time tests let the host run
 * its own loop against the wall clock. The last tests cover an overlay above the stage and
 * pictures painted while the window opens.
 */
#include "engine/platform/SdlHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/Runtime.h"
#include "engine/display/Symbol.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SdlCompositor.h"

namespace {

using eng::InputRecord;
using eng::SdlHost;

// A runtime whose stage shows a red rectangle, and a window host over it on SDL's dummy
// video driver (no display needed).
struct HostWorld {
  // The host is built over this runtime, so the runtime is declared first: members are destroyed
  // in reverse order, and the host goes before it.
  eng::Runtime rt;
  std::unique_ptr<SdlHost> host;
  std::vector<InputRecord> inputs;
  std::vector<eng::PointerEvent> presses, releases, moves;
  int activated = 0, deactivated = 0;

  explicit HostWorld(int w = 800, int h = 600) {
    // SDL reads the driver names when its subsystems start, so both must be set before the host is
    // made.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto red = eng::Drawing::make();
    red->fill(eng::Path().rect(100, 100, 300, 200), eng::Paint::solid(eng::Color::hex(0xff0000)));
    auto root = eng::Symbol::make("Root", 1);
    root->draw(red);
    rt.stage().setRoot(root);
    auto& st = rt.stage();
    // The callbacks capture this, so a HostWorld must stay where it was built; the tests keep it
    // as a local and do not move it.
    st.on(eng::PointerType::Press, "t", [this](const eng::PointerEvent& e) { presses.push_back(e); });
    st.on(eng::PointerType::Release, "t", [this](const eng::PointerEvent& e) { releases.push_back(e); });
    st.on(eng::PointerType::Move, "t", [this](const eng::PointerEvent& e) { moves.push_back(e); });
    st.onActivate("t", [this] { ++activated; });
    st.onDeactivate("t", [this] { ++deactivated; });
    SdlHost::Options opt;
    opt.width = w;
    opt.height = h;
    host = std::make_unique<SdlHost>(rt, opt);
    host->setInputObserver([this](const InputRecord& r) { inputs.push_back(r); });
    host->pump();  // the window's own start-up events
    // Without this the start-up records would shift the indexes and counts the tests check. The
    // activation counters are left alone, so that a test can show that opening the window did not
    // touch them.
    inputs.clear();
  }

  eng::Image readBack() const { return host->compositor().read(); }
  // Renders the stage as it is now at the compositor's output size, so call it after present()
  // with no stage change in between. It lists the stage's root alone, so an overlay would be
  // missing from the picture.
  eng::Image reference() {
    eng::DisplayList list;
    eng::buildDisplayList(rt.stage().root(), list);
    int w = 0, h = 0;
    host->compositor().outputSize(w, h);
    eng::Image img;
    eng::CairoBackend().render(list, w, h, img);
    return img;
  }
};

// SDL_PushEvent copies the event into the queue and returns 1 only when it was added: 0 means an
// event filter dropped it, a negative value an error. Event watchers run inside this call, before
// any pump. A failed ASSERT returns from this helper alone, and the calling test goes on.
void push(const SDL_Event& e) { ASSERT_EQ(SDL_PushEvent(const_cast<SDL_Event*>(&e)), 1) << SDL_GetError(); }

// The which field tells a real mouse from the mouse events SDL makes out of touches, which carry
// SDL_TOUCH_MOUSEID. Positions are in window points.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Touch positions are fractions of the window, from 0 to 1, unlike the mouse's points; the id
// tells one finger from another.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event keyDown(SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}

// Share of pixels whose channels differ by more than 24.
double badShare(const eng::Image& a, const eng::Image& b) {
  // Compares the three colour channels and leaves out the top byte. The break counts a pixel once
  // however many channels are off. Both images must have the same size and at least one pixel,
  // since the loop runs over the first one's pixels and the result is divided by their number.
  size_t bad = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    for (int sh : {0, 8, 16})
      if (std::abs(int((a.pixels[i] >> sh) & 255) - int((b.pixels[i] >> sh) & 255)) > 24) {
        ++bad;
        break;
      }
  return double(bad) / a.pixels.size();
}

TEST(SdlInput, KeyCodes) {
  struct Case {
    SDL_Keycode sdl;
    int game;
  };
  // SDL reports letters in lower case, 97 for a, and the game gets the upper-case code, 65.
  // Return, F1 and Left pass through with SDL's own value.
  const Case cases[] = {
      {SDLK_AC_BACK, eng::key::Back}, {SDLK_MENU, eng::key::Menu},   {SDLK_AC_HOME, eng::key::Home},
      {SDLK_ESCAPE, eng::key::Escape}, {SDLK_SPACE, eng::key::Space}, {SDLK_UNDERSCORE, 95},
      {SDLK_a, 'A'},                   {SDLK_z, 'Z'},                 {SDLK_5, '5'},
      {SDLK_RETURN, SDLK_RETURN},      {SDLK_F1, SDLK_F1},            {SDLK_LEFT, SDLK_LEFT},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::gameKeyCode(c.sdl), c.game) << SDL_GetKeyName(c.sdl);
}

TEST(SdlInput, WindowPositionsMapThroughTheLetterbox) {
  struct Case {
    int winW, winH, outW, outH;
    double x, y, sx, sy;
  };
  // The expected values fit an 800x600 stage, scaled by the smaller of outW / 800 and outH / 600
  // and centred. At 1000x600 the scale is 1 and each side bar is (1000 - 800) / 2 = 100 wide, so x
  // = 50 becomes -50: positions in a bar are not clamped. At high DPI, 400 points are 800 pixels,
  // and at scale 2 that is 400 again.
  const Case cases[] = {
      {800, 600, 800, 600, 400, 300, 400, 300},    // one to one
      {800, 600, 1600, 1200, 400, 300, 400, 300},  // high-DPI: points, not pixels
      {1600, 1200, 1600, 1200, 800, 600, 400, 300},
      {1000, 600, 1000, 600, 100, 0, 0, 0},       // bars left and right
      {1000, 600, 1000, 600, 50, 300, -50, 300},  // in the bar: outside the stage
      {800, 800, 800, 800, 0, 100, 0, 0},         // bars top and bottom
      {400, 300, 400, 300, 200, 150, 400, 300},
  };
  for (const auto& c : cases) {
    const eng::Point p = eng::windowToStage(c.x, c.y, c.winW, c.winH, c.outW, c.outH);
    EXPECT_NEAR(p.x, c.sx, 1e-9) << c.winW << "x" << c.winH;
    EXPECT_NEAR(p.y, c.sy, 1e-9) << c.winW << "x" << c.winH;
  }
  // A touch is first scaled to the window: 0.5 of 1000 is 500, less the bar of 100 gives 400, and
  // 0.25 of 600 is 150.
  const eng::Point t = eng::touchToStage(0.5, 0.25, 1000, 600);
  EXPECT_NEAR(t.x, 400, 1e-9);
  EXPECT_NEAR(t.y, 150, 1e-9);
}

TEST(SdlHost, PresentDrawsTheStageAndSkipsStillFrames) {
  HostWorld w;
  ASSERT_TRUE(w.host->ok()) << SDL_GetError();
  w.host->present();
  EXPECT_TRUE(w.host->compositor().stats().drew);
  const eng::Image got = w.readBack();
  EXPECT_EQ(got.at(250, 200) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(got.at(50, 50) & 0xFFFFFF, 0u);
  EXPECT_LT(badShare(got, w.reference()), 0.001);

  // Nothing on the stage has changed, so this call must leave the picture alone and report that it
  // did not draw.
  w.host->present();
  EXPECT_FALSE(w.host->compositor().stats().drew);

  // The rectangle moves from x 100..400 to 120..420. The pixel at 410 is red only after the move,
  // and the damage has to reach from the old left edge at 100 to the new right edge at 420, or a
  // stale strip would stay on the left.
  w.rt.stage().root().setX(20);
  w.host->present();
  EXPECT_TRUE(w.host->compositor().stats().drew);
  EXPECT_EQ(w.readBack().at(410, 200) & 0xFFFFFF, 0xFF0000u);
  const eng::Rect d = w.host->compositor().stats().damage;
  EXPECT_LE(d.x0, 100);
  EXPECT_GE(d.x1, 420);
}

TEST(SdlHost, ScaledWindowMatchesTheReferenceRenderer) {
  HostWorld w(1200, 900);
  ASSERT_TRUE(w.host->ok());
  w.rt.stage().root().setRotation(10);
  w.host->present();
  const eng::Image got = w.readBack();
  ASSERT_EQ(got.width, 1200);
  // At scale 1.5 this pixel is stage point (250, 200). Turned back by 10 degrees it falls at about
  // (281, 153), well inside the rectangle, so no edge blending affects it.
  EXPECT_EQ(got.at(375, 300) & 0xFFFFFF, 0xFF0000u);
  EXPECT_LT(badShare(got, w.reference()), 0.002);
}

TEST(SdlHost, MouseAndTouchAreOnePointerInStageUnits) {
  HostWorld w(1000, 600);  // 100 px bars left and right
  ASSERT_TRUE(w.host->ok());
  push(mouseMotion(500, 300));
  // With bars of 100, window x 100 and 900 are the stage's left and right edges, so the press
  // lands at (0, 0) and the release at (800, 600).
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 0));
  push(mouseButton(SDL_MOUSEBUTTONUP, 900, 600));
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID));  // a touch's echo
  push(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  push(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger: ignored
  push(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
  push(finger(SDL_FINGERMOTION, 7, 0.6f, 0.5f));
  push(finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
  push(finger(SDL_FINGERUP, 7, 0.6f, 0.5f));
  w.host->pump();

  ASSERT_EQ(w.presses.size(), 2u);
  EXPECT_DOUBLE_EQ(w.presses[0].stageX, 0);
  EXPECT_DOUBLE_EQ(w.presses[0].stageY, 0);
  // Finger 7 comes down at 0.5 of 1000, which is 500, less the bar 400. It later moves to 0.6,
  // which gives 500. Fractions are floats, hence the tolerance.
  EXPECT_NEAR(w.presses[1].stageX, 400, 1e-3);
  EXPECT_NEAR(w.presses[1].stageY, 300, 1e-3);
  ASSERT_EQ(w.releases.size(), 2u);
  EXPECT_DOUBLE_EQ(w.releases[0].stageX, 800);
  EXPECT_DOUBLE_EQ(w.releases[0].stageY, 600);
  EXPECT_NEAR(w.releases[1].stageX, 500, 1e-3);

  using K = InputRecord::Kind;
  // Ten events went in and six are recorded: the touch's echo and the three events of finger 8
  // leave no trace.
  const std::vector<K> kinds = {K::Move, K::Press, K::Release, K::Press, K::Move, K::Release};
  ASSERT_EQ(w.inputs.size(), kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(w.inputs[i].kind, kinds[i]) << i;
  EXPECT_NEAR(w.inputs[4].x, 500, 1e-3);
  EXPECT_NEAR(w.inputs[4].y, 300, 1e-3);

  // Leaving the window sends no position; the stage just learns that the pointer is gone.
  push(windowEvent(SDL_WINDOWEVENT_LEAVE));
  w.host->pump();
  EXPECT_FALSE(w.rt.stage().pointerInside());
}

TEST(SdlHost, KeysReachTheStageAndUnpreventedBackLeaves) {
  HostWorld w;
  ASSERT_TRUE(w.host->ok());
  std::vector<int> codes;
  bool prevent = true;
  // The handler reads prevent on every call, so the test can switch from handling Back to letting
  // it through without registering again.
  w.rt.stage().onKey("t", [&](eng::KeyEvent& e) {
    codes.push_back(e.code);
    if (prevent) e.preventDefault();
  });
  push(keyDown(SDLK_AC_BACK));
  push(keyDown(SDLK_AC_BACK, true));  // held: no repeats
  push(keyDown(SDLK_q));
  w.host->pump();
  // Two codes out of three events: the held repeat reaches neither the handler nor the input
  // record, and q arrives as Q.
  EXPECT_EQ(codes, (std::vector<int>{eng::key::Back, 'Q'}));
  EXPECT_FALSE(w.host->quitRequested());
  ASSERT_EQ(w.inputs.size(), 2u);
  EXPECT_EQ(w.inputs[0].kind, InputRecord::Kind::Key);
  EXPECT_EQ(w.inputs[0].code, eng::key::Back);

  // With nothing prevented, Escape still does not leave; only Back asks the host to quit.
  prevent = false;
  push(keyDown(SDLK_ESCAPE));
  w.host->pump();
  EXPECT_FALSE(w.host->quitRequested());
  push(keyDown(SDLK_AC_BACK));
  w.host->pump();
  EXPECT_TRUE(w.host->quitRequested());
}

TEST(SdlHost, BackgroundAndForegroundOnlyOnRealChanges) {
  HostWorld w;
  ASSERT_TRUE(w.host->ok());
  EXPECT_EQ(w.activated + w.deactivated, 0);  // opening the window is no lifecycle change
  // Minimizing and hiding often come together. Whichever is handled first deactivates the stage,
  // and the other finds it inactive already, so the count stays at 1.
  push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  push(windowEvent(SDL_WINDOWEVENT_HIDDEN));
  w.host->pump();
  EXPECT_EQ(w.deactivated, 1);
  EXPECT_FALSE(w.host->active());
  w.host->present();  // nothing is drawn in the background
  EXPECT_EQ(w.host->compositor().stats().frame, 0u);

  push(windowEvent(SDL_WINDOWEVENT_RESTORED));
  push(windowEvent(SDL_WINDOWEVENT_SHOWN));
  w.host->pump();
  EXPECT_EQ(w.activated, 1);
  EXPECT_TRUE(w.host->active());

  // The mobile lifecycle: the change happens as the event is posted, not a pump later.
  SDL_Event bg{};
  bg.type = SDL_APP_WILLENTERBACKGROUND;
  // The host has to react inside SDL_PushEvent here, since a mobile system may suspend the app
  // before the next pump. The event may still reach the pump afterwards, and the second check
  // shows that it is not counted twice.
  push(bg);
  EXPECT_EQ(w.deactivated, 2);
  w.host->pump();
  EXPECT_EQ(w.deactivated, 2);
  SDL_Event fg{};
  fg.type = SDL_APP_DIDENTERFOREGROUND;
  push(fg);
  w.host->pump();
  EXPECT_EQ(w.activated, 2);

  using K = InputRecord::Kind;
  // Eight...
  ASSERT_EQ(w.inputs.size(), 4u);
  EXPECT_EQ(w.inputs[0].kind, K::Deactivate);
  EXPECT_EQ(w.inputs[1].kind, K::Activate);
  EXPECT_EQ(w.inputs[2].kind, K::Deactivate);
  EXPECT_EQ(w.inputs[3].kind, K::Activate);
}

TEST(SdlHost, NothingIsDrawnAtFrameRateZero) {
  HostWorld w;
  ASSERT_TRUE(w.host->ok());
  // Rate 0 stops drawing altogether, so even the first frame waits; the frame counter moves to 1
  // once a rate is set again.
  w.rt.setFrameRate(0);
  w.host->present();
  EXPECT_EQ(w.host->compositor().stats().frame, 0u);
  w.rt.setFrameRate(30);
  w.host->present();
  EXPECT_EQ(w.host->compositor().stats().frame, 1u);
}

TEST(SdlHost, SystemPointerFollowsTheStage) {
  HostWorld w;
  ASSERT_TRUE(w.host->ok());
  w.rt.stage().setSystemPointerShown(false);
  w.host->pump();
  // SDL_QUERY returns the cursor's state without changing it. The stage holds just the wish, and
  // pump() carries it over to SDL.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  w.rt.stage().setSystemPointerShown(true);
  w.host->pump();
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST(SdlHost, RealTimeRunsUntilTheGameExits) {
  HostWorld w;
  ASSERT_TRUE(w.host->ok());
  // The exit is scheduled in game time while took measures wall time, so the bounds are loose: 140
  // allows for rounding between the two clocks, and 2000 for a busy machine.
  w.rt.scheduler().after(150, [&] { w.rt.stage().requestExit(); });
  const Uint64 start = SDL_GetTicks64();
  EXPECT_EQ(w.host->runRealTime(), 0);
  const Uint64 took = SDL_GetTicks64() - start;
  EXPECT_GE(w.rt.clock().nowMs(), 150);
  EXPECT_GE(took, 140u);
  EXPECT_LT(took, 2000u);
  EXPECT_GE(w.rt.scheduler().framesTicked(), 4u);
  EXPECT_GE(w.host->compositor().stats().frame, 1u);
}

TEST(SdlHost, AfterAStallTheGameMovesOnByAQuarterSecondAtMost) {
  HostWorld w;
  ASSERT_TRUE(w.host->ok());
  // The sleep at 10 ms blocks the loop until about 610 ms of real time, but game time moves on by
  // 250 at most, to about 260. The exit at 400 is then some 140 ms away, near 750 ms, which is why
  // 700 tells the two cases apart.
  w.rt.scheduler().after(10, [] { SDL_Delay(600); });
  w.rt.scheduler().after(400, [&] { w.rt.stage().requestExit(); });
  const Uint64 start = SDL_GetTicks64();
  EXPECT_EQ(w.host->runRealTime(), 0);
  // Without the limit the exit would come right after the stall, 610 ms in.
  EXPECT_GE(SDL_GetTicks64() - start, 700u);
}

TEST(SdlHost, RealTimeEndsWhenTheWindowCloses) {
  HostWorld w;
  ASSERT_TRUE(w.host->ok());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The close event is pushed from inside the running loop, as a user's click would come;
  // runRealTime() has to pick it up by itself and return 0.
  w.rt.scheduler().after(50, [&] { push(quit); });
  EXPECT_EQ(w.host->runRealTime(), 0);
  EXPECT_TRUE(w.host->quitRequested());
}

}  // namespace

namespace {

// An overlay with a green strip 100 points high at the top that takes the pointer there.
struct Strip : eng::Overlay {
  std::vector<eng::PointerType> taken;
  eng::DrawingPtr green = [] {
    auto d = eng::Drawing::make();
    d->fill(eng::Path().rect(0, 0, 800, 100), eng::Paint::solid(eng::Color::hex(0x00ff00)));
    return d;
  }();
  double reservedTop(double, double) const override { return 100; }
  // Clearing first keeps a list that is passed in again from gathering a second strip.
  void build(double, double, eng::DisplayList& out) override {
    out.clear();
    out.items.push_back({green, eng::Affine{}, 1, {}, nullptr});
  }
  // The return value decides who gets the pointer: true keeps it here, false lets it go on to the
  // stage. The strip ends just above y = 100, so a press at exactly 100 belongs to the stage.
  bool pointer(eng::PointerType t, double, double y, double, double) override {
    if (y >= 100) return false;
    taken.push_back(t);
    return true;
  }
};

}  // namespace

TEST(SdlHost, AnOverlayStripTakesItsPointerAndTheStageLetterboxesBelowIt) {
  HostWorld w(800, 600);
  ASSERT_TRUE(w.host->ok());
  Strip strip;
  w.rt.setOverlay(&strip);
  // Below the strip 800x500 is left, so the stage is scaled by 500 / 600, about 0.833, and is 667
  // wide with bars of about 67. Window y 50 is 50 above the stage, and -50 / 0.833 gives the -60
  // checked below. The touch at 0.1 of 600 is y 60, inside the strip.
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 50));
  push(mouseButton(SDL_MOUSEBUTTONUP, 400, 50));
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 100));  // the stage's top edge, in its middle
  push(finger(SDL_FINGERDOWN, 3, 0.5f, 0.1f));       // a touch in the strip
  w.host->pump();
  EXPECT_EQ(strip.taken, (std::vector<eng::PointerType>{eng::PointerType::Press, eng::PointerType::Release,
                                                        eng::PointerType::Press}));
  ASSERT_EQ(w.presses.size(), 1u);
  EXPECT_NEAR(w.presses[0].stageX, 400, 1e-3);
  EXPECT_NEAR(w.presses[0].stageY, 0, 1e-3);
  EXPECT_TRUE(w.releases.empty());
  ASSERT_EQ(w.inputs.size(), 4u) << "what the overlay took is recorded too";
  EXPECT_NEAR(w.inputs[0].y, -60, 1e-3) << "above the stage, in stage units";

  w.host->present();
  const eng::Image got = w.readBack();
  EXPECT_EQ(got.at(10, 50) & 0xFFFFFF, 0x00FF00u) << "the strip";
  // Window (200, 250) is stage point (160, 180): 200 - 66.7 and 250 - 100, each divided by 0.833.
  // That is inside the red rectangle.
  EXPECT_EQ(got.at(200, 250) & 0xFFFFFF, 0xFF0000u) << "the stage's rectangle, scaled below the strip";
  EXPECT_EQ(got.at(30, 300) & 0xFFFFFF, 0x000000u) << "a bar beside the narrower stage";
  // strip is declared after w and is destroyed first, so the runtime has to let go of it here.
  w.rt.setOverlay(nullptr);
}

namespace {

// A timeline whose first frame shows a gradient backdrop over the stage and a star on it
// (neither a plain box, which would be filled without a picture).
eng::SymbolPtr openingTimeline(uint32_t centre) {
  auto backdrop = eng::Drawing::make();
  backdrop->fill(eng::Path().rect(0, 0, 800, 600),
                 eng::Paint::radial({400, 280}, 560, {{0, eng::Color::hex(centre)}, {1, eng::Color::hex(0xf3d6f0)}}));
  auto bg = eng::Symbol::make("Backdrop");
  bg->draw(backdrop);
  auto starDrawing = eng::Drawing::make();
  starDrawing->fill(eng::Path().star(0, 0, 60, 25), eng::Paint::solid(eng::Color::hex(0xffcc33)),
                    {eng::Color::hex(0x552266), 4});
  auto star = eng::Symbol::make("Star");
  star->draw(starDrawing);
  auto root = eng::Symbol::make("Root", 2);
  // Both pictures are placed on frame 1 of the two, the frame a window shows first.
  root->place("bg", bg, eng::at(0, 0).only(1));
  root->place("star", star, eng::at(400, 300).scale(1.5).only(1));
  return root;
}

// The defaults double as the result for a host that failed to start: software stays false, and the
// test's ASSERT on it stops there.
struct Opened {
  eng::Image shown, reference;
  uint64_t aheadDrawn = 0;
  bool software = false;
};

// The first frame of a window of `w` x `h` showing `shows`, its start painting `opening`
// (or nothing), and the reference renderer's picture of it.
Opened firstFrame(const eng::SymbolPtr& shows, const eng::Symbol* opening, int w, int h) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  eng::Runtime rt;
  rt.stage().setRoot(shows);
  SdlHost::Options opt;
  opt.width = w;
  opt.height = h;
  // The opening has to be in the options before the host is built, because the painting ahead
  // happens while its window opens.
  opt.opening = opening;
  SdlHost host(rt, opt);
  Opened out;
  if (!host.ok()) return out;
  host.present();
  out.software = host.compositor().software();
  out.shown = host.compositor().read();
  out.aheadDrawn = host.compositor().cache().aheadDrawn();
  eng::DisplayList list;
  eng::buildDisplayList(rt.stage().root(), list);
  // The reference takes its size from the picture read back, so the two can be compared pixel by
  // pixel.
  eng::CairoBackend().render(list, out.shown.width, out.shown.height, out.reference);
  return out;
}

// The window's first frame painted while the window opens: it finds its pictures painted
// ahead and shows exactly what a window that paints them itself shows; a guess for another
// timeline is never drawn.
TEST(SdlHost, TheFirstFrameFindsItsPicturesPaintedWhileTheWindowOpened) {
  // The case table holds raw pointers into these two timelines, so both must outlive the loop.
  // Their stars look alike but are separate drawings, and a guess from the other timeline still
  // counts 0 pictures drawn.
  const eng::SymbolPtr shown = openingTimeline(0xfffafd), other = openingTimeline(0x80c8ff);
  struct Case {
    const char* what;
    const eng::Symbol* opening;
    int w, h;
    uint64_t aheadDrawn;  // the backdrop and the star, or nothing
  };
  const Case cases[] = {
      {"painted while the window opens", shown.get(), 800, 600, 2},
      {"at twice the scale", shown.get(), 1600, 1200, 2},
      {"letterboxed", shown.get(), 1000, 600, 2},
      {"without painting ahead", nullptr, 800, 600, 0},
      {"a guess for another timeline", other.get(), 800, 600, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Opened plain = firstFrame(shown, nullptr, c.w, c.h);
    const Opened got = firstFrame(shown, c.opening, c.w, c.h);
    ASSERT_TRUE(got.software) << "the window draws in software on SDL's dummy driver";
    EXPECT_EQ(got.aheadDrawn, c.aheadDrawn);
    // Both pictures come from the same compositor, so they must match exactly; the Cairo reference
    // below is another renderer and gets a small tolerance.
    EXPECT_TRUE(got.shown.pixels == plain.shown.pixels) << "the same as when the first frame paints its pictures";
    EXPECT_LT(badShare(got.shown, got.reference), 0.002);
  }
}

}  // namespace

/*
 * Follows the player's path through the scenes: logo, title, chooser, activities, closing screen
 * and back. Progress lives in main().state(), and the chooser turns its flags into icon frames
 * when it is entered, so a test that sets flags must arrive there again to see them. Other tests
 * check what a scene change keeps, such as the toggles and the unicorn, and what it removes, such
 * as pointer listeners. Waits after an arrival let intros finish before anything is pressed.
 */
#include "game_fixture.h"

namespace game::test {
namespace {

struct SceneFlow : GameFixture {};

TEST_F(SceneFlow, TheLogoHandsOverToTheTitleAtItsFrame88) {
  EXPECT_EQ(rt.stage().root().currentFrame(), 1);
  EXPECT_EQ(rt.stage().quality(), eng::Stage::Quality::Low);
  // 87 ticks at 30 a second take 2900 ms. Stopping at 2899 and then adding 1 pins the change to
  // that very tick. The root stays on frame 1 meanwhile, because the logo runs on its own.
  h->wait(87 * 1000.0 / 30 - 1);  // 87 ticks bring the logo from frame 1 to 88
  EXPECT_EQ(rt.stage().root().currentFrame(), 1);
  h->wait(1);
  EXPECT_EQ(scene(), "startPage");
  EXPECT_FALSE(rt.stage().root().isPlaying());
  h->wait(5000);
  EXPECT_EQ(scene(), "startPage");  // the title holds
}

TEST_F(SceneFlow, TitleIntroShowsItsClipsOneByOne) {
  ASSERT_FALSE(h->waitFor("scene startPage"));
  struct Step { double at; bool title, play, more; double modelX; };
  // Times from arrival; ModelY1 starts at -500 and slides to -21 from 400 ms.
  const Step steps[] = {{0, false, false, false, -500}, {99, false, false, false, -500},
                        {100, true, false, false, -500}, {699, true, false, false, -1},
                        {700, true, true, false, -1},     {1000, true, true, true, -1}};
  double now = 0;
  for (const Step& s : steps) {
    // The times are absolute, so only the difference is waited: 0, 99, 1, 599, 1 and 300 ms.
    h->wait(s.at - now);
    now = s.at;
    EXPECT_EQ(clip("titleMc")->visible(), s.title) << s.at;
    EXPECT_EQ(clip("playbut")->visible(), s.play) << s.at;
    EXPECT_EQ(clip("moregames")->visible(), s.more) << s.at;
    if (s.modelX != -1) EXPECT_DOUBLE_EQ(clip("ModelY1")->x(), s.modelX) << s.at;
  }
  h->wait(1500);
  EXPECT_NEAR(clip("ModelY1")->x(), -21, 0.01);
}

TEST_F(SceneFlow, PlayCannotBePressedBeforeTheIntroShowsIt) {
  ASSERT_FALSE(h->waitFor("scene startPage"));
  // 50 ms before the button appears at 700 ms. The outcome of this click is not checked, only that
  // the scene stays.
  h->wait(650);
  h->click("playbut");
  EXPECT_EQ(scene(), "startPage");
  h->wait(300);
  expectOk(h->click("playbut"));
  EXPECT_EQ(scene(), "selectPage");
  expectHolds("sound clicksound");
}

TEST_F(SceneFlow, ChooserUnlockRules) {
  toChooser();
  struct Row {
    int selectNo1, selectNo2;
    int frames[3];
    bool pressable[3];
  };
  // Frame 1 is an open icon, 2 a locked one and 3 a finished one, which can still be pressed. With
  // selectNo1 set and selectNo2 clear, the icons read 3, 1, 2: the first is done, the second open,
  // the third locked.
  const Row rows[] = {{0, 0, {1, 2, 2}, {true, false, false}},
                      {1, 0, {3, 1, 2}, {true, true, false}},
                      {1, 1, {3, 3, 1}, {true, true, true}}};
  for (const Row& r : rows) {
    main().state().selectNo1 = r.selectNo1;
    main().state().selectNo2 = r.selectNo2;
    // Leaves the chooser and comes back, so that the icons are set from the new flags.
    main().goToScene("level1");
    main().goToScene("selectPage");
    h->wait(1200);
    for (int i = 0; i < 3; ++i) {
      eng::Clip* icon = clip("iconMc" + std::to_string(i + 1));
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->currentFrame(), r.frames[i]) << "row " << r.selectNo1 << r.selectNo2 << " icon " << i + 1;
      EXPECT_EQ(icon->mouseEnabled(), r.pressable[i]) << "row " << r.selectNo1 << r.selectNo2 << " icon " << i + 1;
    }
  }
}

TEST_F(SceneFlow, ALockedIconDoesNothingAndAnOpenOneStartsItsActivity) {
  toChooser();
  h->press("iconMc2");
  h->release("iconMc2");
  EXPECT_EQ(scene(), "selectPage");
  h->clear();
  // The press alone starts the activity, with no release needed.
  h->press("iconMc1");
  EXPECT_EQ(scene(), "level1");
  expectHolds("sound rollsound1");
  // A listener left on the stage would go on answering presses in the next scene.
  EXPECT_FALSE(rt.stage().hasListener(eng::PointerType::Press, "downfun10"));
}

TEST_F(SceneFlow, EveryActivityIsLeftByItsMenuButtonWithoutChangingUnlocks) {
  toChooser();
  // Opens the second icon, so that both activities can be entered from the chooser. The third
  // stays locked with selectNo2 at 0 and is entered directly further down.
  main().state().selectNo1 = 1;
  for (int n : {1, 2}) {
    main().goToScene("level1");
    main().goToScene("selectPage");
    h->wait(1200);
    h->press("iconMc" + std::to_string(n));
    ASSERT_EQ(scene(), "level" + std::to_string(n));
    h->wait(3000);  // the first activity shows its menu button 1.5 s in
    h->clear();
    h->press("menuBut" + std::to_string(n));
    EXPECT_EQ(scene(), "selectPage");
    expectHolds("sound clicksound");
    EXPECT_EQ(main().state().selectNo1, 1);
    EXPECT_EQ(main().state().selectNo2, 0);
  }
  main().goToScene("level3");
  h->wait(1700);  // the treats scene shows its menu button 600 ms in
  h->press("menuBut3");
  EXPECT_EQ(scene(), "selectPage");
  EXPECT_FALSE(rt.stage().hasListener(eng::PointerType::Press, "downfunS2"));
  EXPECT_FALSE(rt.stage().hasListener(eng::PointerType::Move, "moveFun3"));
}

TEST_F(SceneFlow, ToggleAndCloseButtonVisibilityPerScene) {
  toTitle();
  struct Case { const char* label; bool shown; };
  for (Case c : {Case{"startPage", true}, Case{"selectPage", false}, Case{"level1", false}, Case{"level2", false},
                 Case{"level3", false}, Case{"finalPage", true}}) {
    main().goToScene(c.label);
    // A hidden control is still on the stage, so clip() finds it in each of these scenes.
    for (const char* n : {"closeBtn", "snd_mc", "snd_mc1"}) EXPECT_EQ(clip(n)->visible(), c.shown) << c.label << " " << n;
  }
}

TEST_F(SceneFlow, PersistentClipsKeepTheirStateAcrossScenes) {
  toTitle();
  eng::Clip* toggle = clip("snd_mc1");
  toggle->gotoAndStop(2);
  for (const char* l : {"selectPage", "level1", "level2", "level3", "finalPage"}) {
    main().goToScene(l);
    // Compares the pointers: the same clip must live on, not a new one set to the same frame.
    EXPECT_EQ(clip("snd_mc1"), toggle) << l;
    EXPECT_EQ(clip("snd_mc1")->currentFrame(), 2) << l;
  }
}

TEST_F(SceneFlow, ReplayLocksAgainReplaysTheIntroAndKeepsTheEffectsToggle) {
  toTitle();
  clip("snd_mc1")->gotoAndStop(2);
  main().state().selectNo1 = main().state().selectNo2 = main().state().selectNo3 = 1;
  main().state().hairselect2 = 1;
  main().goToScene("finalPage");
  h->wait(1000);
  expectOk(h->click("replayBut"));
  EXPECT_EQ(scene(), "startPage");
  EXPECT_EQ(main().state().selectNo1, 0);
  EXPECT_EQ(main().state().selectNo2, 0);
  EXPECT_EQ(main().state().selectNo3, 0);
  EXPECT_EQ(main().state().hairselect2, 1);  // the choices are the activities' to clear
  EXPECT_EQ(clip("snd_mc1")->currentFrame(), 2);
  // The intro runs afresh, so the play button is hidden again until 700 ms after the arrival.
  EXPECT_FALSE(clip("playbut")->visible());
  h->wait(1000);
  expectOk(h->click("playbut"));
  h->wait(1200);
  // With the flags back at 0, both icons are locked as in a new game.
  EXPECT_EQ(clip("iconMc2")->currentFrame(), 2);
  EXPECT_EQ(clip("iconMc3")->currentFrame(), 2);
}

TEST_F(SceneFlow, ClosingScreenTakesOverTheTreatsUnicorn) {
  toTitle();
  main().goToScene("level3");
  eng::Clip* model = clip("Model1");
  ASSERT_NE(model, nullptr);
  // Moves the unicorn off its usual place. A newly built one would fail both the pointer
  // comparison and the position check.
  model->setX(model->x() + 7);
  const double x = model->x();
  main().goToScene("finalPage");
  eng::Clip* frame = clip("bgMc");
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(clip("bgMc.Model1"), model);
  EXPECT_DOUBLE_EQ(model->x(), x);
  const auto& kids = frame->children();
  // Guards the unsigned subtractions below, which would wrap round with fewer than three children.
  // The unicorn must come last, after bgQ and bgM1.
  ASSERT_GE(kids.size(), 3u);
  EXPECT_EQ(kids[kids.size() - 3]->name(), "bgQ");
  EXPECT_EQ(kids[kids.size() - 2]->name(), "bgM1");
  EXPECT_EQ(kids[kids.size() - 1]->name(), "Model1");
}

}  // namespace
}  // namespace game::test

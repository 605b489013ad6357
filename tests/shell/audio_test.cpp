/*
 * Drives the whole game headless and checks which sounds the recording mixer holds afterwards:
 * scene music on bgChannel, effects on their own channels, and the separate toggles for the two.
 * Each test first goes to the title, where the music is already playing. Sound is read in two
 * ways: a condition such as "playing bgChannel yes" asks about the channel, while voicesOf()
 * counts sounding voices whatever channel started them. The two can differ, because a channel lets
 * go of an older voice without stopping it.
 */
#include "game_fixture.h"

namespace game::test {
namespace {

struct Audio : GameFixture {
  int voicesOf(const std::string& sound) {
    int n = 0;
    for (auto* v : mixer().sounding()) n += v->sound == sound;
    return n;
  }
};

TEST_F(Audio, MusicPlaysAtPointFourAndRestartsOnEveryArrival) {
  toTitle();
  expectHolds("playing bgChannel yes");
  expectHolds("volume bgChannel 0.4");
  // The names here lack an n. An unknown channel has to be an error even when the condition asks
  // for "no" or volume 0, or a typo in a test would pass as silence. expect() returns nothing on
  // success, so value_or("") makes a wrongly accepted name fail the comparison.
  EXPECT_EQ(h->expect("playing bgChanel no").value_or(""), "expected playing bgChanel no, saw no channel bgChanel");
  EXPECT_EQ(h->expect("volume bgChanel 0").value_or(""), "expected volume bgChanel 0, saw no channel bgChanel");
  struct Case { const char* label; const char* track; };
  // level1 and level2 share bg2, so that step shows the music starting again even when the track
  // stays the same.
  for (Case c : {Case{"selectPage", "bg1"}, Case{"level1", "bg2"}, Case{"level2", "bg2"}, Case{"finalPage", "bg1"},
                 Case{"selectPage", "bg1"}}) {
    h->clear();
    main().goToScene(c.label);
    // The sum proves the previous track was stopped; the next line proves the remaining one is the
    // right one.
    EXPECT_EQ(voicesOf("bg1") + voicesOf("bg2"), 1) << c.label;
    EXPECT_EQ(voicesOf(c.track), 1) << c.label;
    const eng::RecordingMixer::Voice* music = nullptr;
    // There is no break, so the last match wins and music ends up at the newest music voice in the
    // list.
    for (const auto& v : mixer().voices())
      if (v.sound == "bg1" || v.sound == "bg2") music = &v;
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->sound, c.track) << c.label;
    EXPECT_EQ(music->started, rt.clock().now()) << c.label << ": from its beginning";
  }
}

TEST_F(Audio, MusicToggleStopsAndRestartsTheSceneTrack) {
  toTitle();
  expectOk(h->press("snd_mc"));
  expectHolds("frame @snd_mc 2");
  expectHolds("playing bgChannel no");
  main().goToScene("selectPage");
  expectHolds("playing bgChannel no");  // arriving leaves the music silent
  main().goToScene("level1");
  expectHolds("playing bgChannel no");
  // Moves from a bg2 scene to a bg1 scene while muted, so the toggle must pick the track of the
  // present scene, not the one that was due at level1.
  main().goToScene("finalPage");
  h->wait(1000);
  expectOk(h->press("snd_mc"));
  expectHolds("frame @snd_mc 1");
  expectHolds("playing bgChannel yes");
  ASSERT_FALSE(mixer().voices().empty());
  EXPECT_EQ(mixer().voices().back().sound, "bg1");
  expectHolds("volume bgChannel 0.4");
}

TEST_F(Audio, EffectsToggleSilencesEveryEffectAndDoesNotBringLoopsBack) {
  toTitle();
  // A loop has to be running before the toggle is pressed, to show that switching off also stops
  // what already sounds.
  main().ops().run("showersound");
  expectHolds("playing watersoundChannel yes");
  expectOk(h->press("snd_mc1"));
  expectHolds("frame @snd_mc1 2");
  expectHolds("playing watersoundChannel no");
  h->clear();
  for (const char* op : {"rollsound", "clicksound", "correctsound", "showersound", "timer1sound"}) {
    main().ops().run(op);
    expectHolds(std::string("nosound ") + op);
  }
  expectOk(h->press("snd_mc1"));
  expectHolds("frame @snd_mc1 1");
  // Switching effects on again only permits new ones; a stopped loop stays silent until its
  // operation runs again.
  expectHolds("playing watersoundChannel no");
  expectHolds("playing bgChannel yes");  // the music is the other toggle's
}

TEST_F(Audio, ANewSoundOnAChannelDoesNotStopTheOneBefore) {
  toTitle();
  // The second run takes over the channel while the first voice plays on. After the stop one
  // shower still sounds, yet the channel reads as not playing.
  main().ops().run("showersound");
  main().ops().run("showersound");
  EXPECT_EQ(voicesOf("shower"), 2);
  main().sounds().stopChannel("watersoundChannel");
  EXPECT_EQ(voicesOf("shower"), 1);  // only the newest stops
  expectHolds("playing watersoundChannel no");
}

TEST_F(Audio, StoppingAnIdleChannelDoesNothing) {
  toTitle();
  for (const char* ch : {"watersoundChannel", "dryersoundChannel", "timesoundChannel", "btnsoundChannel"}) {
    main().sounds().stopChannel(ch);
    expectHolds(std::string("playing ") + ch + " no");
  }
  expectHolds("playing bgChannel yes");
}

TEST_F(Audio, TheTitleStopsEverySoundBeforeItsMusic) {
  toTitle();
  main().ops().run("dryersound");
  // The dryer loops, so it would still be heard at the title if nothing stopped it. finalPage also
  // plays bg1, so a count of one shows that its music was replaced, not doubled.
  main().goToScene("finalPage");
  main().goToScene("startPage");
  EXPECT_EQ(voicesOf("dryer"), 0);
  EXPECT_EQ(voicesOf("bg1"), 1);
}

TEST_F(Audio, EveryEffectOperationPlaysItsSoundOnItsChannel) {
  toTitle();
  struct Case { const char* op; const char* sound; const char* channel; int loops; };
  // One-shot sounds share btnsoundChannel with 0 loops. The three with 1000 loops have a channel
  // each, so one can be stopped without touching the others.
  const Case cases[] = {
      {"rollsound", "btn", "btnsoundChannel", 0},       {"rollsound1", "btn", "btnsoundChannel", 0},
      {"clicksound", "btns", "btnsoundChannel", 0},     {"correctsound", "correct", "btnsoundChannel", 0},
      {"wrongsound", "wrong", "btnsoundChannel", 0},    {"dressupsound", "dreeupsud1", "btnsoundChannel", 0},
      {"iconsound", "introsud", "btnsoundChannel", 0},  {"panel2sound", "panel2", "btnsoundChannel", 0},
      {"levelupsound", "levelup", "btnsoundChannel", 0}, {"mixsound", "mix", "btnsoundChannel", 0},
      {"spraysound", "spray1", "btnsoundChannel", 0},   {"eatsound", "eat", "btnsoundChannel", 0},
      {"giftsound", "gift", "btnsoundChannel", 0},      {"showersound", "shower", "watersoundChannel", 1000},
      {"dryersound", "dryer", "dryersoundChannel", 1000}, {"timer1sound", "timer1", "timesoundChannel", 1000},
  };
  for (const Case& c : cases) {
    main().ops().run(c.op);
    ASSERT_FALSE(mixer().voices().empty()) << c.op;
    // The newest voice is the one this operation just started, since no time passes and nothing
    // else runs in between.
    const auto& v = mixer().voices().back();
    EXPECT_EQ(v.sound, c.sound) << c.op;
    EXPECT_EQ(v.loops, c.loops) << c.op;
    EXPECT_DOUBLE_EQ(v.volume, 1.0) << c.op;
    expectHolds(std::string("playing ") + c.channel + " yes");
  }
}

}  // namespace
}  // namespace game::test

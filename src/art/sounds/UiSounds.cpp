// Interface and reward sounds: clicks, chimes, fanfares and sparkles.
#include <algorithm>
#include <map>
#include <numbers>

#include "art/sounds/Instruments.h"
#include "art/sounds/Pitch.h"
#include "art/sounds/Recipes.h"

namespace art::snd {

namespace {

// C major pentatonic from C6 up: the notes of every sparkle.
constexpr int kSparkle[] = {C6, D6, E6, G6, A6, C7, D7, E7, G7};
constexpr int kSparkleCount = int(std::size(kSparkle));

constexpr float kBrass[] = {1, .5f, .3f, .18f, .1f, .05f};
constexpr float kSoft[] = {1, .3f, .12f, .05f};

// Adds `count` glockenspiel pings between `from` and `to` seconds. With `rising` they climb
// the pentatonic; otherwise they land on random notes of its upper half.
void sparkle(Track& t, Noise& rnd, double from, double to, int count, bool rising, float gain) {
  std::map<int, Mono> pings;
  for (int i = 0; i < count; ++i) {
    const double at = from + (to - from) * (i + rnd.uniform(0, .6)) / count;
    const int idx = rising ? std::min(kSparkleCount - 1, i * kSparkleCount / count + rnd.pick(2))
                           : kSparkleCount / 2 + rnd.pick(kSparkleCount / 2);
    auto it = pings.find(idx);
    if (it == pings.end()) it = pings.emplace(idx, strike(timbre::glock, hz(kSparkle[idx]))).first;
    const float vel = float(rnd.uniform(.6, 1));
    const float pan = float(rnd.uniform(-.6, .6));
    t.add(toFrames(at), it->second, gain * vel, pan);
  }
}

void note(Track& t, double at, const Timbre& tb, int pitch, float gain, float pan = 0) {
  t.add(toFrames(at), strike(tb, hz(pitch)), gain, pan);
}

void held(Track& t, double at, int pitch, double seconds, std::span<const float> harmonics, float gain, double attack,
          double release, double vibrato = 0, float pan = 0) {
  t.add(toFrames(at), tone(hz(pitch), seconds, harmonics, attack, release, vibrato), gain, pan);
}

}  // namespace

// A soft wooden "tok" that falls a little in pitch.
void rollOverClick(Track& t) {
  Mono m(size_t(t.frames()));
  const float h[] = {.15f};
  addGlide(m, 1100, 700, 1, h);
  decay(m, .016);
  fadeIn(m, .001);
  Mono click = noise(toFrames(.012), 0xb7c1);
  filter(click, Pass::Low, 3000);
  decay(click, .002);
  for (size_t i = 0; i < click.size(); ++i) m[i] += .25f * click[i];
  fadeOut(m, .01);
  t.add(0, m);
}

// A rising bubble pop with a little bell on top.
void pressPop(Track& t) {
  Mono pop(size_t(toFrames(.07)));
  const float h[] = {.12f};
  addGlide(pop, 480, 1400, 1, h);
  fadeIn(pop, .002);
  decay(pop, .022);
  fadeOut(pop, .01);
  t.add(0, pop);
  Mono ping = strike(timbre::bell, hz(A6));
  t.add(toFrames(.02), ping, .22f);
  fadeOut(t, .06);
}

// A camera's shutter: two bright clicks, the blade's brush between them, then a twinkle.
void cameraShutter(Track& t) {
  for (double at : {0.0, .075}) {
    Mono click = noise(toFrames(.018), at == 0 ? 0x5a17 : 0x5a18);
    filter(click, Pass::High, 1800);
    decay(click, .004);
    fadeIn(click, .0005);
    t.add(toFrames(at), click, at == 0 ? .9f : .7f);
  }
  Mono brush = noise(toFrames(.06), 0x5a19);
  filter(brush, Pass::Low, 5000);
  fadeIn(brush, .02);
  fadeOut(brush, .03);
  t.add(toFrames(.012), brush, .18f);
  Mono ping = strike(timbre::glock, hz(E7));
  t.add(toFrames(.14), ping, .28f, .3f);
  fadeOut(t, .12);
}

// Four bell notes up a major chord, over a soft marimba chord.
void correctChime(Track& t) {
  const int notes[] = {C6, E6, G6, C7};
  const float vel[] = {.7f, .75f, .8f, 1};
  for (int i = 0; i < 4; ++i) note(t, .07 * i, timbre::bell, notes[i], .35f * vel[i], -.3f + .2f * i);
  for (int p : {C5, E5, G5}) note(t, .21, timbre::marimba, p, .22f);
  echo(t, .09, .18f, 2, .5f);
  fadeOut(t, .2);
}

// A soft two-note "uh-oh", each note sagging a little.
void wrongOops(Track& t) {
  Mono a(size_t(toFrames(.17))), b(size_t(toFrames(.32)));
  const float h[] = {.3f, .12f, .05f};
  addGlide(a, hz(A4), hz(int(A4) - 0.7), 1, h);
  addGlide(b, hz(Fs4), hz(int(Fs4) - 1.6), 1, h);
  for (Mono* m : {&a, &b}) {
    filter(*m, Pass::Low, 2500);
    fadeIn(*m, .02);
  }
  fadeOut(a, .06);
  shape(b, {{0, 1}, {.12, .9}, {.32, 0}});
  t.add(0, a, .8f);
  t.add(toFrames(.2), b);
  fadeOut(t, .03);
}

// A band of noise sweeping up under a climbing twinkle.
void dressUpTwinkle(Track& t) {
  for (int side = 0; side < 2; ++side) {
    Mono w = noise(toFrames(1.1), 0xd5e1 + side);
    sweep(
        w, Pass::Band, [](double s) { return 450 * std::pow(11.0, std::min(s / .8, 1.0)); }, 1.3);
    filter(w, Pass::Low, 7000, .6);
    shape(w, {{0, 0}, {.45, 1}, {1.1, 0}});
    t.add(0, w, .5f, side ? .5f : -.5f);
  }
  Noise rnd(0x7a1c);
  sparkle(t, rnd, .08, .95, 12, true, .28f);
  fadeOut(t, .2);
}

// A quick arpeggio, then "ta" and a held "da" chord with a bell on top.
void introTaDa(Track& t) {
  const int arp[] = {G4, C5, E5, G5};
  for (int i = 0; i < 4; ++i) note(t, .06 * i, timbre::marimba, arp[i], .45f, -.3f + .2f * i);
  for (int p : {C5, E5, G5}) held(t, .30, p, .12, kBrass, .16f, .01, .05);
  for (int p : {C5, E5, G5, C6}) held(t, .46, p, .8, kBrass, .14f, .02, .4, .15);
  note(t, .46, timbre::bell, C7, .25f);
  note(t, .56, timbre::glock, G7, .15f, .4f);
  fadeOut(t, .15);
}

// Air rushing past: band-passed noise that swells and fades as its band rises and falls.
void panelSwoosh(Track& t) {
  for (int side = 0; side < 2; ++side) {
    Mono w = noise(t.frames(), 0x5a00 + side);
    sweep(
        w, Pass::Band, [](double s) { return 350 + 2000 * std::pow(std::sin(std::numbers::pi * s / .45), 2); }, .9);
    filter(w, Pass::Low, 3000, .6);
    shape(w, {{0, 0}, {.08, .55}, {.16, 1}, {.28, .6}, {.45, 0}});
    t.add(0, w, 1, side ? .4f : -.4f);
  }
}

// Brass arpeggio up to a held chord, with bells and a sparkle.
void levelUpFanfare(Track& t) {
  const int arp[] = {C5, E5, G5, C6, E6};
  for (int i = 0; i < 5; ++i) held(t, .08 * i, arp[i], .11, kBrass, .3f, .008, .04, 0, -.2f + .1f * i);
  for (int p : {C5, G5, C6, E6}) held(t, .42, p, .9, kBrass, .15f, .015, .45, .12);
  note(t, .42, timbre::marimba, C4, .4f);
  note(t, .42, timbre::bell, C7, .22f);
  Noise rnd(0x1e7e);
  sparkle(t, rnd, .5, 1.0, 7, true, .18f);
  fadeOut(t, .2);
}

// A glissando up the pentatonic into a shimmer of pings over a soft chord.
void giftSparkle(Track& t) {
  for (int i = 0; i < kSparkleCount; ++i) note(t, .045 * i, timbre::glock, kSparkle[i], .25f, -.5f + i * .1f);
  Noise rnd(0x9f17);
  sparkle(t, rnd, .45, 1.0, 10, false, .2f);
  for (int p : {C6, E6, G6}) held(t, .1, p, 1.2, kSoft, .06f, .2, .6, .1);
  fadeOut(t, .2);
}

}  // namespace art::snd

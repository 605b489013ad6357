// Sounds of the care activities: stirring, spraying, munching, and the shower, dryer and
// clock loops. Loops are built a little longer than one turn and closed with closeLoop, or
// made of whole cycles, so they repeat without a seam.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/sounds/Instruments.h"
#include "art/sounds/Recipes.h"

namespace art::snd {

namespace {

void addInto(Mono& dst, int at, std::span<const float> src, float gain) {
  for (size_t i = 0; i < src.size() && at + int(i) < int(dst.size()); ++i) dst[size_t(at) + i] += gain * src[i];
}

}  // namespace

// Bubbles rising through a slowly swirling liquid.
void stirBubbles(Track& t) {
  Noise rnd(0xb0bb1e);
  for (int i = 0; i < 16; ++i) {
    const double at = rnd.uniform(0, 1.05);
    const double f0 = rnd.uniform(380, 900);
    const double rise = rnd.uniform(1.6, 2.2);
    const double life = rnd.uniform(.04, .08);
    const float vel = float(rnd.uniform(.5, 1));
    const float pan = float(rnd.uniform(-.5, .5));
    Mono b(size_t(toFrames(life)));
    addGlide(b, f0, f0 * rise, 1);
    fadeIn(b, .003);
    decay(b, life / 3);
    fadeOut(b, .005);
    t.add(toFrames(at), b, vel * .8f, pan);
  }
  Mono swirl = noise(t.frames(), 0x5711);
  filter(swirl, Pass::Low, 700, .6);
  for (size_t i = 0; i < swirl.size(); ++i) swirl[i] *= float(.5 + .3 * std::sin(kTwoPi * 2.5 * double(i) / kRate));
  shape(swirl, {{0, 0}, {.15, 1}, {.9, 1}, {1.2, 0}});
  t.add(0, swirl, .6f);
  fadeOut(t, .05);
}

// A short "psst" of fine spray.
void sprayHiss(Track& t) {
  for (int side = 0; side < 2; ++side) {
    Mono h = noise(t.frames(), 0x5b7a + side);
    filter(h, Pass::High, 2500, .7);
    filter(h, Pass::Low, 7000, .6);
    shape(h, {{0, 0}, {.015, 1}, {.08, .8}, {.3, .6}, {.45, 0}});
    t.add(0, h, 1, side ? .35f : -.35f);
  }
}

// Three little crunches: grainy band-passed noise over a soft low thump.
void munch(Track& t) {
  Noise rnd(0xea7);
  const double at[] = {0, .17, .34};
  const double band[] = {1600, 1300, 1800};
  for (int c = 0; c < 3; ++c) {
    Mono crunch(size_t(toFrames(.09)));
    for (size_t i = 0; i < crunch.size();) {
      const size_t grain = size_t(toFrames(rnd.uniform(.0015, .004)));
      const float level = rnd.pick(4) == 0 ? 0.0f : float(rnd.uniform(.2, 1));
      for (size_t k = 0; k < grain && i < crunch.size(); ++k, ++i) crunch[i] = level * rnd();
    }
    filter(crunch, Pass::Band, band[c], .9);
    addSine(crunch, 150, .25, .03);
    decay(crunch, .05);
    fadeIn(crunch, .002);
    fadeOut(crunch, .01);
    for (float& v : crunch) v = std::tanh(3 * v);  // a gentle squeeze: crunchier and fuller
    t.add(toFrames(at[c]), crunch, c == 1 ? .85f : 1);
  }
  fadeOut(t, .02);
}

// Running water: a soft wash of noise with a patter of tiny droplets, different in each ear.
void showerLoop(Track& t) {
  const int turn = t.frames(), extra = toFrames(.25);
  Mono ch[2];
  for (int side = 0; side < 2; ++side) {
    Mono w = noise(turn + extra, 0x5407 + side);
    filter(w, Pass::High, 500, .7);
    filter(w, Pass::Low, 6000, .6);
    filter(w, Pass::Low, 4500, .6);
    Mono wobble = noise(turn + extra, 0x3b0b + side);
    filter(wobble, Pass::Low, 4, .7);
    for (size_t i = 0; i < w.size(); ++i) w[i] *= .5f * (1 + std::clamp(40 * wobble[i], -.4f, .4f));
    Noise rnd(0xd409 + side);
    for (int d = 0; d < 140; ++d) {
      const int at = int(rnd.uniform(0, turn + extra - toFrames(.012)));
      const double f = rnd.uniform(1500, 4500);
      Mono drop(size_t(toFrames(rnd.uniform(.004, .01))));
      addGlide(drop, f, f * 1.3, 1);
      decay(drop, .002);
      fadeIn(drop, .0005);
      addInto(w, at, drop, float(rnd.uniform(.05, .15)));
    }
    closeLoop(w, turn);
    ch[side] = std::move(w);
  }
  t.l = std::move(ch[0]);
  t.r = std::move(ch[1]);
}

// A warm motor hum (whole cycles in the loop) under soft, decorrelated air noise.
void dryerLoop(Track& t) {
  const int turn = t.frames(), extra = toFrames(.25);
  Mono hum(static_cast<size_t>(turn));
  const float h[] = {1, .45f, .25f, .12f, .06f};
  for (int k = 0; k < 5; ++k) addSine(hum, 110.0 * (k + 1), h[k]);
  addSine(hum, 113.5, .3);  // a second fan, beating gently against the first
  Mono ch[2];
  for (int side = 0; side < 2; ++side) {
    Mono air = noise(turn + extra, 0xd7e0 + side);
    Mono body = air;
    filter(air, Pass::Low, 1500, .5);
    filter(body, Pass::Band, 700, .7);
    for (size_t i = 0; i < air.size(); ++i) air[i] += .5f * body[i];
    closeLoop(air, turn);
    for (int i = 0; i < turn; ++i) {
      const double swell = 1 + .15 * std::sin(kTwoPi * 0.5 * i / kRate + side);  // one swell a turn
      air[size_t(i)] = float(.35 * hum[size_t(i)] + .9 * swell * air[size_t(i)]);
    }
    ch[side] = std::move(air);
  }
  t.l = std::move(ch[0]);
  t.r = std::move(ch[1]);
}

// Tick ... tock, once a second.
void clockTicks(Track& t) {
  struct Click {
    double at, band, ping, body;
  };
  const Click clicks[] = {{.01, 3500, 2400, 950}, {.51, 2600, 1800, 700}};
  for (const Click& c : clicks) {
    Mono k = noise(toFrames(.05), 0x71c + int(c.band));
    filter(k, Pass::Band, c.band, 3);
    decay(k, .004);
    addSine(k, c.ping, .35, .008);
    addSine(k, c.body, .4, .025);
    fadeIn(k, .0005);
    fadeOut(k, .01);
    t.add(toFrames(c.at), k);
  }
}

}  // namespace art::snd

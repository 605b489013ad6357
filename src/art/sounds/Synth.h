// The sound bank's synthesis toolkit: float buffers, oscillators, envelopes, seeded noise,
// filters and the final conversion to the engine's PCM. Deterministic: same output every run.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"

namespace art::snd {

constexpr int kRate = eng::Sound::kRate;
constexpr double kTwoPi = 2 * std::numbers::pi;  // one turn of a wave
inline int toFrames(double seconds) { return int(std::lround(seconds * kRate)); }

using Mono = std::vector<float>;

// Adds `src` * gain into `dst` from frame `at`; writes past the end wrap to the start when
// `wrap`, and are dropped otherwise. With `cut` >= 0 the source is damped after `cut`
// frames, fading out over `fade` frames.
void mix(std::span<float> dst, bool wrap, int at, std::span<const float> src, float gain, int cut = -1, int fade = 0);

// A stereo sound being composed. A looped track wraps what is written past its end to its
// start, so a note ringing over the loop point sounds on at the top and the loop is seamless.
struct Track {
  explicit Track(double seconds, bool looped = false) : Track(toFrames(seconds), looped) {}
  Track(int frames, bool looped) : l(size_t(frames)), r(size_t(frames)), looped(looped) {}
  int frames() const { return int(l.size()); }

  // Mixes `src` in from frame `at` with a gain and a constant-power pan (-1 left .. 1 right);
  // `cut` and `fade` as for mix().
  void add(int at, std::span<const float> src, float gain = 1, float pan = 0, int cut = -1, int fade = 0);
  void add(const Track& src, float gain = 1);

  std::vector<float> l, r;
  bool looped;
};

// Seeded white noise and the recipes' random choices.
class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
  uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  float operator()() { return float(next() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
  double uniform(double lo, double hi) { return lo + (hi - lo) * double(next() >> 8) / 16777216.0; }
  int pick(int n) { return int(next() % uint32_t(n)); }

 private:
  uint32_t s_;
};
Mono noise(int frames, uint32_t seed);

// Adds a sine partial: amp * e^(-t/decay) * sin(2 pi hz t + phase); decay 0 keeps it steady.
// Partials at or above the Nyquist limit are left out.
void addSine(std::span<float> out, double hz, double amp, double decay = 0, double phase = 0);
// Adds a tone whose pitch follows `hzAt(seconds)`; `amps` are the amplitudes of partials
// 1, 2, ... Partials at or above the Nyquist limit are left out.
void addVoice(std::span<float> out, const std::function<double(double)>& hzAt, std::span<const float> amps);
// Adds a tone whose pitch glides exponentially from hz0 to hz1 over the span. `harmonics`
// are the amplitudes of partials 2, 3, ... relative to the fundamental.
void addGlide(std::span<float> out, double hz0, double hz1, double amp, std::span<const float> harmonics = {});

// Envelopes, multiplied in place. Times are seconds from the span's start.
struct Point {
  double t, level;
};
void shape(std::span<float> x, std::span<const Point> points);  // piecewise linear; holds the last level
inline void shape(std::span<float> x, std::initializer_list<Point> points) {
  shape(x, std::span<const Point>(points.begin(), points.size()));
}
void fadeIn(std::span<float> x, double seconds);
void fadeOut(std::span<float> x, double seconds);
void decay(std::span<float> x, double tau);  // e^(-t/tau)
void fadeOut(Track& t, double seconds);

// A state-variable filter (topology-preserving form), retunable every sample.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  void tune(double hz, double q);
  Out operator()(float x);

 private:
  double k_ = 1.4, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};
enum class Pass { Low, Band, High };
void filter(std::span<float> x, Pass pass, double hz, double q = 0.707);
// A filter whose cutoff follows `hzAt(seconds)`.
void sweep(std::span<float> x, Pass pass, const std::function<double(double)>& hzAt, double q = 0.707);

// Closes a loop: the frames past `loopFrames` are crossfaded (equal power, for noise) into the
// head and dropped, so the end runs on into the start without a seam.
void closeLoop(Mono& x, int loopFrames);
// A feed-forward echo: `taps` repeats `delay` seconds apart, each `fall` times the one before,
// alternating sides. Wraps on a looped track.
void echo(Track& t, double delay, float gain, int taps, float fall);

// Scales the track to a peak of `peakDb` dBFS and converts it to interleaved 16-bit stereo.
std::vector<int16_t> toSamples(const Track& t, double peakDb = -3);
eng::SoundPtr toSound(std::string name, const Track& t, double peakDb = -3);

}  // namespace art::snd

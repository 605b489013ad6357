/*
 * Generates sines, gliding voices and noise, shapes them with envelopes and filters, and mixes the
 * results into mono parts or stereo tracks. Generators add to what a buffer holds, while the
 * envelopes and filters rewrite it in place, so the order of calls matters: a sine added after a
 * decay is not damped by it. Placement at a frame goes through runs, which decides between
 * clipping and wrapping round a loop. toSamples comes last and scales the floating-point track to
 * its peak level, so levels before it matter only relative to each other.
 */
#include "art/sounds/Synth.h"

#include <algorithm>
#include <cstring>
#include <numbers>

namespace art::snd {

namespace {

// Constant-power pan gains.
std::pair<float, float> panGains(float pan) {
  // Maps pan -1..1 to an angle of 0..pi/2. The centre gives about 0.707 on both sides, and the
  // squares of the two gains sum to 1 at every position.
  const double a = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi / 4;
  return {float(std::cos(a)), float(std::sin(a))};
}

// Calls f(srcIndex, dstIndex, count) for each contiguous run of source frames [i0, i1)
// placed at `at` in a buffer of n frames: clipped at its ends, or wrapped when `wrap`.
template <class F>
void runs(int n, bool wrap, int at, int i0, int i1, F&& f) {
  // With a negative `at`, source frames before the buffer's start are skipped, even when wrapping.
  int i = std::max(i0, -at);
  while (i < i1 && n > 0) {
    int j = at + i;
    if (j >= n) {
      if (!wrap) return;
      j %= n;
    }
    // A run stops at the end of the source or of the buffer. Five frames placed at 8 in a wrapped
    // buffer of 10 give two runs: two frames at 8, then three at 0.
    const int count = std::min(i1 - i, n - j);
    f(i, j, count);
    i += count;
  }
}

// dst += src * g, four lanes at a time (the mixing loop that music spends its time in).
void mulAdd(float* dst, const float* src, float g, int n) {
  typedef float V4 __attribute__((vector_size(16)));
  int k = 0;
  for (; k + 4 <= n; k += 4) {
    V4 d, s;
    // Runs can begin at any frame, so the data may not be aligned to 16 bytes; memcpy loads it
    // without needing that.
    std::memcpy(&d, dst + k, sizeof d);
    std::memcpy(&s, src + k, sizeof s);
    d += s * g;
    std::memcpy(dst + k, &d, sizeof d);
  }
  for (; k < n; ++k) dst[k] += src[k] * g;
}

// Rounds to the nearest 16-bit sample.
int16_t toPcm(double v) {
  // Clamping before rounding keeps the cast in range: 32767.5 still truncates to 32767.
  v = std::clamp(v, -32767.0, 32767.0);
  return int16_t(v >= 0 ? v + 0.5 : v - 0.5);
}

}  // namespace

void mix(std::span<float> dst, bool wrap, int at, std::span<const float> src, float gain, int cut, int fade) {
  // A negative cut plays the whole source. Otherwise it plays at full gain up to cut and then
  // falls linearly over `fade` frames, or until the source ends. With 120 source frames, cut 100
  // and fade 50, the last frame still has a gain of 0.62.
  const int len = cut >= 0 ? std::min(int(src.size()), cut + fade) : int(src.size());
  const int body = cut >= 0 ? std::min(len, cut) : len;
  float* D = dst.data();
  const float* S = src.data();
  const int n = int(dst.size());
  runs(n, wrap, at, 0, body, [&](int i, int j, int count) { mulAdd(D + j, S + i, gain, count); });
  const float step = 1.0f / float(std::max(fade, 1));
  runs(n, wrap, at, body, len, [&](int i, int j, int count) {
    for (int k = 0; k < count; ++k) D[j + k] += S[i + k] * gain * (1.0f - float(i + k - body) * step);
  });
}

void Track::add(int at, std::span<const float> src, float gain, float pan, int cut, int fade) {
  const auto [pl, pr] = panGains(pan);
  mix(l, looped, at, src, gain * pl, cut, fade);
  mix(r, looped, at, src, gain * pr, cut, fade);
}

void Track::add(const Track& src, float gain) {
  const size_t n = std::min(l.size(), src.l.size());
  for (size_t i = 0; i < n; ++i) {
    l[i] += src.l[i] * gain;
    r[i] += src.r[i] * gain;
  }
}

Mono noise(int frames, uint32_t seed) {
  Noise n(seed);
  Mono out(static_cast<size_t>(frames));
  for (float& v : out) v = n();
  return out;
}

// Rotating (and shrinking) complex phasors, no sin() in the loop: four of them a sample
// apart, each stepping four samples at a time, so the four chains run side by side.
void addSine(std::span<float> out, double hz, double amp, double decay, double phase) {
  // Partials too near the Nyquist limit are left out, as they would fold back as false tones.
  // Callers can thus pass high ratios unchecked.
  if (hz <= 0 || hz >= 0.45 * kRate) return;
  const double w = kTwoPi * hz / kRate;
  // The factor per sample that brings the level to 1/e after `decay` seconds; zero or less means a
  // steady tone.
  const double r = decay > 0 ? std::exp(-1.0 / (decay * kRate)) : 1.0;
  const double cr = r * std::cos(w), ci = r * std::sin(w);
  const double r4 = r * r * r * r;
  const double c4r = r4 * std::cos(4 * w), c4i = r4 * std::sin(4 * w);
  double re[4], im[4];
  re[0] = amp * std::cos(phase);
  im[0] = amp * std::sin(phase);
  for (int k = 1; k < 4; ++k) {
    re[k] = re[k - 1] * cr - im[k - 1] * ci;
    im[k] = re[k - 1] * ci + im[k - 1] * cr;
  }
  const size_t n = out.size(), whole = n & ~size_t(3);
  float* o = out.data();
  for (size_t i = 0; i < whole; i += 4) {
    for (int k = 0; k < 4; ++k) {
      o[i + size_t(k)] += float(im[k]);
      const double nr = re[k] * c4r - im[k] * c4i;
      im[k] = re[k] * c4i + im[k] * c4r;
      re[k] = nr;
    }
  }
  // After the loop the four phasors hold the next four samples, enough for the remainder. With n =
  // 10, whole is 8 and im[0] and im[1] supply samples 8 and 9.
  for (size_t i = whole; i < n; ++i) o[i] += float(im[i - whole]);
}

void addVoice(std::span<float> out, const std::function<double(double)>& hzAt, std::span<const float> amps) {
  // The pitch is read once per block to save calls and trigonometry. The phasor carries over from
  // block to block, so a change of pitch makes no jump in the wave.
  constexpr size_t kBlock = 32;
  double zr = 1, zi = 0;  // the fundamental's phasor
  for (size_t b = 0; b < out.size(); b += kBlock) {
    const double f = hzAt(double(b) / kRate);
    const double w = kTwoPi * f / kRate;
    const double cr = std::cos(w), ci = std::sin(w);
    size_t partials = 0;  // those below the Nyquist limit
    while (partials < amps.size() && f * double(partials + 1) < 0.45 * kRate) ++partials;
    const size_t end = std::min(out.size(), b + kBlock);
    for (size_t i = b; i < end; ++i) {
      // Partial h is the h-th power of the fundamental's phasor.
      double pr = zr, pi = zi, v = 0;
      for (size_t h = 0; h < partials; ++h) {
        v += amps[h] * pi;
        const double nr = pr * zr - pi * zi;
        pi = pr * zi + pi * zr;
        pr = nr;
      }
      out[i] += float(v);
      const double nr = zr * cr - zi * ci;
      zi = zr * ci + zi * cr;
      zr = nr;
    }
    // Rounding makes the phasor's length drift from 1, and the higher partials, being powers of
    // it, would magnify that. Each block ends by resetting the length.
    const double m = 1.0 / std::hypot(zr, zi);
    zr *= m;
    zi *= m;
  }
}

void addGlide(std::span<float> out, double hz0, double hz1, double amp, std::span<const float> harmonics) {
  if (out.empty()) return;
  // Here `harmonics` starts at the second partial and is relative to amp; the fundamental is put
  // in front.
  std::vector<float> amps{float(amp)};
  for (float h : harmonics) amps.push_back(float(amp) * h);
  const double seconds = double(out.size()) / kRate;
  // The glide covers equal intervals in equal times: from 400 to 800 Hz it passes about 566 Hz
  // halfway. Both frequencies must be above zero.
  addVoice(
      out, [&](double t) { return hz0 * std::pow(hz1 / hz0, t / seconds); }, amps);
}

// Multiplies by straight lines between the points, which must be in time order because i only
// moves forward.
void shape(std::span<float> x, std::span<const Point> points) {
  if (points.empty()) return;
  const size_t n = x.size();
  auto at = [n](double t) { return std::min(n, size_t(std::max(0.0, std::ceil(t * kRate)))); };
  // Before the first point: its level.
  size_t i = 0;
  for (const size_t end = at(points[0].t); i < end; ++i) x[i] *= float(points[0].level);
  for (size_t p = 0; p + 1 < points.size(); ++p) {
    const Point& a = points[p];
    const Point& b = points[p + 1];
    // Level change per frame. The tiny minimum avoids dividing by zero when two points share a
    // time; such a pair covers no frames and acts as a step.
    const double slope = (b.level - a.level) / std::max(b.t - a.t, 1e-9) / kRate;
    for (const size_t end = at(b.t); i < end; ++i) x[i] *= float(a.level + slope * (double(i) - a.t * kRate));
  }
  for (; i < n; ++i) x[i] *= float(points.back().level);
}

void fadeIn(std::span<float> x, double seconds) {
  const size_t n = std::min(x.size(), size_t(toFrames(seconds)));
  for (size_t i = 0; i < n; ++i) x[i] *= float(i) / float(n);
}

void fadeOut(std::span<float> x, double seconds) {
  const size_t n = std::min(x.size(), size_t(toFrames(seconds)));
  for (size_t i = 0; i < n; ++i) x[x.size() - 1 - i] *= float(i) / float(n);
}

void fadeOut(Track& t, double seconds) {
  fadeOut(t.l, seconds);
  fadeOut(t.r, seconds);
}

void decay(std::span<float> x, double tau) {
  const double r = std::exp(-1.0 / (tau * kRate));
  double g = 1;
  for (float& v : x) {
    v *= float(g);
    g *= r;
  }
}

void Svf::tune(double hz, double q) {
  // The tangent grows without bound towards half the sample rate, so the frequency is held below
  // that.
  const double g = std::tan(std::numbers::pi * std::clamp(hz, 10.0, 0.45 * kRate) / kRate);
  k_ = 1.0 / q;
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

Svf::Out Svf::operator()(float x) {
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  // The two integrator states carry the filter's memory from sample to sample. tune leaves them
  // alone, which lets sweep retune in mid-signal.
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  return {float(v2), float(v1), float(x - k_ * v1 - v2)};
}

namespace {

float pick(const Svf::Out& o, Pass p) { return p == Pass::Low ? o.low : p == Pass::Band ? o.band : o.high; }

}  // namespace

void filter(std::span<float> x, Pass pass, double hz, double q) {
  Svf f;
  f.tune(hz, q);
  for (float& v : x) v = pick(f(v), pass);
}

void sweep(std::span<float> x, Pass pass, const std::function<double(double)>& hzAt, double q) {
  Svf f;
  for (size_t i = 0; i < x.size(); ++i) {
    if (i % 16 == 0) f.tune(hzAt(double(i) / kRate), q);
    x[i] = pick(f(x[i]), pass);
  }
}

// Needs at least loopFrames samples. The surplus, which naturally follows the last kept frame, is
// crossfaded into the start, so the wrap continues smoothly. With 1100 samples and a loop of 1000,
// frame 0 is almost wholly old frame 1000 and frame 99 almost wholly itself.
void closeLoop(Mono& x, int loopFrames) {
  const int fade = int(x.size()) - loopFrames;
  for (int i = 0; i < fade; ++i) {
    const double a = (double(i) + 0.5) / fade * std::numbers::pi / 2;
    x[size_t(i)] = float(x[size_t(i)] * std::sin(a) + x[size_t(loopFrames + i)] * std::cos(a));
  }
  x.resize(size_t(loopFrames));
}

void echo(Track& t, double delay, float gain, int taps, float fall) {
  // Repeats are read from this untouched copy; reading from t would echo the earlier echoes too.
  const Track dry = t;
  const int d = toFrames(delay);
  float g = gain;
  for (int k = 1; k <= taps; ++k, g *= fall) {
    // Odd repeats lean right, even ones left.
    const float* src = (k % 2 ? dry.l : dry.r).data();
    float* dst = (k % 2 ? t.r : t.l).data();
    runs(t.frames(), t.looped, d * k, 0, t.frames(),
         [&](int i, int j, int count) { mulAdd(dst + j, src + i, g, count); });
  }
}

std::vector<int16_t> toSamples(const Track& t, double peakDb) {
  float peak = 0;
  for (size_t i = 0; i < t.l.size(); ++i) peak = std::max({peak, std::abs(t.l[i]), std::abs(t.r[i])});
  // One gain for both sides keeps the stereo balance. At -3 dB the loudest sample lands near
  // 23197; a silent track gets gain 0 instead of a division by zero.
  const double gain = peak > 0 ? std::pow(10.0, peakDb / 20) * 32767.0 / peak : 0;
  std::vector<int16_t> out(t.l.size() * 2);
  for (size_t i = 0; i < t.l.size(); ++i) {
    out[2 * i] = toPcm(t.l[i] * gain);
    out[2 * i + 1] = toPcm(t.r[i] * gain);
  }
  return out;
}

eng::SoundPtr toSound(std::string name, const Track& t, double peakDb) {
  return std::make_shared<eng::Sound>(std::move(name), toSamples(t, peakDb));
}

}  // namespace art::snd

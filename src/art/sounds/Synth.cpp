#include "art/sounds/Synth.h"

#include <algorithm>
#include <numbers>

namespace art::snd {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Constant-power pan gains.
std::pair<float, float> panGains(float pan) {
  const double a = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi / 4;
  return {float(std::cos(a)), float(std::sin(a))};
}

}  // namespace

void Track::add(int at, std::span<const float> src, float gain, float pan, int cut, int fade) {
  const auto [gl, gr] = panGains(pan);
  const int n = frames();
  int len = int(src.size());
  if (cut >= 0) len = std::min(len, cut + fade);
  for (int i = 0; i < len; ++i) {
    float g = gain;
    if (cut >= 0 && i >= cut) g *= 1.0f - float(i - cut) / float(std::max(fade, 1));
    int j = at + i;
    if (j < 0) continue;
    if (j >= n) {
      if (!looped) break;
      j %= n;
    }
    const float v = src[size_t(i)] * g;
    l[size_t(j)] += v * gl;
    r[size_t(j)] += v * gr;
  }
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
  Mono out(size_t(frames));
  for (float& v : out) v = n();
  return out;
}

// A rotating (and shrinking) complex phasor: four multiplies a sample, no sin() in the loop.
void addSine(std::span<float> out, double hz, double amp, double decay, double phase) {
  if (hz <= 0 || hz >= 0.45 * kRate) return;
  const double w = kTwoPi * hz / kRate;
  const double r = decay > 0 ? std::exp(-1.0 / (decay * kRate)) : 1.0;
  const double cr = r * std::cos(w), ci = r * std::sin(w);
  double re = amp * std::cos(phase), im = amp * std::sin(phase);
  for (float& o : out) {
    o += float(im);
    const double nre = re * cr - im * ci;
    im = re * ci + im * cr;
    re = nre;
  }
}

void addGlide(std::span<float> out, double hz0, double hz1, double amp, std::span<const float> harmonics) {
  const size_t n = out.size();
  if (n == 0) return;
  const double ratio = std::pow(hz1 / hz0, 1.0 / double(n));
  double f = hz0, phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double v = std::sin(phase);
    for (size_t h = 0; h < harmonics.size(); ++h)
      if (f * double(h + 2) < 0.45 * kRate) v += harmonics[h] * std::sin(phase * double(h + 2));
    out[i] += float(amp * v);
    phase += kTwoPi * f / kRate;
    if (phase > kTwoPi * 64) phase -= kTwoPi * 64;
    f *= ratio;
  }
}

void shape(std::span<float> x, std::span<const Point> points) {
  if (points.empty()) return;
  size_t seg = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const double t = double(i) / kRate;
    while (seg + 1 < points.size() && t >= points[seg + 1].t) ++seg;
    double g;
    if (seg + 1 >= points.size() || t < points[seg].t) {
      g = t < points[0].t ? points[0].level : points.back().level;
    } else {
      const Point& a = points[seg];
      const Point& b = points[seg + 1];
      g = a.level + (b.level - a.level) * (t - a.t) / std::max(b.t - a.t, 1e-9);
    }
    x[i] *= float(g);
  }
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

void closeLoop(Mono& x, int loopFrames) {
  const int fade = int(x.size()) - loopFrames;
  for (int i = 0; i < fade; ++i) {
    const double a = (double(i) + 0.5) / fade * std::numbers::pi / 2;
    x[size_t(i)] = float(x[size_t(i)] * std::sin(a) + x[size_t(loopFrames + i)] * std::cos(a));
  }
  x.resize(size_t(loopFrames));
}

void echo(Track& t, double delay, float gain, int taps, float fall) {
  const Track dry = t;
  const int d = toFrames(delay);
  float g = gain;
  for (int k = 1; k <= taps; ++k, g *= fall) {
    // Odd repeats lean right, even ones left.
    const std::vector<float>& src = k % 2 ? dry.l : dry.r;
    std::vector<float>& dst = k % 2 ? t.r : t.l;
    const int n = t.frames();
    for (int i = 0; i < n; ++i) {
      int j = i + d * k;
      if (j >= n) {
        if (!t.looped) break;
        j %= n;
      }
      dst[size_t(j)] += src[size_t(i)] * g;
    }
  }
}

eng::SoundPtr toSound(std::string name, const Track& t, double peakDb) {
  float peak = 0;
  for (size_t i = 0; i < t.l.size(); ++i) peak = std::max({peak, std::abs(t.l[i]), std::abs(t.r[i])});
  const double gain = peak > 0 ? std::pow(10.0, peakDb / 20) * 32767.0 / peak : 0;
  auto s = std::make_shared<eng::Sound>();
  s->name = std::move(name);
  s->samples.resize(t.l.size() * 2);
  for (size_t i = 0; i < t.l.size(); ++i) {
    s->samples[2 * i] = int16_t(std::lround(std::clamp(t.l[i] * gain, -32767.0, 32767.0)));
    s->samples[2 * i + 1] = int16_t(std::lround(std::clamp(t.r[i] * gain, -32767.0, 32767.0)));
  }
  return s;
}

}  // namespace art::snd

// The bot's own seeded choices: which style, which items, in what order, when to miss. Kept
// apart from the game's generator so that the bot's choices never shift the game's draws.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace app::autoplay {

class Dice {
 public:
  explicit Dice(uint64_t seed) : r_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  // Uniform in [0, n).
  int below(int n) { return n <= 1 ? 0 : int(r_.next() * n); }
  // Uniform in [lo, hi].
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(double p) { return r_.next() < p; }
  template <class T>
  void shuffle(std::vector<T>& v) {
    for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[size_t(below(int(i)))]);
  }

 private:
  eng::Random r_;
};

}  // namespace app::autoplay

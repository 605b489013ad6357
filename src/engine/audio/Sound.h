// A sound of the library: 16-bit stereo PCM at 44.1 kHz, synthesized at start-up.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct Sound {
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;
  std::string name;               // linkage name
  std::vector<int16_t> samples;   // interleaved L R
  size_t frames() const { return samples.size() / kChannels; }
  double lengthMs() const { return frames() * 1000.0 / kRate; }
};
using SoundPtr = std::shared_ptr<const Sound>;

// Linkage names -> sounds.
class SoundLibrary {
 public:
  void add(SoundPtr s) { byName_[s->name] = std::move(s); }
  SoundPtr find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }
  const std::map<std::string, SoundPtr, std::less<>>& all() const { return byName_; }

 private:
  std::map<std::string, SoundPtr, std::less<>> byName_;
};

}  // namespace eng

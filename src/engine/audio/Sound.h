// A sound of the library: 16-bit stereo PCM at 44.1 kHz. Sounds may be made on other
// threads: such a sound is filed under its name at once and becomes ready when its samples
// are published; until then nothing reads them.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace eng {

struct Sound {
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;
  std::string name;              // linkage name
  std::vector<int16_t> samples;  // interleaved L R; read only once ready()
  size_t frames() const { return samples.size() / kChannels; }
  double lengthMs() const { return frames() * 1000.0 / kRate; }

  // A sound whose samples another thread will publish.
  static std::shared_ptr<Sound> pending(std::string name);
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // Blocks until the samples are published (replays and tests, never the window's game).
  void waitReady() const { ready_.wait(false, std::memory_order_acquire); }
  // Once, from the thread that made them.
  void publish(std::vector<int16_t> pcm);

 private:
  std::atomic<bool> ready_{true};
};
using SoundPtr = std::shared_ptr<const Sound>;

// Linkage names -> sounds, and the threads still making some of them (stopped and joined
// when the library goes).
class SoundLibrary {
 public:
  void add(SoundPtr s) { byName_[s->name] = std::move(s); }
  SoundPtr find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }
  const std::map<std::string, SoundPtr, std::less<>>& all() const { return byName_; }

  void adoptMaker(std::jthread t) { makers_.push_back(std::move(t)); }
  bool allReady() const;
  void waitAllReady() const;

 private:
  std::map<std::string, SoundPtr, std::less<>> byName_;
  std::vector<std::jthread> makers_;  // last member: joined before the sounds go
};

}  // namespace eng

// A sound of the library: 16-bit stereo PCM at 44.1 kHz, its length known from the start.
// Sounds may be made on other threads: such a sound is filed under its name at once and
// becomes ready when its samples are published; until then nothing reads them. A timed
// sound has its length and no samples, for a mixer that plays nothing.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Compat.h"

namespace eng {

class Sound {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  // A ready sound of these interleaved L R samples.
  Sound(std::string name, std::vector<int16_t> pcm);
  // A sound of `frames` whose samples another thread will publish.
  static std::shared_ptr<Sound> pending(std::string name, size_t frames);
  // A ready sound of `frames` that has no samples.
  static std::shared_ptr<Sound> timed(std::string name, size_t frames);

  const std::string name;  // linkage name
  // The length, known before the samples and never changing.
  size_t frames() const { return frames_; }
  double lengthMs() const { return double(frames_) * 1000.0 / kRate; }
  // Interleaved L R; read only once ready(). Empty for a timed sound.
  const std::vector<int16_t>& samples() const { return samples_; }

  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // Blocks until the samples are published (tests, never the window's game).
  void waitReady() const { ready_.wait(false, std::memory_order_acquire); }
  // Once, from the thread that made them. They are fitted to the length the sound was
  // filed with (cut, or padded with silence), since voices may already be timed by it.
  void publish(std::vector<int16_t> pcm);

 private:
  Sound(std::string name, size_t frames, bool ready);
  const size_t frames_;
  std::vector<int16_t> samples_;
  std::atomic<bool> ready_;
};
using SoundPtr = std::shared_ptr<const Sound>;

// Linkage names -> sounds, and the threads still making some of them (stopped and joined
// when the library goes). Makers may be held back: the window holds them until its first
// frame is on screen, so that making sounds never slows the start.
class SoundLibrary {
 public:
  SoundLibrary() = default;
  SoundLibrary(const SoundLibrary&) = delete;
  SoundLibrary& operator=(const SoundLibrary&) = delete;

  void add(SoundPtr s) { byName_[s->name] = std::move(s); }
  SoundPtr find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }
  const std::map<std::string, SoundPtr, std::less<>>& all() const { return byName_; }

  void adoptMaker(compat::jthread t) { makers_.push_back(std::move(t)); }
  bool allReady() const;
  void waitAllReady() const;

  void holdMakers();
  void releaseMakers();
  // For a maker before it begins: waits while the makers are held; false when it is asked
  // to stop instead.
  bool waitUntilReleased(const compat::stop_token& stop) const;

 private:
  std::map<std::string, SoundPtr, std::less<>> byName_;
  mutable std::mutex holdLock_;
  mutable std::condition_variable_any released_;
  bool held_ = false;
  std::vector<compat::jthread> makers_;  // last member: joined before the sounds go
};

}  // namespace eng

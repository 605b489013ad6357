/*
 * Builds sounds either complete or as a bare length that publish() fills later, and lets the
 * library poll or wait for them. The samples are in place before the ready flag is stored with
 * release order, so a thread that sees ready() true sees them too. Makers wait on held_ under
 * holdLock_ until they are released or asked to stop.
 */
#include "engine/audio/Sound.h"

namespace eng {

Sound::Sound(std::string name, size_t frames, bool ready) : name(std::move(name)), frames_(frames), ready_(ready) {}

// frames_ is declared before samples_, so the size is read before pcm is moved from. Five values
// give 2 frames.
Sound::Sound(std::string name, std::vector<int16_t> pcm)
    : name(std::move(name)), frames_(pcm.size() / kChannels), samples_(std::move(pcm)), ready_(true) {
  samples_.resize(frames_ * kChannels);  // a stray odd sample has no partner
}

std::shared_ptr<Sound> Sound::pending(std::string name, size_t frames) {
  return std::shared_ptr<Sound>(new Sound(std::move(name), frames, false));
}

std::shared_ptr<Sound> Sound::timed(std::string name, size_t frames) {
  return std::shared_ptr<Sound>(new Sound(std::move(name), frames, true));
}

void Sound::publish(std::vector<int16_t> pcm) {
  pcm.resize(frames_ * kChannels);
  samples_ = std::move(pcm);
  ready_.store(true, std::memory_order_release);
  ready_.notify_all();
}

bool SoundLibrary::allReady() const {
  for (const auto& [name, s] : byName_)
    if (!s->ready()) return false;
  return true;
}

void SoundLibrary::waitAllReady() const {
  for (const auto& [name, s] : byName_) s->waitReady();
}

void SoundLibrary::holdMakers() {
  std::lock_guard<std::mutex> g(holdLock_);
  held_ = true;
}

void SoundLibrary::releaseMakers() {
  {
    std::lock_guard<std::mutex> g(holdLock_);
    held_ = false;
  }
  released_.notify_all();
}

bool SoundLibrary::waitUntilReleased(const compat::stop_token& stop) const {
  std::unique_lock<std::mutex> g(holdLock_);
  return compat::waitOrStop(released_, g, stop, [this] { return !held_; });
}

}  // namespace eng

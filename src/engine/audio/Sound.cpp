#include "engine/audio/Sound.h"

namespace eng {

std::shared_ptr<Sound> Sound::pending(std::string name) {
  auto s = std::make_shared<Sound>();
  s->name = std::move(name);
  s->ready_.store(false, std::memory_order_relaxed);
  return s;
}

void Sound::publish(std::vector<int16_t> pcm) {
  samples = std::move(pcm);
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

}  // namespace eng

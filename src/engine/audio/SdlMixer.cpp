#include "engine/audio/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 256;

// Set on the audio thread when a mixer channel finishes; read and cleared on the game thread.
std::array<std::atomic<bool>, kMaxChannels> gFinished;

void SDLCALL onChannelFinished(int channel) {
  if (channel >= 0 && channel < kMaxChannels) gFinished[channel].store(true, std::memory_order_release);
}

int mixVolume(double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }

}  // namespace

struct SdlMixer::Impl {
  // A sound converted once to the device format. The chunk points into `pcm`.
  struct Chunk {
    SoundPtr sound;  // keeps the key alive
    std::vector<Uint8> pcm;
    Mix_Chunk* chunk = nullptr;
  };
  // A voice is valid while its channel still carries the generation it was started with.
  struct Voice {
    int channel;
    uint64_t generation;
    double volume;
  };

  bool ownsSubsystem = false;
  int freq = 0;
  Uint16 format = 0;
  int deviceChannels = 0;
  int channels = 0;  // mixer channels allocated
  std::unordered_map<const Sound*, Chunk> chunks;
  std::vector<uint64_t> generation;  // by mixer channel
  std::unordered_map<VoiceId, Voice> voices;
  uint64_t nextGeneration = 1;

  const Voice* live(VoiceId v) const {
    auto it = voices.find(v);
    if (it == voices.end() || generation[it->second.channel] != it->second.generation) return nullptr;
    return &it->second;
  }

  // Forgets the voices of channels that finished since the last look.
  void reap() {
    for (int c = 0; c < channels; ++c) {
      if (!gFinished[c].exchange(false, std::memory_order_acq_rel) || Mix_Playing(c)) continue;
      std::erase_if(voices, [c](const auto& kv) { return kv.second.channel == c; });
    }
  }

  // A channel that is not playing, growing the pool when every channel is busy; -1 if none.
  int freeChannel() {
    for (int c = 0; c < channels; ++c)
      if (!Mix_Playing(c)) return c;
    if (channels >= kMaxChannels) return -1;
    const int first = channels;
    channels = Mix_AllocateChannels(std::min(channels * 2, kMaxChannels));
    generation.resize(channels, 0);
    return channels > first ? first : -1;
  }

  Mix_Chunk* chunkFor(const SoundPtr& s) {
    auto [it, fresh] = chunks.try_emplace(s.get());
    Chunk& c = it->second;
    if (!fresh) return c.chunk;
    c.sound = s;
    const auto* src = reinterpret_cast<const Uint8*>(s->samples.data());
    const size_t bytes = s->samples.size() * sizeof(int16_t);
    SDL_AudioCVT cvt;
    const int need =
        SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Sound::kChannels, Sound::kRate, format, Uint8(deviceChannels), freq);
    if (need < 0) {
      logLine(std::string("Audio: cannot convert sound ") + s->name + ": " + SDL_GetError());
      return nullptr;
    }
    if (need == 0) {
      c.pcm.assign(src, src + bytes);
    } else {
      c.pcm.resize(bytes * size_t(cvt.len_mult));
      std::memcpy(c.pcm.data(), src, bytes);
      cvt.buf = c.pcm.data();
      cvt.len = int(bytes);
      SDL_ConvertAudio(&cvt);
      c.pcm.resize(size_t(cvt.len_cvt));
    }
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), Uint32(c.pcm.size()));
    return c.chunk;
  }
};

SdlMixer::SdlMixer() : impl_(std::make_unique<Impl>()) {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      logLine("Audio device unavailable, playing silently");
      return;
    }
    impl_->ownsSubsystem = true;
  }
  if (Mix_OpenAudio(Sound::kRate, AUDIO_S16SYS, Sound::kChannels, 1024) != 0) {
    logLine("Audio device unavailable, playing silently");
    if (impl_->ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    impl_->ownsSubsystem = false;
    return;
  }
  Mix_QuerySpec(&impl_->freq, &impl_->format, &impl_->deviceChannels);
  for (auto& f : gFinished) f.store(false);
  impl_->channels = Mix_AllocateChannels(kStartChannels);
  impl_->generation.assign(impl_->channels, 0);
  Mix_ChannelFinished(onChannelFinished);
  ok_ = true;
}

SdlMixer::~SdlMixer() {
  if (!ok_) return;
  Mix_HaltChannel(-1);
  Mix_ChannelFinished(nullptr);
  for (auto& [key, c] : impl_->chunks)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  impl_->chunks.clear();
  Mix_CloseAudio();
  if (impl_->ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlMixer::play(const SoundPtr& s, int loops, double volume) {
  if (!s) return 0;
  const VoiceId id = nextId_++;
  if (!ok_ || s->frames() == 0) return id;
  impl_->reap();
  Mix_Chunk* chunk = impl_->chunkFor(s);
  const int c = chunk ? impl_->freeChannel() : -1;
  if (c < 0) return id;
  // The volume goes on before the sound starts, so no buffer plays at a previous voice's level.
  Mix_Volume(c, mixVolume(volume));
  if (Mix_PlayChannel(c, chunk, std::max(loops, 0)) != c) return id;
  const uint64_t gen = impl_->nextGeneration++;
  impl_->generation[c] = gen;
  std::erase_if(impl_->voices, [c](const auto& kv) { return kv.second.channel == c; });
  impl_->voices[id] = Impl::Voice{c, gen, std::clamp(volume, 0.0, 1.0)};
  return id;
}

void SdlMixer::stop(VoiceId v) {
  if (!ok_) return;
  if (const auto* voice = impl_->live(v)) Mix_HaltChannel(voice->channel);
  impl_->voices.erase(v);
}

void SdlMixer::stopAll() {
  if (!ok_) return;
  Mix_HaltChannel(-1);
  impl_->voices.clear();
}

void SdlMixer::setVolume(VoiceId v, double volume) {
  if (!ok_) return;
  auto it = impl_->voices.find(v);
  if (it == impl_->voices.end() || !impl_->live(v)) return;
  it->second.volume = std::clamp(volume, 0.0, 1.0);
  Mix_Volume(it->second.channel, mixVolume(volume));
}

double SdlMixer::volume(VoiceId v) const {
  const auto* voice = ok_ ? impl_->live(v) : nullptr;
  return voice ? voice->volume : 0;
}

bool SdlMixer::playing(VoiceId v) const {
  const auto* voice = ok_ ? impl_->live(v) : nullptr;
  return voice && Mix_Playing(voice->channel);
}

void SdlMixer::setMasterVolume(double v) {
  master_ = std::clamp(v, 0.0, 1.0);
  if (ok_) Mix_MasterVolume(mixVolume(master_));
}

}  // namespace eng

#include "engine/audio/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

namespace {

// A voice id is a serial number with the voice's channel in its low bits.
constexpr int kChannelBits = 6;
static_assert(SdlMixer::kVoices <= (1 << kChannelBits));
constexpr int channelOf(VoiceId v) { return int(v & ((1u << kChannelBits) - 1)); }

// Sounds a run converts: the game's bank is under twenty.
constexpr size_t kChunksReserved = 64;

int mixVolume(double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }

}  // namespace

struct SdlMixer::Impl {
  // A sound in the device format. The chunk points into the sound's own samples when the
  // device takes them as they are, into `pcm` otherwise.
  struct Chunk {
    SoundPtr sound;
    std::vector<Uint8> pcm;
    Mix_Chunk* chunk = nullptr;
  };
  // The voice a channel carries (id 0: none). A voice stays the channel's after it ends,
  // until a new one takes the channel, so a stale id never reaches a newer voice.
  struct Slot {
    VoiceId id = 0;
    uint64_t started = 0;  // start order, for choosing which voice gives way
    double volume = 1;
    int loops = 0;
    SoundPtr waitingFor;  // set while its sound is still being made
  };

  bool ownsSubsystem = false;
  int freq = 0;
  Uint16 format = 0;
  int deviceChannels = 0;
  int channels = 0;
  std::vector<Chunk> chunks;
  size_t librarySeen = 0;  // sounds of the library already converted
  std::array<Slot, kVoices> slots;
  uint64_t starts = 0;

  Slot* live(VoiceId v) {
    const int c = channelOf(v);
    return v != 0 && c < channels && slots[size_t(c)].id == v ? &slots[size_t(c)] : nullptr;
  }
  const Slot* live(VoiceId v) const { return const_cast<Impl*>(this)->live(v); }
  bool busy(int c) const { return slots[size_t(c)].waitingFor || Mix_Playing(c); }

  // A free channel; when none is, the oldest one-shot's, or else the oldest voice's.
  int channelForNewVoice() const {
    int oldest = 0, oldestOneShot = -1;
    for (int c = 0; c < channels; ++c) {
      if (!busy(c)) return c;
      const Slot& s = slots[size_t(c)];
      if (s.started < slots[size_t(oldest)].started) oldest = c;
      if (s.loops == 0 && (oldestOneShot < 0 || s.started < slots[size_t(oldestOneShot)].started)) oldestOneShot = c;
    }
    return oldestOneShot >= 0 ? oldestOneShot : oldest;
  }

  const Chunk* find(const Sound* s) const {
    for (const Chunk& c : chunks)
      if (c.sound.get() == s) return &c;
    return nullptr;
  }

  // Converts a ready sound once; later calls find the conversion.
  Mix_Chunk* chunkFor(const SoundPtr& s) {
    if (const Chunk* c = find(s.get())) return c->chunk;
    Chunk& c = chunks.emplace_back();
    c.sound = s;
    const auto* src = reinterpret_cast<const Uint8*>(s->samples().data());
    const size_t bytes = s->samples().size() * sizeof(int16_t);
    SDL_AudioCVT cvt;
    const int need =
        SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Sound::kChannels, Sound::kRate, format, Uint8(deviceChannels), freq);
    if (need < 0) {
      logLine(std::string("Audio: cannot convert sound ") + s->name + ": " + SDL_GetError());
      return nullptr;
    }
    if (need == 0) {  // SDL_mixer only reads a quick-loaded buffer
      c.chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(src), Uint32(bytes));
      return c.chunk;
    }
    c.pcm.resize(bytes * size_t(cvt.len_mult));
    std::memcpy(c.pcm.data(), src, bytes);
    cvt.buf = c.pcm.data();
    cvt.len = int(bytes);
    SDL_ConvertAudio(&cvt);
    c.pcm.resize(size_t(cvt.len_cvt));
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), Uint32(c.pcm.size()));
    return c.chunk;
  }

  // Starts the channel's voice from the beginning of its (ready) sound.
  void start(int c, const SoundPtr& s) {
    Slot& slot = slots[size_t(c)];
    slot.waitingFor = nullptr;
    Mix_Chunk* chunk = s->samples().empty() ? nullptr : chunkFor(s);
    // The volume goes on before the sound starts, so no buffer plays at a previous voice's level.
    Mix_Volume(c, mixVolume(slot.volume));
    if (!chunk || Mix_PlayChannel(c, chunk, slot.loops) != c) slot.id = 0;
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
  impl_->channels = std::min(Mix_AllocateChannels(kVoices), kVoices);
  impl_->chunks.reserve(kChunksReserved);
  ok_ = true;
}

SdlMixer::~SdlMixer() {
  if (!ok_) return;
  Mix_HaltChannel(-1);
  for (auto& c : impl_->chunks)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  impl_->chunks.clear();
  Mix_CloseAudio();
  if (impl_->ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlMixer::nextId(int channel) { return (++serial_ << kChannelBits) | VoiceId(channel); }

VoiceId SdlMixer::play(const SoundPtr& s, int loops, double volume) {
  if (!s) return 0;
  if (!ok_ || impl_->channels == 0) return nextId(0);
  const bool ready = s->ready();
  if ((ready && s->samples().empty()) || (!ready && loops <= 0)) return nextId(0);
  const int c = impl_->channelForNewVoice();
  if (Mix_Playing(c)) Mix_HaltChannel(c);  // the voice that gives way
  Impl::Slot& slot = impl_->slots[size_t(c)];
  const VoiceId id = nextId(c);
  slot.id = id;
  slot.started = ++impl_->starts;
  slot.volume = std::clamp(volume, 0.0, 1.0);
  slot.loops = std::max(loops, 0);
  if (ready)
    impl_->start(c, s);
  else
    slot.waitingFor = s;
  return id;
}

void SdlMixer::update(const SoundLibrary& lib) {
  if (!ok_) return;
  if (impl_->librarySeen != lib.all().size()) {
    size_t seen = 0;
    for (const auto& [name, s] : lib.all())
      if (s->ready()) {
        if (!s->samples().empty()) impl_->chunkFor(s);
        ++seen;
      }
    if (seen == lib.all().size()) impl_->librarySeen = seen;
  }
  for (int c = 0; c < impl_->channels; ++c) {
    Impl::Slot& slot = impl_->slots[size_t(c)];
    if (slot.waitingFor && slot.waitingFor->ready()) impl_->start(c, SoundPtr(slot.waitingFor));
  }
}

void SdlMixer::stop(VoiceId v) {
  if (!ok_) return;
  Impl::Slot* slot = impl_->live(v);
  if (!slot) return;
  if (!slot->waitingFor) Mix_HaltChannel(channelOf(v));
  *slot = {};
}

void SdlMixer::stopAll() {
  if (!ok_) return;
  Mix_HaltChannel(-1);
  impl_->slots.fill({});
}

void SdlMixer::setVolume(VoiceId v, double volume) {
  if (!ok_) return;
  Impl::Slot* slot = impl_->live(v);
  if (!slot) return;
  slot->volume = std::clamp(volume, 0.0, 1.0);
  if (!slot->waitingFor) Mix_Volume(channelOf(v), mixVolume(slot->volume));
}

double SdlMixer::volume(VoiceId v) const {
  const Impl::Slot* slot = ok_ ? impl_->live(v) : nullptr;
  return slot ? slot->volume : 0;
}

bool SdlMixer::playing(VoiceId v) const {
  const Impl::Slot* slot = ok_ ? impl_->live(v) : nullptr;
  return slot && (slot->waitingFor || Mix_Playing(channelOf(v)));
}

void SdlMixer::setMasterVolume(double v) {
  master_ = std::clamp(v, 0.0, 1.0);
  if (ok_) Mix_MasterVolume(mixVolume(master_));
}

}  // namespace eng

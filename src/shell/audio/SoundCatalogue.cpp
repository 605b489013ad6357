/*
 * Turns an operation name into a sound on a named channel through two constant tables, effects
 * first and music second. An effect passes its toggle test and goes to start, which finds the
 * channel and the sound, plays it on the mixer and leaves the voice on the channel, where
 * stopChannel and playing look for it later. createChannels has to run first, because start drops
 * every request while there are no channels. No on or off setting is stored here: it is read from
 * the toggle clips' frames each time.
 */
#include "shell/audio/SoundCatalogue.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// The channel of a row must be spelled as in kChannels, since start ignores a name it can't find
// there without logging anything.
struct EffectOp {
  const char* op;
  const char* sound;
  const char* channel;
  // Handed to the mixer unchanged; the rows with 1000 are on the three channels that effectsToggle
  // silences.
  int loops;
};

// The effect operations: sound, channel and loop count.
constexpr EffectOp kEffects[] = {
    {"rollsound", "btn", "btnsoundChannel", 0},
    {"rollsound1", "btn", "btnsoundChannel", 0},
    {"clicksound", "btns", "btnsoundChannel", 0},
    {"correctsound", "correct", "btnsoundChannel", 0},
    {"wrongsound", "wrong", "btnsoundChannel", 0},
    {"dressupsound", "dreeupsud1", "btnsoundChannel", 0},
    {"iconsound", "introsud", "btnsoundChannel", 0},
    {"panel2sound", "panel2", "btnsoundChannel", 0},
    {"levelupsound", "levelup", "btnsoundChannel", 0},
    {"mixsound", "mix", "btnsoundChannel", 0},
    {"spraysound", "spray1", "btnsoundChannel", 0},
    {"eatsound", "eat", "btnsoundChannel", 0},
    {"giftsound", "gift", "btnsoundChannel", 0},
    {"shuttersound", "shutter", "btnsoundChannel", 0},
    {"showersound", "shower", "watersoundChannel", 1000},
    {"dryersound", "dryer", "dryersoundChannel", 1000},
    {"timer1sound", "timer1", "timesoundChannel", 1000},
};

struct MusicOp {
  const char* op;
  const char* track;
};
// The op names end in Channel but are not channels: both tracks play on bgChannel, and stopChannel
// with one of these names does nothing.
constexpr MusicOp kMusic[] = {{"bg1soundChannel", "bg1"}, {"bg2soundChannel", "bg2"}};

constexpr const char* kChannels[] = {"bgChannel", "btnsoundChannel", "watersoundChannel", "dryersoundChannel",
                                     "timesoundChannel"};

// A toggle shows frame 1 while its sound is on; before the title creates it, sound is on.
bool toggleOn(eng::Runtime& rt, std::string_view name) {
  if (!rt.stage().hasRoot()) return true;
  const eng::Clip* t = rt.stage().root().child(name);
  return !t || t->currentFrame() == 1;
}

}  // namespace

std::vector<std::string> SoundCatalogue::effectOps() {
  std::vector<std::string> out;
  for (const auto& e : kEffects) out.emplace_back(e.op);
  for (const auto& m : kMusic) out.emplace_back(m.op);
  return out;
}

void SoundCatalogue::createChannels() {
  // Dropping the old entries forgets their voices without stopping them, so afterwards only
  // stopAll can reach a sound started earlier.
  channels_.clear();
  for (const char* c : kChannels) channels_.push_back(Channel{c, 0, 1});
}

// The pointer leads into channels_ and holds only until the next createChannels; an unknown name
// gives null.
SoundCatalogue::Channel* SoundCatalogue::channel(std::string_view name) {
  for (auto& c : channels_)
    if (c.name == name) return &c;
  return nullptr;
}

const SoundCatalogue::Channel* SoundCatalogue::channel(std::string_view name) const {
  for (auto& c : channels_)
    if (c.name == name) return &c;
  return nullptr;
}

bool SoundCatalogue::musicOn() const { return toggleOn(rt_, "snd_mc"); }
bool SoundCatalogue::effectsOn() const { return toggleOn(rt_, "snd_mc1"); }

void SoundCatalogue::start(std::string_view op, std::string_view sound, std::string_view ch, int loops, double volume) {
  Channel* c = channel(ch);
  if (!c) return;  // before the title has made the channels
  eng::SoundPtr s = rt_.sounds().find(sound);
  if (!s) {
    eng::logLine("Sound " + std::string(sound) + " is missing");
    return;
  }
  c->voice = rt_.mixer().play(s, loops, volume);
  c->volume = volume;
  // Traced last, so a missing channel or sound leaves no entry as if it had played.
  rt_.trace().sound(op, sound, ch);
}

bool SoundCatalogue::play(std::string_view op) {
  for (const auto& e : kEffects) {
    if (op != e.op) continue;
    // A muted effect still returns true: the result says that the name is known, not that anything
    // was heard.
    if (effectsOn()) start(e.op, e.sound, e.channel, e.loops, 1.0);
    return true;
  }
  for (const auto& m : kMusic)
    if (op == m.op) {
      // Music names are answered here too, which keeps play in step with the list from effectOps.
      music(op);
      return true;
    }
  return false;
}

void SoundCatalogue::startMusic(std::string_view op, std::string_view track) {
  // Doesn't test musicOn, because musicToggle calls it while the toggle still shows frame 2; music
  // makes that test itself.
  start(op, track, "bgChannel", 1000, kMusicVolume);
}

void SoundCatalogue::music(std::string_view op) {
  for (const auto& m : kMusic) {
    if (op != m.op) continue;
    // Stopped before the toggle is read: start alone would leave the old track sounding under the
    // new one.
    stopChannel("bgChannel");
    if (musicOn()) startMusic(m.op, m.track);
    return;
  }
}

void SoundCatalogue::stopChannel(std::string_view name) {
  Channel* c = channel(name);
  if (!c) return;
  // Voice 0 means nothing was ever started on the channel. The voice is kept after the stop, and
  // the stop is traced even for an idle channel.
  if (c->voice) rt_.mixer().stop(c->voice);
  rt_.trace().stop(name);
}

void SoundCatalogue::stopAll() {
  rt_.mixer().stopAll();
  rt_.trace().stop("all");
}

void SoundCatalogue::setGlobalVolume(double v) { rt_.mixer().setMasterVolume(v); }

// One press changes the toggle once: the first test that passes acts.
void SoundCatalogue::musicToggle(const eng::Clip* target) {
  if (!target || target->name() != "snd1_mc") return;
  eng::Clip* toggle = rt_.stage().root().child("snd_mc");
  if (!toggle) return;
  // Turning music back on depends on the scene: a label in neither list below leaves the toggle on
  // frame 2 and starts nothing.
  const std::string_view label = rt_.stage().sceneLabel();
  if (toggle->currentFrame() == 1) {
    stopChannel("bgChannel");
    toggle->gotoAndStop(2);
  } else if (label == "startPage" || label == "finalPage" || label == "selectPage") {
    startMusic("music", "bg1");
    toggle->gotoAndStop(1);
  } else if (label == "level1" || label == "level2" || label == "level3") {
    startMusic("music", "bg2");
    toggle->gotoAndStop(1);
  }
}

void SoundCatalogue::effectsToggle(const eng::Clip* target) {
  if (!target || target->name() != "snd1_mc1") return;
  eng::Clip* toggle = rt_.stage().root().child("snd_mc1");
  if (!toggle) return;
  if (toggle->currentFrame() == 1) {
    toggle->gotoAndStop(2);
    // Only the long-looping channels are cut; an effect on btnsoundChannel plays to its end.
    // Turning effects on again restarts none of them.
    stopChannel("dryersoundChannel");
    stopChannel("watersoundChannel");
    stopChannel("timesoundChannel");
  } else {
    toggle->gotoAndStop(1);
  }
}

std::optional<bool> SoundCatalogue::playing(std::string_view name) const {
  const Channel* c = channel(name);
  if (!c) return std::nullopt;
  return c->voice && rt_.mixer().playing(c->voice);
}

std::optional<double> SoundCatalogue::volume(std::string_view name) const {
  const Channel* c = channel(name);
  if (!c) return std::nullopt;
  // The volume given at the last start, without the global one: 1 on a fresh channel, 0.4 once
  // bgChannel has played music.
  return c->volume;
}

}  // namespace game

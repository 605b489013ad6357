/*
 * Writes input records as replay script lines, as they come. Waits before each line bring the
 * script from last_ to the record's time, and finish() adds the time after the last input.
 */
#include "app/Recorder.h"

#include "app/Numbers.h"
#include "app/ReplayScript.h"

namespace app {

bool Recorder::open(const std::string& path, uint64_t seed) {
  if (!file_.open(path)) return false;
  file_.put("# Recorded play. Replay it with: unicorn-salon --replay FILE --seed " + std::to_string(seed) + "\n");
  return true;
}

std::string Recorder::waits(eng::Micros last, eng::Micros now) {
  // A game left open in the background can go more than a day between two inputs.
  const eng::Micros day = eng::msToMicros(kLongestWaitMs);
  std::string out;
  // Keeps each wait within the limit: a gap of 2.5 limits gives two full waits and a half one. A
  // gap of exactly one limit skips the loop and is written below.
  for (; now - last > day; last += day) out += "wait " + formatMs(day) + "\n";
  if (now > last) out += "wait " + formatMs(now - last) + "\n";
  return out;
}

std::string Recorder::lines(const eng::InputRecord& r, eng::Micros last) {
  std::string out = waits(last, r.time);
  // The exact form, since rounded coordinates could replay at a slightly different point.
  const std::string at = formatExact(r.x) + " " + formatExact(r.y);
  using K = eng::InputRecord::Kind;
  switch (r.kind) {
    case K::Move: out += "move " + at; break;
    case K::Press: out += "press " + at; break;
    case K::Release: out += "release " + at; break;
    case K::Key: out += "key " + std::to_string(r.code); break;
    case K::Deactivate: out += "deactivate"; break;
    case K::Activate: out += "activate"; break;
  }
  return out + "\n";
}

void Recorder::record(const eng::InputRecord& r) {
  if (!file_.isOpen()) return;
  file_.put(lines(r, last_));
  // last_ never moves back here; otherwise a record with an earlier time would make the next wait
  // count that stretch twice.
  if (r.time > last_) last_ = r.time;
}

void Recorder::finish(eng::Micros now) {
  if (!file_.isOpen()) return;
  file_.put(waits(last_, now));
  last_ = now;
}

}  // namespace app

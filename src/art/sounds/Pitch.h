// Note names as MIDI numbers (A4 = 69 = 440 Hz), for the score tables.
#pragma once

#include <cmath>

namespace art::snd {

// clang-format off
enum Pitch : int {
  // Sequencer skips this value before looking up a frequency, so MIDI note 0 itself cannot be
  // played from a table.
  Rest = 0,
  // Each number is 12 * (octave + 1) plus the semitone above C: G2 is 36 + 7 = 43. Adding or
  // subtracting 12 therefore moves a note by one octave.
  C2 = 36, Cs2 = 37, D2 = 38, Ds2 = 39, E2 = 40, F2 = 41, Fs2 = 42, G2 = 43, Gs2 = 44, A2 = 45, As2 = 46, B2 = 47,
  C3 = 48, Cs3 = 49, D3 = 50, Ds3 = 51, E3 = 52, F3 = 53, Fs3 = 54, G3 = 55, Gs3 = 56, A3 = 57, As3 = 58, B3 = 59,
  C4 = 60, Cs4 = 61, D4 = 62, Ds4 = 63, E4 = 64, F4 = 65, Fs4 = 66, G4 = 67, Gs4 = 68, A4 = 69, As4 = 70, B4 = 71,
  C5 = 72, Cs5 = 73, D5 = 74, Ds5 = 75, E5 = 76, F5 = 77, Fs5 = 78, G5 = 79, Gs5 = 80, A5 = 81, As5 = 82, B5 = 83,
  C6 = 84, Cs6 = 85, D6 = 86, Ds6 = 87, E6 = 88, F6 = 89, Fs6 = 90, G6 = 91, Gs6 = 92, A6 = 93, As6 = 94, B6 = 95,
  C7 = 96, Cs7 = 97, D7 = 98, Ds7 = 99, E7 = 100, F7 = 101, Fs7 = 102, G7 = 103, Gs7 = 104, A7 = 105, As7 = 106, B7 = 107,
};
// clang-format on

inline double hz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

}  // namespace art::snd

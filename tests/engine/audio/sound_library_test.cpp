// Makers held back by the library begin only when released, and a library that goes while
// they are held stops them without waiting for a release.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/Sound.h"

namespace eng {
namespace {

std::jthread makerOf(const SoundLibrary& lib, std::shared_ptr<Sound> s) {
  return std::jthread([&lib, s](std::stop_token stop) {
    if (lib.waitUntilReleased(stop)) s->publish(std::vector<int16_t>(200, 1));
  });
}

TEST(SoundLibrary, HeldMakersBeginWhenReleased) {
  SoundLibrary lib;
  auto s = Sound::pending("tune", 100);
  lib.add(s);
  lib.holdMakers();
  lib.adoptMaker(makerOf(lib, s));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(s->ready());
  lib.releaseMakers();
  s->waitReady();
  EXPECT_TRUE(lib.allReady());
}

TEST(SoundLibrary, MakersNotHeldBeginAtOnce) {
  SoundLibrary lib;
  auto s = Sound::pending("tune", 100);
  lib.add(s);
  lib.adoptMaker(makerOf(lib, s));
  s->waitReady();
  EXPECT_EQ(s->samples().size(), 200u);
}

TEST(SoundLibrary, GoingWhileHeldStopsTheMakers) {
  auto s = Sound::pending("tune", 100);
  {
    SoundLibrary lib;
    lib.add(s);
    lib.holdMakers();
    lib.adoptMaker(makerOf(lib, s));
  }  // would hang here if a held maker were not woken by its stop
  EXPECT_FALSE(s->ready());
}

}  // namespace
}  // namespace eng

// The camera's flash: a new full-stage picture on every frame it shows, so each is soft (the
// window paints it coarse), and none takes the pointer or counts in the bounds.
#include <gtest/gtest.h>

#include "art/scenes/Scenes.h"
#include "engine/display/Symbol.h"

namespace {

TEST(PhotoFlash, EveryFrameItShowsIsASoftGhost) {
  const eng::SymbolPtr flash = art::scenes::photoFlash();
  int shown = 0;
  for (int f = 1; f <= flash->frames; ++f) {
    SCOPED_TRACE(f);
    const eng::DrawingPtr d = flash->drawing(f);
    if (!d) continue;
    ++shown;
    EXPECT_GT(d->softness(), 1);
    EXPECT_TRUE(d->bounds().empty());
    EXPECT_FALSE(d->inkBounds().empty());
  }
  EXPECT_GT(shown, 2);
}

}  // namespace

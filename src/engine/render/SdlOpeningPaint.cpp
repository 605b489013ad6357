#include "engine/render/SdlOpeningPaint.h"

#include "engine/display/Stage.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/SdlLookahead.h"

namespace eng {

std::unique_ptr<SdlTextureCache> paintOpening(const Symbol& timeline, int width, int height,
                                              SdlTextureCache::Limits limits) {
  auto cache = std::make_unique<SdlTextureCache>(nullptr, limits);
  cache->setOutputSize(width, height);
  // The device scale the compositor's first frame letterboxes the stage at; the first frame
  // is scene 1, and no frame has been drawn yet.
  const double scale = Letterbox::fitBelow(width, height, 0, kStageWidth, kStageHeight).scale;
  Lookahead look;
  cache->paintAhead(look.opening(timeline), scale, 1, 0);
  return cache;
}

}  // namespace eng

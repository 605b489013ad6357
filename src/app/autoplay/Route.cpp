/*
 * Maps each scene label to its planner; the logo, whose label is empty, shares the title's planner
 * with the start page.
 */
#include "app/autoplay/Route.h"

namespace app::autoplay {

namespace {
constexpr SceneRoute kScenes[] = {
    {"", planTitle},
    {"startPage", planTitle},
    {"selectPage", planChooser},
    {"level1", planWashBraid},
    {"level2", planDecoration},
    {"level3", planTreats},
    {"finalPage", planClosing},
};
}  // namespace

std::span<const SceneRoute> sceneRoutes() { return kScenes; }

}  // namespace app::autoplay

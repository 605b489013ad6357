// Where the player's pictures go on this desktop: the XDG pictures directory (the
// environment's XDG_PICTURES_DIR, else the user-dirs file), else ~/Pictures. Phones and
// tablets save to the photo library instead (docs/platforms.md).
#pragma once

#include <filesystem>

namespace eng {

std::filesystem::path picturesFolder();

}  // namespace eng

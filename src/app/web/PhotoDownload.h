// Photos in the page: the closing screen's camera writes into the page's memory (there is
// no pictures folder in a browser); each picture it reports saved is handed to the player
// as a download and removed from memory.
#pragma once

#include <string_view>

namespace app::web {

// Where the page's photos are written: set as the pictures folder before the game starts.
inline constexpr const char* kPhotoFolder = "/photos";

// Watches the game's log for "Photo saved to PATH" and downloads that file.
void offerSavedPhoto(std::string_view logLine);

}  // namespace app::web

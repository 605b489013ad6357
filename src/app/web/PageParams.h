// What the page's address asks of the game: `?replay=<relative url>&size=WxH&feed-host=URL`,
// as the window's command line does.
#pragma once

#include <string>

namespace app::web {

struct PageParams {
  std::string replay;  // the script's address, resolved against the page; empty: play
  int width = 800, height = 600;  // the screen the replay lays out for and shoots at
  std::string feedHost;  // empty: the build setting
  std::string problem;  // why the parameters cannot be used, if they cannot
};

// Reads the page's own address.
PageParams pageParams();

}  // namespace app::web

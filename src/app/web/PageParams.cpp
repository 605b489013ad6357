#include "app/web/PageParams.h"

#include <emscripten.h>

#include <cstdio>

namespace app::web {

namespace {

// The parameter `name` of the page's address, or "" (nothing when it is absent).
EM_JS(int, us_page_param, (const char* name, char* out, int room), {
  var v = new URLSearchParams(location.search).get(UTF8ToString(name));
  if (v === null) return -1;
  return stringToUTF8(v, out, room);
});

// A replay comes from the page's own site only: the address resolved against the page
// must have the page's origin. Returns the absolute address, or "".
EM_JS(int, us_same_origin, (const char* address, char* out, int room), {
  try {
    var u = new URL(UTF8ToString(address), location.href);
    if (u.origin !== location.origin) return 0;
    return stringToUTF8(u.href, out, room);
  } catch (e) {
    return 0;
  }
});

std::string param(const char* name, bool& present) {
  char buf[2048];
  const int n = us_page_param(name, buf, sizeof buf);
  present = n >= 0;
  return present ? std::string(buf, size_t(n)) : std::string();
}

}  // namespace

PageParams pageParams() {
  PageParams p;
  bool present = false;
  if (const std::string size = param("size", present); present) {
    int w = 0, h = 0;
    char rest = 0;
    if (std::sscanf(size.c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w < 1 || h < 1 || w > 8192 || h > 8192)
      p.problem = "size must be WxH, not \"" + size + "\"";
    else
      p.width = w, p.height = h;
  }
  p.feedHost = param("feed-host", present);  // fetched under the fetcher's own rules
  if (const std::string replay = param("replay", present); present) {
    char buf[4096];
    const int n = us_same_origin(replay.c_str(), buf, sizeof buf);
    if (n <= 0)
      p.problem = "the replay must come from this page's site, not \"" + replay + "\"";
    else
      p.replay.assign(buf, size_t(n));
  }
  return p;
}

}  // namespace app::web

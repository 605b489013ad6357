// The host of an address as the browser reads it, the reading its fetch() then uses.
#include <emscripten.h>

#include "engine/net/UrlPolicy.h"

namespace eng::net {

namespace {

// The host's length (0: none), or -1 for an address the browser cannot read.
EM_JS(int, us_url_host, (const char* address, char* out, int room), {
  try {
    var u = new URL(UTF8ToString(address));
    return stringToUTF8(u.hostname, out, room);
  } catch (e) {
    return -1;
  }
});

}  // namespace

std::optional<std::string> hostOf(std::string_view url) {
  char buf[1024];
  const int n = us_url_host(std::string(url).c_str(), buf, sizeof buf);
  if (n < 0) return std::nullopt;
  return std::string(buf, size_t(n));
}

}  // namespace eng::net

// Which addresses the game fetches from: https anywhere, plain http only to this machine
// (loopback, for tests and local development). Anything else is refused before a byte moves.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng::net {

// The scheme of `url` in lower case, or "" when it has none.
std::string schemeOf(std::string_view url);
// Empty when `url` may be fetched, else why not.
std::string fetchRefusal(std::string_view url);
// The host of a well-formed address ("" when it has none), or nullopt: libcurl's reading of
// addresses on the desktop, the browser's own in a page.
std::optional<std::string> hostOf(std::string_view url);

inline bool fetchAllowed(std::string_view url) { return fetchRefusal(url).empty(); }

}  // namespace eng::net

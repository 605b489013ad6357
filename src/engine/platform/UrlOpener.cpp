/*
 * Checks an address before it leaves the game: open() refuses what allowed() rejects, records the
 * rest in the trace if there is one, then calls the installed handler.
 */
#include "engine/platform/UrlOpener.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace eng {

namespace {

constexpr std::array<std::string_view, 3> kSchemes = {"https", "http", "market"};

// Only a is lowered, so b must already be lower-case: "HTTPS" matches "https".
bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

}  // namespace

bool UrlOpener::allowed(std::string_view url) {
  // Control characters and spaces have no place in an address handed to the system.
  for (char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f) return false;
  }
  const size_t colon = url.find(':');
  // Something must follow the colon: "https:" has its colon at 5 and size 6, so it is refused.
  if (colon == std::string_view::npos || colon + 1 >= url.size()) return false;
  const std::string_view scheme = url.substr(0, colon);
  for (auto s : kSchemes)
    if (sameLetters(scheme, s)) return true;
  return false;
}

bool UrlOpener::open(std::string_view url) {
  const std::string u(url);
  if (!allowed(url)) {
    logLine("Refused to open " + u);
    return false;
  }
  if (trace_) trace_->open(url);
  // With no handler installed the address is only logged, yet this counts as success.
  if (!system_) {
    logLine("Would open " + u);
    return true;
  }
  if (!system_(u)) {
    logLine("Could not open " + u);
    return false;
  }
  return true;
}

}  // namespace eng

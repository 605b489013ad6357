/*
 * Decides whether an address may be fetched, giving the reason as text when it may not. The checks
 * run from cheap to exact: raw characters, then the scheme, then the host as hostOf reads it,
 * which for plain http must also pass loopbackHost.
 */
#include "engine/net/UrlPolicy.h"

#include <cctype>

namespace eng::net {

namespace {

bool loopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8, written as four decimal parts.
  if (host.rfind("127.", 0) != 0) return false;
  int parts = 2, digits = 0;  // "127" and the part after the dot
  for (char c : host.substr(4)) {
    if (c == '.') {
      if (digits == 0) return false;
      ++parts;
      digits = 0;
    } else if (std::isdigit(static_cast<unsigned char>(c)) && digits < 3) {
      ++digits;
    } else {
      return false;
    }
  }
  return parts == 4 && digits > 0;
}

}  // namespace

std::string schemeOf(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string s;
  for (char c : url.substr(0, colon)) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
    s += char(std::tolower(u));
  }
  // The colon is not at 0, so s has a first character to test; a scheme must begin with a letter.
  return std::isalpha(static_cast<unsigned char>(s[0])) ? s : std::string();
}

std::string fetchRefusal(std::string_view url) {
  for (char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f) return "the address holds spaces or control characters";
  }
  const std::string scheme = schemeOf(url);
  if (scheme != "https" && scheme != "http") return "scheme \"" + scheme + "\" is not fetched";
  const std::optional<std::string> host = hostOf(url);
  if (!host) return "not a well-formed address";
  if (host->empty()) return "the address has no host";
  if (scheme == "http" && !loopbackHost(*host)) return "plain http only to this machine";
  return {};
}

}  // namespace eng::net

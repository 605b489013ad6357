#include "engine/net/UrlPolicy.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

namespace eng::net {

namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct PartDeleter {
  void operator()(char* p) const { curl_free(p); }
};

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
  return std::isalpha(static_cast<unsigned char>(s[0])) ? s : std::string();
}

std::string fetchRefusal(std::string_view url) {
  for (char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f) return "the address holds spaces or control characters";
  }
  const std::string scheme = schemeOf(url);
  if (scheme != "https" && scheme != "http") return "scheme \"" + scheme + "\" is not fetched";
  std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
  if (!u || curl_url_set(u.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
    return "not a well-formed address";
  char* raw = nullptr;
  if (curl_url_get(u.get(), CURLUPART_HOST, &raw, 0) != CURLUE_OK || !raw) return "the address has no host";
  std::unique_ptr<char, PartDeleter> host(raw);
  if (scheme == "http" && !loopbackHost(host.get())) return "plain http only to this machine";
  return {};
}

}  // namespace eng::net

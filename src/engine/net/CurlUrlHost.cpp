// The host of an address as libcurl reads it, the reading the curl fetcher then uses.
#include <curl/curl.h>

#include <memory>

#include "engine/net/UrlPolicy.h"

namespace eng::net {

namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct PartDeleter {
  void operator()(char* p) const { curl_free(p); }
};

}  // namespace

std::optional<std::string> hostOf(std::string_view url) {
  std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
  if (!u || curl_url_set(u.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return std::nullopt;
  char* raw = nullptr;
  if (curl_url_get(u.get(), CURLUPART_HOST, &raw, 0) != CURLUE_OK || !raw) return std::string();
  std::unique_ptr<char, PartDeleter> host(raw);
  return std::string(host.get());
}

}  // namespace eng::net

// The promotion feed reader on any document, read as both feeds read it: it never crashes,
// keeps at most the games asked for, and keeps only addresses the game may fetch or open.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"

#include "engine/net/Fetcher.h"
#include "engine/net/UrlPolicy.h"
#include "engine/platform/UrlOpener.h"
#include "promo/Feeds.h"

namespace {

struct Reading {
  const char* pictureTag;
  size_t games;
};
// The carousel feed and the single-game feed.
constexpr Reading kReadings[] = {{"image", 11}, {"landscape", 1}};

void check(bool ok, const char* what) { fuzz::check(ok, "feed reader", what); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > eng::net::kFeedLimit) return 0;  // the fetch stops there
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const Reading& r : kReadings) {
    const promo::Feed feed = promo::readFeed(text, r.pictureTag, r.games);
    check(feed.ok() || feed.games.empty(), "a refused document still gave games");
    check(feed.games.size() <= r.games, "more games than asked for");
    for (const promo::FeedGame& g : feed.games) {
      check(g.picture.empty() || eng::net::fetchAllowed(g.picture), "a picture address the game may not fetch");
      check(g.link.empty() || eng::UrlOpener::allowed(g.link), "a link the game may not open");
    }
  }
  return 0;
}

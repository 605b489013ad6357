// Reading the promotion feeds: an XML document whose root holds `game` elements. It is parsed
// from memory with no entities beyond XML's own and no external resources; a document that is
// not well formed or nests deeper than kMaxFeedDepth is refused. Of each game the first picture
// element and the first `link` are kept, each only when its scheme is one the game allows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace promo {

inline constexpr int kMaxFeedDepth = 32;

struct FeedGame {
  std::string picture;  // "" when missing or refused
  std::string link;     // "" when missing or refused
};

struct Feed {
  std::string error;  // empty when the document was read
  std::vector<FeedGame> games;
  bool ok() const { return error.empty(); }
};

// The first `count` games, in document order; `pictureTag` names the picture element
// ("image" in the carousel feed, "landscape" or "portrait" in the single-game feed).
// Refused addresses are logged.
Feed readFeed(std::string_view text, std::string_view pictureTag, size_t count);

}  // namespace promo

/*
 * Turns the text of a promotion feed into a list of games with screened addresses. readFeed parses
 * the text, refuses the whole document on a parse error or too deep nesting, and only then walks
 * the games, trimming each address and blanking it when the engine's policy refuses it. A refused
 * document yields an error and no games, so a caller has no partial list to deal with.
 */
#include "promo/Feeds.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/UrlPolicy.h"
#include "engine/platform/UrlOpener.h"

namespace promo {

namespace {

// Depth of the deepest element, walking without recursion; stops as soon as it passes `limit`.
int depthOf(const pugi::xml_node& doc, int limit) {
  // Elements directly under the document count as depth 1, so <a><b/></a> gives 2. Text nodes are
  // walked but do not count.
  int depth = 1, deepest = 0;
  pugi::xml_node n = doc.first_child();
  while (n) {
    if (n.type() == pugi::node_element) deepest = std::max(deepest, depth);
    if (deepest > limit) break;
    if (n.first_child()) {
      n = n.first_child();
      ++depth;
      continue;
    }
    // Climb until a node has a sibling still to visit; reaching the document itself means the walk
    // is finished.
    while (n != doc && !n.next_sibling()) {
      n = n.parent();
      --depth;
    }
    if (n == doc) break;
    n = n.next_sibling();
  }
  return deepest;
}

std::string trimmed(const char* s) {
  std::string_view v(s);
  const auto first = v.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = v.find_last_not_of(" \t\r\n");
  return std::string(v.substr(first, last - first + 1));
}

std::string keep(std::string url, bool allowed, const char* what) {
  // An empty address passes through unlogged: it was missing, not refused.
  if (url.empty() || allowed) return url;
  eng::logLine(std::string("Refused ") + what + " " + url);
  return {};
}

}  // namespace

Feed readFeed(std::string_view text, std::string_view pictureTag, size_t count) {
  Feed out;
  pugi::xml_document doc;
  // XML's own escapes only: no document type, no entity of the document's making is expanded.
  const unsigned flags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol;
  const pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
  if (!r) {
    out.error = std::string("not well formed (") + r.description() + " at byte " + std::to_string(r.offset) + ")";
    return out;
  }
  if (depthOf(doc, kMaxFeedDepth) > kMaxFeedDepth) {
    out.error = "nested deeper than " + std::to_string(kMaxFeedDepth) + " elements";
    return out;
  }
  const pugi::xml_node root = doc.document_element();
  const std::string tag(pictureTag);
  // A game is kept even when both its addresses are blank, so later games do not move up an index.
  for (pugi::xml_node g = root.child("game"); g && out.games.size() < count; g = g.next_sibling("game")) {
    FeedGame game;
    std::string picture = trimmed(g.child(tag.c_str()).child_value());
    // The check stands in its own statement because the next one moves the string away, and the
    // order in which arguments are evaluated is not fixed.
    const bool pictureOk = eng::net::fetchAllowed(picture);
    game.picture = keep(std::move(picture), pictureOk, "picture address");
    std::string link = trimmed(g.child("link").child_value());
    const bool linkOk = eng::UrlOpener::allowed(link);
    game.link = keep(std::move(link), linkOk, "link");
    out.games.push_back(std::move(game));
  }
  return out;
}

}  // namespace promo

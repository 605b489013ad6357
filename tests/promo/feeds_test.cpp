/*
 * Runs readFeed on XML held in strings, with neither a network nor a running game. Each call
 * passes the text, the name of the element that holds the picture, and the most games to take; the
 * result carries either an error or the games in document order. An address that is refused leaves
 * its field empty and a line in the log, while the game itself stays in the list. The tests are
 * independent, apart from the global log that one of them listens to.
 */
#include "promo/Feeds.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "promo_fixture.h"

namespace promo {
namespace {

TEST(Feeds, ReadsTheFirstPictureAndLinkOfEachGameInOrder) {
  // The first game has spaces and a newline around its address and a second image to pass over;
  // the next puts its link first and its picture in CDATA. The limit of 2 leaves out the third.
  const std::string xml =
      "<any><game><image> https://cdn.test/a.png\n</image><image>https://cdn.test/second.png</image>"
      "<link>market://details?id=a</link><other x='1'/></game>"
      "<ignored/><game><link>https://store.test/b</link><image><![CDATA[https://cdn.test/b.png]]></image></game>"
      "<game><image>https://cdn.test/c.png</image></game></any>";
  Feed f = readFeed(xml, "image", 2);
  ASSERT_TRUE(f.ok()) << f.error;
  ASSERT_EQ(f.games.size(), 2u);
  EXPECT_EQ(f.games[0].picture, "https://cdn.test/a.png");
  EXPECT_EQ(f.games[0].link, "market://details?id=a");
  EXPECT_EQ(f.games[1].picture, "https://cdn.test/b.png");
  EXPECT_EQ(f.games[1].link, "https://store.test/b");
}

TEST(Feeds, TheSingleGameFeedReadsItsLandscapePicture) {
  Feed f = readFeed("<r><game><portrait>https://p/p.png</portrait><landscape>https://p/l.png</landscape>"
                    "<link>https://s/x</link></game></r>",
                    "landscape", 1);
  ASSERT_EQ(f.games.size(), 1u);
  EXPECT_EQ(f.games[0].picture, "https://p/l.png");
}

TEST(Feeds, KeepsOnlyAddressesWithAllowedSchemes) {
  struct Case {
    const char* picture;
    const char* link;
    bool pictureKept, linkKept;
  };
  // A picture may be https, or plain http from the local machine only; a link may be http, https
  // or market.
  const Case cases[] = {
      {"https://cdn.test/a.png", "https://store.test/a", true, true},
      {"http://127.0.0.1:9/a.png", "http://store.test/a", true, true},
      {"http://cdn.test/a.png", "market://details?id=a", false, true},
      {"file:///etc/passwd", "file:///etc/passwd", false, false},
      {"javascript:alert(1)", "javascript:alert(1)", false, false},
      {"data:image/png;base64,AAAA", "data:text/html,<b>hi</b>", false, false},
      {"market://details?id=a", "intent://x#Intent;end", false, false},
  };
  std::vector<std::string> logged;
  const int sink = eng::Log::global().addSink([&](std::string_view l) { logged.emplace_back(l); });
  for (const Case& c : cases) {
    logged.clear();
    const std::string xml = std::string("<g><game><image>") + c.picture + "</image><link>" + c.link + "</link></game></g>";
    Feed f = readFeed(xml, "image", 11);
    ASSERT_EQ(f.games.size(), 1u) << xml;
    EXPECT_EQ(!f.games[0].picture.empty(), c.pictureKept) << c.picture;
    EXPECT_EQ(!f.games[0].link.empty(), c.linkKept) << c.link;
    // One line for each address refused: the http picture with a market link logs one, the file:
    // pair two.
    EXPECT_EQ(logged.size(), size_t(!c.pictureKept) + size_t(!c.linkKept)) << xml;
  }
  // The sink writes to a local vector through a reference, so it must leave the global log before
  // that vector goes.
  eng::Log::global().removeSink(sink);
}

TEST(Feeds, RefusesHostileAndBrokenDocuments) {
  const std::string deep = test::nested(30000), laughs = test::billionLaughs();
  const std::string external =
      "<?xml version=\"1.0\"?><!DOCTYPE g [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><g><game><image>&x;</image></game></g>";

  EXPECT_NE(readFeed(deep, "image", 11).error.find("deeper"), std::string::npos);
  // An unclosed, empty or non-XML text is an error, not a feed without games.
  EXPECT_FALSE(readFeed("<games><game>", "image", 11).ok());
  EXPECT_FALSE(readFeed("", "image", 11).ok());
  EXPECT_FALSE(readFeed("not xml at all", "image", 11).ok());
  // Entities of the document's own making are never expanded: the text stays small and is
  // no address at all.
  for (const std::string& doc : {laughs, external}) {
    Feed f = readFeed(doc, "image", 11);
    // Refusing the whole document is as good an outcome as reading it with empty addresses.
    if (!f.ok()) continue;
    for (const FeedGame& g : f.games) {
      EXPECT_TRUE(g.picture.empty());
      EXPECT_TRUE(g.link.empty());
    }
  }
}

TEST(Feeds, AFeedWithFewerGamesGivesWhatItHas) {
  // The limit only cuts: 4 games stay 4, 15 become 11, and an empty root gives none.
  EXPECT_EQ(readFeed(test::carouselXml(4), "image", 11).games.size(), 4u);
  EXPECT_EQ(readFeed(test::carouselXml(15), "image", 11).games.size(), 11u);
  EXPECT_TRUE(readFeed("<games/>", "image", 11).games.empty());
}

}  // namespace
}  // namespace promo

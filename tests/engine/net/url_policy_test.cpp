/*
 * Tables addresses against the rule that decides what may be fetched: https to any host, plain
 * http only to this machine, nothing else.
 */
#include "engine/net/UrlPolicy.h"

#include <gtest/gtest.h>

namespace eng::net {
namespace {

TEST(UrlPolicy, HttpsAnywhereHttpOnlyToThisMachine) {
  struct Case {
    const char* url;
    bool fetched;
  };
  const Case cases[] = {
      {"https://cdn.example.com/mobileGameAd.xml", true},
      {"HTTPS://cdn.example.com/a.png", true},
      {"http://127.0.0.1:8080/feed.xml", true},
      {"http://127.12.0.3/feed.xml", true},
      {"http://localhost/feed.xml", true},
      {"http://[::1]:81/feed.xml", true},
      {"http://cdn.example.com/feed.xml", false},
      {"http://127.0.0.1.evil.example/feed.xml", false},
      {"http://1270.0.0.1/feed.xml", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"data:image/png;base64,AAAA", false},
      {"market://details?id=x", false},
      {"ftp://127.0.0.1/x", false},
      {"https://exa mple.com/", false},
      {"https://", false},
      {"", false},
      {"no scheme at all", false},
  };
  for (const Case& c : cases) EXPECT_EQ(fetchAllowed(c.url), c.fetched) << c.url << ": " << fetchRefusal(c.url);
}

}  // namespace
}  // namespace eng::net

/*
 * Checks the gate between the game and the system's link handler. An address is first tested
 * against the allowed schemes; a refused one is logged and goes no further, while an allowed one
 * is traced and handed to the system handler, if one is set. Capture collects the log lines and
 * trace events, so the tests can see which way an address went.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace {

struct SchemeCase {
  const char* url;
  bool allowed;
};

// Schemes match as a whole and in any case, so httpsx and ttps fail while HTTPS passes. Something
// must follow the colon, but slashes are not required, and whitespace anywhere refuses the
// address.
const SchemeCase kSchemeCases[] = {
    {"https://example.com/game", true},
    {"http://example.com", true},
    {"market://details?id=air.com.unicornsalon.game", true},
    {"HTTPS://EXAMPLE.COM", true},
    {"Market:details", true},
    {"https:", false},               // nothing after the scheme
    {"https", false},                // no colon at all
    {"", false},
    {":https://x", false},           // empty scheme
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"mailto:someone@example.com", false},
    {"httpsx://example.com", false},
    {"ttps://example.com", false},
    {"intent://scan/#Intent;end", false},
    {"https://exa mple.com", false},  // a space
    {"https://example.com\n--flag", false},
    {" https://example.com", false},
};

TEST(UrlOpener, AllowsOnlyTheSchemesTheGameOpens) {
  for (const auto& c : kSchemeCases) EXPECT_EQ(eng::UrlOpener::allowed(c.url), c.allowed) << c.url;
}

// Captures log lines and traced opens for one test.
struct Capture {
  eng::Trace trace;
  std::vector<std::string> logs, opened;
  int sink, obs;
  Capture() {
    // The log is global and outlives the test, so the destructor must remove this sink, which
    // captures this. The trace is a member and ends with the object.
    sink = eng::Log::global().addSink([this](std::string_view l) { logs.emplace_back(l); });
    obs = trace.addObserver([this](const eng::TraceEvent& e) {
      if (e.kind == "open") opened.push_back(e.fields.at(0).second);
    });
  }
  ~Capture() { eng::Log::global().removeSink(sink); }
};

TEST(UrlOpener, RefusedAddressIsLoggedAndNeverReachesTheSystem) {
  Capture cap;
  eng::UrlOpener opener(&cap.trace);
  int calls = 0;
  // The handler would report success, so the false below can only come from the refusal.
  opener.setSystemOpen([&](const std::string&) { ++calls; return true; });
  EXPECT_FALSE(opener.open("file:///tmp/x"));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(cap.opened.empty());
  EXPECT_EQ(cap.logs, std::vector<std::string>{"Refused to open file:///tmp/x"});
}

TEST(UrlOpener, AllowedAddressGoesToTheSystemAndTheTrace) {
  Capture cap;
  eng::UrlOpener opener(&cap.trace);
  std::vector<std::string> handed;
  opener.setSystemOpen([&](const std::string& u) { handed.push_back(u); return true; });
  EXPECT_TRUE(opener.open("market://details?id=x"));
  EXPECT_EQ(handed, std::vector<std::string>{"market://details?id=x"});
  // The trace holds the address in quotes, while the handler gets it bare.
  EXPECT_EQ(cap.opened, std::vector<std::string>{"\"market://details?id=x\""});
  EXPECT_TRUE(cap.logs.empty());
}

TEST(UrlOpener, WithoutSystemHandlerItLogsAndStillCountsAsOpened) {
  Capture cap;
  eng::UrlOpener opener(&cap.trace);
  EXPECT_TRUE(opener.open("https://example.com"));
  EXPECT_EQ(cap.opened.size(), 1u);
  EXPECT_EQ(cap.logs, std::vector<std::string>{"Would open https://example.com"});
}

TEST(UrlOpener, SystemFailureIsLogged) {
  Capture cap;
  eng::UrlOpener opener(&cap.trace);
  // The address passes the scheme check here; the handler's own false becomes the result of
  // open().
  opener.setSystemOpen([](const std::string&) { return false; });
  EXPECT_FALSE(opener.open("http://example.com"));
  EXPECT_EQ(cap.logs, std::vector<std::string>{"Could not open http://example.com"});
}

TEST(UrlOpener, WorksWithoutTrace) {
  Capture cap;
  eng::UrlOpener opener;
  EXPECT_TRUE(opener.open("https://example.com"));
  EXPECT_FALSE(opener.open("ftp://example.com"));
  // One line for the address that would be opened and one for the refusal: logging does not depend
  // on a trace.
  EXPECT_EQ(cap.logs.size(), 2u);
}

}  // namespace

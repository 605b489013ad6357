/*
 * Runs the curl-based fetcher against real HTTP and HTTPS servers on this machine and checks what
 * it accepts, refuses and reports. The fixture registers its routes and then starts the server,
 * which answers on its own thread. A fetch is only begun by fetch(); its callback comes later,
 * while the test polls the fetcher and advances the scheduler. The helper get() wraps that loop,
 * so most cases read as one blocking call that returns a Response.
 */
#include "engine/net/CurlFetcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "net_fixtures.h"

namespace eng::net {
namespace {

using nettest::LocalServer;

struct CurlFetcherTest : ::testing::Test {
  Clock clock;
  // Built on clock, so clock has to be declared first.
  Scheduler sched{clock};
  LocalServer http;

  void SetUp() override {
    auto& r = http.routes();
    r.Get("/feed.xml", [](const httplib::Request& q, httplib::Response& s) {
      s.set_content("<games><game/></games>", "text/xml");
      s.set_header("X-Agent", q.get_header_value("User-Agent"));
    });
    r.Get("/agent", [](const httplib::Request& q, httplib::Response& s) {
      s.set_content(q.get_header_value("User-Agent"), "text/plain");
    });
    // Sets a cookie and redirects within the same fetch, so the next route can tell whether the
    // client sent the cookie back.
    r.Get("/cookie", [](const httplib::Request&, httplib::Response& s) {
      s.set_header("Set-Cookie", "kid=1; Path=/");
      s.set_redirect("/cookie-check");
    });
    r.Get("/cookie-check", [](const httplib::Request& q, httplib::Response& s) {
      s.set_content(q.has_header("Cookie") ? "cookie" : "none", "text/plain");
    });
    // /hop/n makes n redirects before it answers: /hop/3 goes through 2 and 1 to 0, which is
    // three.
    r.Get("/hop/(\\d+)", [](const httplib::Request& q, httplib::Response& s) {
      const int n = std::stoi(q.matches[1]);
      if (n == 0) s.set_content("arrived", "text/plain");
      else s.set_redirect("/hop/" + std::to_string(n - 1));
    });
    r.Get("/to-file", [](const httplib::Request&, httplib::Response& s) { s.set_redirect("file:///etc/passwd"); });
    r.Get("/to-javascript", [](const httplib::Request&, httplib::Response& s) { s.set_redirect("javascript:alert(1)"); });
    r.Get("/big-declared", [](const httplib::Request&, httplib::Response& s) {
      // 100 MB announced and streamed: refused while it arrives.
      const size_t total = 100u << 20;
      // Called again and again with the next offset, 1600 times 64 KB for the whole body. The
      // min() keeps a write within the announced length, and a failed write, as when the client
      // has hung up, ends the stream.
      s.set_content_provider(total, "application/octet-stream", [](size_t offset, size_t length, httplib::DataSink& sink) {
        static const std::string chunk(64 * 1024, 'x');
        return sink.write(chunk.data(), std::min(length, chunk.size())) && offset < (100u << 20);
      });
    });
    r.Get("/big-chunked", [](const httplib::Request&, httplib::Response& s) {
      // 100 MB without a length: only the cap while receiving stops it.
      s.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
        static const std::string chunk(64 * 1024, 'y');
        if (offset >= (100u << 20)) {
          sink.done();
          return true;
        }
        return sink.write(chunk.data(), chunk.size());
      });
    });
    r.Get("/slow", [](const httplib::Request&, httplib::Response& s) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      s.set_content("late", "text/plain");
    });
    // A failed assertion here keeps the test body from running against a server that is not there.
    ASSERT_TRUE(http.start());
  }

  // Fetches one address and waits for its callback. If drive() gives up, the test is marked as
  // failed and an empty Response is returned, so the caller goes on without reading an unset
  // optional. The expectations cannot be ASSERTs, because those return without a value.
  Response get(CurlFetcher& f, const std::string& url, size_t max = kFeedLimit) {
    std::optional<Response> got;
    f.fetch(url, max, [&](Response r) { got = std::move(r); });
    EXPECT_TRUE(nettest::drive(f, sched, [&] { return got.has_value(); })) << url;
    EXPECT_EQ(f.inFlight(), 0u);
    return got.value_or(Response{});
  }
  CurlFetcher::Options opts() {
    CurlFetcher::Options o;
    o.userAgent = "UnicornSalon/1.0";
    // Shorter than the 10 s that drive() waits, so a stuck transfer shows up as the fetcher's own
    // error.
    o.totalTimeoutMs = 5000;
    return o;
  }
};

TEST_F(CurlFetcherTest, FetchesABodyAndNamesTheGame) {
  CurlFetcher f(sched, opts());
  Response r = get(f, http.url("/agent"));
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "UnicornSalon/1.0");
}

// Even an address refused without any network traffic counts as in flight until the scheduler
// runs. Callers can therefore finish their own setup after fetch() returns, before the callback
// touches it.
TEST_F(CurlFetcherTest, CompletionNeverRunsInsideFetch) {
  CurlFetcher f(sched, opts());
  bool ran = false;
  f.fetch("file:///etc/passwd", kFeedLimit, [&](Response) { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(f.inFlight(), 1u);
  sched.advanceBy(0);
  EXPECT_TRUE(ran);
}

// Redirect targets are held to the scheme rules too, and four hops are one too many. All cases
// share one fetcher, so a failed fetch must also leave it fit for the next.
TEST_F(CurlFetcherTest, FailuresCarryAReason) {
  struct Case {
    const char* path;
    const char* reason;  // part of the error
  };
  const Case cases[] = {
      {"/missing", "HTTP status 404"},
      {"/to-file", "refused"},
      {"/to-javascript", "refused"},
      {"/hop/4", "more than 3 redirects"},
      {"/big-declared", "larger"},
      {"/big-chunked", "larger"},
  };
  CurlFetcher f(sched, opts());
  for (const Case& c : cases) {
    Response r = get(f, http.url(c.path));
    EXPECT_FALSE(r.ok) << c.path;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.path << ": " << r.error;
    // A refused download may not hand over more than the limit either.
    EXPECT_LE(r.body.size(), kFeedLimit);
  }
}

TEST_F(CurlFetcherTest, RedirectsUpToThreeHopsAndSendsNoCookies) {
  CurlFetcher f(sched, opts());
  Response r = get(f, http.url("/hop/3"));
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, "arrived");
  r = get(f, http.url("/cookie"));
  EXPECT_EQ(r.body, "none");
}

TEST_F(CurlFetcherTest, RefusesAddressesThatAreNotFetched) {
  CurlFetcher f(sched, opts());
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "data:text/xml,<a/>", "ftp://127.0.0.1/x",
                          "http://example.invalid/feed.xml", "gopher://127.0.0.1/"}) {
    Response r = get(f, url);
    EXPECT_FALSE(r.ok) << url;
    // Status 0 means that no HTTP answer was ever received. The plain http address is in the list
    // because its host is not this machine.
    EXPECT_EQ(r.status, 0) << url;
  }
}

TEST_F(CurlFetcherTest, GivesUpOnAServerThatDoesNotAnswerInTime) {
  CurlFetcher::Options o = opts();
  o.totalTimeoutMs = 300;
  CurlFetcher f(sched, o);
  const auto t0 = std::chrono::steady_clock::now();
  Response r = get(f, http.url("/slow"));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
  // The route sleeps for 1500 ms, so finishing in under 1400 ms proves that the client gave up by
  // itself. The time is read before teardown, where stopping the server may wait for the sleeping
  // handler.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1400));
}

TEST_F(CurlFetcherTest, AnExtraAuthorityThatCannotBeReadIsAProblem) {
  CurlFetcher::Options o = opts();
  o.extraCaFile = "/nonexistent/ca.pem";
  CurlFetcher f(sched, o);
  EXPECT_FALSE(f.problem().empty());
  // The fetch fails even over plain http, which needs no certificate: an unreadable authority file
  // disables the fetcher instead of being passed over.
  EXPECT_FALSE(get(f, http.url("/agent")).ok);
}

// HTTPS with a certificate of our own making: refused against the system's authorities,
// accepted once the test authority is added for the run.
TEST(CurlFetcherTls, SelfSignedServerNeedsTheAddedAuthority) {
  // Declared before the server, so the certificate files are removed only after the server has
  // stopped.
  nettest::Certificates certs;
  ASSERT_TRUE(certs.ok);
  LocalServer https(certs);
  https.routes().Get("/feed.xml", [](const httplib::Request&, httplib::Response& s) { s.set_content("<games/>", "text/xml"); });
  ASSERT_TRUE(https.start());
  Clock clock;
  Scheduler sched(clock);
  auto get = [&](CurlFetcher& f) {
    std::optional<Response> got;
    f.fetch(https.url("/feed.xml"), kFeedLimit, [&](Response r) { got = std::move(r); });
    EXPECT_TRUE(nettest::drive(f, sched, [&] { return got.has_value(); }));
    return got.value_or(Response{});
  };
  CurlFetcher::Options o;
  // Made while extraCaFile is still unset, so it knows only the default authorities.
  CurlFetcher plain(sched, o);
  Response r = get(plain);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());

  o.extraCaFile = certs.ca.string();
  CurlFetcher trusting(sched, o);
  ASSERT_TRUE(trusting.problem().empty()) << trusting.problem();
  r = get(trusting);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, "<games/>");
}

}  // namespace
}  // namespace eng::net

// The carousel against real servers on 127.0.0.1: the game's own fetcher, its clock kept to
// real time while a fetch is in flight, as in a headless replay.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <mutex>

#include "app/FetchPacer.h"
#include "engine/net/CurlFetcher.h"
#include "promo_fixture.h"

namespace promo::test {
namespace {

// What one hostile case may add to the peak: a body of at most 4 MiB and its copies. The
// address sanitizer keeps freed blocks in quarantine, so it is allowed more, still far below
// the 100 MB that an uncapped body would cost. GCC names the sanitizer with a macro, clang as
// a feature.
#if defined(__SANITIZE_ADDRESS__)
#define US_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define US_ADDRESS_SANITIZER
#endif
#endif
#ifdef US_ADDRESS_SANITIZER
constexpr long kCaseBudgetKiB = 64 * 1024;
#else
constexpr long kCaseBudgetKiB = 24 * 1024;
#endif

long peakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

inline const std::string kEndless = "endless";

// The body of a `log` condition for `line`.
std::string logged(const std::string& line) {
  std::string q;
  for (char c : line) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return "log \"" + q + "\"";
}

struct CarouselServerTest : game::test::GameFixture {
  nettest::LocalServer server;
  std::unique_ptr<eng::net::Network> net;
  std::unique_ptr<app::FetchPacer> pacer;
  std::atomic<int> picturesNow{0}, picturesMost{0};
  std::mutex m;
  std::vector<std::string> served;
  std::string carousel = carouselXml(11, "");  // pictures relative until the port is known

  void SetUp() override {
    auto& r = server.routes();
    r.Get("/mobileGameAd2.xml", [this](const httplib::Request&, httplib::Response& s) {
      if (carousel != kEndless) return s.set_content(carousel, "text/xml");
      // 100 MB of feed, streamed: only the cap while receiving stops it.
      s.set_chunked_content_provider("text/xml", [](size_t offset, httplib::DataSink& sink) {
        static const std::string chunk = [] {
          std::string c = "<games>";
          while (c.size() < 256 * 1024) c += "<game><image>x</image></game>";
          return c;
        }();
        if (offset >= (100u << 20)) return sink.done(), true;
        return sink.write(chunk.data(), chunk.size());
      });
    });
    r.Get(R"(/p(\d+)\.png)", [this](const httplib::Request& q, httplib::Response& s) {
      const int now = ++picturesNow;
      picturesMost = std::max(picturesMost.load(), now);
      std::this_thread::sleep_for(std::chrono::milliseconds(15));  // long enough to overlap, were two sent
      {
        std::lock_guard<std::mutex> lock(m);
        served.push_back(q.path);
      }
      s.set_content(nettest::pngBytes(360, 270, std::stoi(q.matches[1]) / 11.0, 0.6, 0.9), "image/png");
      --picturesNow;
    });
    ASSERT_TRUE(server.start());
  }
  void TearDown() override {
    world.stop();
    rt.setNetwork(nullptr);
    net.reset();
    server.stop();
  }
  void startGame(long timeoutMs = 5000) {
    eng::net::CurlFetcher::Options o;
    o.totalTimeoutMs = timeoutMs;
    net = std::make_unique<eng::net::Network>(std::make_unique<eng::net::CurlFetcher>(rt.scheduler(), o), rt.scheduler());
    rt.setNetwork(net.get());
    game::Config cfg = gateOff();
    cfg.feedHost = server.url("/");
    start(cfg);
    pacer = std::make_unique<app::FetchPacer>([this] { return net->busy(); });
    h->onFrame([this] { pacer->step(rt.clock().now()); });
  }
  void host(const std::string& xml) { carousel = xml; }
};

TEST_F(CarouselServerTest, FillsInOrderOnePictureAtATime) {
  std::string xml = carouselXml(11, "");
  for (size_t at = 0; (at = xml.find("<image>p", at)) != std::string::npos;) xml.insert(at += 7, server.url("/"));
  host(xml);
  startGame();
  ASSERT_FALSE(h->waitFor("field currentImage 11", 20000)) << "the carousel did not fill";
  EXPECT_EQ(picturesMost.load(), 1);
  ASSERT_EQ(served.size(), 11u);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(served[i], "/p" + std::to_string(i) + ".png");
  expectHolds("log \"successful, continuing with 10\"");
}

TEST_F(CarouselServerTest, AServerThatNeverAnswersTimesOutAndTheGamePlaysOn) {
  server.routes().Get("/mobileGameAd.xml", [](const httplib::Request&, httplib::Response& s) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    s.set_content("<r/>", "text/xml");
  });
  host("<games>");  // never mind the carousel
  startGame(400);
  ASSERT_FALSE(h->waitFor("scene startPage", 10000));
  const std::string prefix = "Feed failed: " + server.url("/mobileGameAd.xml") + " (Operation timed out after";
  auto timedOut = [&] {
    for (const std::string& l : h->logLines())
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  };
  for (int i = 0; i < 90 && !timedOut(); ++i) h->wait(33.4);
  EXPECT_TRUE(timedOut());
  h->wait(1500);
  EXPECT_FALSE(h->click("playbut"));
  expectHolds("scene selectPage");
}

// Hostile feeds and pictures: each refused with a log line, memory bounded, the game on.
TEST_F(CarouselServerTest, HostileFeedsAndPicturesAreRefused) {
  auto& r = server.routes();
  r.Get("/huge.png", [](const httplib::Request&, httplib::Response& s) {
    s.set_content(nettest::pngHeader(30000, 30000, std::string(4096, '\0')), "image/png");
  });
  r.Get("/truncated.png", [](const httplib::Request&, httplib::Response& s) {
    const std::string png = nettest::pngBytes(400, 300);
    s.set_content(png.substr(0, png.size() / 2), "image/png");
  });
  r.Get("/bomb.gif", [](const httplib::Request&, httplib::Response& s) { s.set_content(nettest::gifClaiming(65535, 65535), "image/gif"); });
  r.Get("/endless.png", [](const httplib::Request&, httplib::Response& s) {
    s.set_chunked_content_provider("image/png", [](size_t offset, httplib::DataSink& sink) {
      static const std::string chunk(256 * 1024, 'z');
      if (offset >= (100u << 20)) return sink.done(), true;
      return sink.write(chunk.data(), chunk.size());
    });
  });
  r.Get("/to-file.png", [](const httplib::Request&, httplib::Response& s) { s.set_redirect("file:///etc/passwd"); });

  const std::string laughs = billionLaughs(), deep = nested(100000), shallowDeep = nested(30000);
  auto onePicture = [this](const std::string& path, const std::string& link = "https://store.test/x") {
    return "<games><game><image>" + server.url(path) + "</image><link>" + link + "</link></game></games>";
  };
  struct Case {
    const char* what;
    std::string feed;
    std::string logged;
  };
  const Case cases[] = {
      {"a billion laughs", laughs, "The carousel feed has 1 games: only their slots fill"},
      {"a 100 MB feed", kEndless, "Feed failed: " + server.url("/mobileGameAd2.xml") +
                                                          " (the body is larger than 262144 bytes)"},
      {"a feed 100,000 elements deep", deep, "Feed failed: " + server.url("/mobileGameAd2.xml") +
                                                 " (the body is larger than 262144 bytes)"},
      {"a feed 30,000 elements deep", shallowDeep, "Feed refused: " + server.url("/mobileGameAd2.xml") +
                                                       " (nested deeper than 32 elements)"},
      {"a file: link", onePicture("/p0.png", "file:///etc/passwd"), "Refused link file:///etc/passwd"},
      {"a javascript: link", onePicture("/p0.png", "javascript:alert(1)"), "Refused link javascript:alert(1)"},
      {"a data: link", onePicture("/p0.png", "data:text/html,hi"), "Refused link data:text/html,hi"},
      {"a data: picture", "<games><game><image>data:image/png;base64,AAAA</image></game></games>",
       "Refused picture address data:image/png;base64,AAAA"},
      {"a redirect to file:", onePicture("/to-file.png"),
       "Carousel picture 0 failed: redirect to file:///etc/passwd refused: scheme \"file\" is not fetched"},
      {"a 30,000 x 30,000 PNG", onePicture("/huge.png"), "Carousel picture 0 failed: picture is 30000 x 30000, more than 2048 x 2048"},
      {"a truncated PNG", onePicture("/truncated.png"), "Carousel picture 0 failed: cannot decode the png picture: outofdata"},
      {"a GIF bomb", onePicture("/bomb.gif"), "Carousel picture 0 failed: picture is 65535 x 65535, more than 2048 x 2048"},
      {"a 100 MB picture", onePicture("/endless.png"), "Carousel picture 0 failed: the body is larger than 4194304 bytes"},
  };
  // A first run with a good feed, so that what the game builds once is built before measuring.
  host(onePicture("/p0.png"));
  startGame();
  ASSERT_FALSE(h->waitFor("log \"successful, continuing with 0\"", 10000));
  h->wait(1200);
  ASSERT_FALSE(h->click("playbut"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.stop();
    host(c.feed);
    startGame();
    ASSERT_FALSE(h->waitFor("scene startPage", 10000));
    const long mark = peakKiB();
    const auto o = h->waitFor(logged(c.logged), 8000);
    EXPECT_FALSE(o) << *o;
    // Nothing hostile costs more than its caps: a body of at most 4 MiB, never the 100 MB.
    EXPECT_LT(peakKiB() - mark, kCaseBudgetKiB) << "peak grew by " << (peakKiB() - mark) << " KiB";
    EXPECT_FALSE(clip("ad_mc2.buttons_mc.inside_0.picture") && c.logged.find("failed") != std::string::npos);
    h->wait(1200);
    EXPECT_FALSE(h->click("playbut"));
    expectHolds("scene selectPage");
  }
}

}  // namespace
}  // namespace promo::test

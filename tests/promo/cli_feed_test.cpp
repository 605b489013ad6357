// The game binary against a local HTTPS feed server: headless, a `waitfor` on the carousel
// behaves as in the window because game time keeps to real time while a fetch is in flight.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "promo_fixture.h"

namespace promo::test {
namespace {

struct CliFeedTest : ::testing::Test {
  nettest::Certificates certs;
  std::unique_ptr<nettest::LocalServer> server;
  std::string dir = certs.dir.string();

  void SetUp() override {
    ASSERT_TRUE(certs.ok);
    server = std::make_unique<nettest::LocalServer>(certs);
    server->routes().Get("/mobileGameAd2.xml", [this](const httplib::Request&, httplib::Response& s) {
      s.set_content(carouselXml(11, server->url("/")), "text/xml");
    });
    server->routes().Get(R"(/p(\d+)\.png)", [](const httplib::Request&, httplib::Response& s) {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      s.set_content(nettest::pngBytes(200, 150), "image/png");
    });
    ASSERT_TRUE(server->start());
  }
  int run(const std::string& script, const std::string& extra, std::string* err = nullptr) {
    const std::string path = dir + "/feed.replay";
    std::ofstream(path) << script;
    const std::string cmd = "SDL_AUDIODRIVER=dummy " + std::string(US_EXE) + " --headless --replay " + path +
                            " --feed-host " + server->url("/") + " " + extra + " >/dev/null 2>" + dir + "/err.txt";
    const int status = std::system(cmd.c_str());
    if (err) {
      std::stringstream ss;
      ss << std::ifstream(dir + "/err.txt").rdbuf();
      *err = ss.str();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(CliFeedTest, FillsTheCarouselFromAnHttpsServerTrustedForTheRun) {
  const std::string script =
      "waitfor scene startPage 10000\n"
      "waitfor field currentImage 11 15000\n"
      "wait 1200\n"
      "click @moregames\n"
      "expect visible @ad_mc2 yes\n"
      "expect exists @ad_mc2.buttons_mc.inside_10.picture yes\n";
  std::string err;
  EXPECT_EQ(run(script, "--ca-file " + certs.ca.string() + " --parental-gate off"), 0) << err;
  // Without the test authority the certificate is refused and the carousel shows only its art.
  const std::string refused =
      "waitfor scene startPage 10000\n"
      "wait 3000\n"
      "expect field currentImage 0\n"
      "expect nolog \"attempting 0\"\n";
  EXPECT_EQ(run(refused, "", &err), 0) << err;
  EXPECT_NE(err.find("Feed failed: " + server->url("/mobileGameAd2.xml")), std::string::npos) << err;
  // An authority that cannot be read is a bad command line.
  EXPECT_EQ(run(refused, "--ca-file " + dir + "/missing.pem", &err), 2);
  EXPECT_NE(err.find("cannot read the certificate authority"), std::string::npos) << err;
}

}  // namespace
}  // namespace promo::test

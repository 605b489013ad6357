// Fixtures for the network tests: pictures made here (real PNGs through cairo, headers
// that lie about their size), and real HTTP and HTTPS servers on 127.0.0.1 that the tests
// start and stop themselves, with certificates made by openssl at test time.
#pragma once

#include <cairo.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Scheduler.h"
#include "engine/net/Fetcher.h"

namespace nettest {

// A w x h PNG filled with one colour and a white disc.
inline std::string pngBytes(int w, int h, double r = 1, double g = 0.4, double b = 0.7) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* c = cairo_create(s);
  cairo_set_source_rgb(c, r, g, b);
  cairo_paint(c);
  cairo_set_source_rgb(c, 1, 1, 1);
  cairo_arc(c, w / 2.0, h / 2.0, std::min(w, h) / 4.0, 0, 6.2832);
  cairo_fill(c);
  cairo_destroy(c);
  std::string out;
  cairo_surface_write_to_png_stream(
      s,
      [](void* closure, const unsigned char* data, unsigned int len) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), len);
        return CAIRO_STATUS_SUCCESS;
      },
      &out);
  cairo_surface_destroy(s);
  return out;
}

inline uint32_t crc32(const std::string& data) {
  uint32_t c = 0xffffffffu;
  for (unsigned char ch : data) {
    c ^= ch;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
  }
  return c ^ 0xffffffffu;
}

inline std::string be32(uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A PNG signature and header chunk claiming w x h, followed by `tail`.
inline std::string pngHeader(uint32_t w, uint32_t h, const std::string& tail = {}) {
  const std::string ihdr = "IHDR" + be32(w) + be32(h) + std::string("\x08\x06\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + be32(crc32(ihdr)) + tail;
}

// A GIF whose logical screen claims w x h, with one tiny frame.
inline std::string gifClaiming(uint16_t w, uint16_t h) {
  std::string g = "GIF89a";
  g += char(w & 0xff);
  g += char(w >> 8);
  g += char(h & 0xff);
  g += char(h >> 8);
  g += std::string("\x80\x00\x00", 3);              // a global table of two colours
  g += std::string("\x00\x00\x00\xff\xff\xff", 6);
  g += std::string("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);  // a 1 x 1 frame
  g += std::string("\x02\x02\x44\x01\x00\x3b", 6);
  return g;
}

// Runs the scheduler and polls the fetcher until `done` or 10 s of wall time.
template <class Done>
bool drive(eng::net::Fetcher& f, eng::Scheduler& s, Done done, double wallSeconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    f.poll();
    s.advanceBy(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// A self-signed authority and a server certificate for 127.0.0.1 signed by it, in a fresh
// directory.
struct Certificates {
  std::filesystem::path dir, ca, cert, key, selfCert, selfKey;
  bool ok = false;
  Certificates() {
    dir = std::filesystem::temp_directory_path() / ("salon-certs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ca = dir / "ca.pem";
    cert = dir / "server.pem";
    key = dir / "server.key";
    const std::string d = dir.string(), o = US_OPENSSL;
    const std::string cmds =
        o + " req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=SalonTestCA -keyout " + d + "/ca.key -out " + d +
        "/ca.pem 2>/dev/null && " + o + " req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout " + d +
        "/server.key -out " + d + "/server.csr 2>/dev/null && printf 'subjectAltName=IP:127.0.0.1\\n' > " + d +
        "/ext.cnf && " + o + " x509 -req -in " + d + "/server.csr -CA " + d + "/ca.pem -CAkey " + d +
        "/ca.key -CAcreateserial -days 2 -extfile " + d + "/ext.cnf -out " + d + "/server.pem 2>/dev/null";
    ok = std::system(cmds.c_str()) == 0;
  }
  ~Certificates() { std::filesystem::remove_all(dir); }
};

// A server on 127.0.0.1, on a port of its own choosing, listening on its own thread.
class LocalServer {
 public:
  LocalServer() : server_(std::make_unique<httplib::Server>()) {}
  LocalServer(const Certificates& c)
      : server_(std::make_unique<httplib::SSLServer>(c.cert.c_str(), c.key.c_str())), https_(true) {}
  ~LocalServer() { stop(); }

  httplib::Server& routes() { return *server_; }
  bool start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    for (int i = 0; i < 200 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return server_->is_running();
  }
  void stop() {
    if (thread_.joinable()) {
      server_->stop();
      thread_.join();
    }
  }
  std::string url(const std::string& path) const {
    return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  bool https_ = false;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace nettest

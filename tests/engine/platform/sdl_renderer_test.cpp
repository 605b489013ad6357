/*
 * Checks how OpenGL renderer names are sorted into CPU rasterizers and GPUs, and that a host logs
 * its first frame on screen once, with the time since launch. The second test listens on the
 * global log while a host presents two frames.
 */
#include "engine/platform/SdlRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/display/Symbol.h"
#include "engine/platform/SdlHost.h"

namespace {

TEST(SdlRenderer, RasterizersOnTheCpuAreToldFromGpus) {
  struct Case {
    const char* glRenderer;
    bool cpu;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"Google SwiftShader", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},  // LLVM, but a GPU
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"Adreno (TM) 640", false},
      {"Mali-G78", false},
      {"Apple M1", false},
      {"", false},  // not OpenGL
  };
  for (const auto& c : cases) EXPECT_EQ(eng::isSoftwareRasterizer(c.glRenderer), c.cpu) << c.glRenderer;
}

TEST(SdlHost, TheFirstFrameOnScreenIsLoggedOnce) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::vector<std::string> lines;
  // Other parts log here too, so the sink keeps only lines with this prefix; otherwise the counts
  // below would depend on them.
  const int sink = eng::Log::global().addSink([&](std::string_view l) {
    if (l.starts_with("First frame on screen ")) lines.emplace_back(l);
  });
  {
    eng::Runtime rt;
    auto d = eng::Drawing::make();
    d->fill(eng::Path().rect(0, 0, 100, 100), eng::Paint::solid(eng::Color::hex(0x00ff00)));
    auto root = eng::Symbol::make("Root", 1);
    root->draw(d);
    rt.stage().setRoot(root);
    eng::SdlHost::Options opt;
    // Setting the launch 40 ms back gives the logged time a known lower bound without sleeping.
    opt.launched = std::chrono::steady_clock::now() - std::chrono::milliseconds(40);
    eng::SdlHost host(rt, opt);
    ASSERT_TRUE(host.ok()) << SDL_GetError();
    EXPECT_TRUE(lines.empty());
    host.present();
    ASSERT_EQ(lines.size(), 1u);
    // std::stoi stops at the first character that is not a digit, so text after the number does no
    // harm.
    const int ms = std::stoi(lines[0].substr(std::string("First frame on screen ").size()));
    EXPECT_GE(ms, 40);
    // A still stage would skip the second frame; moving the root gives it something to draw, so
    // the unchanged line count means something.
    rt.stage().root().setX(30);
    host.present();
    EXPECT_EQ(lines.size(), 1u);
  }
  eng::Log::global().removeSink(sink);
}

}  // namespace

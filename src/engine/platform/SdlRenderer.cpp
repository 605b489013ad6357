#include "engine/platform/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// Mesa's CPU rasterizers, Google's, and the generic names drivers give them.
constexpr std::string_view kCpuRasterizers[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                                "swiftshader", "lavapipe"};

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// The renderer named by SDL_RENDER_DRIVER, "" for none.
std::string hintedDriver() {
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return hint ? lower(hint) : "";
}

// A Linux desktop (X11, Wayland, the console) has a GPU only if the kernel shows one.
bool desktopWithoutGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* video = SDL_GetCurrentVideoDriver();
  const std::string driver = video ? lower(video) : "";
  if (driver != "x11" && driver != "wayland" && driver != "kmsdrm") return false;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().starts_with("renderD")) return false;
  return true;
#else
  return false;
#endif
}

std::string nameOf(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(r, &info) == 0 && info.name ? info.name : "";
}

// The OpenGL renderer string of an OpenGL renderer, "" for others.
std::string glRendererOf(SDL_Renderer* r) {
  if (!lower(nameOf(r)).starts_with("opengl")) return "";
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* s = get ? get(kGlRenderer) : nullptr;
  return s ? reinterpret_cast<const char*>(s) : "";
}

WindowRenderer accelerated(SDL_Window* w, const char* why);

// Our compositor into the window's own surface.
WindowRenderer software(SDL_Window* w, const std::string& why) {
  // Without this SDL backs the window's surface with an OpenGL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(w)) {
    logLine(std::string("No window surface: ") + SDL_GetError());
    return accelerated(w, "the window has no surface");
  }
  logLine("Renderer: software, " + why);
  return {nullptr, true};
}

WindowRenderer accelerated(SDL_Window* w, const char* why) {
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
  if (r) logLine("Renderer: " + nameOf(r) + ", " + why);
  return {r, false};
}

}  // namespace

bool isSoftwareRasterizer(std::string_view glRenderer) {
  const std::string s = lower(glRenderer);
  return std::any_of(std::begin(kCpuRasterizers), std::end(kCpuRasterizers),
                     [&](std::string_view name) { return s.find(name) != std::string::npos; });
}

WindowRenderer createWindowRenderer(SDL_Window* w, RendererChoice choice) {
  const std::string hinted = hintedDriver();
  if (choice == RendererChoice::Software || hinted == "software") return software(w, "as asked");
  if (!hinted.empty()) {  // another renderer by name: the player's choice, wherever it runs
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, 0);
    if (r) logLine("Renderer: " + nameOf(r) + ", as asked");
    return r ? WindowRenderer{r, false} : software(w, "the renderer asked for failed");
  }
  if (desktopWithoutGpuDevice()) return software(w, "no GPU device");
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
  if (!r) return software(w, "no accelerated renderer");
  const std::string gl = glRendererOf(r);
  if (isSoftwareRasterizer(gl)) {
    SDL_DestroyRenderer(r);
    return software(w, "OpenGL runs on the CPU (" + gl + ")");
  }
  logLine("Renderer: " + nameOf(r) + (gl.empty() ? "" : ", " + gl));
  return {r, false};
}

}  // namespace eng

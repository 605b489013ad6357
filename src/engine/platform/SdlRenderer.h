// How the window draws: on the GPU when the machine has one (SDL's OpenGL or GLES renderer),
// with our own software compositor otherwise, blending into the window's surface. OpenGL on a
// machine without a GPU runs on the CPU: it costs start-up time and tens of megabytes, and
// redraws the whole back buffer every frame, where the window's surface keeps its pixels and
// the compositor repaints only what changed.
#pragma once

#include <string_view>

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

enum class RendererChoice { Auto, Software };

// The window's way of drawing: an SDL renderer, or none and software (the window's surface,
// made with SDL's framebuffer acceleration off so that SDL loads no OpenGL behind it).
struct WindowRenderer {
  SDL_Renderer* renderer = nullptr;
  bool software = false;
  bool ok() const { return renderer || software; }
};

// The window's renderer:
//  - software when asked for (here, or by SDL_RENDER_DRIVER=software);
//  - on a Linux desktop without a GPU device (no DRM render node), software;
//  - otherwise the accelerated renderer, unless the OpenGL renderer it reports is a
//    software rasterizer (a virtual display, a machine without a driver): then software.
// Logs which it chose and why; neither when the window has no surface and no renderer.
WindowRenderer createWindowRenderer(SDL_Window* w, RendererChoice choice);

// An OpenGL renderer string naming a rasterizer that runs on the CPU.
bool isSoftwareRasterizer(std::string_view glRenderer);

}  // namespace eng

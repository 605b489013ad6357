// How the window draws: on the GPU when the machine has one, with SDL's software renderer
// otherwise. OpenGL on a machine without a GPU runs on the CPU: it costs start-up time and
// tens of megabytes, and redraws the whole back buffer every frame, where the software
// renderer keeps its pixels and the compositor repaints only what changed.
#pragma once

#include <string_view>

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

enum class RendererChoice { Auto, Software };

// The window's renderer, or null when none can be made:
//  - the software renderer when asked for (here, or by SDL_RENDER_DRIVER=software), with
//    SDL's framebuffer acceleration off so that SDL loads no OpenGL behind it;
//  - on a Linux desktop without a GPU device (no DRM render node), the software renderer;
//  - otherwise the accelerated renderer, unless the OpenGL renderer it reports is a
//    software rasterizer (a virtual display, a machine without a driver): then software.
// Logs which renderer it chose and why.
SDL_Renderer* createWindowRenderer(SDL_Window* w, RendererChoice choice);

// An OpenGL renderer string naming a rasterizer that runs on the CPU.
bool isSoftwareRasterizer(std::string_view glRenderer);

}  // namespace eng

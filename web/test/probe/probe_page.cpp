// The dependency probe as a page: draws the probe picture on the main thread and again on a
// worker thread (the page must be cross-origin isolated for that), shows it through SDL's
// renderer, opens the mixer and plays a short chime, then reports to the test driver in
// window.usProbe.
#include "probe_drawing.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <emscripten.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kFont = "/font.otf";

struct Page {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    cairo_surface_t* picture = nullptr;
    probe::Checks checks;
    std::thread worker;
    std::atomic<bool> workerDone{false};
    unsigned long long workerSum = 0;
    bool workerChecksOk = false;
    std::vector<Sint16> chime;
    Mix_Chunk* chunk = nullptr;
    int frames = 0;
    bool reported = false;
};

Page page;

EM_JS(void, tellPage, (int ok, const char* log), {
    window.usProbe = {done: true, ok: !!ok, log: UTF8ToString(log)};
});

void addCheck(const char* name, bool passed, const std::string& value) {
    page.checks.log += std::string(name) + ": " + value + (passed ? "\n" : " FAILED\n");
    page.checks.ok = page.checks.ok && passed;
}

void openMixer() {
    bool open = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    addCheck("mixer", open, open ? "open" : Mix_GetError());
    if (!open) return;
    // A soft two-note chime, 0.3 s, stereo.
    const int rate = 44100, n = rate * 3 / 10;
    page.chime.resize(n * 2);
    for (int i = 0; i < n; ++i) {
        double t = double(i) / rate, f = i < n / 2 ? 880.0 : 1320.0;
        double v = std::sin(2 * M_PI * f * t) * std::exp(-6 * t) * 6000;
        page.chime[i * 2] = page.chime[i * 2 + 1] = Sint16(v);
    }
    page.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(page.chime.data()),
                                   Uint32(page.chime.size() * sizeof(Sint16)));
    addCheck("chime", page.chunk && Mix_PlayChannel(-1, page.chunk, 0) >= 0,
             page.chunk ? "playing" : Mix_GetError());
}

void report() {
    addCheck("worker thread", page.workerChecksOk &&
                                  page.workerSum == probe::pixelSum(page.picture),
             page.workerChecksOk ? "same picture" : "checks failed");
    std::printf("%s", page.checks.log.c_str());
    std::printf("probe %s\n", page.checks.ok ? "passed" : "failed");
    std::fflush(stdout);
    tellPage(page.checks.ok, page.checks.log.c_str());
    page.reported = true;
}

void frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_RenderClear(page.renderer);
    SDL_RenderCopy(page.renderer, page.texture, nullptr, nullptr);
    SDL_RenderPresent(page.renderer);
    if (++page.frames == 1) EM_ASM(performance.mark("first-frame"));
    if (!page.reported && page.workerDone.load()) {
        report();
    }
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    page.window = SDL_CreateWindow("probe", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   probe::kWidth, probe::kHeight, 0);
    page.renderer = SDL_CreateRenderer(page.window, -1, 0);
    page.texture = SDL_CreateTexture(page.renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STATIC, probe::kWidth, probe::kHeight);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(page.renderer, &info);
    addCheck("renderer", page.texture != nullptr, info.name ? info.name : "none");

    page.picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, probe::kWidth, probe::kHeight);
    probe::Checks drawn = probe::draw(page.picture, kFont);
    page.checks.log += drawn.log;
    page.checks.ok = page.checks.ok && drawn.ok;
    SDL_UpdateTexture(page.texture, nullptr, cairo_image_surface_get_data(page.picture),
                      cairo_image_surface_get_stride(page.picture));
    // The worker draws once the main thread is done with cairo: waiting for one of cairo's
    // locks would block the browser's thread.
    page.worker = std::thread([] {
        cairo_surface_t* s =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, probe::kWidth, probe::kHeight);
        page.workerChecksOk = probe::draw(s, kFont).ok;
        page.workerSum = probe::pixelSum(s);
        cairo_surface_destroy(s);
        page.workerDone = true;
    });
    // Detached at once: joining, or detaching a thread that has ended (musl joins it then),
    // would block the browser's thread.
    page.worker.detach();

    openMixer();
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}

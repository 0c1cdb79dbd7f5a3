/*
 * Opens a hidden SDL window and renderer and installs a render device on them, so that a headless
 * run really draws. Construction can stop at any step; device_ then stays null, which is what ok()
 * tests. Present notes the time, lets the headless backend do its part, then waits for the
 * drawing.
 */
#include "DrawingBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace lb::bench {

DrawingBackend::DrawingBackend(int width, int height) : HeadlessBackend(width, height) {
    // The final 0 keeps a driver already chosen in the environment; SDL reads the variable during
    // the init below.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "drawing bench: SDL cannot start: %s\n", SDL_GetError());
        return;
    }
    window_ = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (!window_) return;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    rendererName_ = info.name ? info.name : "?";
    device_ = std::make_unique<SdlRenderDevice>(renderer_);
    SetRenderDevice(device_.get());
}

DrawingBackend::~DrawingBackend() {
    // Teardown runs backwards: the engine lets go of the device before it is freed, and the device
    // goes before its renderer.
    SetRenderDevice(nullptr);
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DrawingBackend::Finish() {
    // Reading a pixel back makes the GPU finish the frame first.
    uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

void DrawingBackend::Present() {
    presentStarted_ = std::chrono::steady_clock::now();
    HeadlessBackend::Present();
    // With drawing switched off there is no render device, so warm-up frames skip the wait.
    if (!renderDevice() || !device_->TakeFrameFinished()) return;
    Finish();
    SDL_RenderPresent(renderer_);
}

}  // namespace lb::bench

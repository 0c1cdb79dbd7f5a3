#pragma once
// A headless engine backend (fixed step, scripted input) that draws for real: an SDL window
// on the offscreen video driver with the GPU renderer the player gets (OpenGL through Mesa
// here), else SDL's software renderer. Present waits until the GPU has finished the frame, so
// a frame's time includes its drawing.
#include <chrono>
#include <memory>
#include <string>

#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlRenderDevice.h"

struct SDL_Window;
struct SDL_Renderer;

namespace lb::bench {

class DrawingBackend : public HeadlessBackend {
public:
    DrawingBackend(int width, int height);
    ~DrawingBackend() override;
    DrawingBackend(const DrawingBackend&) = delete;
    DrawingBackend& operator=(const DrawingBackend&) = delete;

    bool ok() const { return device_ != nullptr; }
    const std::string& rendererName() const { return rendererName_; }
    SdlRenderDevice& device() { return *device_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // While off, the engine sees no render device (warm-up without drawing).
    void SetDrawing(bool on) { SetRenderDevice(on ? device_.get() : nullptr); }

    void Present() override;
    // When the engine last handed a frame over (the CPU's part of the frame ends there).
    std::chrono::steady_clock::time_point presentStarted() const { return presentStarted_; }
    // Blocks until everything sent so far is drawn.
    void Finish();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
    std::string rendererName_;
    std::chrono::steady_clock::time_point presentStarted_{};
};

}  // namespace lb::bench

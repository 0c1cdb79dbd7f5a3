#pragma once
// Deterministic backend for tests, bots and benchmarks: no window, no audio device, a fixed 1/60 s
// step, scripted pointer and keys, and a record of every link opened.
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace lb {

class HeadlessBackend : public Backend {
public:
    HeadlessBackend(int width = 1280, int height = 720) : width_(width), height_(height) {}

    // ---- scripting: each call shapes the input of the next frame ------------------------------
    void PressPointer(Vec2 screen);   // goes down next frame and stays held
    void MovePointer(Vec2 screen);
    void ReleasePointer();            // goes up next frame
    void PressSecond(Vec2 screen);    // a second finger goes down next frame and stays
    void ReleaseSecond();             // and goes up next frame
    void PressKey(Key k);             // went down next frame
    void SetScreenSize(int w, int h) { width_ = w; height_ = h; }
    void SetFocus(bool f) { focus_ = f; }
    void RequestQuit() { quit_ = true; }

    // ---- what the game did ---------------------------------------------------------------------
    std::vector<std::string> linksOpened;
    int framesPresented = 0;

    // Devices the render and audio code plug in (recording stand-ins for tests).
    void SetRenderDevice(RenderDevice* d) { render_ = d; }
    void SetAudioDevice(AudioDevice* d) { audio_ = d; }

    bool PollInput(InputFrame& frame) override;
    double RealDeltaSeconds() override { return 1.0 / 60.0; }
    void Present() override { ++framesPresented; }
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    bool hasFocus() const override { return focus_; }
    RenderDevice* renderDevice() override { return render_; }
    AudioDevice* audioDevice() override { return audio_; }
    bool OpenLink(const std::string& url) override {
        linksOpened.push_back(url);
        return true;
    }

private:
    int width_, height_;
    bool focus_ = true;
    bool quit_ = false;
    InputFrame next_{};
    bool held_ = false;
    Vec2 pos_{};
    bool secondHeld_ = false;
    Vec2 secondPos_{};
    RenderDevice* render_ = nullptr;
    AudioDevice* audio_ = nullptr;
};

}  // namespace lb

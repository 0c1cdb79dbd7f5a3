#pragma once
// Deterministic backend for tests, bots and benchmarks: no window, no audio device, a fixed 1/60 s
// step, scripted pointer, keys and game controller, and a record of every link opened. The
// controller is one of SDL's virtual joysticks, read through the same SdlGamepads as a real one.
#include <array>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/sdl/SdlGamepads.h"

struct _SDL_Joystick;

namespace lb {

class HeadlessBackend : public Backend {
public:
    HeadlessBackend(int width = 1280, int height = 720) : width_(width), height_(height) {}
    ~HeadlessBackend() override;

    // ---- scripting: each call shapes the input of the next frame ------------------------------
    void PressPointer(Vec2 screen);   // goes down next frame and stays held
    void MovePointer(Vec2 screen);
    void ReleasePointer();            // goes up next frame
    void PressSecond(Vec2 screen);    // a second finger goes down next frame and stays
    void ReleaseSecond();             // and goes up next frame
    void TapPointer(Vec2 screen);     // goes down and up again within the next frame
    void PressKey(Key k);             // went down next frame
    void HoldKey(Key k, bool held);   // goes down next frame and stays held until let go
    void SetScreenSize(int w, int h) { width_ = w; height_ = h; }
    void SetFocus(bool f) { focus_ = f; }
    void RequestQuit() { quit_ = true; }

    // A virtual controller: plugged in (false when SDL cannot make one), its buttons and sticks
    // (-1..1, y down) as from the next frame, and pulled out again. One at a time.
    bool AttachController();
    void SetPadButton(PadButton b, bool held);
    void SetPadStick(bool right, Vec2 v);
    void DetachController();
    bool controllerAttached() const { return virtual_ != nullptr; }

    // ---- what the game did ---------------------------------------------------------------------
    std::vector<std::string> linksOpened;
    bool offersFiles = false;  // like a browser, which hands a file over as a download
    std::vector<std::string> filesOffered;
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
    bool OfferFile(const std::string& path) override {
        if (offersFiles) filesOffered.push_back(path);
        return offersFiles;
    }

private:
    int width_, height_;
    bool focus_ = true;
    bool quit_ = false;
    InputFrame next_{};
    bool held_ = false;
    Vec2 pos_{};
    std::array<bool, static_cast<size_t>(Key::Count)> keysHeld_{};
    bool secondHeld_ = false;
    Vec2 secondPos_{};
    RenderDevice* render_ = nullptr;
    AudioDevice* audio_ = nullptr;
    SdlGamepads gamepads_;
    _SDL_Joystick* virtual_ = nullptr;
    int virtualIndex_ = -1;
};

}  // namespace lb

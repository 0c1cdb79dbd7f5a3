#pragma once
// The real backend: one resizable window with an SDL_Renderer (vsync, and a frame cap at
// Time::targetFrameRate()), the mouse's left button and the first finger as one pointer, the
// keyboard, game controllers (SdlGamepads), fullscreen on F11 or Alt+Enter, and quitting through
// the window's close button.
// With SDL_VIDEODRIVER=offscreen it draws with the software renderer and needs no display.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <SDL_rect.h>

#include "platform/Backend.h"
#include "platform/sdl/SdlGamepads.h"

struct SDL_Window;
struct SDL_Renderer;

namespace lb {

class SdlRenderDevice;

class SdlBackend : public Backend {
public:
    // Where the window stands when it is not fullscreen, and whether it is.
    struct WindowState {
        int x = 0, y = 0;
        int width = 1280, height = 720;
        bool fullscreen = false;
        bool operator==(const WindowState&) const = default;
    };
    struct Options {
        int width = 1280;
        int height = 720;
        std::optional<SDL_Point> position;  // empty: centred; kept on a display when it is off all of them
        bool fullscreen = false;
        std::string title = "Last Barricade";
        std::string iconFile;               // a PNG for the window's icon; empty: none
        std::string controllerMappings;     // SDL_GameControllerDB lines a player added; may be missing
        bool vsync = true;
        // Every frame lasts exactly 1/60 s of game time, however long it took (screenshots:
        // the same frame number shows the same picture on every run).
        bool fixedStep = false;
        // The share of the window's pixels (each way) the picture is drawn at, 0.25 to 1, then
        // stretched over the window; 0 chooses by the screen (AutoRenderScale).
        float renderScale = 0;
    };
    // Full resolution up to kSharpLines lines (every phone held sideways), and that many lines
    // on taller screens, where the extra pixels cost fill and are too small to see.
    static constexpr int kSharpLines = 1440;
    static float AutoRenderScale(int drawableHeight);
    // Starts SDL's video, the window and the renderer. nullptr when they cannot start; then
    // `error` says why and `noDisplay` tells whether it is because no display could be reached.
    static std::unique_ptr<SdlBackend> Create(const Options& opt, std::string& error, bool& noDisplay);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool PollInput(InputFrame& frame) override;
    double RealDeltaSeconds() override;
    // Shows the frame if one was drawn, then waits out the rest of the frame period (asleep when
    // nothing was drawn).
    void Present() override;
    int screenWidth() const override;
    int screenHeight() const override;
    // False while the window is unfocused or minimised: nobody is looking, nothing is drawn.
    bool hasFocus() const override { return focus_ && !minimized_; }
    RenderDevice* renderDevice() override;
    AudioDevice* audioDevice() override { return audio_; }
    // Only http, https and mailto links are handed to the desktop (a browser: a new tab).
    bool OpenLink(const std::string& url) override;
#ifdef __EMSCRIPTEN__
    // In a browser page: the page's animation frames drive the loop, and a file is downloaded.
    bool RunFrames(const std::function<bool()>& frame, const std::function<void()>& done) override;
    bool OfferFile(const std::string& path) override;
#endif

    // The audio device is made by the audio code; the backend only hands it out.
    void SetAudioDevice(AudioDevice* d) { audio_ = d; }
    void ToggleFullscreen();
    // The windowed size and position (kept while fullscreen) and the fullscreen flag.
    WindowState windowState() const;
    bool offscreen() const { return offscreen_; }
    SDL_Window* window() const { return window_; }

private:
    SdlBackend() = default;
    void HandlePointerDown(float x, float y, InputFrame& f);
    void HandlePointerUp(InputFrame& f);
    void ApplyRenderScale();
    void SetIcon(const std::string& file);
    void NoteWindowed();  // remembers the geometry while the window is not fullscreen

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
    SdlGamepads gamepads_;
    AudioDevice* audio_ = nullptr;
    bool offscreen_ = false;
    bool focus_ = true;
    bool minimized_ = false;
    bool quit_ = false;
    bool held_ = false;
    int64_t finger_ = -1;              // the finger that holds the pointer, -1 for the mouse
    float pointerX_ = 0, pointerY_ = 0;
    int64_t second_ = -1;              // a second finger, which only presses UI widgets
    float secondX_ = 0, secondY_ = 0;
    WindowState windowed_{};           // the last windowed geometry
    uint64_t lastDelta_ = 0;           // performance counter at the previous RealDeltaSeconds
    uint64_t nextFrame_ = 0;           // performance counter when the next frame may start
    bool ttf_ = false, img_ = false;
    bool fixedStep_ = false;
    float renderScale_ = 0;  // as asked: 0 follows the window's size
};

}  // namespace lb

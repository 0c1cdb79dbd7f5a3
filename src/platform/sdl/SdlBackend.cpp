#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/sdl/SdlRenderDevice.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>

#include "platform/web/WebPage.h"
#endif

namespace lb {

namespace {

Key MapKey(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_AC_BACK: return Key::Escape;  // Android's back button
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_R: return Key::R;
        case SDL_SCANCODE_F11: return Key::F11;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_0: case SDL_SCANCODE_KP_0: return Key::Num0;
        case SDL_SCANCODE_1: case SDL_SCANCODE_KP_1: return Key::Num1;
        case SDL_SCANCODE_2: case SDL_SCANCODE_KP_2: return Key::Num2;
        case SDL_SCANCODE_3: case SDL_SCANCODE_KP_3: return Key::Num3;
        case SDL_SCANCODE_4: case SDL_SCANCODE_KP_4: return Key::Num4;
        case SDL_SCANCODE_5: case SDL_SCANCODE_KP_5: return Key::Num5;
        case SDL_SCANCODE_6: case SDL_SCANCODE_KP_6: return Key::Num6;
        case SDL_SCANCODE_7: case SDL_SCANCODE_KP_7: return Key::Num7;
        case SDL_SCANCODE_8: case SDL_SCANCODE_KP_8: return Key::Num8;
        case SDL_SCANCODE_9: case SDL_SCANCODE_KP_9: return Key::Num9;
        default: return Key::Unknown;
    }
}

// The scancodes whose held state InputFrame reports, one per Key.
void FillHeld(InputFrame& f) {
    int n = 0;
    const Uint8* state = SDL_GetKeyboardState(&n);
    for (int sc = 0; sc < n; ++sc) {
        if (!state[sc]) continue;
        const Key k = MapKey(static_cast<SDL_Scancode>(sc));
        if (k != Key::Unknown) f.keysHeld[static_cast<size_t>(k)] = true;
    }
}

// A saved position from another monitor layout could leave the window where no display shows
// it: then it is centred on the first display. The size is kept within that display too.
void FitOnDisplays(SdlBackend::Options& o) {
    const int displays = SDL_GetNumVideoDisplays();
    SDL_Rect first{0, 0, 0, 0};
    if (displays < 1 || SDL_GetDisplayUsableBounds(0, &first) != 0 || first.w <= 0) return;
    if (!o.position) return;
    const SDL_Rect win{o.position->x, o.position->y, o.width, o.height};
    for (int i = 0; i < displays; ++i) {
        SDL_Rect bounds, seen;
        // Enough of the title bar on a display to grab it.
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && SDL_IntersectRect(&win, &bounds, &seen) && seen.w >= 64 &&
            seen.h >= 32)
            return;
    }
    o.width = std::min(o.width, first.w);
    o.height = std::min(o.height, first.h);
    o.position.reset();
}

bool NoDisplayError(const char* driver) {
    // Without SDL_VIDEODRIVER, SDL tries the desktop drivers; none answering means no display.
    return driver == nullptr || std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0;
}

}  // namespace

namespace {
// The memory a very large window needs: measured, a screenshot of 8192 or 16384 pixels square
// peaks at a little over six copies of a frame beside the 2.6 GB the game holds at any size.
constexpr size_t kFramesInMemory = 7;
constexpr size_t kGameBytes = size_t{3} << 30;
// Below this a frame is no concern (and a browser must not be asked for gigabytes to find out).
constexpr size_t kLargeFrameBytes = size_t{64} << 20;

// Whether the memory a window of w x h needs can be had: asked for once and given back untouched.
bool RoomForWindow(int w, int h) {
    const size_t frame = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    if (frame <= kLargeFrameBytes) return true;
    void* room = std::malloc(frame * kFramesInMemory + kGameBytes);
    std::free(room);
    return room != nullptr;
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& opt, std::string& error, bool& noDisplay) {
    noDisplay = false;
#if defined(__GLIBC__)
    // A software GL driver (Mesa's llvmpipe) takes a block of some 200 KB per rasteriser thread
    // for every frame it draws and gives it back at the end. glibc handed the top of its heap
    // to the kernel each time, so every frame faulted those megabytes in again and flushed every
    // thread's TLB: keep a few megabytes of free top. Blocks of a megabyte and more (decoded
    // pictures) still get a mapping of their own, returned as soon as they are freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (requested && !*requested) requested = nullptr;
#if defined(__linux__) && !defined(__ANDROID__)
    // Without a desktop session SDL would fall back to drawing off-screen into nothing (after
    // the display libraries have printed their complaints): say so instead.
    if (!requested && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        noDisplay = true;
        return nullptr;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        noDisplay = NoDisplayError(requested);
        return nullptr;
    }
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    const char* driver = SDL_GetCurrentVideoDriver();
    b->offscreen_ = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (b->offscreen_ && !requested) {
        // SDL's last resort when no desktop driver answered: there is no display to show on.
        error = "no desktop video driver could start";
        noDisplay = true;
        return nullptr;
    }
    Options placed = opt;
#ifdef __EMSCRIPTEN__
    // The window is the page's canvas, which the page's style sizes to fill the page.
    double cssW = 0, cssH = 0;
    if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) == EMSCRIPTEN_RESULT_SUCCESS && cssW >= 1 && cssH >= 1) {
        placed.width = static_cast<int>(cssW);
        placed.height = static_cast<int>(cssH);
    }
    placed.position.reset();
    placed.fullscreen = false;  // a page goes full screen only from a player's touch
#endif
    // A frame lives in memory several times over (the window's surface, the renderer's work, a
    // screenshot's read-back), and SDL does not survive running out halfway: a window too large
    // for the memory there is is refused in one line.
    if (!RoomForWindow(placed.width, placed.height)) {
        error = "not enough memory for a " + std::to_string(placed.width) + "x" + std::to_string(placed.height) + " window";
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Off-screen the software renderer's picture is shown nowhere, yet SDL would hand the window's
    // surface to a GL renderer of its own (Mesa's software GL, some 90 MB resident) to show it.
    if (b->offscreen_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is not also a finger
    FitOnDisplays(placed);
    const int x = placed.position ? placed.position->x : SDL_WINDOWPOS_CENTERED;
    const int y = placed.position ? placed.position->y : SDL_WINDOWPOS_CENTERED;
    b->window_ = SDL_CreateWindow(placed.title.c_str(), x, y, placed.width, placed.height,
                                  SDL_WINDOW_RESIZABLE | (b->offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN));
    if (!b->window_) {
        error = SDL_GetError();
        noDisplay = NoDisplayError(requested);
        return nullptr;
    }
    b->NoteWindowed();
    if (!placed.iconFile.empty()) b->SetIcon(placed.iconFile);
    if (placed.fullscreen) b->ToggleFullscreen();
    Uint32 flags = b->offscreen_ ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (opt.vsync && !b->offscreen_) flags |= SDL_RENDERER_PRESENTVSYNC;
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, flags);
    if (!b->renderer_) {
        Log::Debug(std::string("no GPU renderer (") + SDL_GetError() + "), drawing in software");
        b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!b->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    b->ttf_ = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error = std::string("SDL_image: ") + IMG_GetError();
        return nullptr;
    }
    b->img_ = true;
    b->device_ = std::make_unique<SdlRenderDevice>(b->renderer_);
    b->gamepads_.Start(opt.controllerMappings);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(b->renderer_, &info);
    Log::Debug(std::string("video driver ") + (driver ? driver : "?") + ", renderer " + (info.name ? info.name : "?"));
    b->fixedStep_ = opt.fixedStep;
    b->renderScale_ = opt.renderScale;
    b->ApplyRenderScale();
    b->lastDelta_ = SDL_GetPerformanceCounter();
    b->nextFrame_ = b->lastDelta_;
    return b;
}

SdlBackend::~SdlBackend() {
    device_.reset();  // textures and fonts before the renderer and TTF
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttf_) TTF_Quit();
    if (img_) IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

RenderDevice* SdlBackend::renderDevice() { return device_.get(); }

float SdlBackend::AutoRenderScale(int drawableHeight) {
    return drawableHeight > kSharpLines ? static_cast<float>(kSharpLines) / static_cast<float>(drawableHeight) : 1.f;
}

void SdlBackend::ApplyRenderScale() {
    if (renderScale_ > 0) {
        device_->SetRenderScale(renderScale_);
        return;
    }
    int w = 0, h = 0;
    device_->OutputSize(w, h);
    device_->SetRenderScale(AutoRenderScale(h));
}

int SdlBackend::screenWidth() const {
    int w = 0, h = 0;
    device_->OutputSize(w, h);
    return w;
}

int SdlBackend::screenHeight() const {
    int w = 0, h = 0;
    device_->OutputSize(w, h);
    return h;
}

void SdlBackend::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Debug(std::string("cannot change fullscreen: ") + SDL_GetError());
}

void SdlBackend::SetIcon(const std::string& file) {
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        Log::Debug("no window icon (" + file + "): " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void SdlBackend::NoteWindowed() {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

SdlBackend::WindowState SdlBackend::windowState() const {
    WindowState s = windowed_;
    s.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    return s;
}

void SdlBackend::HandlePointerDown(float x, float y, InputFrame& f) {
    pointerX_ = x;
    pointerY_ = y;
    if (!held_) f.pointerDown = true;
    held_ = true;
}

void SdlBackend::HandlePointerUp(InputFrame& f) {
    if (held_) f.pointerUp = true;
    held_ = false;
    finger_ = -1;
}

bool SdlBackend::PollInput(InputFrame& f) {
    f = InputFrame{};
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
                if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    NoteWindowed();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus_ = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    focus_ = false;
                    HandlePointerUp(f);  // a press cannot outlive the focus
                    if (second_ >= 0) f.secondUp = true;
                    second_ = -1;
                }
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimized_ = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    minimized_ = false;
                // What was on show may be gone: the next frame is drawn even if nothing moved.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    device_->MarkPictureLost();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ApplyRenderScale();
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: device_->MarkPictureLost(); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && finger_ < 0)
                    HandlePointerDown(static_cast<float>(e.button.x), static_cast<float>(e.button.y), f);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && finger_ < 0) {
                    pointerX_ = static_cast<float>(e.button.x);
                    pointerY_ = static_cast<float>(e.button.y);
                    HandlePointerUp(f);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && finger_ < 0) {
                    pointerX_ = static_cast<float>(e.motion.x);
                    pointerY_ = static_cast<float>(e.motion.y);
                }
                break;
            case SDL_MOUSEWHEEL: f.wheel += e.wheel.preciseY; break;
            case SDL_FINGERDOWN:
                if (finger_ < 0 && !held_) {
                    finger_ = e.tfinger.fingerId;
                    HandlePointerDown(e.tfinger.x * winW, e.tfinger.y * winH, f);
                } else if (second_ < 0 && e.tfinger.fingerId != finger_) {
                    second_ = e.tfinger.fingerId;
                    secondX_ = e.tfinger.x * winW;
                    secondY_ = e.tfinger.y * winH;
                    f.secondDown = true;
                }
                break;
            case SDL_FINGERMOTION:
                if (e.tfinger.fingerId == finger_) {
                    pointerX_ = e.tfinger.x * winW;
                    pointerY_ = e.tfinger.y * winH;
                } else if (e.tfinger.fingerId == second_) {
                    secondX_ = e.tfinger.x * winW;
                    secondY_ = e.tfinger.y * winH;
                }
                break;
            case SDL_FINGERUP:
                if (e.tfinger.fingerId == finger_) {
                    pointerX_ = e.tfinger.x * winW;
                    pointerY_ = e.tfinger.y * winH;
                    HandlePointerUp(f);
                } else if (e.tfinger.fingerId == second_) {
                    secondX_ = e.tfinger.x * winW;
                    secondY_ = e.tfinger.y * winH;
                    second_ = -1;
                    f.secondUp = true;
                }
                break;
            case SDL_KEYDOWN: {
                if (e.key.repeat) break;
                const Key k = MapKey(e.key.keysym.scancode);
                if (k == Key::F11 || (k == Key::Return && (e.key.keysym.mod & KMOD_ALT))) ToggleFullscreen();
                if (k != Key::Unknown) f.keysDown[static_cast<size_t>(k)] = true;
                break;
            }
            default: break;
        }
    }
    FillHeld(f);
    gamepads_.Poll(f.pad);
    // Window coordinates to drawable pixels (they differ on high-density screens).
    const float sx = static_cast<float>(screenWidth()) / static_cast<float>(winW > 0 ? winW : 1);
    const float sy = static_cast<float>(screenHeight()) / static_cast<float>(winH > 0 ? winH : 1);
    f.pointerHeld = held_;
    f.pointerPosition = {pointerX_ * sx, pointerY_ * sy};
    f.secondHeld = second_ >= 0;
    f.secondPosition = {secondX_ * sx, secondY_ * sy};
    return !quit_;
}

double SdlBackend::RealDeltaSeconds() {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (fixedStep_) {
        lastDelta_ = now;
        return 1.0 / Time::targetFrameRate();
    }
    const double dt = static_cast<double>(now - lastDelta_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastDelta_ = now;
    return dt;
}

#ifdef __EMSCRIPTEN__
// The page's animation frames pace the game; nothing waits here.
void SdlBackend::Present() {
    // An unchanged frame is not drawn, and the canvas keeps showing the last one.
    const bool drawn = device_->TakeFrameFinished();
    if (drawn) SDL_RenderPresent(renderer_);
    web::FrameShown(drawn);
}

bool SdlBackend::RunFrames(const std::function<bool()>& frame, const std::function<void()>& done) {
    web::RunFrames(frame, done);
    return false;
}

bool SdlBackend::OfferFile(const std::string& path) { return web::DownloadFile(path); }
#else
void SdlBackend::Present() {
    // A frame the render system left undrawn (unchanged, or the window unseen) is not shown
    // again.
    const bool drawn = device_->TakeFrameFinished();
    if (drawn) SDL_RenderPresent(renderer_);
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t period = freq / static_cast<uint64_t>(Time::targetFrameRate());
    const uint64_t now = SDL_GetPerformanceCounter();
    nextFrame_ += period;
    if (nextFrame_ + period < now || nextFrame_ > now + 2 * period) {
        nextFrame_ = now;  // fell behind (or the clock jumped): start counting afresh
        return;
    }
    // One sleep to the next frame, no spinning: a phone's battery matters more than a
    // millisecond of cadence, which the display's vsync evens out where there is one.
    // (Not SDL_WaitEventTimeout: without a native wait, as off-screen and on Android, SDL 2
    // polls for events every millisecond; the next frame reads them anyway.)
    if (now >= nextFrame_) return;  // a late frame: the next one is due already
    const uint64_t ms = (nextFrame_ - now) * 1000 / freq;
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}
#endif

namespace {

// A file:// URL is opened only for an existing folder (the share sheet shows where a picture
// went); files could be programs, so they are never handed to the desktop.
bool IsFolderUrl(const std::string& url) {
    constexpr const char* kScheme = "file://";
    if (url.rfind(kScheme, 0) != 0) return false;
    std::string path;
    for (size_t i = std::strlen(kScheme); i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size() && std::isxdigit(static_cast<unsigned char>(url[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(url[i + 2]))) {
            path += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += url[i];
        }
    }
    std::error_code ec;
    return !path.empty() && path.find('\0') == std::string::npos && std::filesystem::is_directory(path, ec);
}

}  // namespace

bool SdlBackend::OpenLink(const std::string& url) {
    const bool allowed = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 ||
                         url.rfind("mailto:", 0) == 0 || IsFolderUrl(url);
    if (!allowed) {
        Log::Debug("link not opened (scheme not allowed): " + url);
        return false;
    }
#ifdef __EMSCRIPTEN__
    return web::OpenLink(url);
#endif
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Debug("cannot open link " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace lb

#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <filesystem>
#include <optional>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Time.h"

extern "C" void lb_web_keep_helpers();  // library.js

namespace lb::web {

namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<void()> done;
    double next = 0;  // page time the next frame is due, ms
};

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

void Tick(void*) {
    Loop& loop = TheLoop();
    const double now = emscripten_get_now();
    if (loop.next == 0 && Time::targetFrameRate() > 240) {
        // Asked for more frames than any screen shows (a speed measurement): frames as fast as
        // the page can run them instead of the animation frames.
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    }
    // The game steps assume at most 60 frames a second: a faster screen skips animation frames
    // that come before the next frame is due (with some slack, since none arrives exactly on
    // time); a frame late by more than a period starts the count afresh.
    const double period = 1000.0 / Time::targetFrameRate();
    if (loop.next > 0 && now < loop.next - period * 0.25) return;
    loop.next = (loop.next > 0 && now - loop.next < period) ? loop.next + period : now + period;
    if (loop.frame()) return;
    emscripten_cancel_main_loop();
    loop.done();
}

}  // namespace

void RunFrames(const std::function<bool()>& frame, const std::function<void()>& done) {
    Loop& loop = TheLoop();
    loop.frame = frame;
    loop.done = done;
    lb_web_keep_helpers();
    // fps 0: the browser's animation frames; false: return to the caller, which returns to the
    // page (no exception unwinds through the game's code).
    emscripten_set_main_loop_arg(&Tick, nullptr, 0, false);
}

void PersistFiles() {
    EM_ASM({
        if (Module.lbPersist) Module.lbPersist();
    });
}

void FrameShown(bool drawn) {
    // The scene's name goes to the page when it changes (tests wait for it).
    static std::string shown;
    const std::string& scene = Engine::Get().sceneName();
    const bool changed = scene != shown;
    if (changed) shown = scene;
    EM_ASM({
        if (Module.lbFrameShown) Module.lbFrameShown($0 ? UTF8ToString($1) : null, !!$2);
    }, changed, scene.c_str(), drawn);
}

bool OpenLink(const std::string& url) {
    // With noopener the browser answers null even when the tab opened, so there is nothing to check.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
    return true;
}

bool DownloadFile(const std::string& path) {
    const std::optional<std::string> bytes = Files::ReadAll(path);
    if (!bytes) return false;
    const std::string name = std::filesystem::path(path).filename().string();
    EM_ASM({ Module.lbDownload(UTF8ToString($0), HEAPU8.subarray($1, $1 + $2)); }, name.c_str(), bytes->data(),
           bytes->size());
    return true;
}

}  // namespace lb::web

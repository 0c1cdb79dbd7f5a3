// The crowded battle drawn for real: the stress battle's 300 zombies through the SDL renderer on
// the offscreen video driver, at 1280x720 and 1920x1080, and beside it, in the same run, the
// peer: a plain SDL_RenderCopy loop of the same number of sprites of the same sizes (each quad
// of the game's frame copied unrotated, same texture, same source, same side lengths, same
// order), a peer frame after each game frame. Each frame waits for the GPU to finish, so frames
// per second count the drawing.
// Goals: fill <= 4x the screen, <= 60 draw calls, frames per second at least the peer's, and no
// heap allocation in a drawn steady frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <tuple>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "DrawingBackend.h"
#include "StressBattle.h"
#include "platform/Log.h"
#include "support/CountingNew.h"

namespace {

using namespace lb;
using Clock = std::chrono::steady_clock;

constexpr double kFillGoal = 4;
constexpr int kDrawCallGoal = 60;
constexpr int kWarmUpFrames = 30;  // drawn frames before timing: textures and text images made
constexpr int kTimedFrames = 120;

struct SizeResult {
    std::string renderer;
    double gameFps = 0, peerFps = 0, cpuMs = 0;
    int quads = 0, drawCalls = 0;
    double fill = 0, allocsPerFrame = 0;
    std::vector<std::pair<double, std::string>> biggest;  // fill by atlas, largest first
};

struct DrawGoals {
    std::map<std::string, SizeResult> sizes;
    ~DrawGoals() {
        if (sizes.empty()) return;
        std::printf("\nCrowded battle drawn (300 zombies):\n");
        for (const auto& [name, r] : sizes) {
            const double ratio = r.peerFps > 0 ? r.gameFps / r.peerFps : 0;
            std::printf("  %-9s  %s renderer: %.1f fps (peer %.1f fps, ratio %.2fx; goal >= 1.00x: %s), "
                        "%.2f ms of CPU before the frame is handed over\n",
                        name.c_str(), r.renderer.c_str(), r.gameFps, r.peerFps, ratio, ratio >= 1 ? "met" : "MISSED",
                        r.cpuMs);
            std::printf("  %-9s  per frame: quads %d, draw calls %d (goal <= %d: %s), fill %.2fx the screen (goal <= %.0fx: %s), "
                        "heap allocations per frame %.2f (goal 0: %s)\n",
                        name.c_str(), r.quads, r.drawCalls, kDrawCallGoal, r.drawCalls <= kDrawCallGoal ? "met" : "MISSED",
                        r.fill, kFillGoal, r.fill <= kFillGoal ? "met" : "MISSED", r.allocsPerFrame,
                        r.allocsPerFrame == 0 ? "met" : "MISSED");
            std::printf("  %-9s  fill by atlas in the last frame:", name.c_str());
            for (const auto& [f, atlas] : r.biggest) std::printf(" %s %.2fx", atlas.c_str(), f);
            std::printf("\n");
        }
        std::fflush(stdout);
    }
};

DrawGoals& Goals() {
    static DrawGoals g;
    return g;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The peer: the logged quads, each one SDL_RenderCopy (a solid quad is one filled rectangle).
void DrawPeer(SDL_Renderer* r, const std::vector<SdlRenderDevice::CopyQuad>& quads) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const auto& q : quads) {
        const SDL_FRect dst{q.cx - q.w * 0.5f, q.cy - q.h * 0.5f, q.w, q.h};
        if (!q.texture) {
            SDL_SetRenderDrawColor(r, 255, 255, 255, 128);
            SDL_RenderFillRectF(r, &dst);
            continue;
        }
        const SDL_Rect src{q.sx, q.sy, q.sw, q.sh};
        SDL_RenderCopyF(r, q.texture, q.sw > 0 && q.sh > 0 ? &src : nullptr, &dst);
    }
}

void BM_DrawCrowdedBattle(benchmark::State& state) {
    Log::SetVerbose(false);
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    lb::test::TraceCountedAllocations(std::getenv("LB_BENCH_TRACE") != nullptr);
    bench::DrawingBackend backend(w, h);
    if (!backend.ok()) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    // LB_BENCH_TRIANGLE_COST=N measures the outline policy at another triangle price.
    if (const char* price = std::getenv("LB_BENCH_TRIANGLE_COST")) backend.device().SetTriangleCostPerSide(std::strtof(price, nullptr));
    backend.SetDrawing(false);  // the simulation's warm-up needs no pictures
    bench::StressBattle battle("draw", backend);
    backend.SetDrawing(true);
    for (int i = 0; i < kWarmUpFrames; ++i) battle.Step();

    SizeResult result;
    result.renderer = backend.rendererName();
    std::vector<double> frameMs, cpuMs, peerMs;
    long allocations = 0;
    int frames = 0;
    double quads = 0, drawCalls = 0, filled = 0;  // summed over the timed frames
    std::vector<SdlRenderDevice::CopyQuad> peerQuads;
    peerQuads.reserve(8192);
    // After each game frame the peer draws that frame's quads: the crowd changes from frame to
    // frame (zombies freeze and thaw, supports land), and one frame drawn over and over would be
    // lighter or heavier than the game's. The two take turns, so both meet the same load on a
    // shared machine.
    backend.device().LogQuads(&peerQuads);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        lb::test::StartCountingAllocations();
        battle.Step();  // simulation, draw list, SDL's queue; Present waits for the GPU
        allocations += lb::test::StopCountingAllocations();
        const auto t1 = Clock::now();
        frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        cpuMs.push_back(std::chrono::duration<double, std::milli>(backend.presentStarted() - t0).count());
        ++frames;
        const RenderStats& stats = backend.device().lastFrameStats();
        quads += stats.quads;
        drawCalls += stats.drawCalls;
        filled += stats.filledPixels;
        const auto p0 = Clock::now();
        DrawPeer(backend.renderer(), peerQuads);
        backend.Finish();
        SDL_RenderPresent(backend.renderer());
        peerMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - p0).count());
    }
    backend.device().LogQuads(nullptr);
    std::map<std::string, double> byAtlas;
    for (const auto& q : peerQuads) {
        const std::string_view n = q.name;
        const std::string atlas = q.texture ? std::string(n.substr(0, n.find('/'))) : "solid";
        byAtlas[n.find('/') == std::string_view::npos && q.texture ? "text" : atlas] += q.fill / (double(w) * h);
    }
    for (const auto& [atlas, f] : byAtlas) result.biggest.emplace_back(f, atlas);
    if (std::getenv("LB_BENCH_FILL")) {
        std::map<std::string, std::pair<double, int>> bySprite;
        for (const auto& q : peerQuads) {
            auto& e = bySprite[std::string(q.name.find('/') == std::string_view::npos ? "text" : q.name)];
            e.first += q.fill / (double(w) * h);
            ++e.second;
        }
        std::vector<std::tuple<double, int, std::string>> top;
        for (const auto& [n, e] : bySprite) top.emplace_back(e.first, e.second, n);
        std::sort(top.rbegin(), top.rend());
        const size_t shown = std::string_view(std::getenv("LB_BENCH_FILL")) == "all" ? top.size() : 25;
        for (size_t i = 0; i < top.size() && i < shown; ++i)
            std::fprintf(stderr, "%-40s %.3fx in %d quads\n", std::get<2>(top[i]).c_str(), std::get<0>(top[i]), std::get<1>(top[i]));
    }
    std::sort(result.biggest.rbegin(), result.biggest.rend());
    result.gameFps = 1000.0 / Median(frameMs);
    result.peerFps = 1000.0 / Median(peerMs);
    result.cpuMs = Median(cpuMs);
    // The crowd changes (supports land, zombies freeze and thaw): means over the timed frames.
    result.quads = frames ? static_cast<int>(quads / frames + 0.5) : 0;
    result.drawCalls = frames ? static_cast<int>(drawCalls / frames + 0.5) : 0;
    result.fill = frames ? filled / frames / (static_cast<double>(w) * h) : 0;
    result.allocsPerFrame = frames ? static_cast<double>(allocations) / frames : 0;
    state.counters["fps"] = result.gameFps;
    state.counters["peer_fps"] = result.peerFps;
    state.counters["quads"] = result.quads;
    state.counters["draw_calls"] = result.drawCalls;
    state.counters["fill"] = result.fill;
    Goals().sizes[std::to_string(w) + "x" + std::to_string(h)] = result;
}
BENCHMARK(BM_DrawCrowdedBattle)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);

}  // namespace

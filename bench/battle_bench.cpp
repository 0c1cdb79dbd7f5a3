// Two battle benchmarks on the real battle scene, headless:
//  - a stress battle: 300 live zombies of mixed kinds (walkers, flyers, a boss), a held touch
//    firing the minigun and a support landing every second; the median cost of one frame and
//    the heap allocations per frame after warm-up (counted by the shared counting operator new;
//    LB_BENCH_TRACE=1 prints the call stack of each one to stderr);
//  - a whole 10-wave level played by the autoplay bot: simulated seconds per wall second.
// Goals: no allocation per frame in steady play; a frame within 1 % of a 60 fps frame
// (167 µs); the bot's level at least 300 times faster than real time.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/BattleDriver.h"
#include "progress/GunData.h"
#include "battle/DefenseSystems.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/StartLevel.h"
#include "battle/TheLevel.h"
#include "battle/TheObjectPoolingManager.h"
#include "battle/TheZombieManager.h"
#include "battle/Zombie.h"
#include "battle/ZombieHealth.h"
#include "battle/ItemsSystem.h"
#include "content/Boot.h"
#include "content/Scenes.h"
#include "core/TheEventManager.h"
#include "platform/AudioClip.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/ContentLoader.h"
#include "progress/Definitions.h"
#include "progress/LevelData.h"
#include "progress/SuData.h"
#include "progress/TheDataManager.h"
#include "progress/TheWeaponManager.h"
#include "progress/WeData.h"
#include "progress/ZombieData.h"
#include "support/CountingNew.h"
#include "StressBattle.h"
#include "support/QuietDevice.h"

namespace {

using namespace lb;
namespace fs = std::filesystem;

constexpr float kFrameBudgetUs = 1e6f / 60.0f * 0.01f;  // 1 % of a 60 fps frame
constexpr double kSpeedGoal = 300;                       // simulated seconds per wall second

// The results against their goals, printed once every benchmark has run.
struct BattleGoals {
    double medianUs = -1, allocsPerFrame = -1, allocatingPct = -1, speed = -1;
    double drawnUs = -1, drawnAllocsPerFrame = -1;
    int quads = 0;
    int poolGrowth = 0, won = 0;
    ~BattleGoals() {
        if (medianUs < 0 && speed < 0) return;
        std::printf("\nBattle (headless):\n");
        if (medianUs >= 0) {
            std::printf("  stress frame, 300 zombies   median %.1f us  (goal <= %.0f us: %s)\n", medianUs, kFrameBudgetUs,
                        medianUs <= kFrameBudgetUs ? "met" : "MISSED");
            std::printf("  heap allocations per frame  %.2f, in %.1f %% of frames  (goal 0: %s); pools grew by %d\n",
                        allocsPerFrame, allocatingPct, allocsPerFrame == 0 ? "met" : "MISSED", poolGrowth);
        }
        if (drawnUs >= 0 && medianUs >= 0)
            std::printf("  with its draw list          median %.1f us: %.1f us to sort, place and list %d quads "
                        "(%.2fx the simulation); heap allocations per frame %.2f  (goal 0: %s)\n",
                        drawnUs, drawnUs - medianUs, quads, medianUs > 0 ? (drawnUs - medianUs) / medianUs : 0,
                        drawnAllocsPerFrame, drawnAllocsPerFrame == 0 ? "met" : "MISSED");
        if (speed >= 0)
            std::printf("  bot, ten-wave level         %.0fx real time, %s  (goal >= %.0fx: %s)\n", speed,
                        won ? "won" : "lost", kSpeedGoal, speed >= kSpeedGoal ? "met" : "MISSED");
        std::fflush(stdout);
    }
};

BattleGoals& Goals() {
    static BattleGoals g;
    return g;
}

// The stress frame, headless (`draw` false) or with its draw list built and played into a device
// that draws nothing: the CPU work of drawing without the GPU's.
void StressFrames(benchmark::State& state, bool draw) {
    Log::SetVerbose(false);
    // Resolve the printed offsets with addr2line -f -C -e lb_bench.
    lb::test::TraceCountedAllocations(std::getenv("LB_BENCH_TRACE") != nullptr);
    HeadlessBackend backend{1280, 720};
    lb::test::QuietDevice quiet;
    if (draw) backend.SetRenderDevice(&quiet);
    bench::StressBattle battle("stress", backend);
    MainCode_Gameplay* gp = MainCode_Gameplay::Instance;

    std::vector<double> us;
    us.reserve(1 << 16);
    long allocations = 0;
    int frames = 0, allocatingFrames = 0;
    for (auto _ : state) {
        lb::test::StartCountingAllocations();
        const auto t0 = std::chrono::steady_clock::now();
        battle.Step();
        const auto t1 = std::chrono::steady_clock::now();
        const long made = lb::test::StopCountingAllocations();
        allocations += made;
        allocatingFrames += made > 0;
        ++frames;
        if (us.size() < us.capacity()) us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(us.begin(), us.end());
    state.counters["median_frame_us"] = us.empty() ? 0 : us[us.size() / 2];
    state.counters["budget_us"] = kFrameBudgetUs;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
    state.counters["allocating_frames_pct"] = frames ? 100.0 * allocatingFrames / frames : 0;
    state.counters["zombies_alive"] = battle.aliveZombies();
    int growth = 0;
    for (const PoolingObject& pool : TheObjectPoolingManager::Instance->LIST_POOLING_OBECJT) {
        growth += pool.iGrowth;
        if (pool.iGrowth > 0 && std::getenv("LB_BENCH_POOLS"))
            std::fprintf(stderr, "pool %s grew by %d\n", std::string(EnumName(pool.ePoollingObject)).c_str(), pool.iGrowth);
    }
    state.counters["pool_growth"] = growth;  // copies added to the authored pools, warm-up included
    if (draw) {
        Goals().drawnUs = state.counters["median_frame_us"];
        Goals().drawnAllocsPerFrame = state.counters["allocs_per_frame"];
        Goals().quads = quiet.quads;
        return;
    }
    Goals().medianUs = state.counters["median_frame_us"];
    Goals().allocsPerFrame = state.counters["allocs_per_frame"];
    Goals().allocatingPct = state.counters["allocating_frames_pct"];
    Goals().poolGrowth = growth;
    state.counters["minigun"] = Soldier::Instance->WEAPON_MANAGER.CURRENT_GUN_DATA &&
                                Soldier::Instance->WEAPON_MANAGER.CURRENT_GUN_DATA->ORIGINAL_DATA.eWeapon == WEAPON::m134;
    state.counters["status_playing"] = gp && gp->eGameStatus == MainCode_Gameplay::GAME_STATUS::playing;
}

void BM_StressBattle(benchmark::State& state) { StressFrames(state, false); }
BENCHMARK(BM_StressBattle)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_StressBattleDrawList(benchmark::State& state) { StressFrames(state, true); }
BENCHMARK(BM_StressBattleDrawList)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_BotLevelTenWaves(benchmark::State& state) {
    Log::SetVerbose(false);
    double simulated = 0, wall = 0;
    int won = 0, runs = 0, waves = 0;
    for (auto _ : state) {
        HeadlessBackend backend{1280, 720};
        bench::BattleWorld world("bot", backend);
        world.StrongLoadout();
        // Level 1 stretched to ten waves.
        const std::string path = "Levels/Configs/Level_1";
        if (LevelData* level = Resources::Load<LevelData>(path)) level->iTotalWave = 10;
        BattleDriver driver(&backend, true);
        driver.UseBot();
        Engine::Get().SetBackend(&driver);
        world.StartBattle(1);
        driver.BattleStarted();
        const auto t0 = std::chrono::steady_clock::now();
        int frames = 0;
        while (!driver.decided() && frames < 60 * 60 * 60) {
            Engine::Get().RunFrame();
            driver.CheckDecision();
            ++frames;
        }
        const auto t1 = std::chrono::steady_clock::now();
        simulated += frames / 60.0;
        wall += std::chrono::duration<double>(t1 - t0).count();
        won += MainCode_Gameplay::Instance && MainCode_Gameplay::Instance->bWon;
        waves = TheLevel::Instance ? TheLevel::Instance->iCurrentWave : -1;
        ++runs;
        Engine::Get().SetBackend(&backend);
    }
    state.counters["sim_seconds_per_wall_second"] = wall > 0 ? simulated / wall : 0;
    state.counters["goal"] = kSpeedGoal;
    state.counters["simulated_s"] = runs ? simulated / runs : 0;
    state.counters["won"] = runs ? static_cast<double>(won) / runs : 0;
    state.counters["waves_reached"] = waves;
    Goals().speed = state.counters["sim_seconds_per_wall_second"];
    Goals().won = won == runs;
}
BENCHMARK(BM_BotLevelTenWaves)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

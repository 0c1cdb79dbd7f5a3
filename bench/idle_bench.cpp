// CPU use of the game when nothing moves: the title screen (a new player) and level selection
// (a returning player: no check-in, no tutorial), each run by the real game binary in its window (offscreen video driver, the GPU renderer, dummy audio, 60 fps
// cap). Each screen runs twice, for a short and a long time; the difference of the process CPU
// time (all threads: the GPU driver's, the mixer's) over the difference of wall time is the cost
// of the settled screen alone, start-up and the opening animations cancelled out.
// Goal: at most 10 % of one core.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "StressBattle.h"
#include "platform/Calendar.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "progress/TheDataManager.h"

namespace {

namespace fs = std::filesystem;
constexpr double kIdleGoal = 0.10;  // of one core

struct Run {
    double cpuSeconds = -1, wallSeconds = 0;
};

// Runs the game for `frames` frames; its CPU time from the kernel's accounting of the child.
Run RunGame(const std::vector<std::string>& args, const fs::path& dataDir) {
    Run r;
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return r;
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "opengl", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::vector<std::string> all{BENCH_GAME_BINARY, "--data-dir", dataDir.string(), "--seed", "1"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return r;
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.cpuSeconds = static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
                   static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
    return r;
}

struct IdleGoals {
    std::map<std::string, double> cores;
    ~IdleGoals() {
        if (cores.empty()) return;
        std::printf("\nIdle screens (game process, GPU renderer, after the screen settles):\n");
        for (const auto& [name, c] : cores) {
            if (c < 0)
                std::printf("  %-16s could not be measured (the game did not run): MISSED\n", name.c_str());
            else
                std::printf("  %-16s %.1f %% of a core  (goal <= %.0f %%: %s)\n", name.c_str(), c * 100, kIdleGoal * 100,
                            c <= kIdleGoal ? "met" : "MISSED");
        }
        std::fflush(stdout);
    }
};

IdleGoals& Goals() {
    static IdleGoals g;
    return g;
}

// A save folder of a player who has won level 1 and claimed today's check-in, so that level
// selection opens with no popup and no tutorial over it.
void PrepareReturningPlayer(const fs::path& dir) {
    lb::Log::SetVerbose(false);
    lb::HeadlessBackend backend;
    lb::bench::BattleWorld world("idle_save", backend);
    lb::ThePlayerData& rec = world.Record();
    rec.SetStar(0, 3);
    const lb::Date today = lb::Calendar::Today();
    rec.iCurrentDay = 1;
    rec.iCheckInDay = today.day;
    rec.iCheckInMonth = today.month;
    rec.iCheckInYear = today.year;
    lb::TheDataManager::Instance->SaveDataPlayer();
    lb::Settings::Flush();
    fs::remove_all(dir);
    fs::copy(world.root / "data", dir, fs::copy_options::recursive);
    fs::copy_file(world.root / "settings.json", dir / "settings.json", fs::copy_options::overwrite_existing);
}

// `settle` frames to reach the settled screen, then `measured` more in the long run.
void MeasureIdle(benchmark::State& state, const char* name, std::vector<std::string> args, int settle, int measured,
                 bool returning) {
    const fs::path data = fs::temp_directory_path() / ("lb_idle_" + std::to_string(::getpid()));
    double cores = -1;
    for (auto _ : state) {
        std::vector<std::string> shortArgs = args, longArgs = args;
        shortArgs.insert(shortArgs.end(), {"--frames", std::to_string(settle)});
        longArgs.insert(longArgs.end(), {"--frames", std::to_string(settle + measured)});
        // Each run from the same save, so that both show the same screens.
        const auto fresh = [&] {
            if (returning)
                PrepareReturningPlayer(data);
            else
                fs::remove_all(data);
        };
        fresh();
        const Run a = RunGame(shortArgs, data);
        fresh();
        const Run b = RunGame(longArgs, data);
        if (a.cpuSeconds < 0 || b.cpuSeconds < 0 || b.wallSeconds <= a.wallSeconds) continue;
        cores = (b.cpuSeconds - a.cpuSeconds) / (b.wallSeconds - a.wallSeconds);
    }
    if (!getenv("LB_KEEP")) fs::remove_all(data);
    state.counters["cores"] = cores;
    Goals().cores[name] = cores;
}

// The loading bar takes 5 s; the play button's entrance settles within 2 s more.
void BM_IdleTitle(benchmark::State& state) { MeasureIdle(state, "title", {}, 60 * 8, 60 * 4, false); }
BENCHMARK(BM_IdleTitle)->Unit(benchmark::kSecond)->Iterations(1);

void BM_IdleLevelSelection(benchmark::State& state) {
    MeasureIdle(state, "level selection", {"--scene", "LevelSelection"}, 60 * 5, 60 * 4, true);
}
BENCHMARK(BM_IdleLevelSelection)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

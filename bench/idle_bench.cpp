// CPU use of the game when nothing moves: the title screen (a new player) and level selection
// (a returning player: no check-in, no tutorial), each run by the real game binary in its window (offscreen video driver, the GPU renderer, dummy audio, 60 fps
// cap). Once the screen has settled, the process CPU time (all threads: the GPU driver's, the
// mixer's) over a few seconds of real frames, read from the kernel's accounting.
// Goal: at most 10 % of one core.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "StressBattle.h"
#include "platform/Calendar.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "progress/TheDataManager.h"

namespace {

namespace fs = std::filesystem;
constexpr double kIdleGoal = 0.10;  // of one core

// Process CPU seconds so far (every thread) of a running child, from the kernel's accounting.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return -1;
    // The fields after the command name (which may hold spaces) are plain numbers: utime and
    // stime are the 12th and 13th of them.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && rest >> field; ++i)
        if (i >= 12) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Runs the game until it has settled, then measures its CPU over `measured` seconds of real
// frames; -1 when it did not run to its end.
double RunGame(const std::vector<std::string>& args, const fs::path& dataDir, double settle, double measured) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "opengl", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // A second beyond the measurement, so it never ends inside it.
        const int frames = static_cast<int>((settle + measured + 1) * 60);
        std::vector<std::string> all{BENCH_GAME_BINARY, "--data-dir", dataDir.string(), "--seed", "1", "--frames",
                                     std::to_string(frames)};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const double cpu0 = CpuSeconds(pid);
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(measured));
    const double cpu1 = CpuSeconds(pid);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    int status = 0;
    pid_t waited = -1;
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);  // a signal to the bench is no end of the game
    if (waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "idle bench: the game did not run to its end (status %d)\n", status);
        return -1;
    }
    return cpu0 < 0 || cpu1 < 0 || wall <= 0 ? -1 : (cpu1 - cpu0) / wall;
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

// `settle` seconds to reach the settled screen, then `measured` seconds measured.
void MeasureIdle(benchmark::State& state, const char* name, std::vector<std::string> args, double settle,
                 double measured, bool returning) {
    const fs::path data = fs::temp_directory_path() / ("lb_idle_" + std::to_string(::getpid()));
    double cores = -1;
    for (auto _ : state) {
        if (returning)
            PrepareReturningPlayer(data);
        else
            fs::remove_all(data);
        cores = RunGame(args, data, settle, measured);
    }
    fs::remove_all(data);
    state.counters["cores"] = cores;
    Goals().cores[name] = cores;
}

// The loading bar takes 5 s; the play button's entrance settles within 2 s more.
void BM_IdleTitle(benchmark::State& state) { MeasureIdle(state, "title", {}, 8, 4, false); }
BENCHMARK(BM_IdleTitle)->Unit(benchmark::kSecond)->Iterations(1);

void BM_IdleLevelSelection(benchmark::State& state) {
    MeasureIdle(state, "level selection", {"--scene", "LevelSelection"}, 5, 4, true);
}
BENCHMARK(BM_IdleLevelSelection)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

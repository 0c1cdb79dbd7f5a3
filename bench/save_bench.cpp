// Save and load of a full player record (every definition bound, 45 stars won) through the data
// manager, beside writing the same bytes with a plain fwrite. Goal: each under 1 ms median.
// The save includes what makes it safe: the temporary file, fsync and the rename.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/ContentLoader.h"
#include "progress/PlayerDataXml.h"
#include "progress/SaveFile.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"
#include "support/TestAssets.h"

namespace {

namespace fs = std::filesystem;
using namespace lb;

fs::path AssetDir() { return lb::test::BakedAssetDir(); }

// One game start-up in a scratch data folder, kept for the whole run.
struct Game {
    HeadlessBackend backend;
    fs::path dir;
    std::shared_ptr<Definitions> defs;
    TheDataManager* dm = nullptr;
    bool ok = false;

    // Sets up storage, content, managers and a full record, in that order. `ok` turns true only at
    // the end, so an early return leaves it false and Timed skips its benchmarks.
    Game() {
        dir = fs::temp_directory_path() / ("lb_save_bench_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        // The data folder and the settings file must point into the scratch folder before the
        // managers exist, so that the saves made here land there.
        Files::SetPersistentDataPath((dir / "data").string());
        Settings::Open((dir / "settings.json").string());
        ContentLoader::Result r = ContentLoader::Load(AssetDir() / "data");
        if (!r.ok()) {
            std::fprintf(stderr, "save bench: %s\n", r.error.c_str());
            return;
        }
        defs = r.definitions;
        defs->RegisterAll();
        Engine::Get().SetBackend(&backend);
        {
            // Objects built inside the scope wake after it closes, so the managers find their
            // definition lists already assigned.
            Engine::BuildScope scope;
            dm = GameObject::Create("TheDataManager")->AddComponent<TheDataManager>();
            dm->LIST_REWARD = defs->LIST_REWARD;
            dm->LIST_INFO_GAME = defs->LIST_INFO_GAME;
            auto* wm = GameObject::Create("TheWeaponManager")->AddComponent<TheWeaponManager>();
            wm->LIST_WEAPON = defs->LIST_WEAPON;
            wm->LIST_DEFENSE = defs->LIST_DEFENSE;
            wm->LIST_SUPPORT = defs->LIST_SUPPORT;
            auto* um = GameObject::Create("TheUpgradeManager")->AddComponent<TheUpgradeManager>();
            um->LIST_UPGRADE_IN_GAME = defs->LIST_UPGRADE_IN_GAME;
        }
        // The managers start and load their record in this frame. The stars and upgrades below
        // must come after it, as they are changes to that record.
        Engine::Get().RunFrame();
        // Cycles through 1, 2 and 3 stars: level 0 gets 1, level 1 gets 2, level 2 gets 3, level 3
        // gets 1 again. All 45 levels are therefore won.
        for (int level = 0; level < 45; ++level) dm->thisPlayerData.SetStar(level, 1 + level % 3);
        for (auto& u : dm->thisPlayerData.LIST_UPGRADE) u.bEquiped = true;
        ok = dm->SaveDataPlayer();
    }
    ~Game() {
        // The engine drops its objects and then its pointer to `backend` before that member is
        // destroyed. The folder goes last.
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        fs::remove_all(dir);
    }
};

// Built on first use and destroyed at exit. Timed calls this before TheMedians, so the medians are
// destroyed, and printed, before the game is taken down.
Game& TheGame() {
    static Game g;
    return g;
}

// ns per iteration of every repetition, for the medians printed at the end.
struct Medians {
    std::map<std::string, std::vector<double>> runs;
    // Prints at program exit, when the benchmarks have run. If none recorded a time, it prints
    // nothing.
    ~Medians() {
        if (runs.empty()) return;
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        // Turns nanoseconds into milliseconds, 850,000 into 0.850. A benchmark that did not run,
        // for instance because of a filter, gives -1 and its line is left out below.
        const auto ms = [&](const char* name) { return runs.count(name) ? median(runs[name]) / 1e6 : -1.0; };
        const double fw = ms("plain fwrite");
        std::printf("\nSave file, full record (median of repetitions):\n");
        for (const char* name : {"SaveDataPlayer", "DeserialzerPlayerData"}) {
            const double t = ms(name);
            if (t < 0) continue;
            std::printf("  %-22s %.3f ms  (goal < 1 ms: %s)   plain fwrite of the same bytes %.3f ms\n", name, t,
                        t < 1.0 ? "met" : "MISSED", fw);
        }
        std::fflush(stdout);
    }
};

Medians& TheMedians() {
    static Medians m;
    return m;
}

// Runs `body` once per iteration and records the mean time under `name`, which must match the
// names Medians looks up. Fetching the game before the clock starts keeps its start-up out of the
// figure.
template <class F>
void Timed(benchmark::State& state, const char* name, F&& body) {
    Game& g = TheGame();
    if (!g.ok) {
        state.SkipWithError("no game content");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) body(g);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (state.iterations() > 0)
        TheMedians().runs[name].push_back(std::chrono::duration<double, std::nano>(elapsed).count() /
                                          static_cast<double>(state.iterations()));
}

void BM_SaveDataPlayer(benchmark::State& state) {
    Log::SetVerbose(false);
    Timed(state, "SaveDataPlayer", [](Game& g) {
        // Changes the record before each save, so successive saves do not hold identical data.
        ++g.dm->thisPlayerData.iGem;
        benchmark::DoNotOptimize(g.dm->SaveDataPlayer());
    });
}

void BM_DeserialzerPlayerData(benchmark::State& state) {
    Timed(state, "DeserialzerPlayerData", [](Game& g) {
        auto d = g.dm->DeserialzerPlayerData();
        benchmark::DoNotOptimize(d);
    });
}

void BM_PlainFwrite(benchmark::State& state) {
    Game& g0 = TheGame();
    // Encoded once, outside the timed loop, so only the file work is measured. Without a game the
    // string stays empty and Timed skips the loop.
    const std::string bytes = g0.ok ? *SaveFile::Encode(g0.dm->thisPlayerData) : std::string();
    // Lies in the scratch folder, so it is on the same file system as the saves and is removed
    // with them.
    const std::string path = (g0.dir / "plain.bin").string();
    Timed(state, "plain fwrite", [&](Game&) {
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    });
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// ReportAggregatesOnly shortens the library's own report; Timed still records the separate runs
// for Medians.
BENCHMARK(BM_SaveDataPlayer)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DeserialzerPlayerData)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainFwrite)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

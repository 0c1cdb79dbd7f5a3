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
#include "support/HeadlessEngine.h"

namespace {

using namespace lb;
namespace fs = std::filesystem;

constexpr float kFrameBudgetUs = 1e6f / 60.0f * 0.01f;  // 1 % of a 60 fps frame
constexpr double kSpeedGoal = 300;                       // simulated seconds per wall second

// The results against their goals, printed once every benchmark has run.
struct BattleGoals {
    double medianUs = -1, allocsPerFrame = -1, allocatingPct = -1, speed = -1;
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

// A fresh game in a temporary data folder, with the battle content registered.
class BattleWorld {
public:
    explicit BattleWorld(const char* name) {
        lb::test::OpenHeadlessEngine(backend);
        AudioClip::InstallLoader();  // real clips, as in the game: a missing clip would log every shot
        root = fs::temp_directory_path() / ("lb_bench_" + std::string(name) + "_" + std::to_string(::getpid()));
        fs::remove_all(root);
        Files::SetPersistentDataPath((root / "data").string());
        Settings::Open((root / "settings.json").string());
        ContentLoader::Result r = ContentLoader::Load(Resources::AssetPath("data"));
        if (!r.ok()) {
            std::fprintf(stderr, "battle bench: %s\n", r.error.c_str());
            std::abort();
        }
        defs = r.definitions;
        defs->RegisterAll();
        Resources::Register<Definitions>("Config/Definitions", defs);
        SetGameDefinitions(defs);
        RegisterScenes();
        Engine::RegisterScene("BenchStart", [] { BootPersistentManagers(); });
        Random::Seed(5);
        Engine::Get().LoadSceneImmediately("BenchStart");
        Engine::Get().RunFrame();
    }
    ~BattleWorld() {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        TheEventManager::ClearAll();
        Resources::ClearAll();
        fs::remove_all(root);
    }
    ThePlayerData& Record() { return TheDataManager::Instance->thisPlayerData; }
    // The shotgun and the minigun (plenty of rounds), a strong line, plenty of supports.
    void StrongLoadout() {
        ThePlayerData& rec = Record();
        if (WeData* w = rec.GetWeapon(WEAPON::m134)) {
            w->bUnlocked = w->bEquiped = true;
            w->iCurrentAmmo = 10'000'000;
        }
        if (DeData* d = rec.GetDefense(DEFENSE::home)) d->eLevel = ITEM_LEVEL::level_7;
        for (SuData& s : rec.LIST_SUPPORT) s.iCurrentValue = 100'000;
        TheWeaponManager::Instance->Init();
    }
    void StartBattle(int level) {
        Record().iCurrentLevel = level - 1;
        Engine::Get().LoadScene("Gameplay");
        Engine::Get().RunFrame();  // the load happens at the end of this frame
        Engine::Get().RunFrame();  // the scene's first frame: soldier, line and level start
    }

    HeadlessBackend backend{1280, 720};
    fs::path root;
    std::shared_ptr<Definitions> defs;
};

// One zombie of `kind` walking in at `pos`, as the spawner makes it, that nothing kills.
Zombie* Spawn(TheZombieManager* manager, ZombieData* data, Vec2 pos) {
    if (!manager->GetZombieInPool(data->eZombie)) manager->InitPool({data});
    Zombie* z = manager->GetZombieInPool(data->eZombie);
    if (!z) return nullptr;
    z->Init(pos, false);
    z->HEALTH = std::make_unique<ZombieHealth>(z);
    z->HEALTH->iHP = z->HEALTH->iOriginalHp = z->HEALTH->iCurrentTotalHeath = 1e9f;
    z->_gameobject->SetActive(true);
    return z;
}

void BM_StressBattle(benchmark::State& state) {
    Log::SetVerbose(false);
    // Resolve the printed offsets with addr2line -f -C -e lb_bench.
    lb::test::TraceCountedAllocations(std::getenv("LB_BENCH_TRACE") != nullptr);
    BattleWorld world("stress");
    world.StrongLoadout();
    world.StartBattle(1);
    MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    TheZombieManager* manager = TheZombieManager::Instance;
    // The level has started (the target is gone) but its waves are not running: the field is ours.
    if (StartLevel* t = Engine::Get().FindObjectOfType<StartLevel>()) t->gameObject->SetActive(false);

    std::vector<ZombieData*> walkers, flyers;
    ZombieData* boss = nullptr;
    for (const auto& d : world.defs->LIST_ZOMBIE_IN_GAME) {
        if (d->bIsBoss)
            boss = boss ? boss : d.get();
        else if (d->eZombie == ZOMBIE::ruoi || d->eZombie == ZOMBIE::muoi)
            flyers.push_back(d.get());
        else
            walkers.push_back(d.get());
    }
    std::vector<Zombie*> live;
    for (int i = 0; i < 299; ++i) {
        ZombieData* d = (i % 6 == 5) ? flyers[static_cast<size_t>(i) % flyers.size()] : walkers[static_cast<size_t>(i) % walkers.size()];
        const Vec2 pos{Random::Range(-1.0f, 8.5f), Random::Range(-4.7f, 2.3f)};
        if (Zombie* z = Spawn(manager, d, pos)) live.push_back(z);
    }
    if (boss)
        if (const Template* t = Resources::Load<Template>(boss->objPrefab)) {
            GameObject* obj = Instantiate(*t, Vec3{7, -2, 0});
            if (Zombie* z = obj->GetComponent<Zombie>()) {
                z->Init({7, -2}, false);
                z->HEALTH = std::make_unique<ZombieHealth>(z);
                z->HEALTH->iHP = z->HEALTH->iOriginalHp = z->HEALTH->iCurrentTotalHeath = 1e9f;
                live.push_back(z);
            }
        }
    // The line must hold for the whole run (topped up every frame).
    DefenseSystems& line = Soldier::Instance->DEFENSE_MANAGER;
    line.fTotalDefense = 1e6f;

    Camera* cam = Camera::main();
    int minigunKey = -1;
    for (size_t i = 0; i < TheWeaponManager::Instance->LIST_EQUIPED_WEAPON.size(); ++i)
        if (TheWeaponManager::Instance->LIST_EQUIPED_WEAPON[i]->ORIGINAL_DATA.eWeapon == WEAPON::m134)
            minigunKey = static_cast<int>(Key::Num1) + static_cast<int>(i);

    static constexpr SUPPORT kCycle[] = {SUPPORT::grenade, SUPPORT::freeze, SUPPORT::poison, SUPPORT::big_bomb};
    int frame = 0;
    const auto step = [&] {
        ++frame;
        for (auto& unit : line.LIST_DEFENSE) unit.fDefenseValue = 1e6f / static_cast<float>(line.LIST_DEFENSE.size());
        // The first weapon is chosen 0.2 s in; then the minigun, held on the middle of the field.
        if (frame == 30 && minigunKey >= 0) world.backend.PressKey(static_cast<Key>(minigunKey));
        if (frame == 40) world.backend.PressPointer(cam->WorldToScreenPoint({3, -1}));
        // Walkers that got near the line go back to the right: the crowd stays at 300.
        for (Zombie* z : live)
            if (z->vCurrentPos.x < -2.0f && z->_gameobject->activeSelf()) {
                z->vCurrentPos.x = 8.0f;
                z->_gameobject->transform.localPosition.x = 8.0f;
            }
        if (frame % 60 == 0)
            TheEventManager::PostEvent_OnSupportCompleted(kCycle[(frame / 60) % 4], {Random::Range(0.0f, 7.0f), Random::Range(-4.0f, 2.0f)});
        Engine::Get().RunFrame();
    };
    for (int i = 0; i < 600; ++i) step();  // warm-up: pools and lists reach their size

    std::vector<double> us;
    us.reserve(1 << 16);
    long allocations = 0;
    int frames = 0, allocatingFrames = 0;
    for (auto _ : state) {
        lb::test::StartCountingAllocations();
        const auto t0 = std::chrono::steady_clock::now();
        step();
        const auto t1 = std::chrono::steady_clock::now();
        const long made = lb::test::StopCountingAllocations();
        allocations += made;
        allocatingFrames += made > 0;
        ++frames;
        if (us.size() < us.capacity()) us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(us.begin(), us.end());
    int alive = 0;
    for (Zombie* z : live) alive += z->_gameobject->activeSelf();
    state.counters["median_frame_us"] = us.empty() ? 0 : us[us.size() / 2];
    state.counters["budget_us"] = kFrameBudgetUs;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
    state.counters["allocating_frames_pct"] = frames ? 100.0 * allocatingFrames / frames : 0;
    state.counters["zombies_alive"] = alive;
    int growth = 0;
    for (const PoolingObject& pool : TheObjectPoolingManager::Instance->LIST_POOLING_OBECJT) {
        growth += pool.iGrowth;
        if (pool.iGrowth > 0 && std::getenv("LB_BENCH_POOLS"))
            std::fprintf(stderr, "pool %s grew by %d\n", std::string(EnumName(pool.ePoollingObject)).c_str(), pool.iGrowth);
    }
    state.counters["pool_growth"] = growth;  // copies added to the authored pools, warm-up included
    Goals().medianUs = state.counters["median_frame_us"];
    Goals().allocsPerFrame = state.counters["allocs_per_frame"];
    Goals().allocatingPct = state.counters["allocating_frames_pct"];
    Goals().poolGrowth = growth;
    state.counters["minigun"] = Soldier::Instance->WEAPON_MANAGER.CURRENT_GUN_DATA &&
                                Soldier::Instance->WEAPON_MANAGER.CURRENT_GUN_DATA->ORIGINAL_DATA.eWeapon == WEAPON::m134;
    state.counters["status_playing"] = gp && gp->eGameStatus == MainCode_Gameplay::GAME_STATUS::playing;
}
BENCHMARK(BM_StressBattle)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_BotLevelTenWaves(benchmark::State& state) {
    Log::SetVerbose(false);
    double simulated = 0, wall = 0;
    int won = 0, runs = 0, waves = 0;
    for (auto _ : state) {
        BattleWorld world("bot");
        world.StrongLoadout();
        // Level 1 stretched to ten waves.
        const std::string path = "Levels/Configs/Level_1";
        if (LevelData* level = Resources::Load<LevelData>(path)) level->iTotalWave = 10;
        BattleDriver driver(&world.backend, true);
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
        Engine::Get().SetBackend(&world.backend);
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

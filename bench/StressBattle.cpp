/*
 * Builds a private game in a temporary folder and plays a crowded battle on it one frame at a
 * time. BattleWorld prepares files, settings, definitions and scenes, then boots the managers;
 * StressBattle puts its driver in front of the world's backend and starts level 1. Engine, events
 * and resources are process-wide, so the world's destructor clears them for the next benchmark.
 * The driver is destroyed before the world, whose teardown still uses the engine, hence the
 * backend swap in StressBattle's destructor.
 */
#include "StressBattle.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "battle/DefenseSystems.h"
#include "battle/Soldier.h"
#include "battle/StartLevel.h"
#include "battle/TheZombieManager.h"
#include "battle/Zombie.h"
#include "battle/ZombieHealth.h"
#include "content/Boot.h"
#include "content/Scenes.h"
#include "core/TheEventManager.h"
#include "platform/AudioClip.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "progress/ContentLoader.h"
#include "progress/Definitions.h"
#include "progress/DeData.h"
#include "progress/GunData.h"
#include "progress/SuData.h"
#include "progress/TheDataManager.h"
#include "progress/TheWeaponManager.h"
#include "progress/WeData.h"
#include "progress/ZombieData.h"
#include "support/HeadlessEngine.h"

namespace lb::bench {

namespace fs = std::filesystem;

BattleWorld::BattleWorld(const char* name, HeadlessBackend& b) : backend(b) {
    lb::test::OpenHeadlessEngine(backend);
    AudioClip::InstallLoader();  // real clips, as in the game: a missing clip would log every shot
    // The process id keeps benchmarks running side by side out of each other's folders.
    root = fs::temp_directory_path() / ("lb_bench_" + std::string(name) + "_" + std::to_string(::getpid()));
    // A second world of the same name in this process gets the same path, so old saves and
    // settings are wiped first.
    fs::remove_all(root);
    Files::SetPersistentDataPath((root / "data").string());
    Settings::Open((root / "settings.json").string());
    ContentLoader::Result r = ContentLoader::Load(Resources::AssetPath("data"));
    // Without definitions there is no battle to measure, so the whole program stops here.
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
    // A fixed seed starts each world from the same random state, which keeps runs comparable.
    Random::Seed(5);
    Engine::Get().LoadSceneImmediately("BenchStart");
    Engine::Get().RunFrame();
}

BattleWorld::~BattleWorld() {
    // Reset comes while the backend is still attached and before the resources are cleared.
    Engine::Get().Reset();
    Engine::Get().SetBackend(nullptr);
    TheEventManager::ClearAll();
    Resources::ClearAll();
    fs::remove_all(root);
}

// Goes through the live manager, so TheDataManager::Instance must already exist.
ThePlayerData& BattleWorld::Record() { return TheDataManager::Instance->thisPlayerData; }

void BattleWorld::StrongLoadout() { lb::StressBattle::PrepareRecord(Record()); }

void BattleWorld::StartBattle(int level) {
    // The record counts levels from zero: level 1 is stored as 0.
    Record().iCurrentLevel = level - 1;
    Engine::Get().LoadScene("Gameplay");
    Engine::Get().RunFrame();  // the load happens at the end of this frame
    Engine::Get().RunFrame();  // the scene's first frame: soldier, line and level start
}

StressBattle::StressBattle(const char* name, HeadlessBackend& backend, int warmUpFrames)
    : world_(name, backend), driver_(&backend, true) {
    world_.StrongLoadout();
    driver_.UseStress(&crowd_);
    // The driver must be in place before the battle starts, so that the loading frames already run
    // through it.
    Engine::Get().SetBackend(&driver_);
    world_.StartBattle(1);
    driver_.BattleStarted();  // fills the field with the crowd
    for (int i = 0; i < warmUpFrames; ++i) Step();
}

// The world's backend runs the engine again before the driver goes.
StressBattle::~StressBattle() { Engine::Get().SetBackend(&world_.backend); }

void StressBattle::Step() { Engine::Get().RunFrame(); }

int StressBattle::aliveZombies() const {
    int alive = 0;
    // activeSelf() adds one for an active zombie and nothing for an inactive one.
    for (const Zombie* z : crowd_.crowd()) alive += z->_gameobject->activeSelf();
    return alive;
}

}  // namespace lb::bench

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

BattleWorld::~BattleWorld() {
    Engine::Get().Reset();
    Engine::Get().SetBackend(nullptr);
    TheEventManager::ClearAll();
    Resources::ClearAll();
    fs::remove_all(root);
}

ThePlayerData& BattleWorld::Record() { return TheDataManager::Instance->thisPlayerData; }

void BattleWorld::StrongLoadout() {
    ThePlayerData& rec = Record();
    if (WeData* w = rec.GetWeapon(WEAPON::m134)) {
        w->bUnlocked = w->bEquiped = true;
        w->iCurrentAmmo = 10'000'000;
    }
    if (DeData* d = rec.GetDefense(DEFENSE::home)) d->eLevel = ITEM_LEVEL::level_7;
    for (SuData& s : rec.LIST_SUPPORT) s.iCurrentValue = 100'000;
    TheWeaponManager::Instance->Init();
}

void BattleWorld::StartBattle(int level) {
    Record().iCurrentLevel = level - 1;
    Engine::Get().LoadScene("Gameplay");
    Engine::Get().RunFrame();  // the load happens at the end of this frame
    Engine::Get().RunFrame();  // the scene's first frame: soldier, line and level start
}

namespace {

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

constexpr SUPPORT kCycle[] = {SUPPORT::grenade, SUPPORT::freeze, SUPPORT::poison, SUPPORT::big_bomb};

}  // namespace

StressBattle::StressBattle(const char* name, HeadlessBackend& backend, int warmUpFrames) : world_(name, backend) {
    world_.StrongLoadout();
    world_.StartBattle(1);
    TheZombieManager* manager = TheZombieManager::Instance;
    // The level has started (the target is gone) but its waves are not running: the field is ours.
    if (StartLevel* t = Engine::Get().FindObjectOfType<StartLevel>()) t->gameObject->SetActive(false);

    std::vector<ZombieData*> walkers, flyers;
    ZombieData* boss = nullptr;
    for (const auto& d : world_.defs->LIST_ZOMBIE_IN_GAME) {
        if (d->bIsBoss)
            boss = boss ? boss : d.get();
        else if (d->eZombie == ZOMBIE::ruoi || d->eZombie == ZOMBIE::muoi)
            flyers.push_back(d.get());
        else
            walkers.push_back(d.get());
    }
    for (int i = 0; i < 299; ++i) {
        ZombieData* d = (i % 6 == 5) ? flyers[static_cast<size_t>(i) % flyers.size()]
                                     : walkers[static_cast<size_t>(i) % walkers.size()];
        const Vec2 pos{Random::Range(-1.0f, 8.5f), Random::Range(-4.7f, 2.3f)};
        if (Zombie* z = Spawn(manager, d, pos)) live_.push_back(z);
    }
    if (boss)
        if (const Template* t = Resources::Load<Template>(boss->objPrefab)) {
            GameObject* obj = Instantiate(*t, Vec3{7, -2, 0});
            if (Zombie* z = obj->GetComponent<Zombie>()) {
                z->Init({7, -2}, false);
                z->HEALTH = std::make_unique<ZombieHealth>(z);
                z->HEALTH->iHP = z->HEALTH->iOriginalHp = z->HEALTH->iCurrentTotalHeath = 1e9f;
                live_.push_back(z);
            }
        }
    // The line must hold for the whole run (topped up every frame).
    Soldier::Instance->DEFENSE_MANAGER.fTotalDefense = 1e6f;
    for (size_t i = 0; i < TheWeaponManager::Instance->LIST_EQUIPED_WEAPON.size(); ++i)
        if (TheWeaponManager::Instance->LIST_EQUIPED_WEAPON[i]->ORIGINAL_DATA.eWeapon == WEAPON::m134)
            minigunKey_ = static_cast<int>(Key::Num1) + static_cast<int>(i);
    for (int i = 0; i < warmUpFrames; ++i) Step();
}

void StressBattle::Step() {
    ++frame_;
    DefenseSystems& line = Soldier::Instance->DEFENSE_MANAGER;
    for (auto& unit : line.LIST_DEFENSE) unit.fDefenseValue = 1e6f / static_cast<float>(line.LIST_DEFENSE.size());
    // The first weapon is chosen 0.2 s in; then the minigun, held on the middle of the field.
    if (frame_ == 30 && minigunKey_ >= 0) world_.backend.PressKey(static_cast<Key>(minigunKey_));
    if (frame_ == 40) world_.backend.PressPointer(Camera::main()->WorldToScreenPoint({3, -1}));
    for (Zombie* z : live_)
        if (z->vCurrentPos.x < -2.0f && z->_gameobject->activeSelf()) {
            z->vCurrentPos.x = 8.0f;
            z->_gameobject->transform.localPosition.x = 8.0f;
        }
    if (frame_ % 60 == 0)
        TheEventManager::PostEvent_OnSupportCompleted(kCycle[(frame_ / 60) % 4],
                                                      {Random::Range(0.0f, 7.0f), Random::Range(-4.0f, 2.0f)});
    Engine::Get().RunFrame();
}

int StressBattle::aliveZombies() const {
    int alive = 0;
    for (Zombie* z : live_) alive += z->_gameobject->activeSelf();
    return alive;
}

}  // namespace lb::bench

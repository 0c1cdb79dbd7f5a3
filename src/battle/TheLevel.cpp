/*
 * Builds the waves of a battle level from its definition and plays them one after another. Awake
 * loads the definition; Start then lists the zombie kinds, has TheZombieManager pool them and
 * draws the waves from them, in that order because the later steps read the list. LoadWave starts
 * a routine that sets the manager's count for the wave and spawns zombies one at a time. Deaths
 * lower that count, and at zero the manager calls LoadWave again, until the index passes the last
 * wave and the routine declares victory.
 */
#include "battle/TheLevel.h"

#include <algorithm>
#include <string>

#include "battle/ItemsSystem.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/TheZombieManager.h"
#include "battle/Zombie.h"
#include "battle/ZombieHealth.h"
#include "core/TheEventManager.h"
#include "platform/BoxCollider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "progress/Definitions.h"
#include "progress/TheDataManager.h"
#include "progress/ZombieData.h"

namespace lb {

// ---- Wave ---------------------------------------------------------------------------------------

void TheLevel::Wave::Init(int _currentWave, int /*_maxWave*/) {
    LIST_UNIT_WAVE.clear();
    const auto& kinds = LEVEL->LIST_ZOMBIE_IN_LEVEL;
    if (kinds.empty()) return;  // nothing to spawn: the wave is empty
    // The loop below includes the index itself, so index 2 gives 3 groups of 10 and index 5 gives
    // 6 groups of 5, 30 zombies either way.
    const int number = _currentWave <= 4 ? 10 : 5;
    for (int g = 0; g <= _currentWave; ++g) {
        UnitWave unit;
        // Each group draws on its own, so a wave may hold the same kind more than once.
        const int k = Random::RangeInt(0, static_cast<int>(kinds.size()) - 1);
        unit._ZombieData = kinds[static_cast<size_t>(k)];
        unit._ZombieDataConfig = LEVEL->LEVEL_DATA->GetZombie(unit._ZombieData->eZombie);
        unit.iNumber = number;
        LIST_UNIT_WAVE.push_back(unit);
    }
}

int TheLevel::Wave::GetTotalZombie() const {
    int total = 0;
    for (const UnitWave& u : LIST_UNIT_WAVE) total += u.iNumber;
    return total;
}

// ---- TheLevel -----------------------------------------------------------------------------------

int TheLevel::CurrentLevelNumber() {
    return TheDataManager::Instance ? TheDataManager::Instance->thisPlayerData.iCurrentLevel + 1 : 1;
}

void TheLevel::Awake() {
    TheEventManager::PostEvent_OnStartLevel();
    if (!Instance) Instance = this;
    LEVEL_DATA = Resources::Load<LevelData>(Definitions::LevelPath(CurrentLevelNumber()));
    // A level without its own definition falls back to the default one. If that fails too,
    // LEVEL_DATA stays null, Start builds no waves and ieLoadWave stops before it touches one.
    if (!LEVEL_DATA) LEVEL_DATA = Resources::Load<LevelData>(Definitions::kDefaultLevelPath);
    if (!LEVEL_DATA) {
        Log::Debug("no level definition for level " + std::to_string(CurrentLevelNumber()));
        return;
    }
    if (BACKGROUND_FRAME) BACKGROUND_FRAME->sprite = Resources::Load<Sprite>(LEVEL_DATA->sprBackgroundFrame);
    if (BACKGROUND) BACKGROUND->sprite = Resources::Load<Sprite>(LEVEL_DATA->sprBackground);
}

void TheLevel::FitTriggerToLine() {
    auto* box = gameObject->GetComponent<BoxCollider2D>();
    if (!box) return;
    float front = kFrontOfHome;  // the home always stands
    if (TheDataManager::Instance)
        for (const DeData& d : TheDataManager::Instance->thisPlayerData.LIST_DEFENSE) {
            if (!d.bEquiped) continue;
            if (d.eDefense == DEFENSE::metal) front = std::max(front, kFrontOfMetal);
            if (d.eDefense == DEFENSE::thorn) front = std::max(front, kFrontOfThorn);
        }
    // Puts the box's right edge at front + kTriggerGap whatever its width. With metal and thorn
    // equipped, front is -4.45, so the edge lies at -4.2, and a box 2 wide gets the offset -5.2.
    box->offset.x = front + kTriggerGap - box->size.x * 0.5f;
}

void TheLevel::Start() {
    FitTriggerToLine();
    if (!LEVEL_DATA) return;
    SetZombieInLevel();
    if (TheZombieManager::Instance) TheZombieManager::Instance->InitPool(LIST_ZOMBIE_IN_LEVEL);
    ConfigWave();
}

void TheLevel::OnDisable() {
    if (Instance == this) Instance = nullptr;
}

void TheLevel::OnTriggerEnter2D(Collider2D* _other) {
    if (!_other) return;
    if (Zombie* zombie = _other->gameObject->GetComponent<Zombie>()) zombie->SetStatus(ZOMBIE_STATUS::attack);
}

void TheLevel::SetZombieInLevel() {
    LIST_ZOMBIE_IN_LEVEL.clear();
    if (!TheZombieManager::Instance) return;
    for (const LevelData::Zombie& entry : LEVEL_DATA->LIST_ZOMBIE_IN_LEVEL) {
        ZombieData* data = TheZombieManager::Instance->GetZombie(entry.ZOMBIE);
        if (!data) {
            Log::Debug("level lists a zombie kind the game does not have: " + std::string(EnumName(entry.ZOMBIE)));
            continue;
        }
        // Bosses stay out of the random draw; SpawnZombie brings the level's boss from prefabBoss.
        if (!data->bIsBoss) LIST_ZOMBIE_IN_LEVEL.push_back(data);
    }
    if (LIST_ZOMBIE_IN_LEVEL.empty()) Log::Debug("level has no zombie kind to spawn");
}

void TheLevel::ConfigWave() {
    LIST_WAVE.clear();
    for (int i = 0; i < LEVEL_DATA->iTotalWave; ++i) {
        Wave wave(this);
        wave.Init(i, LEVEL_DATA->iTotalWave);
        LIST_WAVE.push_back(std::move(wave));
    }
    // Taken after the last wave is built, as the divisor of the progress bar.
    iTotalZombie = GetTotalZombieInLevel();
}

int TheLevel::GetTotalZombieInLevel() const {
    int total = 0;
    for (const Wave& w : LIST_WAVE) total += w.GetTotalZombie();
    return total;
}

void TheLevel::GetTotalZombieInThisLevel() const {
    Log::Debug("TOTAL ZOMBIE IN THIS LEVEL: " + std::to_string(GetTotalZombieInLevel()));
}

void TheLevel::GetTotalZombieHPInThisLevel() const {
    long long total = 0;
    for (size_t w = 0; w < LIST_WAVE.size(); ++w)
        for (const UnitWave& u : LIST_WAVE[w].LIST_UNIT_WAVE)
            total += static_cast<long long>(u.iNumber) *
                     u._ZombieData->GetHp(CurrentLevelNumber(), static_cast<int>(w) + 1);
    Log::Debug("TOTAL ZOMBIE' HP IN THIS LEVEL: " + std::to_string(total));
}

void TheLevel::LoadWave() { StartRoutine(ieLoadWave()); }

Routine TheLevel::ieLoadWave() {
    co_await WaitSeconds(0.5f);
    MainCode_Gameplay* game = MainCode_Gameplay::Instance;
    // Checked after the pause, because the battle may have left the playing state during it.
    if (!game || game->eGameStatus != MainCode_Gameplay::GAME_STATUS::playing || !LEVEL_DATA) co_return;
    iCurrentWave += 1;
    // With three waves, indexes 0, 1 and 2 spawn, and the fourth run reaches 3 and declares
    // victory.
    if (iCurrentWave >= LEVEL_DATA->iTotalWave) {
        game->SetGameStartus(MainCode_Gameplay::GAME_STATUS::victory);
        co_return;
    }
    TheEventManager::PostEvent_OnStartNewWave();
    // The reference is used across the waits below, so LIST_WAVE must not be rebuilt while a wave
    // is spawning.
    const Wave& wave = LIST_WAVE[static_cast<size_t>(iCurrentWave)];
    TheZombieManager* manager = TheZombieManager::Instance;
    if (!manager) co_return;
    // Set to the whole wave before the first spawn. If it grew with each spawn instead, a quick
    // first kill would bring it to zero and start the next wave early.
    manager->iTotalZombieInWave = wave.GetTotalZombie();
    if (manager->iTotalZombieInWave <= 0) {
        // A level without a spawnable kind: nothing will die to end the wave, so move on.
        LoadWave();
        co_return;
    }
    for (const UnitWave& unit : wave.LIST_UNIT_WAVE) {
        // Comes on top of the wait after each zombie: with _wait at 1, the first zombie appears
        // 1.5 seconds after LoadWave and groups lie 2 seconds apart.
        co_await WaitSeconds(_wait);
        for (int j = 0; j < unit.iNumber; ++j) {
            SpawnZombie(unit, j);
            co_await WaitSeconds(_wait);
        }
    }
}

void TheLevel::SpawnZombie(const UnitWave& _unit, int _index) {
    TheZombieManager* manager = TheZombieManager::Instance;
    const Vec2 pos{10.0f, Random::Range(-4.7f, 2.3f)};

    // The flag lets the boss in once, together with the third zombie of the last wave's first
    // group.
    if (_index == 2 && !LEVEL_DATA->prefabBoss.empty() && !IsBossComming &&
        iCurrentWave == static_cast<int>(LIST_WAVE.size()) - 1) {
        IsBossComming = true;
        if (const Template* tmpl = Resources::LoadTemplate(LEVEL_DATA->prefabBoss)) {
            GameObject* obj = Instantiate(*tmpl, Vec3{pos, 0});
            if (Zombie* boss = obj->GetComponent<Zombie>()) {
                // ConfigWave did not count the boss, so it joins the count here; otherwise its
                // death would use up the place of another zombie and the wave would end with one
                // still to kill.
                manager->iTotalZombieInWave += 1;
                boss->Init(pos, false);
                boss->HEALTH = std::make_unique<ZombieHealth>(boss);
            }
        } else {
            Log::Debug("no boss template " + LEVEL_DATA->prefabBoss);
        }
    }

    Zombie* zombie = manager->GetZombieInPool(_unit._ZombieData->eZombie);
    _tempZombie = zombie;
    if (!zombie) {
        // Counted in the wave but impossible to make: count it as dead so the wave can end.
        manager->HandleZombieDie(nullptr);
        return;
    }
    const int r = Random::RangeInt(0, 99);
    zombie->Init(pos, static_cast<float>(r) <= LEVEL_DATA->iConfigSpecialStatus);
    if (LevelData::Zombie* config = _unit._ZombieDataConfig) {
        ItemsSystem* items = zombie->ITEM_SYSTEM.get();
        // The NO_ values are passed as well, because a pooled zombie may still carry items from
        // its former life.
        items->SetItem(config->IsHat() ? config->eHat : HAT_OF_ZOMBIE::NO_HAT);
        items->SetItem(config->IsWeapon() ? config->eWeapon : WEAPON_OF_ZOMBIE::NO_WEAPON);
        items->SetItem(config->IsShield() ? config->eShield : SHIELD_OF_ZOMBIE::NO_SHIELD);
    }
    // A fresh record of points for this life, in the pooled zombie's own storage.
    if (zombie->HEALTH)
        *zombie->HEALTH = ZombieHealth(zombie);
    else
        zombie->HEALTH = std::make_unique<ZombieHealth>(zombie);
    // The bar follows zombies spawned, not killed: 15 of 60 gives 0.25.
    iCountZombie += 1;
    if (MainCode_Gameplay::Instance && iTotalZombie > 0)
        MainCode_Gameplay::Instance->m_ZombieWaveBar.UpdateBar(static_cast<float>(iCountZombie) /
                                                               static_cast<float>(iTotalZombie));
    // Activated last, so the zombie starts with its position, items and points already set.
    zombie->_gameobject->SetActive(true);
}

}  // namespace lb

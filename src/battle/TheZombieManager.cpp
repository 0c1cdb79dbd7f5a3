/*
 * Keeps reusable zombies per kind and counts down the current wave. TheLevel has the pools filled
 * when it starts and then asks for zombies by kind; a copy whose ALIVE flag is off is reused, and
 * a pool with none free grows by one. TheLevel also sets iTotalZombieInWave, each death event
 * lowers it, and at zero the next wave is requested from TheLevel.
 */
#include "battle/TheZombieManager.h"

#include <algorithm>

#include "battle/TheLevel.h"
#include "battle/Zombie.h"
#include "core/TheEventManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "progress/ZombieData.h"

namespace lb {

// ---- UnitZombie ---------------------------------------------------------------------------------

void TheZombieManager::UnitZombie::Init(ZombieData* _data) {
    _zombie = _data->eZombie;
    objPrefabZombie = Resources::LoadTemplate(_data->objPrefab);
    if (!objPrefabZombie) {
        Log::Debug("no zombie template " + _data->objPrefab);
        return;
    }
    for (int i = 0; i < CountZombie; ++i)
        if (Zombie* z = MakeOne()) LIST.push_back(z);
    // Turns the wanted number into the number really made, since a template without a Zombie
    // component adds nothing to LIST.
    CountZombie = static_cast<int>(LIST.size());
}

Zombie* TheZombieManager::UnitZombie::MakeOne() {
    if (!objPrefabZombie) return nullptr;
    GameObject* obj = Instantiate(*objPrefabZombie, Vec3{100, 100, 0});
    obj->SetActive(false);
    return obj->GetComponent<Zombie>();
}

Zombie* TheZombieManager::UnitZombie::GetZombie() {
    // The second bound matters when the template was missing: Init then returned early, with
    // CountZombie still at the wanted size and LIST empty.
    for (int i = 0; i < CountZombie && i < static_cast<int>(LIST.size()); ++i)
        if (!LIST[static_cast<size_t>(i)]->ALIVE) return LIST[static_cast<size_t>(i)];
    Zombie* z = MakeOne();
    if (!z) return nullptr;
    LIST.push_back(z);
    CountZombie += 1;
    return z;
}

// ---- TheZombieManager ---------------------------------------------------------------------------

void TheZombieManager::Awake() {
    if (!Instance) Instance = this;
    iTotalZombieinGame = static_cast<int>(LIST_ZOMBIE_IN_GAME.size());
}

void TheZombieManager::OnEnable() {
    TheEventManager::OnZombieBorn.Add(this, &TheZombieManager::HandleZombieBorn);
    TheEventManager::OnZombieDie.Add(this, &TheZombieManager::HandleZombieDie);
}

void TheZombieManager::OnDisable() {
    TheEventManager::OnZombieBorn.Remove(this, &TheZombieManager::HandleZombieBorn);
    TheEventManager::OnZombieDie.Remove(this, &TheZombieManager::HandleZombieDie);
}

void TheZombieManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

ZombieData* TheZombieManager::GetZombie(ZOMBIE _zombie) const {
    // The count was taken in Awake; using the smaller of the two keeps the scan inside the list if
    // it has shrunk since.
    const int n = std::min(iTotalZombieinGame, static_cast<int>(LIST_ZOMBIE_IN_GAME.size()));
    for (int i = 0; i < n; ++i) {
        ZombieData* d = LIST_ZOMBIE_IN_GAME[static_cast<size_t>(i)];
        if (d && d->eZombie == _zombie) return d;
    }
    return nullptr;
}

void TheZombieManager::InitPool(const std::vector<ZombieData*>& _list) {
    // Pools are appended, not replaced, and Init dereferences its data, so the list must hold no
    // null entries.
    for (ZombieData* data : _list) {
        UnitZombie unit;
        unit.Init(data);
        LIST_POOL_OF_ZOMBIE.push_back(std::move(unit));
    }
}

Zombie* TheZombieManager::GetZombieInPool(ZOMBIE _zombie) {
    for (UnitZombie& unit : LIST_POOL_OF_ZOMBIE)
        if (unit._zombie == _zombie) return unit.GetZombie();
    return nullptr;
}

const TheZombieManager::SpriteBullet* TheZombieManager::GetSpriteBullet(ZOMBIE _zombie) const {
    for (const SpriteBullet& s : LIST_SPRITE_BULLET)
        if (s.eZombie == _zombie) return &s;
    return nullptr;
}

void TheZombieManager::HandleZombieBorn(Zombie* /*_zombie*/) {}

void TheZombieManager::HandleZombieDie(Zombie* /*_zombie*/) {
    // SpawnZombie also calls this, with null, for a zombie it could not make, so the count must
    // not depend on the argument.
    iTotalZombieInWave -= 1;
    if (iTotalZombieInWave <= 0 && TheLevel::Instance) TheLevel::Instance->LoadWave();
}

}  // namespace lb

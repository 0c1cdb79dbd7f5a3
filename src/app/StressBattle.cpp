/*
 * Builds a battle whose load stays level and keeps it going. PrepareRecord changes the player
 * record before the scene loads, Begin swaps the level's waves for a crowd of its own, and Step,
 * called before each frame, restores the defenses, writes the input and sends zombies back to the
 * right. Step's own frame count times the key, the touch and the supports. The crowd is held as
 * plain pointers, so its zombies must outlive the calls to Step.
 */
#include "app/StressBattle.h"

#include <memory>

#include "battle/DefenseSystems.h"
#include "battle/Soldier.h"
#include "battle/StartLevel.h"
#include "battle/TheZombieManager.h"
#include "battle/Zombie.h"
#include "battle/ZombieHealth.h"
#include "content/Boot.h"
#include "core/TheEventManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "progress/DeData.h"
#include "progress/Definitions.h"
#include "progress/GunData.h"
#include "progress/SuData.h"
#include "progress/ThePlayerData.h"
#include "progress/TheWeaponManager.h"
#include "progress/WeData.h"
#include "progress/ZombieData.h"

namespace lb {

namespace {

constexpr float kUnkillable = 1e9f;

// Gives the zombie a fresh health object with current, original and total hit points all equal, so
// it starts at full health.
void MakeUnkillable(Zombie* z) {
    z->HEALTH = std::make_unique<ZombieHealth>(z);
    z->HEALTH->iHP = z->HEALTH->iOriginalHp = z->HEALTH->iCurrentTotalHeath = kUnkillable;
}

// One zombie of `data`'s kind walking in at `pos`, as the spawner makes it.
Zombie* Spawn(TheZombieManager* manager, ZombieData* data, Vec2 pos) {
    // The pool is filled only when it has no zombie of this kind to give; if there is still none,
    // the caller gets null and skips it.
    if (!manager->GetZombieInPool(data->eZombie)) manager->InitPool({data});
    Zombie* z = manager->GetZombieInPool(data->eZombie);
    if (!z) return nullptr;
    z->Init(pos, false);
    MakeUnkillable(z);
    // Switched on last, once position and health are in place.
    z->_gameobject->SetActive(true);
    return z;
}

}  // namespace

void StressBattle::PrepareRecord(ThePlayerData& rec) {
    if (WeData* w = rec.GetWeapon(WEAPON::m134)) {
        w->bUnlocked = w->bEquiped = true;
        w->iCurrentAmmo = 10'000'000;
    }
    if (DeData* d = rec.GetDefense(DEFENSE::home)) d->eLevel = ITEM_LEVEL::level_7;
    for (SuData& s : rec.LIST_SUPPORT) s.iCurrentValue = 100'000;
    // Counted from 0, so this is level 1.
    rec.iCurrentLevel = 0;
    // Comes after the changes above so that an existing weapon manager starts over with the new
    // record.
    if (TheWeaponManager::Instance) TheWeaponManager::Instance->Init();
}

void StressBattle::Begin() {
    TheZombieManager* manager = TheZombieManager::Instance;
    const std::shared_ptr<Definitions> defs = GameDefinitions();
    if (!manager || !defs) return;
    // The level has started (the target is gone) but its waves are not running: the field is ours.
    if (StartLevel* t = Engine::Get().FindObjectOfType<StartLevel>()) t->gameObject->SetActive(false);

    std::vector<ZombieData*> walkers, flyers;
    ZombieData* boss = nullptr;
    for (const auto& d : defs->LIST_ZOMBIE_IN_GAME) {
        if (d->bIsBoss)
            boss = boss ? boss : d.get();
        else if (d->eZombie == ZOMBIE::ruoi || d->eZombie == ZOMBIE::muoi)
            flyers.push_back(d.get());
        else
            walkers.push_back(d.get());
    }
    // Also keeps the remainders below from dividing by zero.
    if (walkers.empty() || flyers.empty()) return;
    // One place of the 300 is left for the boss. Every sixth zombie, i = 5, 11 and so on to 293,
    // is a flyer: 49 flyers and 250 walkers.
    for (int i = 0; i < kZombies - 1; ++i) {
        ZombieData* d = (i % 6 == 5) ? flyers[static_cast<size_t>(i) % flyers.size()]
                                     : walkers[static_cast<size_t>(i) % walkers.size()];
        const Vec2 pos{Random::Range(-1.0f, 8.5f), Random::Range(-4.7f, 2.3f)};
        if (Zombie* z = Spawn(manager, d, pos)) crowd_.push_back(z);
    }
    if (boss)
        if (const Template* t = Resources::Load<Template>(boss->objPrefab)) {
            GameObject* obj = Instantiate(*t, Vec3{7, -2, 0});
            if (Zombie* z = obj->GetComponent<Zombie>()) {
                z->Init({7, -2}, false);
                MakeUnkillable(z);
                crowd_.push_back(z);
            }
        }
    if (Soldier::Instance) Soldier::Instance->DEFENSE_MANAGER.fTotalDefense = 1e6f;
    // The number keys follow the equipped list: a minigun at index 2 is on Num3. If it is not
    // equipped the key stays -1 and Step presses nothing.
    if (TheWeaponManager* wm = TheWeaponManager::Instance)
        for (size_t i = 0; i < wm->LIST_EQUIPED_WEAPON.size(); ++i)
            if (wm->LIST_EQUIPED_WEAPON[i]->ORIGINAL_DATA.eWeapon == WEAPON::m134)
                minigunKey_ = static_cast<int>(Key::Num1) + static_cast<int>(i);
}

void StressBattle::Step(InputFrame& frame, int /*_w*/, int /*_h*/) {
    ++frame_;
    if (Soldier* s = Soldier::Instance) {
        DefenseSystems& line = s->DEFENSE_MANAGER;
        // The shares add up to the total set in Begin: with four defenses each gets 250,000.
        for (auto& unit : line.LIST_DEFENSE) unit.fDefenseValue = 1e6f / static_cast<float>(line.LIST_DEFENSE.size());
    }
    // The first weapon is chosen 0.2 s in; then the minigun, held on the middle of the field.
    if (frame_ == 30 && minigunKey_ >= 0) {
        frame.keysDown[static_cast<size_t>(minigunKey_)] = true;
        frame.keysHeld[static_cast<size_t>(minigunKey_)] = true;
    }
    if (frame_ >= 40)
        if (Camera* cam = Camera::main()) {
            // Down on frame 40 alone and held from then on, which makes one unbroken touch. The
            // position is worked out from the camera each frame, so the window's size is not
            // needed.
            frame.pointerDown = frame_ == 40;
            frame.pointerHeld = true;
            frame.pointerUp = false;
            frame.pointerPosition = cam->WorldToScreenPoint({3, -1});
        }
    for (Zombie* z : crowd_)
        if (z->vCurrentPos.x < -2.0f && z->_gameobject->activeSelf()) {
            // Both the zombie's own position and its transform are moved, or the two would
            // disagree.
            z->vCurrentPos.x = 8.0f;
            z->_gameobject->transform.localPosition.x = 8.0f;
        }
    static constexpr SUPPORT kCycle[] = {SUPPORT::grenade, SUPPORT::freeze, SUPPORT::poison, SUPPORT::big_bomb};
    // Frame 60 brings freeze, 120 poison, 180 the big bomb and 240 the grenade, then round again.
    if (frame_ % 60 == 0)
        TheEventManager::PostEvent_OnSupportCompleted(kCycle[(frame_ / 60) % 4],
                                                      {Random::Range(0.0f, 7.0f), Random::Range(-4.0f, 2.0f)});
}

}  // namespace lb

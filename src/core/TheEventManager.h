#pragma once
// The process-wide event bus. Announcers call a post operation; components that want to hear
// an event add a handler when they become active and remove it when they become inactive:
//
//     TheEventManager::OnZombieDie.Add(this, &TheZombieManager::HandleZombieDie);     // OnEnable
//     TheEventManager::OnZombieDie.Remove(this, &TheZombieManager::HandleZombieDie);  // OnDisable
//     TheEventManager::ZombieEvent_Die(this);                                         // announcer
//
// No queue: a post calls every handler before it returns. Lists live for the whole run,
// independent of scenes. Main thread only.
#include "core/Event.h"
#include "core/TheEnumManager.h"
#include "platform/Math.h"

namespace lb {

class Zombie;
class GunData;
class DefenseData;

class TheEventManager {
public:
    // --- handler signatures
    using ZombieEvent = EventHandler<Zombie*>;
    using ZombieAttack = EventHandler<float>;  // damage dealt to the defense line
    using GameEvent = EventHandler<>;
    using BulletEvent = EventHandler<WEAPON, Vec2, float, int>;  // weapon, landing point, range, damage
    using ZombieBulletEvent = EventHandler<ZOMBIE, Vec2>;        // kind that fired, landing point
    using WeaponEven = EventHandler<GunData*>;
    using DefenseEven = EventHandler<DefenseData*>;
    using EventReward = EventHandler<REWARD>;
    using EventOfPopup = EventHandler<POP_UP>;
    using SupportEvent = EventHandler<SUPPORT, Vec2>;  // support, landing point

    // --- events
    static Event<Zombie*> OnZombieDie;
    static Event<Zombie*> OnZombieBorn;
    static Event<float> OnZombieAttack;
    static Event<> OnGameWin;
    static Event<> OnGameover;
    static Event<> OnStartLevel;
    static Event<> OnStartNewWave;
    static Event<> OnStartNewScene;
    static Event<> OnUpdatedBoard;
    static Event<> OnResetMagazinBullet;
    static Event<> OnAdsOpening;
    static Event<> OnAdsClosed;
    static Event<WEAPON, Vec2, float, int> OnBulletCompleted;
    static Event<ZOMBIE, Vec2> OnZombieBulletCompleted;
    static Event<GunData*> OnWeaponNoBullet;
    static Event<GunData*> OnWeaponShot;
    static Event<GunData*> OnAddToEquipedWeaponList;
    static Event<GunData*> OnRemoveFromEquipedWeaponList;
    static Event<GunData*> OnChangedWeapon;
    static Event<DefenseData*> OnAddToEquipedDefenseList;
    static Event<DefenseData*> OnRemoveToEquipedDefenseList;
    static Event<REWARD> OnGetReward;
    static Event<POP_UP> OnShowPopup;
    static Event<POP_UP> OnHidePopup;
    static Event<SUPPORT, Vec2> OnSupportCompleted;

    // --- zombies
    static void ZombieEvent_Die(Zombie* _zombie);
    static void ZombieEvent_Born(Zombie* _zombie);
    static void ZombieEvent_OnZombieAttack(float _damage);

    // --- game flow
    static void PostEvent_OnGameWin();
    static void PostEvent_OnGameover();
    static void PostEvent_OnStartLevel();
    static void PostEvent_OnStartNewWave();
    static void PostEvent_OnStartNewScene();
    static void PostEvent_OnUpdatedBoard();
    static void PostEvent_OnResetMagazinBullet();
    static void PostEvent_OnAdsOpening();
    static void PostEvent_OnAdsClosed();

    // --- shots and supports
    static void PostEvent_OnBulletCompleted(WEAPON eWeapon, Vec2 _pos, float _range, int _damage);
    static void PostEvent_OnZombieBulletCompleted(ZOMBIE _zombie, Vec2 _pos);
    static void PostEvent_OnSupportCompleted(SUPPORT _support, Vec2 _pos);

    // --- weapons and defenses
    static void Weapon_OnWeaponNoBullet(GunData* _gun);
    static void Weapon_OnWeaponShot(GunData* _gun);
    static void Weapon_OnAddToEquipedWeaponList(GunData* _gun);
    static void Weapon_OnRemoveFromEquipedWeaponList(GunData* _gun);
    static void Weapon_OnChangedWeapon(GunData* _gun);
    static void Defense_OnAddToEquipedDefenseList(DefenseData* _defense);
    static void Defense_OnRemoveToEquipedDefenseList(DefenseData* _defense);

    // --- rewards and popups
    static void PostEvent_OnGetReward(REWARD _reward);
    static void PostEvent_OnShowPopup(POP_UP _popup);
    static void PostEvent_OnHidePopup(POP_UP _popup);

    // Empties every list: tests call it between cases so no handler outlives its fixture.
    static void ClearAll();
    // Handlers on all lists together; zero once every subscriber has gone.
    static std::size_t TotalHandlers();

    TheEventManager() = delete;
};

}  // namespace lb

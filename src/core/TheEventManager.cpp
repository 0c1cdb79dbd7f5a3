/*
 * Defines the game's shared events and the static functions that post them. Each posting function
 * passes its arguments unchanged to one event, which calls its handlers in subscription order
 * before the function returns, so posters and subscribers need not know each other. The events are
 * static and outlive the objects bound to them, so an owner has to remove its handlers before it
 * is destroyed. At the end, one hand-written list of the events serves both clearing them and
 * counting their handlers.
 */
#include "core/TheEventManager.h"

namespace lb {

// Constant-initialised, so a handler added from another file's start-up code finds them ready.
LB_EVENT_CONSTINIT Event<Zombie*> TheEventManager::OnZombieDie;
LB_EVENT_CONSTINIT Event<Zombie*> TheEventManager::OnZombieBorn;
LB_EVENT_CONSTINIT Event<float> TheEventManager::OnZombieAttack;
LB_EVENT_CONSTINIT Event<> TheEventManager::OnGameWin;
LB_EVENT_CONSTINIT Event<> TheEventManager::OnGameover;
LB_EVENT_CONSTINIT Event<> TheEventManager::OnStartLevel;
LB_EVENT_CONSTINIT Event<> TheEventManager::OnStartNewWave;
LB_EVENT_CONSTINIT Event<> TheEventManager::OnStartNewScene;
LB_EVENT_CONSTINIT Event<> TheEventManager::OnUpdatedBoard;
LB_EVENT_CONSTINIT Event<> TheEventManager::OnResetMagazinBullet;
LB_EVENT_CONSTINIT Event<> TheEventManager::OnAdsOpening;
LB_EVENT_CONSTINIT Event<> TheEventManager::OnAdsClosed;
// Range is a float and damage an int, and the two convert silently into each other, so a handler
// or a poster that swaps them still compiles.
LB_EVENT_CONSTINIT Event<WEAPON, Vec2, float, int> TheEventManager::OnBulletCompleted;
LB_EVENT_CONSTINIT Event<ZOMBIE, Vec2> TheEventManager::OnZombieBulletCompleted;
LB_EVENT_CONSTINIT Event<GunData*> TheEventManager::OnWeaponNoBullet;
LB_EVENT_CONSTINIT Event<GunData*> TheEventManager::OnWeaponShot;
LB_EVENT_CONSTINIT Event<GunData*> TheEventManager::OnAddToEquipedWeaponList;
LB_EVENT_CONSTINIT Event<GunData*> TheEventManager::OnRemoveFromEquipedWeaponList;
LB_EVENT_CONSTINIT Event<GunData*> TheEventManager::OnChangedWeapon;
LB_EVENT_CONSTINIT Event<DefenseData*> TheEventManager::OnAddToEquipedDefenseList;
LB_EVENT_CONSTINIT Event<DefenseData*> TheEventManager::OnRemoveToEquipedDefenseList;
LB_EVENT_CONSTINIT Event<REWARD> TheEventManager::OnGetReward;
LB_EVENT_CONSTINIT Event<POP_UP> TheEventManager::OnShowPopup;
LB_EVENT_CONSTINIT Event<POP_UP> TheEventManager::OnHidePopup;
LB_EVENT_CONSTINIT Event<SUPPORT, Vec2> TheEventManager::OnSupportCompleted;

// The pointer goes to the handlers as it is, with no null check here, and the object has to stay
// alive until the last handler has returned.
void TheEventManager::ZombieEvent_Die(Zombie* _zombie) { OnZombieDie.Post(_zombie); }
void TheEventManager::ZombieEvent_Born(Zombie* _zombie) { OnZombieBorn.Post(_zombie); }
// Handlers receive the damage alone and cannot tell from it which zombie attacked.
void TheEventManager::ZombieEvent_OnZombieAttack(float _damage) { OnZombieAttack.Post(_damage); }

// Posts nest: if an OnZombieDie handler calls this, all OnGameWin handlers run before the
// remaining OnZombieDie handlers get their turn.
void TheEventManager::PostEvent_OnGameWin() { OnGameWin.Post(); }
void TheEventManager::PostEvent_OnGameover() { OnGameover.Post(); }
void TheEventManager::PostEvent_OnStartLevel() { OnStartLevel.Post(); }
void TheEventManager::PostEvent_OnStartNewWave() { OnStartNewWave.Post(); }
void TheEventManager::PostEvent_OnStartNewScene() { OnStartNewScene.Post(); }
void TheEventManager::PostEvent_OnUpdatedBoard() { OnUpdatedBoard.Post(); }
void TheEventManager::PostEvent_OnResetMagazinBullet() { OnResetMagazinBullet.Post(); }
void TheEventManager::PostEvent_OnAdsOpening() { OnAdsOpening.Post(); }
void TheEventManager::PostEvent_OnAdsClosed() { OnAdsClosed.Post(); }

void TheEventManager::PostEvent_OnBulletCompleted(WEAPON eWeapon, Vec2 _pos, float _range, int _damage) {
    OnBulletCompleted.Post(eWeapon, _pos, _range, _damage);
}
void TheEventManager::PostEvent_OnZombieBulletCompleted(ZOMBIE _zombie, Vec2 _pos) {
    OnZombieBulletCompleted.Post(_zombie, _pos);
}
void TheEventManager::PostEvent_OnSupportCompleted(SUPPORT _support, Vec2 _pos) {
    OnSupportCompleted.Post(_support, _pos);
}

void TheEventManager::Weapon_OnWeaponNoBullet(GunData* _gun) { OnWeaponNoBullet.Post(_gun); }
void TheEventManager::Weapon_OnWeaponShot(GunData* _gun) { OnWeaponShot.Post(_gun); }
void TheEventManager::Weapon_OnAddToEquipedWeaponList(GunData* _gun) { OnAddToEquipedWeaponList.Post(_gun); }
void TheEventManager::Weapon_OnRemoveFromEquipedWeaponList(GunData* _gun) {
    OnRemoveFromEquipedWeaponList.Post(_gun);
}
void TheEventManager::Weapon_OnChangedWeapon(GunData* _gun) { OnChangedWeapon.Post(_gun); }
void TheEventManager::Defense_OnAddToEquipedDefenseList(DefenseData* _defense) {
    OnAddToEquipedDefenseList.Post(_defense);
}
void TheEventManager::Defense_OnRemoveToEquipedDefenseList(DefenseData* _defense) {
    OnRemoveToEquipedDefenseList.Post(_defense);
}

void TheEventManager::PostEvent_OnGetReward(REWARD _reward) { OnGetReward.Post(_reward); }
// Show and hide carry the same payload, so one method subscribed to both events could not tell
// which of them called it.
void TheEventManager::PostEvent_OnShowPopup(POP_UP _popup) { OnShowPopup.Post(_popup); }
void TheEventManager::PostEvent_OnHidePopup(POP_UP _popup) { OnHidePopup.Post(_popup); }

namespace {

// The events have different types and cannot share a container, so `f` must be generic and is
// instantiated for each signature. An event added to the class has to be listed here too, or
// ClearAll leaves its handlers in place and TotalHandlers does not count them.
template <class F>
void ForEachEvent(F&& f) {
    f(TheEventManager::OnZombieDie);
    f(TheEventManager::OnZombieBorn);
    f(TheEventManager::OnZombieAttack);
    f(TheEventManager::OnGameWin);
    f(TheEventManager::OnGameover);
    f(TheEventManager::OnStartLevel);
    f(TheEventManager::OnStartNewWave);
    f(TheEventManager::OnStartNewScene);
    f(TheEventManager::OnUpdatedBoard);
    f(TheEventManager::OnResetMagazinBullet);
    f(TheEventManager::OnAdsOpening);
    f(TheEventManager::OnAdsClosed);
    f(TheEventManager::OnBulletCompleted);
    f(TheEventManager::OnZombieBulletCompleted);
    f(TheEventManager::OnWeaponNoBullet);
    f(TheEventManager::OnWeaponShot);
    f(TheEventManager::OnAddToEquipedWeaponList);
    f(TheEventManager::OnRemoveFromEquipedWeaponList);
    f(TheEventManager::OnChangedWeapon);
    f(TheEventManager::OnAddToEquipedDefenseList);
    f(TheEventManager::OnRemoveToEquipedDefenseList);
    f(TheEventManager::OnGetReward);
    f(TheEventManager::OnShowPopup);
    f(TheEventManager::OnHidePopup);
    f(TheEventManager::OnSupportCompleted);
}

}  // namespace

// Called from inside a handler, this does not cut the running post short: that post finishes on
// the list it began with, and later posts find no handlers. An owner that removes its handler
// afterwards does no harm, since removing an absent handler does nothing.
void TheEventManager::ClearAll() {
    ForEachEvent([](auto& e) { e.Clear(); });
}

// Counts subscriptions, not distinct owners: one method added twice to OnGameWin plus one handler
// on OnShowPopup gives 3. Comparing the totals before and after an object's life shows whether it
// left a handler behind.
std::size_t TheEventManager::TotalHandlers() {
    std::size_t n = 0;
    ForEachEvent([&n](const auto& e) { n += e.Count(); });
    return n;
}

}  // namespace lb

#include "core/TheEventManager.h"

namespace lb {

// Constant-initialised, so a handler added from another file's start-up code finds them ready.
constinit Event<Zombie*> TheEventManager::OnZombieDie;
constinit Event<Zombie*> TheEventManager::OnZombieBorn;
constinit Event<float> TheEventManager::OnZombieAttack;
constinit Event<> TheEventManager::OnGameWin;
constinit Event<> TheEventManager::OnGameover;
constinit Event<> TheEventManager::OnStartLevel;
constinit Event<> TheEventManager::OnStartNewWave;
constinit Event<> TheEventManager::OnStartNewScene;
constinit Event<> TheEventManager::OnUpdatedBoard;
constinit Event<> TheEventManager::OnResetMagazinBullet;
constinit Event<> TheEventManager::OnAdsOpening;
constinit Event<> TheEventManager::OnAdsClosed;
constinit Event<WEAPON, Vec2, float, int> TheEventManager::OnBulletCompleted;
constinit Event<ZOMBIE, Vec2> TheEventManager::OnZombieBulletCompleted;
constinit Event<GunData*> TheEventManager::OnWeaponNoBullet;
constinit Event<GunData*> TheEventManager::OnWeaponShot;
constinit Event<GunData*> TheEventManager::OnAddToEquipedWeaponList;
constinit Event<GunData*> TheEventManager::OnRemoveFromEquipedWeaponList;
constinit Event<GunData*> TheEventManager::OnChangedWeapon;
constinit Event<DefenseData*> TheEventManager::OnAddToEquipedDefenseList;
constinit Event<DefenseData*> TheEventManager::OnRemoveToEquipedDefenseList;
constinit Event<REWARD> TheEventManager::OnGetReward;
constinit Event<POP_UP> TheEventManager::OnShowPopup;
constinit Event<POP_UP> TheEventManager::OnHidePopup;
constinit Event<SUPPORT, Vec2> TheEventManager::OnSupportCompleted;

void TheEventManager::ZombieEvent_Die(Zombie* _zombie) { OnZombieDie.Post(_zombie); }
void TheEventManager::ZombieEvent_Born(Zombie* _zombie) { OnZombieBorn.Post(_zombie); }
void TheEventManager::ZombieEvent_OnZombieAttack(float _damage) { OnZombieAttack.Post(_damage); }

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
void TheEventManager::PostEvent_OnShowPopup(POP_UP _popup) { OnShowPopup.Post(_popup); }
void TheEventManager::PostEvent_OnHidePopup(POP_UP _popup) { OnHidePopup.Post(_popup); }

namespace {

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

void TheEventManager::ClearAll() {
    ForEachEvent([](auto& e) { e.Clear(); });
}

std::size_t TheEventManager::TotalHandlers() {
    std::size_t n = 0;
    ForEachEvent([&n](const auto& e) { n += e.Count(); });
    return n;
}

}  // namespace lb

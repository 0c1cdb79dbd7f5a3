/*
 * Waits for a landing close enough to the target and then starts the level. Shots and supports
 * arrive through two events, and both handlers end in LoadWave, which deactivates the object. Its
 * activation state is therefore what keeps the target from being used twice.
 */
#include "battle/StartLevel.h"

#include "battle/BattleSound.h"
#include "battle/TheLevel.h"
#include "battle/TheObjectPoolingManager.h"
#include "core/TheEventManager.h"
#include "platform/GameObject.h"

namespace lb {

void StartLevel::OnEnable() {
    Instance = this;
    TheEventManager::OnBulletCompleted.Add(this, &StartLevel::BeginLevel);
    TheEventManager::OnSupportCompleted.Add(this, &StartLevel::TheEventManager_OnSupportCompleted);
}

void StartLevel::OnDisable() {
    if (Instance == this) Instance = nullptr;
    TheEventManager::OnBulletCompleted.Remove(this, &StartLevel::BeginLevel);
    TheEventManager::OnSupportCompleted.Remove(this, &StartLevel::TheEventManager_OnSupportCompleted);
}

void StartLevel::BeginLevel(WEAPON /*_weapon*/, Vec2 _pos, float /*_range*/, int _dam) {
    if (!gameObject->activeInHierarchy()) return;
    const Vec3 p = gameObject->transform.position();
    _dis = Vec2::Distance(Vec2{p.x, p.y}, _pos);
    if (_dis > kShotRange) return;
    // The remaining health does not decide anything: one shot in range starts the level whatever
    // its damage, and the number only feeds the bar.
    iHp -= _dam;
    ShowHpBar();
    LoadWave();
}

void StartLevel::TheEventManager_OnSupportCompleted(SUPPORT _support, Vec2 _pos) {
    if (!gameObject->activeInHierarchy()) return;
    if (_support == SUPPORT::big_bomb) {
        LoadWave();
        return;
    }
    // Supports other than the big bomb and the grenade leave the target standing.
    if (_support != SUPPORT::grenade) return;
    const Vec3 p = gameObject->transform.position();
    _dis = Vec2::Distance(Vec2{p.x, p.y}, _pos);
    if (_dis <= kGrenadeRange) LoadWave();
}

void StartLevel::LoadWave() {
    if (TheLevel::Instance) TheLevel::Instance->LoadWave();
    BattleSound::Play(SOUND::sfx_explosion_grenade);
    TheObjectPoolingManager::Place(POOLING_OBJECT::main_exploison, gameObject->transform.position());
    gameObject->SetActive(false);
}

void StartLevel::ShowHpBar() {
    if (!_tranOfHpBar) return;
    // A hit of 5 on a full target leaves 15 / 20, an x scale of 0.75.
    _tranOfHpBar->localScale = Vec3{static_cast<float>(iHp) / static_cast<float>(kFullHp), vHpScale.y, vHpScale.z};
}

}  // namespace lb

/*
 * Answers landing events with explosions, sounds and camera shakes. While enabled it listens for
 * player shots, supports and zombie bullets, and each handler chooses its effects by the kind it
 * receives. Effect objects come from the pooling manager, are moved to the landing point and then
 * activated, with the latest one kept in a member. The range and damage passed with a shot are not
 * used here.
 */
#include "battle/TheEffectManager.h"

#include "battle/BattleSound.h"
#include "battle/EffectCamera.h"
#include "battle/TheObjectPoolingManager.h"
#include "core/TheEventManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "progress/SupportData.h"
#include "progress/TheWeaponManager.h"

namespace lb {

namespace {
void Shake(EffectCamera::LEVEL _level) {
    if (EffectCamera::Instance) EffectCamera::Instance->ShakingCamera(_level);
}

// Position comes before activation because a component may read its place as it wakes; the smoke
// puff does so in its OnEnable. A null object is ignored, so callers can pass on what the pool
// gave them.
void Show(GameObject* _obj, Vec2 _pos) {
    if (!_obj) return;
    _obj->transform.SetPosition(_pos);
    _obj->SetActive(true);
}
}  // namespace

void TheEffectManager::OnEnable() {
    TheEventManager::OnBulletCompleted.Add(this, &TheEffectManager::EffectOfBullet);
    TheEventManager::OnSupportCompleted.Add(this, &TheEffectManager::EffectOfSupport);
    TheEventManager::OnZombieBulletCompleted.Add(this, &TheEffectManager::EffectOfZombieBullet);
}

void TheEffectManager::OnDisable() {
    TheEventManager::OnBulletCompleted.Remove(this, &TheEffectManager::EffectOfBullet);
    TheEventManager::OnSupportCompleted.Remove(this, &TheEffectManager::EffectOfSupport);
    TheEventManager::OnZombieBulletCompleted.Remove(this, &TheEffectManager::EffectOfZombieBullet);
}

GameObject* TheEffectManager::Place(POOLING_OBJECT _kind, Vec2 _pos) {
    _effectOfBullet = TheObjectPoolingManager::Take(_kind);
    Show(_effectOfBullet, _pos);
    return _effectOfBullet;
}

void TheEffectManager::EffectOfBullet(WEAPON _weapon, Vec2 _pos, float /*_range*/, int /*_damage*/) {
    switch (_weapon) {
        case WEAPON::shotgun:
        case WEAPON::shotgun2barrel:
            // Each spark gets its own random offset, at most kSparkSpread from the landing point,
            // so the pellets do not pile up on one spot.
            for (int i = 0; i < kShotgunSparks; ++i)
                Place(POOLING_OBJECT::exploison_bullet, _pos + Random::insideUnitCircle() * kSparkSpread);
            break;
        // The fire gun deliberately has its own empty case; without it, the default would put a
        // spark at each landing.
        case WEAPON::firegun:
            break;
        case WEAPON::bazoka:
            Shake(EffectCamera::LEVEL::level_1);
            BattleSound::Play(SOUND::sfx_explosion_grenade);
            Place(POOLING_OBJECT::main_exploison, _pos);
            break;
        default:
            Place(POOLING_OBJECT::exploison_bullet, _pos);
            break;
    }
}

void TheEffectManager::EffectOfSupport(SUPPORT _support, Vec2 _pos) {
    // Taken before the switch and shown after it, so every support ends in this explosion and the
    // cases only add to it.
    _effectOfSupport = TheObjectPoolingManager::Take(POOLING_OBJECT::main_exploison);
    switch (_support) {
        case SUPPORT::grenade:
            BattleSound::Play(SOUND::sfx_explosion_grenade);
            Shake(EffectCamera::LEVEL::level_3);
            break;
        case SUPPORT::freeze:
            BattleSound::Play(SOUND::sfx_break);
            BattleSound::Play(SOUND::sfx_explosion_freeze);
            Shake(EffectCamera::LEVEL::level_1);
            _effectOfFreeze = TheObjectPoolingManager::Take(POOLING_OBJECT::freeze_range);
            // Guards the division below as well as a missing object; with no positive ring radius
            // the object keeps the scale it has.
            if (_effectOfFreeze && fFreezeRingRadius > 0) {
                const SupportData* freeze = TheWeaponManager::Instance ? TheWeaponManager::Instance->GetSupport(SUPPORT::freeze) : nullptr;
                // The ring is scaled to match the support's real range: a range of 3 with a ring
                // radius of 1.5 gives 2. Without support data it stays at 1.
                const float s = freeze ? freeze->GetRange() / fFreezeRingRadius : 1.0f;
                _effectOfFreeze->transform.localScale = Vec3{s, s, 1};
            }
            Show(_effectOfFreeze, _pos);
            break;
        case SUPPORT::poison:
            BattleSound::Play(SOUND::sfx_break);
            Shake(EffectCamera::LEVEL::level_1);
            break;
        case SUPPORT::big_bomb:
            BattleSound::Play(SOUND::sfx_explosion_bigbomb);
            Shake(EffectCamera::LEVEL::level_6);
            // The flash stands where its template puts it and retires itself.
            if (TheObjectPoolingManager::Instance && TheObjectPoolingManager::Instance->prefabWhitOfBigBom)
                TheObjectPoolingManager::Reuse(*TheObjectPoolingManager::Instance->prefabWhitOfBigBom)->SetActive(true);
            break;
    }
    Show(_effectOfSupport, _pos);
}

// Boss shots get the large explosion and the grenade sound, ruoi a small one with its own sound,
// and the rest a silent small one. None of them shakes the camera.
void TheEffectManager::EffectOfZombieBullet(ZOMBIE _zombie, Vec2 _pos) {
    switch (_zombie) {
        case ZOMBIE::boss_mug:
        case ZOMBIE::boss_soldier:
        case ZOMBIE::boss_frog:
            BattleSound::Play(SOUND::sfx_explosion_grenade);
            Place(POOLING_OBJECT::main_exploison, _pos);
            break;
        case ZOMBIE::ruoi:
            BattleSound::Play(SOUND::sfx_zom_bullet_explosion);
            Place(POOLING_OBJECT::exploison_bullet, _pos);
            break;
        default:
            Place(POOLING_OBJECT::exploison_bullet, _pos);
            break;
    }
}

}  // namespace lb

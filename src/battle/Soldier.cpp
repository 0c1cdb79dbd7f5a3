/*
 * Ties the soldier's weapons, defense line and body animation together. Start hands the equipped
 * list to the loadout, prepares the defense line and subscribes to two events: one switches
 * weapons when rounds run out, the other passes zombie attacks to the defense systems. Animation
 * requests go through PlayAnimator, while Update handles walking and the end of the recoil. A
 * throw runs as a routine that swaps the weapon hand for the throwing arm for a short time.
 */
#include "battle/Soldier.h"

#include "battle/HandOfWeapon.h"
#include "battle/TheSpriteManager.h"
#include "core/TheEventManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "progress/GunData.h"
#include "progress/TheWeaponManager.h"

namespace lb {

void Soldier::Awake() {
    if (!Instance) Instance = this;
    if (!_tranOfSoldier) _tranOfSoldier = transform();
    if (!_tranOfBody) _tranOfBody = transform();
    if (!m_Animator) m_Animator = gameObject->GetComponent<Animator>();
}

void Soldier::Start() {
    // The loadout is only built when a weapon manager exists; the defense line is set up either
    // way.
    if (TheWeaponManager* wm = TheWeaponManager::Instance) WEAPON_MANAGER.Init(wm->LIST_EQUIPED_WEAPON);
    DEFENSE_MANAGER.Init();
    if (objHandToThrow) objHandToThrow->SetActive(false);
    TheEventManager::OnWeaponNoBullet.Add(this, &Soldier::HandleNoBullet);
    TheEventManager::OnZombieAttack.Add(&DEFENSE_MANAGER, &DefenseSystems::HandleZombieAttack);
    bSubscribed_ = true;
}

void Soldier::Update(float /*dt*/) {
    if (IsMoving) {
        PlayAnimator(SOLDIER_STATUS::walk);
        return;
    }
    // The recoil is a one-shot: back to the idle loop once it has played out.
    if (m_Animator && m_Animator->currentClip() == aniShake && m_Animator->isFinished()) {
        m_Animator->SetInteger("AnimationState", IDIE);
    }
}

void Soldier::OnDisable() {
    // Subscribing happens in Start, so a soldier disabled before that has nothing to remove.
    if (!bSubscribed_) return;
    bSubscribed_ = false;
    TheEventManager::OnWeaponNoBullet.Remove(this, &Soldier::HandleNoBullet);
    TheEventManager::OnZombieAttack.Remove(&DEFENSE_MANAGER, &DefenseSystems::HandleZombieAttack);
}

void Soldier::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Soldier::PlayAnimator(SOLDIER_STATUS _status) {
    if (!m_Animator) return;
    switch (_status) {
        case SOLDIER_STATUS::idie:
            // A recoil still playing is let finish; Update returns to idle after it.
            if (m_Animator->currentClip() == aniShake && !m_Animator->isFinished()) break;
            m_Animator->SetInteger("AnimationState", IDIE);
            break;
        case SOLDIER_STATUS::shooting:
            // Restarting the clip from 0 makes each shot of a rapid burst kick again, even while
            // the previous recoil is still playing.
            m_Animator->Play(aniShake, 0);
            m_Animator->SetInteger("AnimationState", SHAKE);
            break;
        case SOLDIER_STATUS::walk: m_Animator->SetInteger("AnimationState", MOVE); break;
    }
}

void Soldier::SetPosForHandGun(GameObject* _handgun) {
    if (!_handgun) return;
    // Parent first: the local position below is measured from the body, or from the soldier itself
    // when no body is set.
    _handgun->transform.SetParent(_tranOfBody ? _tranOfBody : transform(), false);
    _handgun->transform.localPosition = kHandLocalPosition;
}

void Soldier::PlayerAnimationThrow(SUPPORT _support) {
    if (sprSpriteOfItemsSupport)
        if (const TheSpriteManager* sm = TheSpriteManager::Instance) sprSpriteOfItemsSupport->sprite = sm->GetSpriteOfSupport(_support);
    StartRoutine(IeThrow());
}

Routine Soldier::IeThrow() {
    HandOfWeapon::PlaySfx(SOUND::sfx_throw);
    if (objHandToThrow) {
        objHandToThrow->SetActive(true);
        if (auto* arm = objHandToThrow->GetComponent<Animator>()) arm->Play(kThrowClip, 0);
    }
    GameObject* hand = WEAPON_MANAGER.CURRENT_WEAPON ? WEAPON_MANAGER.CURRENT_WEAPON->gameObject : nullptr;
    // Hidden so the weapon hand and the throwing arm are not both seen during the throw.
    if (hand) hand->SetActive(false);
    co_await WaitSeconds(kThrowTime);
    if (objHandToThrow) objHandToThrow->SetActive(false);
    // The weapon chosen meanwhile (if any) is the one to show again.
    GameObject* current = WEAPON_MANAGER.CURRENT_WEAPON ? WEAPON_MANAGER.CURRENT_WEAPON->gameObject : nullptr;
    if (current) current->SetActive(true);
}

// The event's gun is ignored. With no weapon manager, an empty equipped list or a first entry
// without data, the current weapon stays.
void Soldier::HandleNoBullet(GunData* /*_gundata*/) {
    const TheWeaponManager* wm = TheWeaponManager::Instance;
    if (!wm || wm->LIST_EQUIPED_WEAPON.empty()) return;
    const GunData* first = wm->LIST_EQUIPED_WEAPON.front();
    if (first && first->DATA()) WEAPON_MANAGER.ChooseWeapon(first->DATA()->eWeapon);
}

Vec2 Soldier::GetCurrentPos() const {
    const Transform* t = _tranOfSoldier ? _tranOfSoldier : transform();
    return t->position().xy();
}

}  // namespace lb

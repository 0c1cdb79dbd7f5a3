#pragma once
// The soldier's body: owns the loadout and the defense line, plays the body animations, carries
// the weapon hands and the throwing arm.
#include "battle/DefenseSystems.h"
#include "battle/WeaponSystems.h"
#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace lb {

class Animator;
class GameObject;
class GunData;
class HandOfWeapon;
class SpriteRenderer;

class Soldier : public Component {
public:
    static inline Soldier* Instance = nullptr;  // the first soldier created keeps it

    GameObject* objHandToThrow = nullptr;  // shown only during a throw
    Animator* m_Animator = nullptr;        // int "AnimationState"
    static constexpr int IDIE = 3, MOVE = 2, SHAKE = 1;
    std::string aniIdie = "idie", aniMove = "move", aniShake = "shake";
    bool IsMoving = false;
    WeaponSystems WEAPON_MANAGER;
    DefenseSystems DEFENSE_MANAGER;
    Transform* _tranOfSoldier = nullptr;   // root; its position is the soldier's position
    Transform* _tranOfBody = nullptr;      // parent of every weapon hand
    HandOfWeapon* m_HandOfWeapon = nullptr;  // authored reference; nothing reads it
    SpriteRenderer* sprSpriteOfItemsSupport = nullptr;  // the item in the throwing arm

    static constexpr Vec3 kHandLocalPosition{-0.847f, 1.696f, 0};
    static constexpr float kThrowTime = 0.2f;
    static constexpr const char* kThrowClip = "throw";  // the throwing arm's clip

    void PlayAnimator(SOLDIER_STATUS _status);
    void SetPosForHandGun(GameObject* _handgun);
    void PlayerAnimationThrow(SUPPORT _support);
    // Handler of OnWeaponNoBullet: back to the first equipped weapon.
    void HandleNoBullet(GunData* _gundata);
    Vec2 GetCurrentPos() const;

protected:
    // When created: publishes Instance.
    void Awake() override;
    // Before the first frame: builds the loadout and the line, hides the arm, subscribes.
    void Start() override;
    // Every frame: the walk animation while walking.
    void Update(float dt) override;
    // On deactivation: unsubscribes the two handlers.
    void OnDisable() override;
    // When destroyed: forgets Instance.
    void OnDestroy() override;

private:
    Routine IeThrow();
    bool bSubscribed_ = false;
};

}  // namespace lb

#pragma once
// Base of the five weapon hands: reads the touch, aims, counts the shot cadence, keeps the
// magazine and walks the soldier. One hand object per equipped weapon; only the selected one
// is active.
#include <string>

#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class Animator;
class Camera;
class GameObject;
class GunData;
class Sprite;
struct WeData;

class HandOfWeapon : public Component {
public:
    Camera* m_MainCamera = nullptr;   // found at Awake when the builder left it empty
    GameObject* objBeam = nullptr;    // muzzle flash and the point where shots start
    Animator* m_animator = nullptr;   // bool "isShooting": ready (true) or reload (false)
    std::string aniGunShake = "shake";   // recoil clip, replayed from its start at every shot
    std::string aniReload = "reload";    // authored reload clip; played through "isShooting"
    std::string aniReady = "ready";      // the gun's idle loop, where the recoil returns to
    Transform* m_tranform = nullptr;

    bool bTouchingInput = false;      // a shooting touch was accepted since the last release
    bool bPressOnUi = false;          // the current press began on a UI graphic (an advert, a button): it never fires
    int iAmmoInMagazine = 0;
    float fTimeloadOfBullet = 0;      // copied from the definition on selection
    int iDamageOfGun = 0;             // copied on selection (upgrades applied)
    float fRangeOfGBullet = 0;        // copied on selection
    const Sprite* sprBullet = nullptr;
    Vec3 vScaleOfBullet{1, 1, 0};
    Vec2 vInputPos{};                 // last accepted touch, world units
    Vec2 _tempPos{};
    float _angle = 0;
    float _fTimeWaitToReloadMagazine = 0;
    float _fTimeWaitToReloadBullet = 0;
    float _fCountTimeToShot = 0;
    bool bLoadingMagazine = false;
    bool bLoadingBullet = false;
    int _tempAmmonOnMagazine = 0;     // magazine capacity, taken at each reload
    float _disY = 0;
    Vec3 _targetPos{};
    float fCountTimeToMove = 1.0f;    // hold time left before the soldier walks

    static constexpr float kReloadMagazineTime = 2.0f;
    static constexpr float kAimSpread = 1.3f;  // radius of the disc a shot lands in around the aim
    static constexpr float kMinFireX = -6.0f;  // touches left of this are the HUD strip
    static constexpr float kWalkMinY = -0.8f, kWalkMaxY = 1.1f;  // the soldier's walking band
    static constexpr float kWalkStep = 0.01f;  // world units per frame, not scaled by time

    bool bLOADING_MAGAZINE() const { return bLoadingMagazine; }
    void bLOADING_MAGAZINE(bool _value);
    bool bLOADING_BULLET() const { return bLoadingBullet; }
    void bLOADING_BULLET(bool _value);

    virtual void Init() {}
    virtual void Shot() {}
    virtual void UpdateInput() {}

    void ReloadMagazine();
    // Handler of OnResetMagazinBullet (the reload button).
    void ResetMagazineBulletFromPlayer();
    void RotateGun(Vec2 _target);
    float GetRoatateZ(Vec2 _from, Vec2 _to) const;
    Vec2 GetPos() const;
    void Move(Vec2 _input);
    float GetFactorBullet() const;
    void PlaySoundReload();

    // The selected weapon's definition and its live record (nullptr without a soldier).
    static GunData* CurrentGunData();
    static WeData* CurrentRecord();
    // The battle's sound effects and the shot sound of each weapon.
    static void PlaySfx(SOUND _sound);
    static void PlayGunSfx(WEAPON _weapon);

protected:
    // When first active: finds its camera and transform.
    void Awake() override;
    // On every activation: Init and the first magazine (first time only), magazine bar, reload
    // button subscription.
    void OnEnable() override;
    // Every frame while active: the touch, the timers and the shot cadence.
    void Update(float dt) override;
    // On deactivation: cancels the reload sound and any pending shot, unsubscribes.
    void OnDisable() override;

    // The firing steps every hand shares before its own projectile; false when nothing fires.
    // `_spareDefaultStock`: the default weapon keeps its stock (the shotgun hand).
    bool BeginShot(bool _spareDefaultStock = false);
    // After the projectile: a stock that just ran out asks the soldier for another weapon.
    void EndShot() const;
    void PlayRecoil();
    Vec2 MuzzlePosition() const;
    // The touch point spread inside the aiming disc.
    Vec2 SpreadAim() const;

private:
    // One frame of a touch on the field: walking, aiming and the shot cadence; false when the
    // touch was not taken (a control, a reload, a support being placed, the HUD strip).
    bool TouchFrame(float dt);
    void ReleaseTouch();
    void ShowMagazineBar() const;
    void ShowReloadProgress() const;
    bool bInitialised_ = false;
};

}  // namespace lb

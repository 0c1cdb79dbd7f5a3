#pragma once
// Every enemy of a battle: taken from its kind's pool, walks to the line, attacks it at a fixed
// cadence through the bus, hears every landed shot and support and tests its distance to them.
// Knock-back, burning, freezing and poison are routines of its own, so stopping them all at death
// ends every effect at once. Subclasses: NormalZombie, FlyingZombie, ZombieBoss.
#include <array>
#include <memory>

#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class Animator;
class GameObject;
class ItemsSystem;
class SpriteRenderer;
class SupportData;
class Transform;
class ZombieData;
class ZombieHealth;

class Zombie : public Component {
public:
    Zombie();
    ~Zombie() override;

    ZOMBIE_STATUS eStatus = ZOMBIE_STATUS::moving;
    ZombieData* DATA = nullptr;                    // set by the template
    std::unique_ptr<ItemsSystem> ITEM_SYSTEM;      // made when the zombie is created
    std::unique_ptr<ZombieHealth> HEALTH;          // replaced at every spawn
    GameObject* _gameobject = nullptr;
    Transform* _tranOfThis = nullptr;
    Transform* _tranOfHpBar = nullptr;             // the bar's fill; may be absent
    Transform* _tranOfCenter = nullptr;            // body centre: hit tests, blood, numbers, fire
    Transform* _tranOfFreeze = nullptr;            // where the ice block sits
    Animator* m_animator = nullptr;
    bool ALIVE = false;                            // false while it waits in its pool
    bool SPECIAL_STATUS = false;                   // enraged: larger and much faster
    bool IsFreezing = false;
    float fSpeedMove = 0;                          // units per second now
    float fReloadAttackTime = 0;
    SpriteRenderer* sprItem_Hat = nullptr;         // equipment slots; each may be absent
    SpriteRenderer* sprItem_Shield = nullptr;
    SpriteRenderer* sprItem_Weapon = nullptr;
    Vec3 vScaleOfFree{1, 1, 1};                    // ice block scale for this body
    Vec3 vScaleOfFire{1, 1, 1};                    // fire overlay scale for this body
    GameObject* _effBlood = nullptr;
    Vec3 vCurrentPos{};                            // position after its last step
    Vec3 vTargetPos{};                             // walk target (-20, spawn y)
    bool bMoveBack = false;                        // knock-back in progress
    float _waitmoveback = 0.1f;
    float _disFromBullet = 0;
    float _delay = 0.25f;                          // between burn ticks
    bool _hitFire = false;                         // burning
    GameObject* _fire = nullptr;
    Vec3 vHpScale{1, 0.9f, 1};
    float _disFromSupportPos = 0;
    float _disOfSupport = 0;
    SupportData* _supportdata = nullptr;
    float _wait = 0.8f;                            // between poison ticks
    GameObject* _effectFreeze = nullptr;

    float fCURRENT_SPEED() const { return fSpeedMove; }
    void fCURRENT_SPEED(float _value) { fSpeedMove = _value; }
    Vec3 vCURRENT_POS() const { return vCurrentPos; }
    void vCURRENT_POS(Vec3 _value) { vCurrentPos = _value; }

    // ---- variants ---------------------------------------------------------------------------
    // End of spawn initialisation; empty for walkers.
    virtual void Init() {}
    virtual void AnimatorPlay(ZOMBIE_STATUS /*_status*/) {}
    // One frame of walking (called while alive and moving).
    virtual void Move();
    virtual void Throw() {}

    // ---- spawn and status -------------------------------------------------------------------
    // Places it at the spawn point, makes it alive and moving, announces the birth.
    void Init(Vec2 _startingPos, bool _specialStatus);
    void SetStatus(ZOMBIE_STATUS _status);
    // One attack on the line; repeated by an invocation while attacking.
    void Attack();

    // ---- what hits it -------------------------------------------------------------------------
    void HitBullet(WEAPON _weapon, Vec2 _posOfBullet, float _range, int _damage);
    void EffectFromSupport(SUPPORT _support, Vec2 _pos);
    void ShowHpBar(float _factor);
    // The small health bar stays under the top HUD: a tall zombie at the back of the band would
    // otherwise hang its bar over the wave counter.
    void KeepHpBarUnderHud();
    static constexpr float kHpBarTopY = 3.9f;   // world y of the highest bar centre
    // Takes the ice block away (thaw and death).
    void RemoveFreeze();

    // A knock-back of _waitmoveback seconds, only while moving. Several may overlap; the first
    // to end clears the flag. Kept as timers rather than a routine: hits come many times a
    // second and a routine would cost an allocation each.
    void MoveBack();

    // ---- routines -----------------------------------------------------------------------------
    Routine HitFire(int _damage);
    Routine Freeze(float _time);
    Routine Poison(float _time, int _damage);
    Routine SetBossActive(GameObject* _object, bool _active, float _timedelay);

    // Body centre in the world (the object's position without a centre anchor).
    Vec2 CenterPos() const;

protected:
    // When created: caches its object and transform and makes its equipment slots.
    void Awake() override;
    // On activation: listens to landed shots and supports.
    void OnEnable() override;
    // Every frame: walks while alive and moving; keeps its health bar under the HUD.
    void Update(float dt) override;
    // On deactivation: stops listening, cancels attacks and shots, drops the fire overlay.
    void OnDisable() override;

    // Rest of the boss death: effects, sound, the death post, then the object's state.
    void FinishBossDeath(GameObject* _object, bool _active);
    // Detaches and parks the fire overlay.
    void RemoveFire();
    // Counts the running knock-backs down; the first to end clears bMoveBack.
    void TickMoveBack(float dt);

    static constexpr int kMaxMoveBacks = 16;        // more at once than any gun can land in 0.1 s
    std::array<float, kMaxMoveBacks> _moveBackLeft{};  // seconds left of each running knock-back
    int _moveBacks = 0;
};

}  // namespace lb

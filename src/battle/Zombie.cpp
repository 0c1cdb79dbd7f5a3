/*
 * Runs an enemy through one pooled life: Init revives and places it, Update walks it, SetStatus
 * switches it to attacking or dying, and death ends in deactivation. Shots and supports arrive as
 * bus events, and the zombie tests its own distance to them before damage goes to HEALTH.
 * fSpeedMove is shared state: Init sets it, Move reads it, and Freeze zeroes and later restores
 * it. Ice and fire overlays are borrowed from pools, parented to the body while in use and
 * detached again before the body waits for its next spawn.
 */
#include "battle/Zombie.h"

#include <cmath>

#include "framework/TheSoundManager.h"
#include "battle/ItemsSystem.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/TextValue.h"
#include "battle/TheObjectPoolingManager.h"
#include "battle/ZombieHealth.h"
#include "core/TheEventManager.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "progress/SupportData.h"
#include "progress/TheWeaponManager.h"
#include "progress/ZombieData.h"

namespace lb {

namespace {
constexpr Vec3 kParked{100, 100, 0};

bool BattlePlaying() {
    return MainCode_Gameplay::Instance &&
           MainCode_Gameplay::Instance->eGameStatus == MainCode_Gameplay::GAME_STATUS::playing;
}

Vec3 Scaled(Vec3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
}  // namespace

Zombie::Zombie() = default;
Zombie::~Zombie() = default;

void Zombie::Awake() {
    _gameobject = gameObject;
    _tranOfThis = transform();
    ITEM_SYSTEM = std::make_unique<ItemsSystem>(this);
    // The ice block and the flames attach here in play; their room is made now, with the copy.
    for (Transform* anchor : {_tranOfFreeze ? _tranOfFreeze : _tranOfThis, _tranOfCenter ? _tranOfCenter : _tranOfThis})
        anchor->ReserveChildren(anchor->childCount() + 2);
}

// Listening lasts only while the object is active, so a zombie waiting in its pool hears no shots.
// OnDisable has to remove exactly what is added here.
void Zombie::OnEnable() {
    TheEventManager::OnBulletCompleted.Add(this, &Zombie::HitBullet);
    TheEventManager::OnSupportCompleted.Add(this, &Zombie::EffectFromSupport);
}

void Zombie::OnDisable() {
    TheEventManager::OnBulletCompleted.Remove(this, &Zombie::HitBullet);
    TheEventManager::OnSupportCompleted.Remove(this, &Zombie::EffectFromSupport);
    CancelInvoke();
    // Knock-back timers are plain fields, so stopping routines does not end them; left over, they
    // would count down in the next life.
    _moveBacks = 0;
    RemoveFire();
    // A parked overlay must not stay under a body that waits in its pool.
    RemoveFreeze();
}

Vec2 Zombie::CenterPos() const {
    return _tranOfCenter ? _tranOfCenter->position().xy() : transform()->position().xy();
}

void Zombie::Init(Vec2 _startingPos, bool _specialStatus) {
    if (Random::RangeInt(0, 99) <= 49 && TheSoundManager::Instance) TheSoundManager::Instance->ZombieGruzz();
    TheEventManager::ZombieEvent_Born(this);
    // Has to come before the SetStatus call at the end, which returns at once for a zombie that is
    // not alive.
    ALIVE = true;
    SPECIAL_STATUS = _specialStatus;
    bMoveBack = false;
    // A GetSpeed() of 2 gives a speed between 1 and 3, so zombies of one kind spread out instead
    // of marching in step.
    fSpeedMove = DATA->GetSpeed() * Random::Range(0.5f, 1.5f);
    fReloadAttackTime = DATA->fReloadAttackTime;
    _tranOfThis->SetPosition(Vec3{_startingPos.x, _startingPos.y, 0});
    // Landings read this spot before the first step: a copy back from its pool must not answer
    // for where it died.
    vCurrentPos = _tranOfThis->position();
    _tranOfThis->localScale = {1, 1, 1};
    if (m_animator) m_animator->speed = 1;
    vTargetPos = {-20, _startingPos.y, 0};
    // Enraged zombies lose the random factor: with a GetSpeed() of 1 a walker moves at 4 and a
    // flier at 2.5. A boss keeps its normal size and speed even when the flag is set.
    if (!DATA->bIsBoss && SPECIAL_STATUS) {
        _tranOfThis->localScale = {1.5f, 1.5f, 1.5f};
        if (m_animator) m_animator->speed = 2.5f;
        fSpeedMove = DATA->GetSpeed() * (DATA->bIsFlying ? 2.5f : 4.0f);
    }
    Init();
    SetStatus(ZOMBIE_STATUS::moving);
}

void Zombie::Update(float dt) {
    // Timers run before the step, so a knock-back that ends in this frame already lets the zombie
    // walk forward in it.
    if (_moveBacks > 0) TickMoveBack(dt);
    if (ALIVE && eStatus == ZOMBIE_STATUS::moving) Move();
    KeepHpBarUnderHud();
}

void Zombie::KeepHpBarUnderHud() {
    Transform* bar = _tranOfHpBar ? _tranOfHpBar->parent() : nullptr;
    Transform* anchor = bar ? bar->parent() : nullptr;
    if (!anchor) return;
    // The anchor's pose is last frame's (the animator runs later); the bar moves down in its space.
    const float scale = std::fabs(anchor->lossyScale().y);
    const float over = anchor->position().y - kHpBarTopY;
    // Dividing by the scale turns world units into the anchor's own. An anchor at y 4.5 with scale
    // 1.5 is 0.6 too high, so the bar moves to local y -0.4. At or below the limit it returns to
    // 0, and a scale near zero also gives 0 instead of a division by zero.
    const float lowered = over > 0 && scale > 1e-6f ? -over / scale : 0.0f;
    if (bar->localPosition.y != lowered) bar->localPosition.y = lowered;
}

void Zombie::Move() {
    const float dt = Time::deltaTime();
    vCurrentPos = _tranOfThis->position();
    const float y0 = vTargetPos.y;
    Vec2 next;
    // Knock-back runs at three times the walking speed: at speed 1, 0.1 s pushes it about 0.3
    // units. A frozen zombie has speed 0 and so is not pushed.
    if (bMoveBack)
        next = MoveTowards(vCurrentPos.xy(), Vec2{20, -y0}, fSpeedMove * 3 * dt);
    else
        next = MoveTowards(vCurrentPos.xy(), Vec2{-20, y0}, fSpeedMove * dt);
    // z repeats y, so zombies at different heights also lie at different depths.
    vCurrentPos = {next.x, next.y, next.y};
    _tranOfThis->SetPosition(vCurrentPos);
}

void Zombie::SetStatus(ZOMBIE_STATUS _status) {
    // Death is final until the next Init: later calls stop here, so a second lethal hit cannot
    // post the death twice.
    if (!ALIVE) return;
    eStatus = _status;
    switch (_status) {
        case ZOMBIE_STATUS::attack:
            // Without this, a repeated call would leave two attack cadences running. The first
            // blow comes one full reload time after the status changes.
            CancelInvoke(&Zombie::Attack);
            InvokeRepeating(&Zombie::Attack, DATA->fReloadAttackTime, DATA->fReloadAttackTime);
            AnimatorPlay(ZOMBIE_STATUS::attack);
            break;
        case ZOMBIE_STATUS::moving:
            AnimatorPlay(ZOMBIE_STATUS::moving);
            break;
        case ZOMBIE_STATUS::die: {
            ALIVE = false;
            // Ends burn, freeze and poison together, so none of them goes on ticking on a dead
            // body.
            StopAllRoutines();
            _moveBacks = 0;
            CancelInvoke();
            AnimatorPlay(ZOMBIE_STATUS::die);
            if (!DATA->bIsFlying) {
                if ((_effBlood = TheObjectPoolingManager::Take(POOLING_OBJECT::blood_of_zombie))) {
                    _effBlood->transform.SetPosition(Vec3{_tranOfThis->position().xy(), 0});
                    _effBlood->SetActive(true);
                }
            }
            if (GameObject* splash = TheObjectPoolingManager::Take(POOLING_OBJECT::zombie_blood_exploison)) {
                splash->transform.SetPosition(Vec3{CenterPos(), 0});
                splash->SetActive(true);
            }
            if (TheSoundManager::Instance) TheSoundManager::Instance->ZombieExplosion();
            RemoveFreeze();
            if (DATA->bIsBoss) {
                if (m_animator) m_animator->speed = 0;
                if (TheObjectPoolingManager::Instance && TheObjectPoolingManager::Instance->prefabBigBlood)
                    Instantiate(*TheObjectPoolingManager::Instance->prefabBigBlood, Vec3{CenterPos(), 0});
                // Must start after StopAllRoutines above, which would otherwise end it and leave
                // the boss's death unposted.
                StartRoutine(SetBossActive(_gameobject, false, 3.0f));
            } else {
                // Posted before the move to kParked, while the body still stands where it died.
                // The deactivation below then runs OnDisable, which takes the flames off.
                TheEventManager::ZombieEvent_Die(this);
                _tranOfThis->SetPosition(kParked);
                _gameobject->SetActive(false);
            }
            break;
        }
    }
}

Routine Zombie::SetBossActive(GameObject* _object, bool _active, float _timedelay) {
    co_await WaitSeconds(_timedelay);
    FinishBossDeath(_object, _active);
}

// A boss's death is posted only here, 3 seconds after it falls, so anything counting deaths by
// that event still counts the boss until then.
void Zombie::FinishBossDeath(GameObject* _object, bool _active) {
    if (TheObjectPoolingManager* pools = TheObjectPoolingManager::Instance) {
        if (pools->prefabExplosionBoss) Instantiate(*pools->prefabExplosionBoss, Vec3{CenterPos(), 0});
        if (pools->prefabBloodBoss) Instantiate(*pools->prefabBloodBoss, Vec3{vCurrentPos.xy(), 0});
    }
    if (TheSoundManager::Instance) TheSoundManager::Instance->PlaySound(SOUND::sfx_zombie_gruzz_boss);
    TheEventManager::ZombieEvent_Die(this);
    _object->SetActive(_active);
}

void Zombie::Attack() {
    // The repeating call goes on during a freeze or outside play; a blow that falls due then is
    // skipped, not made up later.
    if (!BattlePlaying() || IsFreezing) return;
    if (!DATA->bIsFlying && TheSoundManager::Instance) TheSoundManager::Instance->ZombieAttack();
    TheEventManager::ZombieEvent_OnZombieAttack(HEALTH ? HEALTH->GetDamage() : 0.0f);
}

void Zombie::HitBullet(WEAPON _weapon, Vec2 _posOfBullet, float _range, int _damage) {
    if (!ALIVE) return;
    _disFromBullet = Vec2::Distance(CenterPos(), _posOfBullet);
    // With a _range of 2 a boss is hit up to 3 units from its centre and others up to 2; a
    // distance equal to the reach still counts.
    const float reach = DATA->bIsBoss ? 1.5f * _range : _range;
    if (_disFromBullet > reach) return;
    if (_weapon == WEAPON::firegun) {
        if (!_hitFire) StartRoutine(HitFire(_damage));  // a running burn goes on unchanged
        return;
    }
    // Fire has returned above, so it neither knocks back nor deals direct damage; its harm comes
    // from the burn ticks.
    MoveBack();
    if (HEALTH) HEALTH->ReduceHp(static_cast<float>(_damage));
}

void Zombie::MoveBack() {
    if (eStatus != ZOMBIE_STATUS::moving) return;
    bMoveBack = true;
    // With all slots taken the hit adds no timer, but those already running still clear the flag.
    if (_moveBacks < kMaxMoveBacks) _moveBackLeft[static_cast<size_t>(_moveBacks++)] = _waitmoveback;
}

// Drops finished timers and packs the rest to the front. With 0.02 and 0.08 left and a dt of 0.03,
// the first clears the flag and the second moves to slot 0 with 0.05. kept never passes i, so no
// unread timer is overwritten.
void Zombie::TickMoveBack(float dt) {
    int kept = 0;
    for (int i = 0; i < _moveBacks; ++i) {
        const float left = _moveBackLeft[static_cast<size_t>(i)] - dt;
        if (left <= 0)
            bMoveBack = false;
        else
            _moveBackLeft[static_cast<size_t>(kept++)] = left;
    }
    _moveBacks = kept;
}

Routine Zombie::HitFire(int _damage) {
    if (_hitFire) co_return;
    _hitFire = true;
    if ((_fire = TheObjectPoolingManager::Take(POOLING_OBJECT::fire_of_enemies))) {
        _fire->transform.localScale = Scaled(vScaleOfFire, SPECIAL_STATUS ? 1.3f : 1.0f);
        _fire->transform.SetParent(_tranOfCenter ? _tranOfCenter : _tranOfThis, false);
        _fire->transform.localPosition = {0, 0, 0};
        _fire->SetActive(true);
    }
    const int tick = _damage / 15;  // integer division: a hit under 15 only shows the flames
    // A hit of 50 gives ticks of 3, 45 in all. The first lands at once, and the flames go out
    // after 15 waits of 0.25 s, or 3.75 s.
    for (int i = 0; i < 15; ++i) {
        if (HEALTH) HEALTH->ReduceHp(static_cast<float>(tick));
        co_await WaitSeconds(_delay);
    }
    _hitFire = false;
    RemoveFire();
}

void Zombie::RemoveFire() {
    _hitFire = false;
    if (!_fire) return;
    // Off first, so that leaving the body does not wake it for a moment.
    _fire->SetActive(false);
    _fire->transform.SetParent(nullptr, true);
    // Forgotten at once, so a later call cannot take the overlay from another body that has since
    // borrowed it.
    _fire = nullptr;
}

void Zombie::EffectFromSupport(SUPPORT _support, Vec2 _pos) {
    if (!TheWeaponManager::Instance) return;
    _supportdata = TheWeaponManager::Instance->GetSupport(_support);
    if (!_supportdata) return;
    // Measured from vCurrentPos, not from the body centre that shots use.
    _disFromSupportPos = Vec2::Distance(vCurrentPos.xy(), _pos);
    _disOfSupport = _supportdata->GetRange();
    if (_disFromSupportPos > _disOfSupport) return;
    switch (_support) {
        case SUPPORT::grenade:
        case SUPPORT::big_bomb:
            if (HEALTH) HEALTH->ReduceHp(static_cast<float>(_supportdata->GetDamage()));
            break;
        case SUPPORT::freeze:
            StartRoutine(Freeze(_supportdata->GetTime()));
            break;
        case SUPPORT::poison:
            StartRoutine(Poison(_supportdata->GetTime(), _supportdata->GetDamage()));
            break;
    }
}

Routine Zombie::Freeze(float _time) {
    // Speed 0 means it is already frozen. A second freeze does not lengthen the first; if it went
    // on, it would save 0 as the speed to restore and the zombie would never walk again.
    if (fSpeedMove == 0) co_return;
    IsFreezing = true;
    if ((_effectFreeze = TheObjectPoolingManager::Take(POOLING_OBJECT::effect_freeze))) {
        Transform* anchor = _tranOfFreeze ? _tranOfFreeze : _tranOfThis;
        _effectFreeze->transform.localScale = Scaled(vScaleOfFree, SPECIAL_STATUS ? 1.3f : 1.0f);
        _effectFreeze->transform.SetParent(anchor, false);
        _effectFreeze->transform.localPosition = {0, 0, 0};
        _effectFreeze->SetActive(true);
    }
    const float saved = fSpeedMove;
    fSpeedMove = 0;
    if (m_animator) m_animator->speed = 0;
    // Death during this wait stops the routine, so the speed stays 0 until Init sets it for the
    // next life.
    co_await WaitSeconds(_time);
    RemoveFreeze();
    fSpeedMove = saved;
    // A boss lying in its death pose keeps it.
    if (m_animator && ALIVE) m_animator->speed = 1;
    IsFreezing = false;
}

void Zombie::RemoveFreeze() {
    IsFreezing = false;
    if (_effectFreeze && _effectFreeze->activeSelf()) {
        _effectFreeze->SetActive(false);
        _effectFreeze->transform.SetParent(nullptr, true);
        _effectFreeze = nullptr;
    }
}

Routine Zombie::Poison(float _time, int _damage) {
    // With an iOriginalHp of 200 and a _damage of 3, a tick takes 2 + 3 = 5. A _time of 5 gives
    // five ticks 0.8 s apart, the first after a wait. Overlapping poisons run separately and add
    // up.
    const float tickDamage = (HEALTH ? HEALTH->iOriginalHp : 0.0f) * 0.01f + static_cast<float>(_damage);
    for (int i = 0; static_cast<float>(i) < _time; ++i) {
        co_await WaitSeconds(_wait);
        if (HEALTH) HEALTH->ReduceHp(tickDamage);
    }
}

void Zombie::ShowHpBar(float _factor) {
    if (DATA && DATA->bIsBoss) {
        if (MainCode_Gameplay::Instance) MainCode_Gameplay::Instance->m_BossHpBar.ShowBar(_factor);
        return;
    }
    if (!_tranOfHpBar) return;
    vHpScale.x = _factor;
    _tranOfHpBar->localScale = {_factor, 0.9f, 1};
}

}  // namespace lb

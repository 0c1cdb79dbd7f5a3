/*
 * Turns touches into walking, aiming and shots for the hand that holds the current weapon, and
 * keeps its magazine. Update runs the waits first, then passes a touch to TouchFrame, which aims
 * and calls Shot; a release resets the timers through ReleaseTouch. A Shot opens with BeginShot,
 * which checks and spends ammunition, and closes with EndShot, which reports a stock that has run
 * out. The stock sits in the weapon's record, while the magazine count belongs to the hand. Two
 * separate waits, one per bullet and one per magazine, block aiming and firing until they end.
 */
#include "battle/HandOfWeapon.h"

#include <algorithm>

#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/TheObjectPoolingManager.h"
#include "battle/TheSupportManager.h"
#include "core/TheEventManager.h"
#include "framework/TheSoundManager.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/Trig.h"
#include "platform/UiInput.h"
#include "progress/GunData.h"

namespace lb {

namespace {

bool Playing() {
    const MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    return gp && gp->eGameStatus == MainCode_Gameplay::GAME_STATUS::playing;
}

// Unsigned angle in degrees between two vectors (0 for a zero vector).
float Angle(Vec2 a, Vec2 b) {
    const float la = a.Length(), lb = b.Length();
    if (la < 1e-9f || lb < 1e-9f) return 0;
    // Rounding can push the quotient slightly past 1, which has no arccosine.
    const float c = std::clamp(Vec2::Dot(a, b) / (la * lb), -1.0f, 1.0f);
    return Acos(c) * kRad2Deg;
}

}  // namespace

void HandOfWeapon::PlaySfx(SOUND _sound) {
    if (TheSoundManager* sm = TheSoundManager::Instance) sm->PlaySound(_sound);
}

void HandOfWeapon::PlayGunSfx(WEAPON _weapon) {
    if (TheSoundManager* sm = TheSoundManager::Instance) sm->PlayGunSound(_weapon);
}

GunData* HandOfWeapon::CurrentGunData() {
    Soldier* s = Soldier::Instance;
    return s ? s->WEAPON_MANAGER.CURRENT_GUN_DATA : nullptr;
}

WeData* HandOfWeapon::CurrentRecord() {
    GunData* gd = CurrentGunData();
    return gd ? gd->DATA() : nullptr;
}

void HandOfWeapon::bLOADING_MAGAZINE(bool _value) {
    bLoadingMagazine = _value;
    if (_value) _fTimeWaitToReloadMagazine = kReloadMagazineTime;
}

void HandOfWeapon::bLOADING_BULLET(bool _value) {
    bLoadingBullet = _value;
    if (_value) {
        const GunData* gd = CurrentGunData();
        _fTimeWaitToReloadBullet = gd ? gd->fTimeloadOrBullet : fTimeloadOfBullet;
    }
}

void HandOfWeapon::Awake() {
    m_tranform = transform();
    if (!m_animator) m_animator = gameObject->GetComponent<Animator>();
}

void HandOfWeapon::OnEnable() {
    // Init and the first filling happen once; a hand taken out again keeps the rounds it had.
    if (!bInitialised_) {
        bInitialised_ = true;
        Init();
        ReloadMagazine();
    }
    // A press noted by the hand before it was put away is not this hand's: a weapon that takes
    // over while fire is held (the fall-back after a dry one) fires at once.
    bPressOnUi = false;
    ShowMagazineBar();
    TheEventManager::OnResetMagazinBullet.Add(this, &HandOfWeapon::ResetMagazineBulletFromPlayer);
}

// The countdowns are kept, so putting the hand away does not finish a reload; Update starts the
// reload sound again if one is still due.
void HandOfWeapon::OnDisable() {
    CancelInvoke();
    TheEventManager::OnResetMagazinBullet.Remove(this, &HandOfWeapon::ResetMagazineBulletFromPlayer);
}

void HandOfWeapon::Update(float dt) {
    // The recoil clip holds its last pose; the gun goes back to its ready loop after it.
    if (m_animator && m_animator->currentClip() == aniGunShake && m_animator->isFinished())
        m_animator->Play(bLoadingMagazine ? aniReload : aniReady);

    // Noted before the playing check: an advert over a running battle must not pass its taps on.
    if (Input::pointerDown()) bPressOnUi = UiInput::IsPointerOverUi();

    if (!Playing()) return;

    if (_fTimeWaitToReloadMagazine > 0) {
        if (!IsInvoking(&HandOfWeapon::PlaySoundReload))
            InvokeRepeating(&HandOfWeapon::PlaySoundReload, 0.01f, 0.3f);
        m_tranform->SetRotation(0);
        if (m_animator) m_animator->SetBool("isShooting", false);
        _fTimeWaitToReloadMagazine -= dt;
        if (_fTimeWaitToReloadMagazine <= 0) {
            PlaySfx(SOUND::ui_cannot);
            ReloadMagazine();
            CancelInvoke(&HandOfWeapon::PlaySoundReload);
        } else {
            ShowReloadProgress();
        }
    }

    if (_fTimeWaitToReloadBullet > 0) {
        _fTimeWaitToReloadBullet -= dt;
        if (_fTimeWaitToReloadBullet <= 0) bLoadingBullet = false;
    }

    const bool held = Input::pointerHeld();
    // A press and release inside one frame (a tap, a quick click) is a touch of one frame: it
    // aims and fires like a held one, then lets go.
    const bool tapped = !held && Input::pointerDown() && Input::pointerUp();
    if (held || tapped) {
        const bool aimed = TouchFrame(dt);
        // A held touch ends the frame here. A tap falls through, so ReleaseTouch runs in the same
        // frame, since pointerUp is set.
        if (held) {
            if (aimed) UpdateInput();
            return;
        }
    }
    if (Input::pointerUp()) ReleaseTouch();
    UpdateInput();
}

// Returns true only when the touch aimed the gun. gp is used unchecked because Update calls this
// only after Playing has found it.
bool HandOfWeapon::TouchFrame(float dt) {
    const MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    Soldier* soldier = Soldier::Instance;
    // ReleaseTouch sets this to 1, so walking starts after about a second of aiming touch and goes
    // on each frame until release. It comes before the checks below, so the soldier keeps walking
    // to the last accepted point during a reload.
    if (fCountTimeToMove > 0 && bTouchingInput) fCountTimeToMove -= dt;
    if (fCountTimeToMove < 0) Move(vInputPos);
    const TheSupportManager* sm = TheSupportManager::Instance;
    if (bPressOnUi || gp->eInputType != MainCode_Gameplay::INPUT_TYPE::shooting || bLoadingBullet || bLoadingMagazine ||
        (sm && sm->bSupporting))
        return false;
    Camera* cam = m_MainCamera ? m_MainCamera : Camera::main();
    if (!cam) return false;
    const Vec2 touch = cam->ScreenToWorldPoint(Input::pointerPosition());
    // The HUD strip: such a touch neither aims, fires nor becomes the walking target.
    if (touch.x < kMinFireX) return false;
    vInputPos = touch;
    bTouchingInput = true;
    RotateGun(vInputPos);
    // Zero after a release, so a new touch fires in its first accepted frame. After a shot it
    // holds fTimeloadOfBullet, and it stands still while bLoadingBullet turns the touch away
    // above.
    if (_fCountTimeToShot >= 0) {
        _fCountTimeToShot -= dt;
        const bool walking = soldier && soldier->IsMoving;
        if (soldier && !walking) soldier->PlayAnimator(SOLDIER_STATUS::idie);
        if (_fCountTimeToShot <= 0) {
            if (soldier && !walking) soldier->PlayAnimator(SOLDIER_STATUS::shooting);
            Shot();
            _fCountTimeToShot = fTimeloadOfBullet;
        }
    }
    return true;
}

void HandOfWeapon::ReleaseTouch() {
    if (Soldier* soldier = Soldier::Instance) {
        soldier->PlayAnimator(SOLDIER_STATUS::idie);
        soldier->IsMoving = false;
    }
    _fCountTimeToShot = 0;
    bTouchingInput = false;
    fCountTimeToMove = 1.0f;
}

// The stock is not lowered here; BeginShot does that per shot. With a magazine of 30 and a stock
// of 12, iAmmoInMagazine becomes 12 and the bar shows 12 / 30 = 0.4. An empty stock leaves the
// count as it was.
void HandOfWeapon::ReloadMagazine() {
    const GunData* gd = CurrentGunData();
    const WeData* rec = gd ? gd->DATA() : nullptr;
    if (gd) _tempAmmonOnMagazine = gd->iAmmoInMagazine;
    if (rec && rec->iCurrentAmmo > 0) iAmmoInMagazine = std::min(_tempAmmonOnMagazine, rec->iCurrentAmmo);
    ShowMagazineBar();
    bLoadingMagazine = false;
    if (m_animator) m_animator->SetBool("isShooting", true);
}

void HandOfWeapon::ResetMagazineBulletFromPlayer() {
    if (iAmmoInMagazine < _tempAmmonOnMagazine)
        bLOADING_MAGAZINE(true);
    else
        PlaySfx(SOUND::ui_cannot);
}

// A target straight to the right gives a difference along (-1, 0), 90 degrees from up, so 0; one
// up and right at 45 degrees gives (-1, -1), 135 from up, so 45. The angle is unsigned, so a
// target to the left turns the gun like its mirror image on the right.
void HandOfWeapon::RotateGun(Vec2 _target) {
    _tempPos = GetPos() - _target;
    _angle = Angle(_tempPos, Vec2{0, 1}) - 90.0f;
    m_tranform->SetRotation(_angle);
}

float HandOfWeapon::GetRoatateZ(Vec2 _from, Vec2 _to) const { return Angle(_from - _to, Vec2{0, 1}) - 90.0f; }

Vec2 HandOfWeapon::GetPos() const { return m_tranform ? m_tranform->position().xy() : transform()->position().xy(); }

void HandOfWeapon::Move(Vec2 _input) {
    Soldier* soldier = Soldier::Instance;
    if (!soldier || !soldier->_tranOfSoldier) return;
    Transform* body = soldier->_tranOfSoldier;
    const Vec3 pos = body->position();
    _disY = std::fabs(_input.y - pos.y);
    if (_disY <= 0.5f) {
        soldier->IsMoving = false;
        return;
    }
    soldier->IsMoving = true;
    _targetPos = Vec3{pos.x, std::clamp(_input.y, kWalkMinY, kWalkMaxY), _input.y};
    // A fixed step per frame; the depth moves along with the height, as it always has.
    const Vec3 d = _targetPos - pos;
    const float len = d.Length();
    // The last step lands on the target instead of passing it; a zero length never reaches the
    // division.
    body->SetPosition(len <= kWalkStep || len == 0 ? _targetPos : pos + d * (kWalkStep / len));
}

float HandOfWeapon::GetFactorBullet() const {
    return _tempAmmonOnMagazine > 0 ? static_cast<float>(iAmmoInMagazine) / static_cast<float>(_tempAmmonOnMagazine)
                                    : 0.0f;
}

void HandOfWeapon::PlaySoundReload() { PlaySfx(SOUND::sfx_reload); }

void HandOfWeapon::ShowReloadProgress() const {
    // The bar fills from what is left towards what the reload will hold, over the reload time.
    if (_tempAmmonOnMagazine <= 0) return;
    const WeData* rec = CurrentRecord();
    const int stock = rec ? rec->iCurrentAmmo : 0;
    // With a magazine of 30, 6 rounds left and a stock of 100, full is 30; halfway through the
    // wait rounds is 6 + 24 × 0.5 = 18 and the bar 0.6. With no stock the bar stands still.
    const int full = stock > 0 ? std::min(_tempAmmonOnMagazine, stock) : iAmmoInMagazine;
    const float done = std::clamp(1.0f - _fTimeWaitToReloadMagazine / kReloadMagazineTime, 0.0f, 1.0f);
    const float rounds = static_cast<float>(iAmmoInMagazine) + static_cast<float>(full - iAmmoInMagazine) * done;
    if (MainCode_Gameplay* gp = MainCode_Gameplay::Instance)
        gp->m_WeaponShell.ShowBar(rounds / static_cast<float>(_tempAmmonOnMagazine));
}

void HandOfWeapon::ShowMagazineBar() const {
    if (MainCode_Gameplay* gp = MainCode_Gameplay::Instance) gp->m_WeaponShell.ShowBar(GetFactorBullet());
}

// Gate and bookkeeping for one shot; false means nothing was spent. An empty stock is reported
// before the waits are looked at, so it is announced even during a reload. The round that empties
// the magazine starts the reload at once, while the shot itself still goes out.
bool HandOfWeapon::BeginShot(bool _spareDefaultStock) {
    if (!Playing()) return false;
    GunData* gd = CurrentGunData();
    WeData* rec = gd ? gd->DATA() : nullptr;
    if (!rec) return false;
    if (rec->iCurrentAmmo <= 0) {
        TheEventManager::Weapon_OnWeaponNoBullet(nullptr);
        return false;
    }
    if (bLoadingBullet || bLoadingMagazine) return false;
    bLOADING_BULLET(true);
    if (!(_spareDefaultStock && rec->bIsDefaultGun)) rec->iCurrentAmmo -= 1;
    TheEventManager::Weapon_OnWeaponShot(gd);
    iAmmoInMagazine -= 1;
    if (iAmmoInMagazine <= 0) {
        iAmmoInMagazine = 0;
        bLOADING_MAGAZINE(true);
    }
    ShowMagazineBar();
    if (objBeam) objBeam->SetActive(true);
    return true;
}

// Runs after the projectile is on its way, so the last round flies before the stock is reported
// empty.
void HandOfWeapon::EndShot() const {
    const WeData* rec = CurrentRecord();
    if (rec && rec->iCurrentAmmo == 0) TheEventManager::Weapon_OnWeaponNoBullet(nullptr);
}

void HandOfWeapon::PlayRecoil() {
    if (m_animator) m_animator->Play(aniGunShake, 0);
}

Vec2 HandOfWeapon::MuzzlePosition() const {
    if (objBeam) return objBeam->transform.position().xy();
    return GetPos();
}

Vec2 HandOfWeapon::SpreadAim() const { return vInputPos + Random::insideUnitCircle() * kAimSpread; }

}  // namespace lb

#include "battle/GamepadAim.h"

#include <algorithm>

#include "battle/HandOfWeapon.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/TheSupportManager.h"
#include "framework/TheUiManager.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiFocus.h"
#include "platform/UiInput.h"
#include "platform/UiRect.h"
#include "progress/TheWeaponManager.h"

namespace lb {

namespace {
constexpr Vec2 kParked{100, 100};
constexpr float kFrame = 1.0f / 60.0f;  // the battle's frame rate cap; the reticle moves per frame
}  // namespace

void GamepadAim::Awake() {
    if (!Instance) Instance = this;
    if (!m_MainCamera) m_MainCamera = Camera::main();
    if (sprReticle) sprReticle->transform()->SetPosition(kParked);
}

void GamepadAim::OnEnable() { Engine::Get().AddInputFilter(this, kFilterOrder); }

void GamepadAim::OnDisable() {
    Engine::Get().RemoveInputFilter(this);
    UiFocus::Get().SetPadClaimed(false);
}

void GamepadAim::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool GamepadAim::Playing() {
    const MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    return gp && gp->eGameStatus == MainCode_Gameplay::GAME_STATUS::playing;
}

bool GamepadAim::InCharge() {
    // Anything over the battle (a popup, an advert) also covers its pause button, and is the UI
    // focus's to work with the pad.
    const bool popup = TheUiManager::Instance && TheUiManager::Instance->isShowing();
    return Playing() && !popup && MainCode_Gameplay::Reachable(MainCode_Gameplay::Instance->buPause);
}

void GamepadAim::ChooseWeapon(InputFrame& f, int step) const {
    const TheWeaponManager* wm = TheWeaponManager::Instance;
    if (!wm || wm->LIST_EQUIPED_WEAPON.empty()) return;
    const auto& list = wm->LIST_EQUIPED_WEAPON;
    const int n = std::min(static_cast<int>(list.size()), 9);
    const auto at = std::find(list.begin(), list.end(), HandOfWeapon::CurrentGunData());
    const int current = at == list.end() ? 0 : static_cast<int>(at - list.begin());
    const int next = ((current + step) % n + n) % n;
    f.keysDown[static_cast<size_t>(Key::Num1) + static_cast<size_t>(next)] = true;
}

// ---- the pointer the controller drives ----------------------------------------------------------

void GamepadAim::Hold(InputFrame& f, bool held) {
    f.pointerDown = held && !wasHeld_;
    f.pointerUp = !held && wasHeld_;
    f.pointerHeld = held;
    wasHeld_ = held;
}

void GamepadAim::Tap(InputFrame& f, Vec2 at) {
    f.pointerDown = f.pointerUp = true;
    f.pointerHeld = false;
    f.pointerPosition = at;
    wasHeld_ = false;
}

bool GamepadAim::TapButton(InputFrame& f, const Button* bu) {
    if (!MainCode_Gameplay::Reachable(bu)) return false;
    Tap(f, bu->gameObject->GetComponent<UiRect>()->ScreenRect().Centre());
    return true;
}

void GamepadAim::BeginStep(const PadFrame& pad) {
    pageTurned_ = letGo_ = false;
    for (const SupportButton& s : kSupportButtons)
        if (pad.Down(s.button)) {
            step_ = Step::Pick;
            stepButton_ = s.button;
            support_ = s.support;
            return;
        }
    if (pad.Down(kReload)) {
        step_ = Step::Reload;
        stepButton_ = kReload;
    }
}

bool GamepadAim::RunStep(InputFrame& f) {
    if (!f.pad.Held(stepButton_)) letGo_ = true;
    // A tap needs the pointer free: a held fire touch goes up first, at the reticle.
    if (wasHeld_ && step_ != Step::Aim) {
        Hold(f, false);
        return true;
    }
    const MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    TheSupportManager* sm = TheSupportManager::Instance;
    switch (step_) {
        case Step::Pick: {
            const TheSupportManager::Unit* unit = sm ? sm->SUPPORT_UI.GetSupportUI(support_) : nullptr;
            if (unit && TapButton(f, unit->buUse)) {
                step_ = Step::Picked;
                return true;
            }
            // The weapons show: their page button first, once.
            if (!pageTurned_ && TapButton(f, gp->buCallSupport)) {
                pageTurned_ = true;
                return true;
            }
            EndStep();  // out of reach (a tutorial step waits elsewhere): nothing happens
            return false;
        }
        case Step::Picked:
            if (!sm || !sm->IsPicked(support_)) {  // none left: the button picked nothing
                EndStep();
                return false;
            }
            step_ = Step::Aim;
            [[fallthrough]];
        case Step::Aim:
            if (!letGo_) {
                Hold(f, true);
            } else {
                // Let go: the touch goes up at the reticle and the support flies there.
                if (wasHeld_)
                    Hold(f, false);
                else
                    Tap(f, f.pointerPosition);
                EndStep();
            }
            return true;
        case Step::Reload: {
            const bool tapped = TapButton(f, gp->buResetGun);
            EndStep();
            return tapped;
        }
        case Step::None: break;
    }
    return false;
}

// ---- the frame ----------------------------------------------------------------------------------

void GamepadAim::FilterInput(InputFrame& f) {
    const PadFrame& pad = f.pad;
    // Whether a press would reach the pause button costs a raycast: asked only while there is a
    // controller to answer for.
    const bool inCharge = inCharge_ = (pad.connected || pad.detached || pauseOwed_) && InCharge();
    UiFocus::Get().SetPadClaimed(inCharge && pad.connected);
    // Pulled out mid-battle: the battle pauses as the pause button would, once nothing covers it
    // (Escape over an advert would close the advert instead). Paused another way, it owes nothing.
    if (pad.detached && Playing()) pauseOwed_ = true;
    if (!Playing()) pauseOwed_ = false;
    if (pauseOwed_ && inCharge) {
        f.keysDown[static_cast<size_t>(Key::Escape)] = true;
        pauseOwed_ = false;
    }
    if (!pad.connected) inUse_ = false;
    if (pad.Active()) inUse_ = true;
    if (f.pointerDown) inUse_ = false;  // a finger or the mouse takes over
    if (!inCharge || !inUse_) {
        if (wasHeld_) {  // let go of a held touch the controller can no longer hold
            f.pointerPosition = m_MainCamera ? m_MainCamera->WorldToScreenPoint(reticle_) : f.pointerPosition;
            // Gone while a support is aimed: the touch goes up a frame later, on the pause this
            // frame's Escape opens, so that nothing is thrown where the player did not let go.
            const bool aimLost = step_ == Step::Aim && pad.detached && inCharge;
            Hold(f, aimLost);
            if (aimLost) return;
        }
        EndStep();  // a pick already made stays, as a finger's does
        return;
    }
    Camera* cam = m_MainCamera ? m_MainCamera : Camera::main();
    if (!cam) return;

    const Vec2 stick = pad.leftStick.Length() >= pad.rightStick.Length() ? pad.leftStick : pad.rightStick;
    reticle_ += Vec2{stick.x, -stick.y} * (kSpeed * kFrame);  // the stick's y points down
    const float half = cam->orthographicSize;
    const float halfWidth = half * cam->aspect();
    const Vec3 c = cam->transform()->position();
    reticle_.x = std::clamp(reticle_.x, c.x - halfWidth, c.x + halfWidth);
    reticle_.y = std::clamp(reticle_.y, c.y - half, c.y + half);

    if (pad.Down(PadButton::DpadLeft) || pad.Down(PadButton::LeftShoulder)) ChooseWeapon(f, -1);
    if (pad.Down(PadButton::DpadRight) || pad.Down(PadButton::RightShoulder)) ChooseWeapon(f, +1);
    if (pad.Down(PadButton::Start) || pad.Down(PadButton::B)) f.keysDown[static_cast<size_t>(Key::Escape)] = true;

    f.pointerPosition = cam->WorldToScreenPoint(reticle_);
    if (step_ == Step::None) BeginStep(pad);
    if (step_ != Step::None && RunStep(f)) return;
    // Fire: held while A or the right trigger is, at the reticle.
    Hold(f, pad.Held(PadButton::A) || pad.Held(PadButton::RightTrigger));
}

void GamepadAim::Update(float /*dt*/) {
    if (!sprReticle) return;
    // While a support is aimed its own target marker follows the stick (off the HUD strip, where
    // the marker stays put, the reticle still shows where the stick points).
    const bool markerShows = step_ == Step::Aim && !UiInput::IsPointerOverUi();
    sprReticle->transform()->SetPosition(inUse_ && inCharge_ && !markerShows ? reticle_ : kParked);
}

}  // namespace lb

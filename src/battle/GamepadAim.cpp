#include "battle/GamepadAim.h"

#include <algorithm>

#include "battle/HandOfWeapon.h"
#include "battle/MainCode_Gameplay.h"
#include "framework/TheUiManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiFocus.h"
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

bool GamepadAim::InCharge() const {
    const MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    const bool popup = TheUiManager::Instance && TheUiManager::Instance->isShowing();
    return gp && gp->eGameStatus == MainCode_Gameplay::GAME_STATUS::playing && !popup;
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

void GamepadAim::FilterInput(InputFrame& f) {
    const PadFrame& pad = f.pad;
    const bool inCharge = InCharge();
    UiFocus::Get().SetPadClaimed(inCharge && pad.connected);
    // Pulled out mid-battle: the battle pauses as the pause button would.
    if (pad.detached && inCharge) f.keysDown[static_cast<size_t>(Key::Escape)] = true;
    if (!pad.connected) inUse_ = false;
    if (pad.Active()) inUse_ = true;
    if (f.pointerDown) inUse_ = false;  // a finger or the mouse takes over
    if (!inCharge || !inUse_) {
        if (wasHeld_) {  // let go of a held touch the controller can no longer hold
            f.pointerUp = true;
            f.pointerHeld = false;
            f.pointerPosition = m_MainCamera ? m_MainCamera->WorldToScreenPoint(reticle_) : f.pointerPosition;
        }
        held_ = wasHeld_ = false;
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

    held_ = pad.Held(PadButton::A) || pad.Held(PadButton::RightTrigger);
    f.pointerDown = held_ && !wasHeld_;
    f.pointerUp = !held_ && wasHeld_;
    f.pointerHeld = held_;
    f.pointerPosition = cam->WorldToScreenPoint(reticle_);
    wasHeld_ = held_;
}

void GamepadAim::Update(float /*dt*/) {
    if (!sprReticle) return;
    sprReticle->transform()->SetPosition(inUse_ && InCharge() ? reticle_ : kParked);
}

}  // namespace lb

/*
 * Lets the player pick a support, aim it with the pointer and throw it. A button's Use switches
 * the shared input type to using_support and records the kind; Update then moves the marker while
 * the pointer is held and starts the throw routine on release. The routine spends one use, waits,
 * launches a pooled item at the target, and ends by parking the marker and returning to shooting.
 * The number on a button depends on both the stored count and the current pick, so a change of
 * either calls for RefreshCounts.
 */
#include "battle/TheSupportManager.h"

#include <string>

#include "battle/BattleSound.h"
#include "battle/ItemOfSupport.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/TheObjectPoolingManager.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "platform/UiInput.h"
#include "progress/SupportData.h"
#include "progress/TheWeaponManager.h"

namespace lb {

namespace {
// Where the idle marker is put; it is moved away rather than deactivated.
constexpr Vec2 kParked{100, 100};
constexpr Color kGrey{0.45f, 0.45f, 0.45f, 1};

MainCode_Gameplay::INPUT_TYPE InputType() {
    // Without a gameplay object the mode reads as shooting, so no support counts as picked and
    // Update does nothing.
    return MainCode_Gameplay::Instance ? MainCode_Gameplay::Instance->eInputType
                                       : MainCode_Gameplay::INPUT_TYPE::shooting;
}

void SetInputType(MainCode_Gameplay::INPUT_TYPE _type) {
    if (MainCode_Gameplay::Instance) MainCode_Gameplay::Instance->eInputType = _type;
}
}  // namespace

// ---- the buttons ---------------------------------------------------------------------------

void TheSupportManager::Unit::Init() {
    // DATA is looked up only here: if there is no TheWeaponManager at this moment, the button
    // shows 0 and Use does nothing.
    DATA = TheWeaponManager::Instance ? TheWeaponManager::Instance->GetSupport(eSupport) : nullptr;
    if (buUse && !txtValue) txtValue = buUse->gameObject->GetComponentInChildren<Text>(true);
    SetStatusUI();
}

void TheSupportManager::Unit::SetStatusUI() {
    // With 3 uses stored the button reads 3, and 2 once picked. After the release it still reads
    // 2, because the pick has ended but SpendOne has lowered the stored value. A last use that is
    // picked reads 0 and turns grey.
    int count = DATA && DATA->DATA() ? DATA->DATA()->iCurrentValue : 0;
    // The picked support already shows what the throw will leave.
    if (Instance && Instance->IsPicked(eSupport)) count -= 1;
    if (txtValue) txtValue->text = std::to_string(count);
    if (!buUse) return;
    // The face and the icon on it; the count badge stays readable.
    const Color tint = count >= 1 ? Color::White() : kGrey;
    if (Image* ima = buUse->gameObject->GetComponent<Image>()) ima->color = tint;
    if (Transform* icon = buUse->gameObject->transform.Find("Icon"))
        if (Image* ima = icon->gameObject->GetComponent<Image>()) ima->color = tint;
}

void TheSupportManager::Unit::Use() {
    // With nothing left the press is ignored, and an earlier pick of another support stays in
    // force.
    if (!DATA || !DATA->DATA() || DATA->DATA()->iCurrentValue <= 0) return;
    SetInputType(MainCode_Gameplay::INPUT_TYPE::using_support);
    if (!Instance) return;
    Instance->eCurrentSupport = eSupport;
    Instance->RefreshCounts();  // a pick replaced by this one shows its whole count again
}

TheSupportManager::Unit* TheSupportManager::SupportUI::GetSupportUI(SUPPORT _support) {
    for (Unit& u : LIST_UI_SUPPORT)
        if (u.eSupport == _support) return &u;
    return nullptr;
}

void TheSupportManager::UseSupport_Grenade() {
    if (Unit* u = SUPPORT_UI.GetSupportUI(SUPPORT::grenade)) u->Use();
}
void TheSupportManager::UseSupport_Freeze() {
    if (Unit* u = SUPPORT_UI.GetSupportUI(SUPPORT::freeze)) u->Use();
}
void TheSupportManager::UseSupport_Poison() {
    if (Unit* u = SUPPORT_UI.GetSupportUI(SUPPORT::poison)) u->Use();
}
void TheSupportManager::UseSupport_Bigbomb() {
    if (Unit* u = SUPPORT_UI.GetSupportUI(SUPPORT::big_bomb)) u->Use();
}

// ---- life ----------------------------------------------------------------------------------

void TheSupportManager::Awake() {
    // Set before the buttons, whose SetStatusUI asks Instance about the current pick.
    if (!Instance) Instance = this;
    for (Unit& u : SUPPORT_UI.LIST_UI_SUPPORT) u.Init();
    if (m_tranOfPointOfSupport) m_tranOfPointOfSupport->SetPosition(kParked);
    if (!m_MainCamera) m_MainCamera = Camera::main();
    if (!MAIN_SOLDIER) MAIN_SOLDIER = Soldier::Instance;
}

void TheSupportManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

Vec2 TheSupportManager::ScreenToWorld(Vec2 _screen) const {
    Camera* cam = m_MainCamera ? m_MainCamera : Camera::main();
    return cam ? cam->ScreenToWorldPoint(_screen) : _screen;
}

void TheSupportManager::Update(float /*dt*/) {
    if (InputType() != MainCode_Gameplay::INPUT_TYPE::using_support) return;
    // A press on a HUD button (another support, say) is not a target: the button decides.
    if (UiInput::IsPointerOverUi()) return;
    if (Input::pointerHeld()) {
        vInputOfPlayer = ScreenToWorld(Input::pointerPosition());
        if (m_tranOfPointOfSupport) {
            m_tranOfPointOfSupport->SetPosition(vInputOfPlayer);
            m_tranOfPointOfSupport->localScale = kMarkerHeld;
        }
    } else if (Input::pointerUp()) {
        vInputOfPlayer = ScreenToWorld(Input::pointerPosition());
        // The pick must end before the throw starts. Otherwise IsPicked would still take one off a
        // count that SpendOne has already lowered, and 3 uses would show as 1 instead of 2.
        SetInputType(MainCode_Gameplay::INPUT_TYPE::shooting);
        if (m_tranOfPointOfSupport) {
            m_tranOfPointOfSupport->SetPosition(vInputOfPlayer);
            m_tranOfPointOfSupport->localScale = kMarkerReleased;
        }
        if (!bSupporting)
            StartSupport(eCurrentSupport);
        else
            RefreshCounts();  // a release during a throw throws nothing and costs nothing
    }
}

// ---- the throw -----------------------------------------------------------------------------

void TheSupportManager::StartSupport(SUPPORT _support) { StartRoutine(IeStartSupport(_support)); }

bool TheSupportManager::IsPicked(SUPPORT _support) const {
    return InputType() == MainCode_Gameplay::INPUT_TYPE::using_support && eCurrentSupport == _support;
}

void TheSupportManager::RefreshCounts() {
    for (Unit& u : SUPPORT_UI.LIST_UI_SUPPORT) u.SetStatusUI();
}

bool TheSupportManager::SpendOne(SUPPORT _support) {
    SupportData* data = TheWeaponManager::Instance ? TheWeaponManager::Instance->GetSupport(_support) : nullptr;
    if (!data || !data->DATA() || data->DATA()->iCurrentValue <= 0) return false;
    data->DATA()->iCurrentValue -= 1;
    return true;
}

void TheSupportManager::EndThrow() {
    // The mode is reset before RefreshCounts reads it, so a pick dropped by this call shows its
    // full count again.
    SetInputType(MainCode_Gameplay::INPUT_TYPE::shooting);
    if (m_tranOfPointOfSupport) m_tranOfPointOfSupport->SetPosition(kParked);
    bSupporting = false;
    RefreshCounts();
}

Routine TheSupportManager::IeStartSupport(SUPPORT _support) {
    // The use goes with the throw itself, so a pick that never leaves the hand costs nothing.
    if (!SpendOne(_support)) {
        EndThrow();
        co_return;
    }
    bSupporting = true;
    RefreshCounts();
    // Awake may have run before the soldier published itself, so the live instance is tried again
    // here.
    if (Soldier* soldier = MAIN_SOLDIER ? MAIN_SOLDIER : Soldier::Instance) soldier->PlayerAnimationThrow(_support);
    co_await WaitSeconds(_wait);

    POOLING_OBJECT kind = POOLING_OBJECT::support_grenade;
    vStartPosOfItem = kThrowStart;
    switch (_support) {
        case SUPPORT::grenade: kind = POOLING_OBJECT::support_grenade; break;
        case SUPPORT::freeze: kind = POOLING_OBJECT::support_freeze; break;
        case SUPPORT::poison: kind = POOLING_OBJECT::support_poison; break;
        case SUPPORT::big_bomb:
            kind = POOLING_OBJECT::support_bigbom;
            // The big bomb starts straight above its target: aimed at (3, -1), it starts at (3,
            // 8).
            vStartPosOfItem = Vec2{vInputOfPlayer.x, kBigBombHeight};
            BattleSound::Play(SOUND::sfx_throw_big_bomb);
            break;
    }
    if (GameObject* item = TheObjectPoolingManager::Take(kind)) {
        // Position and flight are set before activation, so the item does not become active at the
        // place where it was last used.
        item->transform.SetPosition(vStartPosOfItem);
        if (ItemOfSupport* flight = item->GetComponent<ItemOfSupport>()) flight->SetMove(vStartPosOfItem, vInputOfPlayer);
        item->SetActive(true);
    }
    // bSupporting stays true through this second wait as well, so with _wait at 0.05 a release
    // within about 0.1 seconds of the first starts no second throw.
    co_await WaitSeconds(_wait);
    // A support picked meanwhile is dropped here, unspent.
    EndThrow();
}

}  // namespace lb

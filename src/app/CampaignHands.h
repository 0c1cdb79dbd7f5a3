#pragma once
// The campaign player's hands on the game's own screens: each press goes through the button's
// click handler, as a tap on it would, and between presses the game runs frame by frame until
// the screen or popup the player waits for is there. Every wait has a limit: a screen that
// never comes throws Stuck, which ends the campaign with its reason.
#include <functional>
#include <stdexcept>
#include <string>

#include "core/TheEnumManager.h"
#include "screens/MainCode_Weapon.h"

namespace lb {

class Button;
class GameObject;
class TrackDefense;
class TrackWeapon;
class TrackSupport;

class CampaignHands {
public:
    struct Stuck : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    static constexpr int kMaxWaitFrames = 60 * 30;

    // ---- time --------------------------------------------------------------------------------
    void Frames(int _n);
    // Runs frames until `done` answers true; throws Stuck naming `what` after `max` frames.
    void WaitUntil(const std::function<bool()>& _done, const std::string& _what, int _max = kMaxWaitFrames);
    // Until `scene` is loaded and its fade has ended.
    void WaitScene(SCENE _scene);

    // ---- presses -----------------------------------------------------------------------------
    // Clicks the button and runs a frame; throws Stuck when it is missing, hidden or disabled.
    void Press(Button* _bu, const std::string& _what);
    bool Showing(POP_UP _popup) const;
    GameObject* Popup(POP_UP _popup) const;
    // Receives every reward popup showing; answers the gems they brought.
    int TakeRewards();

    // ---- level selection ---------------------------------------------------------------------
    // Claims a check-in that is offered (answers its gems; items land in the record) and
    // closes a note.
    int SettleLevelSelection();
    // From level selection through the difficulty popup into the armory.
    void OpenArmory(int _level, DIFFICUFT _difficulty);
    // Into the upgrade screen, switches on `upgrade`, back to level selection. False when the
    // screen refused it.
    void OpenUpgrades();
    bool SwitchOnUpgrade(KIND_OF_UPGRADE _upgrade);
    void LeaveUpgrades();

    // ---- armory ------------------------------------------------------------------------------
    void ShowTab(MainCode_Weapon::PANEL _panel);
    TrackWeapon* WeaponRow(WEAPON _weapon) const;
    TrackDefense* DefenseRow(DEFENSE _defense) const;
    TrackSupport* SupportRow(SUPPORT _support) const;
    // Each answers the gems it took (0 when the screen refused).
    int UpgradeWeapon(WEAPON _weapon);
    int BuyAmmo(WEAPON _weapon);
    int UnlockWeapon(WEAPON _weapon);
    int UpgradeDefense(DEFENSE _defense);
    int BuySupport(SUPPORT _support);
    void EquipWeapon(WEAPON _weapon);
    void UnequipWeapon(WEAPON _weapon);
    void EquipDefense(DEFENSE _defense);
    // The armory's start button, until the battle scene runs.
    void StartBattle();
    // The armory's back button, until level selection is there.
    void LeaveArmory();

    // ---- after a battle ----------------------------------------------------------------------
    // The victory popup's stars, its reward received, continue (past the rating prompt) back to
    // level selection; answers the gems received.
    int LeaveVictory();
    // The game-over popup's level-selection button.
    void LeaveGameOver();

private:
    int Gems() const;
    // The row pressed on `tab`, then `action`; answers the gems it took.
    int Buy(MainCode_Weapon::PANEL _tab, Button* _row, Button* _action, const std::string& _what);
    // Closes the rating prompt and notes that a press opened.
    void DismissPrompts();
};

}  // namespace lb

/*
 * Plays the menus by clicking the Button objects the screens themselves hold and running engine
 * frames in between. Most functions come down to Press, which clicks and lets the screen react,
 * and WaitUntil, which bounds the waiting; an unexpected screen surfaces as a Stuck exception.
 * Nothing is remembered here: scene, popups and gems are read from the managers' instances, also
 * to find out whether a press had its effect. Calls must follow the screens: OpenArmory starts at
 * level selection, shopping and equipping need the armory open, StartBattle leaves it, and
 * LeaveVictory or LeaveGameOver leads back to level selection.
 */
#include "app/CampaignHands.h"

#include "battle/MainCode_Gameplay.h"
#include "framework/TheUiManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "progress/DefenseData.h"
#include "progress/GunData.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/UpgradeData.h"
#include "screens/ButtonLevel.h"
#include "screens/ButtonUpgrade.h"
#include "screens/CheckIn.h"
#include "screens/Gameover.h"
#include "screens/MainCode_LevelSelection.h"
#include "screens/MainCode_Upgrade.h"
#include "screens/MainEquipedWeapon.h"
#include "screens/MainPanelDefense.h"
#include "screens/MainPanelSupport.h"
#include "screens/MainPanelWeapon.h"
#include "screens/Note.h"
#include "screens/Rate.h"
#include "screens/SubWeapon.h"
#include "screens/TrackDefense.h"
#include "screens/TrackSupport.h"
#include "screens/TrackWeapon.h"
#include "screens/Victory.h"
#include "screens/VictoryReward.h"

namespace lb {

namespace {

constexpr int kFrameOfTap = 2;  // a press, then a frame for what it opens to wake

// Looked up afresh on every use, so no reference to the screen is kept across a scene change.
MainCode_Weapon& Armory() {
    if (!MainCode_Weapon::Instance) throw CampaignHands::Stuck("the armory is not open");
    return *MainCode_Weapon::Instance;
}

}  // namespace

void CampaignHands::Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Get().RunFrame();
}

// The condition is tested before each frame, so one that already holds costs no frame at all. The
// test after the loop gives the last frame its chance: with a limit of 3, the third frame may
// still satisfy it.
void CampaignHands::WaitUntil(const std::function<bool()>& done, const std::string& what, int max) {
    for (int i = 0; i < max; ++i) {
        if (done()) return;
        Engine::Get().RunFrame();
    }
    // Whole seconds at 60 frames each: the default 1800 frames read as 30 s, and a limit under 60
    // would read as 0 s.
    if (!done()) throw Stuck("waited " + std::to_string(max / 60) + " s for " + what);
}

void CampaignHands::WaitScene(SCENE scene) {
    const std::string name(EnumName(scene));
    WaitUntil(
        [&] {
            // Read again on each test, since the manager may be absent while scenes change. The
            // name alone is not enough: the scene can already carry it while bLoadingScene is
            // still set.
            const TheUiManager* ui = TheUiManager::Instance;
            return Engine::Get().sceneName() == name && ui && !ui->bLoadingScene;
        },
        "the scene " + name);
}

// Refuses what a player could not tap, so a wrong assumption about the screen stops here instead
// of running a handler out of turn. The button is not touched after its click, because the frames
// that follow may load another scene.
void CampaignHands::Press(Button* bu, const std::string& what) {
    if (!bu || !bu->gameObject->activeInHierarchy() || !bu->interactable())
        throw Stuck("cannot press " + what + (bu ? " (hidden or disabled)" : " (missing)"));
    bu->Click();
    Frames(kFrameOfTap);
}

bool CampaignHands::Showing(POP_UP popup) const { return TheUiManager::Instance && TheUiManager::Instance->isShowing(popup); }

// Answers the popup's object whether or not it is showing. The callers here dereference it
// unchecked, which relies on a preceding Showing that was true and so proved that the manager
// exists.
GameObject* CampaignHands::Popup(POP_UP popup) const {
    const TheUiManager* ui = TheUiManager::Instance;
    return ui ? ui->LIST_POP_UP[EnumIndex(popup)].objPopup : nullptr;
}

int CampaignHands::Gems() const { return TheDataManager::Instance ? TheDataManager::Instance->thisPlayerData.iGem : 0; }

// Gems are counted as the change in balance around each press, so a reward that brings only items
// adds 0. The limit of 16 keeps a popup that will not close from looping forever.
int CampaignHands::TakeRewards() {
    int gained = 0;
    // Unlocks may come several at a time, one popup after the other.
    for (int i = 0; i < 16 && Showing(POP_UP::reward) && VictoryReward::Instance; ++i) {
        const int before = Gems();
        Press(VictoryReward::Instance->buReceive, "the reward's receive button");
        gained += Gems() - before;
    }
    return gained;
}

// Each kind of prompt gets at most four presses; with none showing this does nothing, so it can be
// called after any press that might have opened one.
void CampaignHands::DismissPrompts() {
    for (int i = 0; i < 4 && Showing(POP_UP::note) && Note::Instance; ++i) Press(Note::Instance->buBack, "the note's back button");
    for (int i = 0; i < 4 && Showing(POP_UP::rate); ++i) {
        Rate* rate = Popup(POP_UP::rate)->GetComponent<Rate>();
        if (!rate) break;
        Press(rate->buNot, "the rating prompt's no");
    }
}

// ---- level selection ---------------------------------------------------------------------------

int CampaignHands::SettleLevelSelection() {
    // The 40 frames that follow are about 0.67 s at 60 a second, enough to outlast the check-in's
    // delay. Testing for the popup sooner would miss it and leave it covering the screen.
    WaitScene(SCENE::LevelSelection);
    // The check-in comes half a second after the screen opens.
    Frames(40);
    int gained = 0;
    if (Showing(POP_UP::check_in) && CheckIn::Instance) {
        // Only the track of the current day is pressed; if no track has that day, nothing is
        // claimed.
        for (Track& t : CheckIn::Instance->LIST_TRACK)
            if (t.iDay == CheckIn::Instance->iCurrentDay) {
                Press(t.buGetReward, "the check-in day");
                break;
            }
        gained += TakeRewards();
        Frames(10);
    }
    DismissPrompts();
    return gained;
}

// Levels count from 1 here, while ButtonLevel::iLevel counts from 0, hence the subtractions of 1
// below.
void CampaignHands::OpenArmory(int level, DIFFICUFT difficulty) {
    WaitScene(SCENE::LevelSelection);
    MainCode_LevelSelection* ls = MainCode_LevelSelection::Instance;
    // Also keeps the page division below from dividing by zero.
    if (!ls || ls->iTotalLevelButton <= 0) throw Stuck("level selection has no level buttons");
    // With 15 buttons to a page, level 15 gives 14 / 15 = 0, the first page, and level 16 gives 15
    // / 15 = 1, the second.
    const int page = (level - 1) / ls->iTotalLevelButton;
    // Only the next button is used, at most once per map. If the page does not come up, the search
    // for the level's button is what notices.
    for (int i = 0; i < ls->iTotalMap && ls->iIndexOfMap != page; ++i) {
        Press(ls->buMapNext, "the next page");
        Frames(3);  // the page fills after 0.02 s
    }
    ButtonLevel* button = nullptr;
    for (int i = 0; i < ls->iTotalLevelButton; ++i)
        if (auto* b = ls->GROUP_LEVEL_BUTTONS->GetChild(i)->gameObject->GetComponent<ButtonLevel>(); b && b->iLevel == level - 1)
            button = b;
    if (!button) throw Stuck("no button for level " + std::to_string(level));
    Press(button->buButtonLevel, "level " + std::to_string(level));
    // Clicking a locked level reports nothing; the difficulty popup staying closed is the only
    // sign of it.
    if (!ls->POPUP_DIFFICUFT->activeSelf()) throw Stuck("level " + std::to_string(level) + " is locked");
    DifficuftPopup& popup = ls->m_DifficuftPopup;
    Button* choice = difficulty == DIFFICUFT::easy     ? popup.buEasy
                     : difficulty == DIFFICUFT::normal ? popup.buNormal
                                                       : popup.buNightmare;
    Press(choice, std::string(EnumName(difficulty)));
    // The click may be refused as well, so the choice is read back from the player's data before
    // starting. Otherwise the battle would run on another difficulty than the one recorded.
    if (TheDataManager::Instance->thisPlayerData.CURRENT_DIFFICUFT != difficulty)
        throw Stuck(std::string(EnumName(difficulty)) + " is closed on level " + std::to_string(level));
    Press(popup.buStart, "the difficulty popup's start");
    WaitScene(SCENE::Weapon);
    // The scene can be ready before its rows are, and WeaponRow would throw on an empty list.
    WaitUntil([] { return MainCode_Weapon::Instance && !MainCode_Weapon::Instance->m_MainPanelWeapon->LIST_TRACK.empty(); },
              "the armory's rows");
    TakeRewards();
}

void CampaignHands::OpenUpgrades() {
    WaitScene(SCENE::LevelSelection);
    Press(MainCode_LevelSelection::Instance->buUpgrade, "the upgrade screen's button");
    WaitScene(SCENE::Upgrade);
    // At 60 frames a second this is about 0.17 s, past the delayed selection, which could
    // otherwise replace the choice SwitchOnUpgrade makes.
    Frames(10);  // the buttons start and the first one is selected after 0.1 s
}

// The answer is the upgrade's state afterwards, not proof that this call changed it. The first
// press selects the upgrade and the second acts on the board's selection, so their order matters.
bool CampaignHands::SwitchOnUpgrade(KIND_OF_UPGRADE upgrade) {
    if (!MainCode_Upgrade::Instance) throw Stuck("the upgrade screen is not open");
    ButtonUpgrade* button = nullptr;
    // Every object of the engine is searched, and hidden buttons are passed over because Press
    // would refuse them.
    for (const auto& o : Engine::Get().objects())
        if (auto* b = o->GetComponent<ButtonUpgrade>(); b && b->eUpgrade == upgrade && o->activeInHierarchy()) button = b;
    if (!button) throw Stuck(std::string("no button for the upgrade ") + std::string(EnumName(upgrade)));
    Press(button->buThis, std::string(EnumName(upgrade)));
    Press(MainCode_Upgrade::Instance->m_BoardInfo.buUpgrade, "the board's switch-on");
    DismissPrompts();
    const UpgradeData* data = TheUpgradeManager::Instance->GetUpgrade(upgrade);
    return data && data->bEQUIPED();
}

void CampaignHands::LeaveUpgrades() {
    Press(MainCode_Upgrade::Instance->buBack, "the upgrade screen's back");
    WaitScene(SCENE::LevelSelection);
}

// ---- armory --------------------------------------------------------------------------------------

void CampaignHands::ShowTab(MainCode_Weapon::PANEL panel) {
    // The enum's value serves as the index, so the panel list must keep the order of PANEL.
    PanelManager& tab = Armory().LIST_PANEL_MANAGER[static_cast<size_t>(panel)];
    if (!tab.objPanel->activeSelf()) Press(tab.buPanel, "an armory tab");
}

// Throws instead of answering null, so callers use the row unchecked. Rows without gun data are
// skipped.
TrackWeapon* CampaignHands::WeaponRow(WEAPON weapon) const {
    for (TrackWeapon* row : Armory().m_MainPanelWeapon->LIST_TRACK)
        if (row->GUN_DATA && row->GUN_DATA->ORIGINAL_DATA.eWeapon == weapon) return row;
    throw Stuck(std::string("no armory row for ") + std::string(EnumName(weapon)));
}

TrackDefense* CampaignHands::DefenseRow(DEFENSE defense) const {
    for (TrackDefense* row : Armory().m_MainPanelDefense->LIST_TRACK)
        if (row->DEFENSE_DATA && row->DEFENSE_DATA->ORIGINAL_DATA.eDefense == defense) return row;
    throw Stuck(std::string("no armory row for ") + std::string(EnumName(defense)));
}

TrackSupport* CampaignHands::SupportRow(SUPPORT support) const {
    for (TrackSupport* row : Armory().m_MainPanelSupport->LIST_TRACK)
        if (row->eSupport == support) return row;
    throw Stuck(std::string("no armory row for ") + std::string(EnumName(support)));
}

// The tab comes first because a row on a hidden tab cannot be pressed. The answer is the net
// change: from 500 gems, a purchase of 200 whose reward brings 50 leaves 350 and answers 150. A
// hidden or disabled action button throws rather than answering 0.
int CampaignHands::Buy(MainCode_Weapon::PANEL tab, Button* row, Button* action, const std::string& what) {
    ShowTab(tab);
    Press(row, what + "'s row");
    const int before = Gems();
    Press(action, what);
    TakeRewards();  // an unlock shows its reward
    DismissPrompts();
    return before - Gems();
}

// The upgrade button belongs to the panel, not to the row, so the row press inside Buy is what
// picks the weapon.
int CampaignHands::UpgradeWeapon(WEAPON weapon) {
    return Buy(MainCode_Weapon::PANEL::weapon, WeaponRow(weapon)->buThis, Armory().m_MainPanelWeapon->buUpgrade, "a weapon upgrade");
}

int CampaignHands::BuyAmmo(WEAPON weapon) {
    return Buy(MainCode_Weapon::PANEL::weapon, WeaponRow(weapon)->buThis, Armory().m_MainPanelWeapon->buBuyAmmo, "ammunition");
}

int CampaignHands::UnlockWeapon(WEAPON weapon) {
    return Buy(MainCode_Weapon::PANEL::weapon, WeaponRow(weapon)->buThis, Armory().m_MainPanelWeapon->buUnlockNow, "a weapon's unlock");
}

// The row is looked up as an argument, before Buy shows the tab, so the defense rows have to exist
// while their tab is still hidden.
int CampaignHands::UpgradeDefense(DEFENSE defense) {
    return Buy(MainCode_Weapon::PANEL::defense, DefenseRow(defense)->buThis, Armory().m_MainPanelDefense->buUpgrade, "a defense upgrade");
}

int CampaignHands::BuySupport(SUPPORT support) {
    return Buy(MainCode_Weapon::PANEL::exploisives, SupportRow(support)->buThis, Armory().m_MainPanelSupport->buBuy, "a support");
}

void CampaignHands::EquipWeapon(WEAPON weapon) {
    ShowTab(MainCode_Weapon::PANEL::weapon);
    TrackWeapon* row = WeaponRow(weapon);
    if (!row->GUN_DATA->DATA()->bEquiped) Press(row->buEquip, "a weapon's equip");
}

// Goes through the slot that holds the weapon, not its row; a weapon in no slot is left as it is.
void CampaignHands::UnequipWeapon(WEAPON weapon) {
    ShowTab(MainCode_Weapon::PANEL::weapon);
    if (SubWeapon* slot = Armory().m_mainEquitpedWeapon->GetSubWeapon(WeaponRow(weapon)->GUN_DATA))
        Press(slot->_button, "a weapon slot");
}

void CampaignHands::EquipDefense(DEFENSE defense) {
    ShowTab(MainCode_Weapon::PANEL::defense);
    TrackDefense* row = DefenseRow(defense);
    if (!row->DEFENSE_DATA->DATA()->bEquiped) Press(row->buEquip, "a defense's equip");
}

void CampaignHands::StartBattle() {
    Press(Armory().buStart, "the armory's start");
    WaitScene(SCENE::Gameplay);
    WaitUntil([] { return MainCode_Gameplay::Instance != nullptr; }, "the battle");
}

void CampaignHands::LeaveArmory() {
    Press(Armory().buBack, "the armory's back");
    WaitScene(SCENE::LevelSelection);
}

// ---- after a battle ----------------------------------------------------------------------------

int CampaignHands::LeaveVictory() {
    // The popup comes 1.5 s after the win, the reward after its stars.
    WaitUntil([this] { return Showing(POP_UP::reward) && VictoryReward::Instance; }, "the victory reward");
    // The reward is received before the victory popup is used, and its gems are the whole answer.
    const int gained = TakeRewards();
    Victory* victory = Popup(POP_UP::victory)->GetComponent<Victory>();
    if (!victory) throw Stuck("the victory popup has no controller");
    Press(victory->buContinue, "the victory's continue");
    // The first continue may bring up the rating prompt instead of leaving, so after closing it
    // continue is pressed once more.
    if (Showing(POP_UP::rate)) {
        DismissPrompts();
        Press(victory->buContinue, "the victory's continue");
    }
    WaitScene(SCENE::LevelSelection);
    return gained;
}

void CampaignHands::LeaveGameOver() {
    WaitUntil([this] { return Showing(POP_UP::gameover); }, "the game-over popup");
    Gameover* over = Popup(POP_UP::gameover)->GetComponent<Gameover>();
    if (!over) throw Stuck("the game-over popup has no controller");
    Press(over->buLevelSelection, "the game over's level selection");
    WaitScene(SCENE::LevelSelection);
}

}  // namespace lb

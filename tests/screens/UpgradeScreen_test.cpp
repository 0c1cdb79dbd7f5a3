// The upgrade screen and the gem counter, driven by presses of their real buttons.
#include <gtest/gtest.h>

#include "ArmoryFixture.h"
#include "core/TheEventManager.h"
#include "platform/Sprite.h"
#include "progress/UpgradeData.h"
#include "screens/MainCode_Upgrade.h"

namespace lb::test {
namespace {

// Selects upgrades on the real screen, switches them on and off, and checks the star budget, the
// icons, the sounds and the saved record. A typical test sets the record first, then reopens the
// scene so that the screen reads it, and clears the recorded sounds before the press it cares
// about. The last tests cover the gem counter, which shares the canvas, and the way back to the
// level selection.
constexpr const char* kCanvas = "CanvasUpgrade";

class UpgradeScreenTest : public ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        StartOn(SCENE::Upgrade);
        // Runs after StartOn, because the record is reached through the data manager, which has
        // loaded by then. With nothing equipped, the stars spent start at 0.
        for (Updata& u : Record().LIST_UPGRADE) u.bEquiped = false;
    }
    // Stars won on four levels, and the star costs of three upgrades.
    void Budget(std::vector<int> stars) {
        Record().LIST_STAR = std::move(stars);
        // The costs are picked around a total of 12: 9 + 3 spends it exactly, while 9 + 4 = 13
        // goes one over.
        Upgrade(KIND_OF_UPGRADE::freeze_time50)->iStar = 9;
        Upgrade(KIND_OF_UPGRADE::grenade_damage25)->iStar = 3;
        Upgrade(KIND_OF_UPGRADE::bigbom_damage25)->iStar = 4;
    }
    // The screen again, past its own first selection.
    void OpenScreen() {
        Reopen(SCENE::Upgrade);
        // With the three frames of Reopen this makes nine, 0.15 s, so the automatic selection at
        // 0.1 s is over and its click is cleared below.
        Frames(6);
        audio.Clear();
    }
    // The object name is built from the enum name, for example "Upgrade_grenade_damage25", so
    // renaming an enum value also changes which button is looked up.
    void Select(KIND_OF_UPGRADE u) { Tap(kCanvas, "Upgrade_" + std::string(EnumName(u))); }
    void SwitchOn() { Tap(kCanvas, "BoardInfo/Upgrade"); }
    void SwitchOff() { Tap(kCanvas, "BoardInfo/Reset"); }
    std::string StarText() { return TextAt(kCanvas, "StarBoard/Value"); }
    bool Active(KIND_OF_UPGRADE u) { return Upgrade(u)->bEQUIPED(); }
};

TEST_F(UpgradeScreenTest, TheStarBudgetAllowsExactlyWhatIsLeft) {
    Budget({3, 3, 3, 3});
    Upgrade(KIND_OF_UPGRADE::freeze_time50)->bEQUIPED(true);
    OpenScreen();
    // Stars spent over stars won: the one equipped upgrade costs 9 of 4 x 3 = 12.
    EXPECT_EQ(StarText(), "9/12");

    Select(KIND_OF_UPGRADE::bigbom_damage25);  // 4 stars, 3 left
    audio.Clear();
    SwitchOn();
    EXPECT_FALSE(Active(KIND_OF_UPGRADE::bigbom_damage25));
    EXPECT_TRUE(NoteSays("no_enought_star_to_upgrade"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_cannot"});
    EXPECT_EQ(StarText(), "9/12");
    TheUiManager::Instance->HidePopup(POP_UP::note);

    Select(KIND_OF_UPGRADE::grenade_damage25);  // 3 stars: the last three
    SwitchOn();
    EXPECT_TRUE(Active(KIND_OF_UPGRADE::grenade_damage25));
    // The limit is inclusive: a cost equal to the stars left is accepted, 9 + 3 = 12.
    EXPECT_EQ(StarText(), "12/12");
    EXPECT_EQ(Get<Image>(kCanvas, "Upgrade_grenade_damage25")->sprite->name, Upgrade(KIND_OF_UPGRADE::grenade_damage25)->sprIcon);
    // Read back from the save, not from the live record, so switching on must save without a
    // further step.
    EXPECT_TRUE(TheDataManager::Instance->DeserialzerPlayerData()->GetUpgarde(KIND_OF_UPGRADE::grenade_damage25)->bEquiped);
}

TEST_F(UpgradeScreenTest, SwitchingOffAndOnAgainLeavesTheBudget) {
    Budget({3, 3, 3, 3});
    OpenScreen();
    Select(KIND_OF_UPGRADE::grenade_damage25);
    SwitchOn();
    EXPECT_EQ(StarText(), "3/12");
    SwitchOff();
    EXPECT_FALSE(Active(KIND_OF_UPGRADE::grenade_damage25));
    // Switching off gives back the full cost, 3 to 0, and the same upgrade can then be bought
    // again for the same 3.
    EXPECT_EQ(StarText(), "0/12");
    EXPECT_EQ(Get<Image>(kCanvas, "Upgrade_grenade_damage25")->sprite->name,
              Upgrade(KIND_OF_UPGRADE::grenade_damage25)->sprIcon_gray);
    SwitchOn();
    EXPECT_EQ(StarText(), "3/12");

    // Switching on an active one, or off an inactive one, is refused.
    audio.Clear();
    SwitchOn();
    // The whole list is compared, so a refused press may play the refusal sound and nothing else.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_cannot"}) << "on again";
    EXPECT_TRUE(Active(KIND_OF_UPGRADE::grenade_damage25));
    EXPECT_EQ(StarText(), "3/12");
    Select(KIND_OF_UPGRADE::bigbom_damage25);
    audio.Clear();
    SwitchOff();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_cannot"}) << "off while off";
    EXPECT_FALSE(Active(KIND_OF_UPGRADE::bigbom_damage25));
    EXPECT_EQ(StarText(), "3/12");
}

TEST_F(UpgradeScreenTest, DebugModeSwitchesOnWithoutStars) {
    // No levels won means no stars, yet the upgrade costing 9 must go on without the "not enough
    // stars" note.
    Budget({});
    TheDataManager::Instance->eMode = MODE::Debug;
    OpenScreen();
    Select(KIND_OF_UPGRADE::freeze_time50);
    SwitchOn();
    EXPECT_TRUE(Active(KIND_OF_UPGRADE::freeze_time50));
    EXPECT_FALSE(Showing(POP_UP::note));
}

TEST_F(UpgradeScreenTest, TheZombieSpeedUpgradeIsSelectedAfterATenthOfASecond) {
    Reopen(SCENE::Upgrade);  // three frames: 0.05 s
    MainCode_Upgrade* screen = MainCode_Upgrade::Instance;
    EXPECT_EQ(screen->m_BoardInfo.DATA, nullptr);
    // Seven frames in all, about 0.117 s: just past the tenth of a second, where the first three
    // frames were short of it.
    Frames(4);
    const UpgradeData* speed = Upgrade(KIND_OF_UPGRADE::zombie_all_speed10);
    ASSERT_EQ(screen->m_BoardInfo.DATA, speed);
    EXPECT_EQ(TextAt(kCanvas, "BoardInfo/Name"), speed->strName);
    EXPECT_EQ(TextAt(kCanvas, "BoardInfo/Stars"), std::to_string(speed->iStar));
    EXPECT_EQ(screen->tranOfYellowCirle->position(), At(kCanvas, "Upgrade_zombie_all_speed10")->transform.position());
    EXPECT_TRUE(Played("ui_click_next"));
}

TEST_F(UpgradeScreenTest, TheGemCounterFollowsPaymentsAndOpensTheShop) {
    Gems() = 321;
    OpenScreen();
    EXPECT_EQ(TextAt(kCanvas, "Board/Value"), "321");
    Gems() = 5;
    TheEventManager::PostEvent_OnUpdatedBoard();
    // No frame runs between the event and this check, so the counter has to redraw inside the
    // event call.
    EXPECT_EQ(TextAt(kCanvas, "Board/Value"), "5");
    Tap(kCanvas, "Board");
    EXPECT_TRUE(Showing(POP_UP::shop));
    EXPECT_TRUE(Played("ui_click_next"));
}

TEST_F(UpgradeScreenTest, TheTutorialGateHoldsTheGemCounter) {
    // While this hook answers false, a press on the counter must do nothing.
    ServiceHooks::isCheckRightInput = [] { return false; };
    Tap(kCanvas, "Board");
    EXPECT_FALSE(Showing(POP_UP::shop));
}

TEST_F(UpgradeScreenTest, BackGoesToTheLevelSelection) {
    Tap(kCanvas, "Back");
    EXPECT_EQ(TheUiManager::Instance->CURRENT_SCENE, SCENE::LevelSelection);
}

}  // namespace
}  // namespace lb::test

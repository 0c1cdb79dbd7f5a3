// A new player's whole loop through the real buttons: title, level selection with the check-in,
// the difficulty popup, the armory, a won battle's popups and back to level selection.
#include "TitleLevelFixture.h"
#include "screens/ButtonLevel.h"
#include "screens/CheckIn.h"
#include "screens/MainCode_LevelSelection.h"
#include "screens/MainCode_Menu.h"
#include "screens/Victory.h"
#include "screens/VictoryReward.h"

namespace lb::test {
namespace {

class MenuToBattleTest : public TitleLevelTest {};

TEST_F(MenuToBattleTest, ANewPlayerGoesFromTheTitleThroughCheckInToTheArmoryAndBackAfterAVictory) {
    StartOn(SCENE::Menu);
    Seconds(5.2f);
    Tap(MainCode_Menu::Instance->buPlay);
    Seconds(2.5f);  // the fading load, then the check-in's half second
    ASSERT_EQ(Engine::Get().sceneName(), "LevelSelection");
    ASSERT_TRUE(Showing(POP_UP::check_in));

    const int gems = Record().iGem;
    Tap(CheckIn::Instance->LIST_TRACK[0].buGetReward);
    ASSERT_TRUE(Showing(POP_UP::reward));
    Tap(VictoryReward::Instance->buReceive);
    EXPECT_GT(Record().iGem, gems);

    MainCode_LevelSelection* screen = MainCode_LevelSelection::Instance;
    Tap(screen->GROUP_LEVEL_BUTTONS->GetChild(0)->gameObject->GetComponent<ButtonLevel>());
    ASSERT_TRUE(screen->POPUP_DIFFICUFT->activeSelf());
    Tap(screen->m_DifficuftPopup.buStart);
    Seconds(2.5f);
    EXPECT_EQ(Engine::Get().sceneName(), "Weapon");
    EXPECT_EQ(Record().iCurrentLevel, 0);
    EXPECT_EQ(Record().CURRENT_DIFFICUFT, DIFFICUFT::easy);

    // The battle is won: its controller shows the victory popup.
    Ui()->CURRENT_SCENE = SCENE::Gameplay;
    Ui()->ShowPopup(POP_UP::victory);
    Seconds(3.0f);
    ASSERT_TRUE(Showing(POP_UP::reward));
    Tap(VictoryReward::Instance->buReceive);
    Tap(Slot(POP_UP::victory)->GetComponent<Victory>()->buContinue);
    Seconds(2.5f);
    ASSERT_EQ(Engine::Get().sceneName(), "LevelSelection");
    EXPECT_FALSE(Showing(POP_UP::check_in));  // once a day
    screen = MainCode_LevelSelection::Instance;
    EXPECT_TRUE(screen->GROUP_LEVEL_BUTTONS->GetChild(1)->gameObject->GetComponent<ButtonLevel>()->Unlock);
    EXPECT_EQ(screen->txtTotalStar->text, "1");
    const auto saved = TheDataManager::Instance->DeserialzerPlayerData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->GetStar(0), 1);
}

}  // namespace
}  // namespace lb::test

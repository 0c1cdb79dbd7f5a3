#pragma once
// The real battle scene entered from the armory's start button, as a player gets there.
#include <functional>

#include "TitleLevelFixture.h"
#include "battle/MainCode_Gameplay.h"
#include "screens/MainCode_Weapon.h"
#include "screens/Note.h"
#include "screens/VictoryReward.h"

namespace lb::test {

class BattleLoopTest : public TitleLevelTest {
protected:
    // Level 1 on easy, through the armory's start button into the built battle. `_inArmory`
    // runs once the armory is open (to change the loadout, say).
    MainCode_Gameplay* EnterBattle(const std::function<void()>& _inArmory = {}) {
        StartOn(SCENE::Menu);
        Record().iCurrentLevel = 0;
        Record().CURRENT_DIFFICUFT = DIFFICUFT::easy;
        Open(SCENE::Weapon);
        Seconds(1.0f);
        if (Showing(POP_UP::reward)) Tap(VictoryReward::Instance->buReceive);
        EXPECT_NE(MainCode_Weapon::Instance, nullptr);
        if (!MainCode_Weapon::Instance) return nullptr;
        if (_inArmory) _inArmory();
        Tap(MainCode_Weapon::Instance->buStart);
        if (Showing(POP_UP::note)) {
            // The warning about a weapon with no rounds: close it and start all the same.
            Tap(Note::Instance->buBack);
            Tap(MainCode_Weapon::Instance->buStart);
        }
        Seconds(3.0f);
        EXPECT_EQ(Engine::Get().sceneName(), "Gameplay");
        EXPECT_EQ(Ui()->CURRENT_SCENE, SCENE::Gameplay);
        return MainCode_Gameplay::Instance;
    }
};

}  // namespace lb::test

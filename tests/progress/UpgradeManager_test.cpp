// Binding of the upgrade definitions: each keeps its own copy and reads and writes the active
// flag through the player record.
#include "ProgressFixture.h"

namespace lb::test {
namespace {

using UpgradeManager = ProgressTest;

TEST_F(UpgradeManager, StoredFlagIsCopiedAndNewEntriesAppended) {
    // The mark is set and flushed, and the save written, before StartGame, so that it takes up the
    // stored record instead of a fresh one.
    Settings::SetInt("firsttime", 1);
    Settings::Flush();
    ThePlayerData stored;
    stored.LIST_UPGRADE.push_back({KIND_OF_UPGRADE::grenade_range25, true});
    stored.LIST_UPGRADE.push_back({KIND_OF_UPGRADE::zombie_damage20, false});
    WriteSaveXml(PlayerDataXml::Write(stored));
    StartGame();

    const ThePlayerData& d = dm->thisPlayerData;
    // Equal to the number of definitions, not two more: the stored entries are matched by kind,
    // and just the missing kinds are appended.
    ASSERT_EQ(d.LIST_UPGRADE.size(), defs->LIST_UPGRADE_IN_GAME.size());
    EXPECT_EQ(d.LIST_UPGRADE[0].eUpgrade, KIND_OF_UPGRADE::grenade_range25);  // stored ones first
    EXPECT_EQ(d.LIST_UPGRADE[1].eUpgrade, KIND_OF_UPGRADE::zombie_damage20);
    UpgradeData* range = um->GetUpgrade(KIND_OF_UPGRADE::grenade_range25);
    ASSERT_NE(range, nullptr);
    EXPECT_TRUE(range->DATA().bEquiped);  // its own copy took the stored flag
    EXPECT_TRUE(range->bEQUIPED());
    for (const auto& u : um->LIST_UPGRADE_IN_GAME) EXPECT_EQ(um->GetUpgrade(u->DATA().eUpgrade), u.get());
}

TEST_F(UpgradeManager, FlagLivesInTheRecord) {
    StartGame();
    UpgradeData* u = um->GetUpgrade(KIND_OF_UPGRADE::home_defense15);
    ASSERT_NE(u, nullptr);
    // Remembered instead of assumed, because the starting value comes from the shipped definition.
    // DATA() gives the definition's copy, while bEQUIPED() reads the record.
    const bool ownCopy = u->DATA().bEquiped;
    u->Upgrade();
    EXPECT_TRUE(u->bEQUIPED());
    EXPECT_TRUE(dm->thisPlayerData.GetUpgarde(KIND_OF_UPGRADE::home_defense15)->bEquiped);
    EXPECT_EQ(u->DATA().bEquiped, ownCopy);  // the definition's copy is not changed
    // Saved while the upgrade is still active, as the file shows the state of the last save and
    // Remove follows below.
    dm->SaveDataPlayer();
    EXPECT_TRUE(ReadSave().data->GetUpgarde(KIND_OF_UPGRADE::home_defense15)->bEquiped);
    u->Remove();
    EXPECT_FALSE(u->bEQUIPED());
}

TEST_F(UpgradeManager, StarsInUseCountOnlyActiveUpgrades) {
    StartGame();
    int expected = 0;
    // The sums below count from zero, so no upgrade may be active in a fresh game.
    for (const auto& u : um->LIST_UPGRADE_IN_GAME) EXPECT_FALSE(u->bEQUIPED());
    EXPECT_EQ(um->GetTotalStarEquied(), 0);
    for (KIND_OF_UPGRADE k : {KIND_OF_UPGRADE::freeze_time50, KIND_OF_UPGRADE::weapon_damage_10}) {
        um->GetUpgrade(k)->Upgrade();
        // The cost is taken from the definition, so a change of the shipped star prices does not
        // break the test.
        expected += um->GetUpgrade(k)->iStar;
    }
    EXPECT_EQ(um->GetTotalStarEquied(), expected);
    um->GetUpgrade(KIND_OF_UPGRADE::freeze_time50)->Remove();
    // A running total that added on Upgrade but did not subtract on Remove would end too high by
    // the iStar of freeze_time50.
    um->GetUpgrade(KIND_OF_UPGRADE::freeze_time50)->Upgrade();  // off and on again: same budget
    EXPECT_EQ(um->GetTotalStarEquied(), expected);
}

TEST_F(UpgradeManager, LaterInstanceTakesOverWhenTheFirstGoes) {
    StartGame();
    TheUpgradeManager* second = nullptr;
    {
        Engine::BuildScope scope;
        second = GameObject::Create("Second")->AddComponent<TheUpgradeManager>();
    }
    // Lets the second manager go through its start-up while the first still holds Instance.
    Engine::Get().RunFrame();
    EXPECT_EQ(TheUpgradeManager::Instance, um);  // the first is kept, the second stays alive
    ASSERT_NE(GameObject::Find("Second"), nullptr);
    GameObject::Destroy(um->gameObject);
    // Instance is looked at after a full frame, once the destruction of the first manager has been
    // carried through.
    Engine::Get().RunFrame();
    EXPECT_EQ(TheUpgradeManager::Instance, second);
    // The component went away with its object, so the fixture's pointer is cleared and cannot be
    // followed later.
    um = nullptr;
}

}  // namespace
}  // namespace lb::test

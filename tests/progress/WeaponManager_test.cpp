// Binding of weapons, defenses and supports to the player record, and the equipped list.
#include "ProgressFixture.h"

namespace lb::test {
namespace {

using WeaponManager = ProgressTest;

// A save holding only the given weapon entries, written in that order.
std::string SaveWithWeapons(const std::vector<WeData>& weapons) {
    // Everything else keeps its construction value. The defense, upgrade and support lists are
    // therefore empty in the file, and StartGame has to fill them.
    ThePlayerData d;
    for (const WeData& w : weapons) d.LIST_WEAPON.push_back(w);
    return PlayerDataXml::Write(d);
}

TEST_F(WeaponManager, FreshRecordGetsOneEntryPerDefinitionSharedWithIt) {
    // Must be set before StartGame, which builds the entries from ORIGINAL_DATA.
    defs->LIST_WEAPON[0]->ORIGINAL_DATA.iCurrentAmmoInMagazin = 5;  // never copied into a new entry
    StartGame();
    const ThePlayerData& d = dm->thisPlayerData;
    ASSERT_EQ(d.LIST_WEAPON.size(), wm->LIST_WEAPON.size());
    for (size_t i = 0; i < wm->LIST_WEAPON.size(); ++i) {
        const GunData& gun = *wm->LIST_WEAPON[i];
        // The definition points into the vector's own storage. A vector that grows may move its
        // elements, so the pointers have to be taken after the last entry is appended; code that
        // adds entries later must bind again.
        EXPECT_EQ(gun.DATA(), &d.LIST_WEAPON[i]) << i;  // the very entry, in registry order
        EXPECT_EQ(d.LIST_WEAPON[i].iCurrentAmmoInMagazin, 0);
        EXPECT_EQ(d.LIST_WEAPON[i].iCurrentAmmo, gun.ORIGINAL_DATA.iCurrentAmmo);
        EXPECT_EQ(d.LIST_WEAPON[i].bUnlocked, gun.ORIGINAL_DATA.bUnlocked);
    }
    for (size_t i = 0; i < wm->LIST_DEFENSE.size(); ++i) EXPECT_EQ(wm->LIST_DEFENSE[i]->DATA(), &d.LIST_DEFENSE[i]);
    for (size_t i = 0; i < wm->LIST_SUPPORT.size(); ++i) EXPECT_EQ(wm->LIST_SUPPORT[i]->DATA(), &d.LIST_SUPPORT[i]);

    // A change through a definition is a change of the record, and reaches the file.
    wm->GetSupport(SUPPORT::grenade)->DATA()->iCurrentValue = 42;
    wm->GetDefense(DEFENSE::thorn)->DATA()->eLevel = ITEM_LEVEL::level_4;
    dm->SaveDataPlayer();
    // Read back from the file, which shows that the changes made through the definitions were part
    // of the record that was saved.
    const auto saved = ReadSave();
    EXPECT_EQ(saved.data->GetSupport(SUPPORT::grenade)->iCurrentValue, 42);
    EXPECT_EQ(saved.data->GetDefense(DEFENSE::thorn)->eLevel, ITEM_LEVEL::level_4);
}

TEST_F(WeaponManager, InitSavesOnceAndRebuildsTheEquippedList) {
    StartGame();
    // StartGame has already saved, so the check below is on the difference: one save for the whole
    // Init, not one per entry.
    const int saves = LogCount("SERIALZER: SAVE DONE!!!!");
    // An Init that merely appended to the list would keep this pointer, and would also list the
    // flagged weapons a second time.
    wm->LIST_EQUIPED_WEAPON.push_back(wm->GetWeapon(WEAPON::m134));  // stale, not flagged
    wm->Init();
    EXPECT_EQ(LogCount("SERIALZER: SAVE DONE!!!!"), saves + 1);
    std::vector<GunData*> expected;
    for (const auto& g : wm->LIST_WEAPON)
        if (g->DATA()->bEquiped) expected.push_back(g.get());
    EXPECT_EQ(wm->LIST_EQUIPED_WEAPON, expected);
    EXPECT_EQ(dm->thisPlayerData.LIST_WEAPON.size(), wm->LIST_WEAPON.size());  // nothing added twice
}

TEST_F(WeaponManager, StoredEntriesKeepTheirValuesAndTheEquippedListFollowsTheRegistry) {
    Settings::SetInt("firsttime", 1);
    Settings::Flush();
    // Stored with m16 first, then the default weapon: equipped in that order before.
    const WEAPON defaultGun = defs->LIST_WEAPON[0]->ORIGINAL_DATA.eWeapon;
    WriteSaveXml(SaveWithWeapons({{WEAPON::m16, ITEM_LEVEL::level_5, true, true, 321, 7, false},
                                  {defaultGun, ITEM_LEVEL::level_2, true, true, 50, 0, true}}));
    StartGame();
    const ThePlayerData& d = dm->thisPlayerData;
    // The stored order survives: m16 stays first in the record although the registry starts with
    // the default weapon.
    EXPECT_EQ(d.LIST_WEAPON[0], (WeData{WEAPON::m16, ITEM_LEVEL::level_5, true, true, 321, 7, false}));
    // Entries are bound by kind, not by position, since the m16 entry sits at index 0 here and its
    // definition does not.
    EXPECT_EQ(wm->GetWeapon(WEAPON::m16)->DATA(), &d.LIST_WEAPON[0]);
    EXPECT_EQ(d.LIST_WEAPON.size(), defs->LIST_WEAPON.size());

    std::vector<WEAPON> equipped;
    for (const GunData* g : wm->LIST_EQUIPED_WEAPON) equipped.push_back(g->DATA()->eWeapon);
    std::vector<WEAPON> registryOrder;
    for (const auto& g : wm->LIST_WEAPON)
        if (g->DATA()->bEquiped) registryOrder.push_back(g->DATA()->eWeapon);
    EXPECT_EQ(equipped, registryOrder);
    // The record holds the default weapon second, so a list built in record order would begin with
    // m16.
    EXPECT_EQ(equipped.front(), defaultGun);  // the registry lists the default weapon first
}

TEST_F(WeaponManager, EntriesWithoutADefinitionStayUntouched) {
    Settings::SetInt("firsttime", 1);
    Settings::Flush();
    WriteSaveXml(SaveWithWeapons({{WEAPON::stun_gun, ITEM_LEVEL::level_3, true, false, 11, 0, false}}));
    // The definition is taken out before StartGame, which leaves the stored entry without a
    // partner.
    std::erase_if(defs->LIST_WEAPON, [](const auto& g) { return g->ORIGINAL_DATA.eWeapon == WEAPON::stun_gun; });
    StartGame();
    EXPECT_EQ(wm->GetWeapon(WEAPON::stun_gun), nullptr);
    // One more than the definitions: the entry without a partner is kept beside a new entry for
    // each remaining definition.
    EXPECT_EQ(dm->thisPlayerData.LIST_WEAPON.size(), defs->LIST_WEAPON.size() + 1);
    // Checked in the file as well, where the entry keeps both its values and its first place.
    EXPECT_EQ(ReadSave().data->LIST_WEAPON[0], (WeData{WEAPON::stun_gun, ITEM_LEVEL::level_3, true, false, 11, 0, false}));
}

TEST_F(WeaponManager, EquipAndUnequip) {
    StartGame();
    GunData* ak = wm->GetWeapon(WEAPON::ak47);
    ASSERT_NE(ak, nullptr);
    // The fresh game may have weapons equipped already, so sizes are compared with this count and
    // not with zero.
    const size_t before = wm->LIST_EQUIPED_WEAPON.size();
    wm->AddToEquipedList(ak);
    wm->AddToEquipedList(ak);  // never listed twice
    EXPECT_EQ(wm->LIST_EQUIPED_WEAPON.size(), before + 1);
    // A newly equipped weapon goes to the end. The next Init rebuilds the list in registry order,
    // so this position does not last.
    EXPECT_EQ(wm->LIST_EQUIPED_WEAPON.back(), ak);
    EXPECT_TRUE(dm->thisPlayerData.GetWeapon(WEAPON::ak47)->bEquiped);
    wm->RemoveFromEquipedList(ak);
    EXPECT_FALSE(wm->IsEquiped(ak));
    // The flag in the record must be cleared along with the list entry; otherwise the next Init
    // would equip the weapon again.
    EXPECT_FALSE(ak->DATA()->bEquiped);
    EXPECT_EQ(wm->LIST_EQUIPED_WEAPON.size(), before);
}

TEST_F(WeaponManager, LookupsFollowTheLiveRecordKey) {
    StartGame();
    // The kind is taken from the record entry behind DATA(), and the lookup must lead back to the
    // same definition object.
    for (const auto& g : wm->LIST_WEAPON) EXPECT_EQ(wm->GetWeapon(g->DATA()->eWeapon), g.get());
    for (const auto& d : wm->LIST_DEFENSE) EXPECT_EQ(wm->GetDefense(d->DATA()->eDefense), d.get());
    for (const auto& s : wm->LIST_SUPPORT) EXPECT_EQ(wm->GetSupport(s->DATA()->_support), s.get());
    wm->LIST_SUPPORT.clear();
    // The record still has its grenade entry, but the search runs over the definitions. Callers
    // must be ready for null.
    EXPECT_EQ(wm->GetSupport(SUPPORT::grenade), nullptr);
}

TEST_F(WeaponManager, FirstInstanceIsKeptAndSurvivesSceneLoads) {
    Engine::RegisterScene("LevelSelection", [] {});
    StartGame();
    {
        Engine::BuildScope scope;
        GameObject::Create("Duplicate")->AddComponent<TheWeaponManager>();
    }
    Engine::Get().RunFrame();
    EXPECT_EQ(TheWeaponManager::Instance, wm);
    // The whole object of the later instance is removed, unlike with TheUpgradeManager, where a
    // second instance stays alive and can take over.
    EXPECT_EQ(GameObject::Find("Duplicate"), nullptr);
    Engine::Get().LoadScene("LevelSelection");
    Engine::Get().RunFrame();
    EXPECT_EQ(TheWeaponManager::Instance, wm);
    // Both manager objects outlive the change of scene, so the pointers between definitions and
    // record stay good.
    EXPECT_NE(GameObject::Find("TheWeaponManager"), nullptr);
    EXPECT_NE(GameObject::Find("TheDataManager"), nullptr);
}

}  // namespace
}  // namespace lb::test

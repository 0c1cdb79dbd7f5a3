#pragma once
// A bare battle for the enemy side: the shipped definitions and templates, the zombie manager,
// the pools zombies draw from, and stand-ins for the controller, the record and the registries
// (plain objects that only carry the state the zombies read).
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BareBattleFixture.h"
#include "battle/ItemsSystem.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/TextValue.h"
#include "battle/TheLevel.h"
#include "battle/TheObjectPoolingManager.h"
#include "battle/TheZombieManager.h"
#include "battle/Zombie.h"
#include "battle/ZombieHealth.h"
#include "content/battle/ZombieTemplates.h"
#include "core/TheEventManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/Time.h"
#include "progress/Definitions.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"
#include "progress/ZombieData.h"

namespace lb::test {

class ZombieBattleTest : public BareBattleTest {
protected:
    void SetUp() override {
        OpenEngine();
        LoadDefinitions();
        if (HasFatalFailure()) return;
        Resources::Register<Definitions>("Config/Definitions", defs);
        RegisterZombieTemplates();
        // Effects the zombies take from pools: plain objects are enough to count them.
        Resources::RegisterTemplate("Test/Effect", [](GameObject&) {});
        Resources::RegisterTemplate("Test/Text", [](GameObject& root) {
            root.AddComponent<TextLabel>();
            root.AddComponent<TextValue>();
        });
        Random::Seed(7);

        BindRecord();
        BuildPools({{POOLING_OBJECT::blood_of_zombie, "Test/Effect", 4},
                    {POOLING_OBJECT::zombie_blood_exploison, "Test/Effect", 4},
                    {POOLING_OBJECT::fire_of_enemies, "Test/Effect", 4},
                    {POOLING_OBJECT::effect_freeze, "Test/Effect", 4},
                    {POOLING_OBJECT::main_exploison, "Test/Effect", 4},
                    {POOLING_OBJECT::smock_of_bazoka, "Test/Effect", 4},
                    {POOLING_OBJECT::text_blood, "Test/Text", 4},
                    {POOLING_OBJECT::remove_item, "Templates/Pool/remove_item", 4},
                    {POOLING_OBJECT::bullet_of_zombie, "Templates/Pool/bullet_of_zombie", 4}});
        GameObject* m = Instantiate(*Resources::LoadTemplate("Templates/Battle/TheZombieManager"));
        manager = m->GetComponent<TheZombieManager>();
        ASSERT_EQ(TheZombieManager::Instance, manager);
    }

    void TearDown() override {
        BareBattleTest::TearDown();
        ItemsSystem::itemsOverride = nullptr;
    }

    // Active copies of a pooled kind.
    int Active(POOLING_OBJECT kind) {
        int n = 0;
        for (GameObject* o : TheObjectPoolingManager::Instance->GetObjectPooling(kind)->LIST_POOL)
            if (o && o->activeInHierarchy()) ++n;
        return n;
    }

    ZombieData* Data(ZOMBIE kind) { return defs->GetZombie(kind); }

    // One zombie of `kind` in play at `pos`, with the given equipment, as the spawner makes it.
    Zombie* Spawn(ZOMBIE kind, Vec2 pos = {5, 0}, HAT_OF_ZOMBIE hat = HAT_OF_ZOMBIE::NO_HAT,
                  WEAPON_OF_ZOMBIE weapon = WEAPON_OF_ZOMBIE::NO_WEAPON,
                  SHIELD_OF_ZOMBIE shield = SHIELD_OF_ZOMBIE::NO_SHIELD, bool special = false) {
        if (!manager->GetZombieInPool(kind)) manager->InitPool({Data(kind)});
        Zombie* z = manager->GetZombieInPool(kind);
        EXPECT_NE(z, nullptr);
        if (!z) return nullptr;
        z->Init(pos, special);
        z->ITEM_SYSTEM->SetItem(hat);
        z->ITEM_SYSTEM->SetItem(weapon);
        z->ITEM_SYSTEM->SetItem(shield);
        z->HEALTH = std::make_unique<ZombieHealth>(z);
        z->_gameobject->SetActive(true);
        return z;
    }

    // A boss copy in play, as the spawner brings it (not pooled).
    Zombie* SpawnBoss(ZOMBIE kind, Vec2 pos = {6, -2}) {
        GameObject* obj = Instantiate(*Resources::LoadTemplate(Data(kind)->objPrefab), Vec3{pos, 0});
        Zombie* z = obj->GetComponent<Zombie>();
        z->Init(pos, false);
        z->HEALTH = std::make_unique<ZombieHealth>(z);
        return z;
    }

    TheZombieManager* manager = nullptr;
};

}  // namespace lb::test

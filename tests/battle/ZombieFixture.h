#pragma once
// A bare battle for the enemy side: the shipped definitions and templates, the zombie manager,
// the pools zombies draw from, and stand-ins for the controller, the record and the registries
// (plain objects that only carry the state the zombies read).
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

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
#include "platform/RenderLoaders.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/ContentLoader.h"
#include "progress/Definitions.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"
#include "progress/ZombieData.h"

namespace lb::test {

class ZombieBattleTest : public ::testing::Test {
protected:
    using GS = MainCode_Gameplay::GAME_STATUS;

    void SetUp() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(&backend);
        Time::SetTimeScale(1);
        TheEventManager::ClearAll();
        Resources::ClearAll();
        const char* assets = std::getenv("LB_ASSET_DIR");
        Resources::SetAssetRoot(assets ? assets : "assets");
        InstallRenderLoaders();
        ContentLoader::Result r = ContentLoader::Load(Resources::AssetPath("data"));
        ASSERT_TRUE(r.ok()) << r.error;
        defs = r.definitions;
        defs->RegisterAll();
        Resources::Register<Definitions>("Config/Definitions", defs);
        RegisterZombieTemplates();
        // Effects the zombies take from pools: plain objects are enough to count them.
        Resources::RegisterTemplate("Test/Effect", [](GameObject&) {});
        Resources::RegisterTemplate("Test/Text", [](GameObject& root) {
            root.AddComponent<TextLabel>();
            root.AddComponent<TextValue>();
        });
        Random::Seed(7);

        MainCode_Gameplay::Instance = &game;
        game.eGameStatus = GS::playing;
        TheDataManager::Instance = &data;
        upgrades.LIST_UPGRADE_IN_GAME = defs->LIST_UPGRADE_IN_GAME;
        TheUpgradeManager::Instance = &upgrades;
        upgrades.Init();  // every upgrade in the record, inactive
        weapons.LIST_SUPPORT = defs->LIST_SUPPORT;
        TheWeaponManager::Instance = &weapons;

        BuildPools();
        GameObject* m = Instantiate(*Resources::LoadTemplate("Templates/Battle/TheZombieManager"));
        manager = m->GetComponent<TheZombieManager>();
        ASSERT_EQ(TheZombieManager::Instance, manager);
    }

    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        MainCode_Gameplay::Instance = nullptr;
        TheDataManager::Instance = nullptr;
        TheUpgradeManager::Instance = nullptr;
        TheWeaponManager::Instance = nullptr;
        TheEventManager::ClearAll();
        ItemsSystem::itemsOverride = nullptr;
        Resources::ClearAll();
    }

    void BuildPools() {
        Engine::BuildScope scope;
        GameObject* obj = GameObject::Create("Pools");
        auto* pools = obj->AddComponent<TheObjectPoolingManager>();
        const auto add = [&](POOLING_OBJECT kind, const char* tmpl, int size) {
            PoolingObject p;
            p.ePoollingObject = kind;
            p.objPrefab = Resources::LoadTemplate(tmpl);
            p.LIST_POOL.resize(static_cast<size_t>(size));
            pools->LIST_POOLING_OBECJT.push_back(std::move(p));
        };
        add(POOLING_OBJECT::blood_of_zombie, "Test/Effect", 4);
        add(POOLING_OBJECT::zombie_blood_exploison, "Test/Effect", 4);
        add(POOLING_OBJECT::fire_of_enemies, "Test/Effect", 4);
        add(POOLING_OBJECT::effect_freeze, "Test/Effect", 4);
        add(POOLING_OBJECT::main_exploison, "Test/Effect", 4);
        add(POOLING_OBJECT::smock_of_bazoka, "Test/Effect", 4);
        add(POOLING_OBJECT::text_blood, "Test/Text", 4);
        add(POOLING_OBJECT::remove_item, "Templates/Pool/remove_item", 4);
        add(POOLING_OBJECT::bullet_of_zombie, "Templates/Pool/bullet_of_zombie", 4);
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

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().RunFrame();
    }
    // Game time in whole frames of 1/60 s.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    HeadlessBackend backend;
    std::shared_ptr<Definitions> defs;
    MainCode_Gameplay game;
    TheDataManager data;
    TheUpgradeManager upgrades;
    TheWeaponManager weapons;
    TheZombieManager* manager = nullptr;
};

}  // namespace lb::test

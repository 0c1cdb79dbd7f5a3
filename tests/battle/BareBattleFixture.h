#pragma once
// What both bare battles stand on: a fresh engine over the headless backend with the baked
// assets, the shipped definitions, a fresh record with its upgrade and weapon registries, a
// stand-in controller that is playing, and a pool manager of chosen pools. Each side adds its
// own content on top (WeaponFixture.h, ZombieFixture.h).
#include <initializer_list>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "battle/MainCode_Gameplay.h"
#include "battle/TheObjectPoolingManager.h"
#include "core/TheEventManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/ContentLoader.h"
#include "progress/Definitions.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"
#include "support/HeadlessEngine.h"

namespace lb::test {

class BareBattleTest : public ::testing::Test {
protected:
    using GS = MainCode_Gameplay::GAME_STATUS;

    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        MainCode_Gameplay::Instance = nullptr;
        TheDataManager::Instance = nullptr;
        TheUpgradeManager::Instance = nullptr;
        TheWeaponManager::Instance = nullptr;
        TheEventManager::ClearAll();
        Resources::ClearAll();
    }

    // A clean engine on the backend, reading the baked assets with the render loaders in place.
    void OpenEngine() { OpenHeadlessEngine(backend); }

    // The shipped definitions, registered; a fatal failure when they do not load.
    void LoadDefinitions() {
        ContentLoader::Result r = ContentLoader::Load(Resources::AssetPath("data"));
        ASSERT_TRUE(r.ok()) << r.error;
        defs = r.definitions;
        defs->RegisterAll();
    }

    // The controller playing, a fresh record, every upgrade in it (inactive) and the supports.
    void BindRecord() {
        MainCode_Gameplay::Instance = &game;
        game.eGameStatus = GS::playing;
        TheDataManager::Instance = &data;
        upgrades.LIST_UPGRADE_IN_GAME = defs->LIST_UPGRADE_IN_GAME;
        TheUpgradeManager::Instance = &upgrades;
        upgrades.Init();
        weapons.LIST_SUPPORT = defs->LIST_SUPPORT;
        TheWeaponManager::Instance = &weapons;
    }

    struct Pool {
        POOLING_OBJECT kind;
        const char* templateName;
        int size;
    };
    // A pool manager holding these pools, each of `size` empty slots.
    static void BuildPools(std::initializer_list<Pool> list) {
        Engine::BuildScope scope;
        GameObject* obj = GameObject::Create("Pools");
        auto* pools = obj->AddComponent<TheObjectPoolingManager>();
        for (const Pool& pool : list) {
            PoolingObject p;
            p.ePoollingObject = pool.kind;
            p.objPrefab = Resources::LoadTemplate(pool.templateName);
            p.LIST_POOL.resize(static_cast<size_t>(pool.size));
            pools->LIST_POOLING_OBECJT.push_back(std::move(p));
        }
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().RunFrame();
    }
    // Game time in whole frames of 1/60 s.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    HeadlessBackend backend{1280, 720};
    std::shared_ptr<Definitions> defs;
    MainCode_Gameplay game;
    TheDataManager data;
    TheUpgradeManager upgrades;
    TheWeaponManager weapons;
};

}  // namespace lb::test

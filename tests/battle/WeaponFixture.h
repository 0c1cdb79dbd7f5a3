/*
 * Puts a test on the player's side of a battle built by hand, piece by piece. Setup loads the
 * definitions, binds the record and builds what a gun needs; a test then calls SpawnSoldier,
 * drives the weapon with Hold and Release in world coordinates, and lets frames pass. Results come
 * back by two paths: listeners on TheEventManager fill shots, noBullet and landings, while the
 * recording device keeps the effect names that SoundCount searches. The soldier instance, log sink
 * and time scale are static state, so teardown resets them for the next test.
 */
#pragma once
// A bare battle for the player's side: the shipped definitions bound to a fresh record, the
// weapon content (soldier, hands, projectiles, defenses), the pools the guns draw from, a main
// camera, the sound manager over a recording device, and a stand-in controller that is playing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BareBattleFixture.h"
#include "battle/HandOfWeapon.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/TheObjectPoolingManager.h"
#include "content/SoundManagers.h"
#include "content/battle/ProjectileTemplates.h"
#include "content/battle/WeaponContent.h"
#include "core/TheEventManager.h"
#include "platform/Animator.h"
#include "platform/AudioClip.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlatformSystems.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "progress/Definitions.h"
#include "progress/GunData.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"

namespace lb::test {

class WeaponBattleTest : public BareBattleTest {
protected:
    void SetUp() override {
        backend.SetAudioDevice(&audio);
        OpenEngine();
        PlatformSystems::Install();
        AudioClip::InstallLoader();
        LoadDefinitions();
        // A fatal assertion inside LoadDefinitions only leaves that function, so setup has to stop
        // itself here; the steps below read defs.
        if (HasFatalFailure()) return;
        RegisterWeaponContent();
        Random::Seed(11);
        Log::EnableMemorySink(true);
        Log::ClearMemory();

        BindRecord();
        weapons.LIST_WEAPON = defs->LIST_WEAPON;
        weapons.LIST_DEFENSE = defs->LIST_DEFENSE;
        weapons.Init();

        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->tag = "MainCamera";
        camera = camObj->AddComponent<Camera>();
        BuildTheSoundManager();
        BuildPools({{POOLING_OBJECT::bullet, kBulletTemplate, 8},
                    {POOLING_OBJECT::bullet_of_shotgun, kShotgunBulletTemplate, 8},
                    {POOLING_OBJECT::bullet_fire, kFireBulletTemplate, 8},
                    {POOLING_OBJECT::bullet_of_bazoka, kRocketTemplate, 3},
                    {POOLING_OBJECT::smock_of_bazoka, kRocketSmokeTemplate, 20}});
        TheEventManager::OnWeaponShot.Add(this, [this](GunData*) { ++shots; });
        TheEventManager::OnWeaponNoBullet.Add(this, [this](GunData*) { ++noBullet; });
        TheEventManager::OnBulletCompleted.Add(this, [this](WEAPON w, Vec2 p, float range, int dmg) {
            landings.push_back({w, p, range, dmg});
        });
        Frames(1);
    }

    void TearDown() override {
        BareBattleTest::TearDown();
        Soldier::Instance = nullptr;
        Log::EnableMemorySink(false);
        Time::SetTimeScale(1);
    }

    GunData* Gun(WEAPON w) { return weapons.GetWeapon(w); }

    // A soldier whose loadout is `loadout` (in that order), started, with the first one chosen.
    Soldier* SpawnSoldier(const std::vector<WEAPON>& loadout) {
        // The loadout is replaced, not extended, so LIST_EQUIPED_WEAPON ends up in exactly the
        // order of the argument.
        weapons.LIST_EQUIPED_WEAPON.clear();
        for (WEAPON w : loadout) {
            Gun(w)->DATA()->bEquiped = true;
            weapons.LIST_EQUIPED_WEAPON.push_back(Gun(w));
        }
        Instantiate(*Resources::LoadTemplate("Templates/Soldier"));
        Frames(1);  // Start: loadout and line
        EXPECT_NE(Soldier::Instance, nullptr);
        // An empty loadout has no front() to read, so the soldier is left with nothing chosen; the
        // button tests rely on that.
        if (!loadout.empty()) Soldier::Instance->WEAPON_MANAGER.ChooseWeapon(loadout.front());
        return Soldier::Instance;
    }
    // Needs a spawned soldier, and gives null until a first weapon has been chosen.
    HandOfWeapon* Hand() { return Soldier::Instance->WEAPON_MANAGER.CURRENT_WEAPON; }

    Vec2 Screen(Vec2 world) const { return camera->WorldToScreenPoint(world); }
    // The pointer works in screen coordinates, hence the conversion. It stays down across frames
    // until Release.
    void Hold(Vec2 world) { backend.PressPointer(Screen(world)); }
    void Release() { backend.ReleasePointer(); }

    // Matches by substring, so a clip name with a prefix or suffix around the given text counts
    // too.
    int SoundCount(const std::string& clip) const {
        int n = 0;
        for (const std::string& name : audio.EffectNames())
            if (name.find(clip) != std::string::npos) ++n;
        return n;
    }

    struct Landing {
        WEAPON weapon;
        Vec2 pos;
        float range;
        int damage;
    };

    RecordingAudioDevice audio;
    Camera* camera = nullptr;
    int shots = 0;
    int noBullet = 0;
    std::vector<Landing> landings;
};

}  // namespace lb::test

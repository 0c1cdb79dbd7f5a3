/*
 * Brings up the managers that outlive a scene and hands them their definition data.
 * BootPersistentManagers gets the definitions through GameDefinitions, which loads them on first
 * need, then builds only the managers whose named object is not found, so repeated calls leave
 * existing managers alone. Managers registered by other code sit in a shared list and are built
 * last.
 */
#include "content/Boot.h"

#include <utility>
#include <vector>

#include "content/PopupCanvas.h"
#include "content/SoundManagers.h"
#include "framework/TheUiManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SceneAssets.h"
#include "progress/ContentLoader.h"
#include "progress/Definitions.h"
#include "progress/GameConfig.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"

namespace lb {

namespace {

struct ManagerEntry {
    std::string name;
    std::function<void()> build;
};

std::shared_ptr<Definitions>& Defs() {
    static std::shared_ptr<Definitions> defs;
    return defs;
}

std::vector<ManagerEntry>& Registered() {
    static std::vector<ManagerEntry> list;
    return list;
}

// Each manager is checked on its own, so one that is gone is rebuilt without touching the others.
// Fields are filled after AddComponent, which relies on the caller's BuildScope holding back the
// wake-up until they are set.
void BuildDataManagers(const Definitions& defs) {
    if (!GameObject::Find("TheDataManager")) {
        auto* dm = GameObject::Create("TheDataManager")->AddComponent<TheDataManager>();
        if (defs.GAME_CONFIG) {
            dm->eMode = defs.GAME_CONFIG->eMode;
            dm->TOTAL_LEVEL_IN_GAME = defs.GAME_CONFIG->TOTAL_LEVEL_IN_GAME;
        }
        dm->LIST_INFO_GAME = defs.LIST_INFO_GAME;
        dm->PRICE_CONFIG = defs.PRICE_CONFIG;
        dm->LIST_IAP_CONFIG_FILE = defs.LIST_IAP_CONFIG_FILE;
        dm->LIST_REWARD = defs.LIST_REWARD;
        GameObject::DontDestroyOnLoad(dm->gameObject);
    }
    if (!GameObject::Find("TheWeaponManager")) {
        auto* wm = GameObject::Create("TheWeaponManager")->AddComponent<TheWeaponManager>();
        wm->LIST_WEAPON = defs.LIST_WEAPON;
        wm->LIST_DEFENSE = defs.LIST_DEFENSE;
        wm->LIST_SUPPORT = defs.LIST_SUPPORT;
        GameObject::DontDestroyOnLoad(wm->gameObject);
    }
    if (!GameObject::Find("TheUpgradeManager")) {
        auto* um = GameObject::Create("TheUpgradeManager")->AddComponent<TheUpgradeManager>();
        um->LIST_UPGRADE_IN_GAME = defs.LIST_UPGRADE_IN_GAME;
        GameObject::DontDestroyOnLoad(um->gameObject);
    }
}

// build() must return an object called name; under another name the search would miss it and the
// next boot would build a second one.
void Once(const char* name, GameObject* (*build)()) {
    if (!GameObject::Find(name)) GameObject::DontDestroyOnLoad(build());
}

}  // namespace

void SetGameDefinitions(std::shared_ptr<Definitions> defs) {
    Defs() = std::move(defs);
    if (Defs()) Defs()->RegisterAll();
}

std::shared_ptr<Definitions> GameDefinitions() {
    if (!Defs()) {
        // A failed load leaves Defs() empty, so the next call tries again; until one succeeds,
        // callers get null.
        ContentLoader::Result r = ContentLoader::Load(Resources::AssetPath("data"));
        if (!r.ok()) {
            Log::Debug("BOOT: content did not load: " + r.error);
            return nullptr;
        }
        SetGameDefinitions(r.definitions);
    }
    return Defs();
}

void BootPersistentManagers() {
    // Nothing wakes before the whole set exists, so each finds the others when it starts. What
    // they and their popups draw stays loaded for the whole run.
    Engine::BuildScope scope;
    SceneAssets::PersistentScope persistent;
    if (const std::shared_ptr<Definitions> defs = GameDefinitions())
        BuildDataManagers(*defs);
    else
        Log::Debug("BOOT: no definitions, the data managers are not created");
    Once(kUiManagerObject, BuildTheUiManager);
    Once("TheSoundManager", BuildTheSoundManager);
    Once("MusicManager", BuildMusicManager);
    for (const ManagerEntry& m : Registered())
        if (m.build && !GameObject::Find(m.name)) {
            m.build();
            // The builder returns nothing, so its object is found by name; if it made none, the
            // next boot runs it again.
            if (GameObject* obj = GameObject::Find(m.name)) GameObject::DontDestroyOnLoad(obj);
        }
    // A reset of the game goes back to the menu through the fading load.
    TheDataManager::loadSceneHook = [](SCENE s) {
        // TheUiManager::Instance is looked up when the hook runs, not when it is set; without one,
        // the engine loads the scene directly.
        if (TheUiManager::Instance)
            TheUiManager::Instance->LoadScene(s);
        else
            Engine::Get().LoadScene(std::string(EnumName(s)));
    };
}

void RegisterPersistentManager(const std::string& objectName, std::function<void()> build) {
    for (ManagerEntry& m : Registered())
        if (m.name == objectName) {
            // Replacing in place keeps the entry's turn in the build order; an object already
            // built stays as it is.
            m.build = std::move(build);
            return;
        }
    Registered().push_back({objectName, std::move(build)});
}

}  // namespace lb

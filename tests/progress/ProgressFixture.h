#pragma once
// A game start-up in a fresh data folder: the data manager, the weapon registry and the upgrade
// registry on persistent objects, wired with the shipped definitions as the first scene does.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/ContentLoader.h"
#include "progress/PlayerDataXml.h"
#include "progress/SaveFile.h"
#include "progress/TheDataManager.h"
#include "progress/TheEncryptionManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"
#include "support/TestAssets.h"

namespace lb::test {

namespace fs = std::filesystem;

inline fs::path ShippedDataDir() {
    return BakedAssetDir() / "data";
}

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(&backend);
        Time::SetTimeScale(1);
        Resources::ClearAll();
        root = fs::temp_directory_path() / ("lb_progress_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        Files::SetPersistentDataPath((root / "data").string());
        Settings::Open((root / "settings.json").string());
        Settings::DeleteAll();
        Log::EnableMemorySink(true);
        TheEncryptionManager::KEY_FOR_ENCRYPTION.clear();  // the data manager takes it from the config
        LoadDefinitions();
    }

    void TearDown() override {
        Engine::Get().Reset();  // the data manager saves as it goes
        Engine::Get().SetBackend(nullptr);
        Resources::ClearAll();
        Files::writeFaultForTest = nullptr;
        Log::EnableMemorySink(false);
        TheDataManager::loadSceneHook = nullptr;
        TheDataManager::saveProblemHook = nullptr;
        TheDataManager::readOnlyRun = false;
        Settings::SetReadOnly(false);
        fs::remove_all(root);
    }

    void LoadDefinitions() {
        ContentLoader::Result r = ContentLoader::Load(ShippedDataDir());
        ASSERT_TRUE(r.ok()) << r.error;
        defs = r.definitions;
        defs->RegisterAll();
    }

    // Creates the managers as the first scene does and runs the first frame (start-up).
    void StartGame() {
        {
            Engine::BuildScope scope;
            GameObject* data = GameObject::Create("TheDataManager");
            dm = data->AddComponent<TheDataManager>();
            dm->eMode = defs->GAME_CONFIG->eMode;
            dm->TOTAL_LEVEL_IN_GAME = defs->GAME_CONFIG->TOTAL_LEVEL_IN_GAME;
            dm->LIST_INFO_GAME = defs->LIST_INFO_GAME;
            dm->PRICE_CONFIG = defs->PRICE_CONFIG;
            dm->LIST_IAP_CONFIG_FILE = defs->LIST_IAP_CONFIG_FILE;
            dm->LIST_REWARD = defs->LIST_REWARD;
            GameObject* weapons = GameObject::Create("TheWeaponManager");
            wm = weapons->AddComponent<TheWeaponManager>();
            wm->LIST_WEAPON = defs->LIST_WEAPON;
            wm->LIST_DEFENSE = defs->LIST_DEFENSE;
            wm->LIST_SUPPORT = defs->LIST_SUPPORT;
            GameObject* upgrades = GameObject::Create("TheUpgradeManager");
            um = upgrades->AddComponent<TheUpgradeManager>();
            um->LIST_UPGRADE_IN_GAME = defs->LIST_UPGRADE_IN_GAME;
        }
        Engine::Get().RunFrame();
    }

    // Ends the run as closing the program does (the data manager saves), keeping the files.
    void StopGame() {
        Engine::Get().Reset();
        dm = nullptr;
        wm = nullptr;
        um = nullptr;
    }

    // A fresh run over the same files and settings; `beforeStart` registers extra resources.
    void RestartGame(const std::function<void()>& beforeStart = {}) {
        StopGame();
        Resources::ClearAll();
        LoadDefinitions();
        if (beforeStart) beforeStart();
        TheEncryptionManager::KEY_FOR_ENCRYPTION.clear();
        Settings::Open((root / "settings.json").string());
        StartGame();
    }

    std::string SavePath() const { return Files::persistentDataPath() + SaveFile::kFileName; }
    std::string FileText(const std::string& path) const { return Files::ReadAll(path).value_or("<missing>"); }
    SaveFile::Decoded ReadSave() const { return SaveFile::Decode(FileText(SavePath())); }
    // Writes a save file from XML with the shipped key.
    void WriteSaveXml(const std::string& xml) const {
        const std::string keep = TheEncryptionManager::KEY_FOR_ENCRYPTION;
        TheEncryptionManager::KEY_FOR_ENCRYPTION = defs->GAME_CONFIG->KEY_FOR_ENCRYPTION;
        ASSERT_TRUE(Files::WriteAll(SavePath(), *SaveFile::EncodeXml(xml)));
        TheEncryptionManager::KEY_FOR_ENCRYPTION = keep;
    }
    int LogCount(const std::string& line) const {
        int n = 0;
        for (const auto& l : Log::lines()) n += l == line;
        return n;
    }

    HeadlessBackend backend;
    fs::path root;
    std::shared_ptr<Definitions> defs;
    TheDataManager* dm = nullptr;
    TheWeaponManager* wm = nullptr;
    TheUpgradeManager* um = nullptr;
};

}  // namespace lb::test

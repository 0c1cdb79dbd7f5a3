#pragma once
// The whole battle scene as the game builds it, headless: the shipped definitions and
// templates, the persistent managers with a fresh record in a temporary data folder, then the
// "Gameplay" scene of a chosen level. Frames are stepped by hand; the headless backend scripts
// the pointer and the keys.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "battle/BattlePopups.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/StartLevel.h"
#include "battle/TheLevel.h"
#include "battle/TheObjectPoolingManager.h"
#include "battle/TheSupportManager.h"
#include "content/Boot.h"
#include "content/Scenes.h"
#include "core/TheEventManager.h"
#include "platform/AudioClip.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RenderLoaders.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "progress/ContentLoader.h"
#include "progress/Definitions.h"
#include "progress/TheDataManager.h"
#include "support/TestAssets.h"

namespace lb::test {

class GameplayTest : public ::testing::Test {
protected:
    using GS = MainCode_Gameplay::GAME_STATUS;
    using IT = MainCode_Gameplay::INPUT_TYPE;

    void SetUp() override {
        Engine::Get().Reset();
        backend.SetAudioDevice(&audio);
        Engine::Get().SetBackend(&backend);
        Time::SetTimeScale(1);
        TheEventManager::ClearAll();
        BattlePopups::Clear();
        Resources::ClearAll();
        Log::EnableMemorySink(true);
        Log::ClearMemory();
        Resources::SetAssetRoot(BakedAssetDir());
        InstallRenderLoaders();
        AudioClip::InstallLoader();
        root = std::filesystem::temp_directory_path() /
               ("lb_gameplay_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        Files::SetPersistentDataPath((root / "data").string());
        Settings::Open((root / "settings.json").string());
        ContentLoader::Result r = ContentLoader::Load(Resources::AssetPath("data"));
        ASSERT_TRUE(r.ok()) << r.error;
        defs = r.definitions;
        defs->RegisterAll();
        Resources::Register<Definitions>("Config/Definitions", defs);
        SetGameDefinitions(defs);
        RegisterScenes();
        Engine::RegisterScene("TestStart", [] { BootPersistentManagers(); });
        Random::Seed(11);
        Engine::Get().LoadSceneImmediately("TestStart");
        Engine::Get().RunFrame();  // the managers load (create) the record
        ASSERT_NE(TheDataManager::Instance, nullptr);
    }

    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        TheEventManager::ClearAll();
        BattlePopups::Clear();
        Resources::ClearAll();
        Time::SetTimeScale(1);
        Log::EnableMemorySink(false);
        std::filesystem::remove_all(root);
    }

    // Builds the battle scene of `level` (1-based) and runs its first frame.
    void StartBattle(int level = 1) {
        TheDataManager::Instance->thisPlayerData.iCurrentLevel = level - 1;
        Engine::Get().LoadSceneImmediately("Gameplay");
        Engine::Get().RunFrame();
        gp = MainCode_Gameplay::Instance;
        ASSERT_NE(gp, nullptr);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().RunFrame();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    StartLevel* Target() const { return Engine::Get().FindObjectOfType<StartLevel>(true); }
    Vec2 ScreenOf(Vec2 world) const { return Camera::main()->WorldToScreenPoint(world); }

    int LogCount(const std::string& line) const {
        int n = 0;
        for (const auto& l : Log::lines()) n += l == line;
        return n;
    }

    // How often the effect `clip` was played since the last audio.Clear().
    int Heard(const std::string& clip) const {
        int n = 0;
        for (const std::string& name : audio.EffectNames()) n += name == clip;
        return n;
    }
    // Music starts since the last audio.Clear().
    int MusicStarts() const { return static_cast<int>(audio.Of(RecordingAudioDevice::Entry::Kind::MusicStart).size()); }

    RecordingAudioDevice audio;  // before the backend that plays into it
    HeadlessBackend backend{1280, 720};
    std::filesystem::path root;
    std::shared_ptr<Definitions> defs;
    MainCode_Gameplay* gp = nullptr;
};

}  // namespace lb::test

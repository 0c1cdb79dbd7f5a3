#pragma once
// A fresh engine on the headless backend with a recording audio device, a settings file of its
// own, the baked assets and a fixed random seed: what a start of the game sees.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/TheEventManager.h"
#include "platform/AudioClip.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlatformSystems.h"
#include "platform/Random.h"
#include "platform/RenderLoaders.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingAudioDevice.h"

namespace lb::test {

namespace fs = std::filesystem;

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        backend.SetAudioDevice(&audio);
        Engine::Get().SetBackend(&backend);
        PlatformSystems::Install();
        Time::SetTimeScale(1);
        Random::Seed(20240611);
        root = fs::temp_directory_path() / ("lb_framework_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        Files::SetPersistentDataPath((root / "data").string());
        Files::SetTemporaryCachePath((root / "cache").string());
        Settings::Open(SettingsFile());
        Settings::DeleteAll();
        Log::EnableMemorySink(true);
        Log::ClearMemory();
        InstallAssets();
    }

    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        Resources::ClearAll();
        Log::EnableMemorySink(false);
        fs::remove_all(root);
    }

    static void InstallAssets() {
        Resources::ClearAll();
        const char* assets = std::getenv("LB_ASSET_DIR");
        Resources::SetAssetRoot(assets ? assets : "assets");
        InstallRenderLoaders();
        AudioClip::InstallLoader();
    }

    std::string SettingsFile() const { return (root / "settings.json").string(); }

    // Ends the run as closing the program does; the settings file stays.
    void StopGame() { Engine::Get().Reset(); }
    // What the next start of the program reads back.
    void ReopenSettings() { Settings::Open(SettingsFile()); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().RunFrame();
    }

    HeadlessBackend backend{1920, 1080};
    RecordingAudioDevice audio;
    fs::path root;
};

}  // namespace lb::test

#pragma once
// A fresh engine on the headless backend with a recording audio device, a settings file of its
// own, the baked assets and a fixed random seed: what a start of the game sees. Presses go
// through the headless pointer.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/Boot.h"
#include "content/services/ServiceManagers.h"
#include "core/TheEventManager.h"
#include "platform/AudioClip.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlatformSystems.h"
#include "platform/Random.h"
#include "platform/RenderLoaders.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/Button.h"
#include "platform/UiFocus.h"
#include "platform/UiRect.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "progress/ContentLoader.h"
#include "progress/Definitions.h"
#include "support/TestAssets.h"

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
        Resources::SetAssetRoot(BakedAssetDir());
        InstallRenderLoaders();
        AudioClip::InstallLoader();
    }

    std::string SettingsFile() const { return (root / "settings.json").string(); }

    // Ends the run as closing the program does; the settings file stays.
    void StopGame() { Engine::Get().Reset(); }
    // What the next start of the program reads back.
    void ReopenSettings() { Settings::Open(SettingsFile()); }

    // The shipped definitions, loaded once for the whole binary.
    static std::shared_ptr<Definitions> Shipped() {
        static std::shared_ptr<Definitions> defs = [] {
            ContentLoader::Result r = ContentLoader::Load(Resources::AssetPath("data"));
            EXPECT_TRUE(r.ok()) << r.error;
            return r.definitions;
        }();
        return defs;
    }

    // The boot's registry of managers lives as long as the binary: a test that registered the
    // service managers takes them out again, so later tests boot without them.
    static void ForgetServiceManagers() {
        for (const char* name : {kAdsManagerObject, kPurchaseManagerObject, kGameServicesObject, kShareManagerObject})
            RegisterPersistentManager(name, nullptr);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().RunFrame();
    }
    // Seconds of frames at the headless 1/60 s step.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

    // The window point at the centre of a control.
    static Vec2 Centre(GameObject* o) {
        const Rect r = o->GetComponent<UiRect>()->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    static Vec2 Centre(const Component* c) { return Centre(c->gameObject); }
    // A press and release at a window point, as a finger does.
    void Tap(Vec2 screen) {
        backend.PressPointer(screen);
        Frames(1);
        backend.ReleasePointer();
        Frames(1);
    }
    void Tap(const Component* c) {
        ASSERT_NE(c, nullptr);
        Tap(Centre(c));
    }

    // ---- the virtual controller ----------------------------------------------------------------
    // A pad button held for a frame and let go, as a thumb presses it.
    void PadPress(PadButton b) {
        backend.SetPadButton(b, true);
        Frames(1);
        backend.SetPadButton(b, false);
        Frames(1);
    }
    // D-pad steps towards `target` (a button, or a component on a button's object) until the
    // focus is on it; false when it never gets there.
    bool PadFocus(const Component* target, int steps = 24) {
        UiFocus& focus = UiFocus::Get();
        const auto on = [&] { return focus.focused() && focus.focused()->gameObject == target->gameObject; };
        if (!focus.visible()) PadPress(PadButton::DpadDown);  // the first push shows the focus
        for (int i = 0; i < steps && !on(); ++i) {
            if (!focus.focused()) return false;
            const Vec2 d = Centre(target) - Centre(focus.focused());
            PadPress(std::fabs(d.x) > std::fabs(d.y) ? (d.x > 0 ? PadButton::DpadRight : PadButton::DpadLeft)
                                                     : (d.y > 0 ? PadButton::DpadDown : PadButton::DpadUp));
        }
        return on();
    }

    bool Played(const std::string& clip) const {
        const auto names = audio.EffectNames();
        return std::find(names.begin(), names.end(), clip) != names.end();
    }

    HeadlessBackend backend{1920, 1080};
    RecordingAudioDevice audio;
    fs::path root;
};

}  // namespace lb::test

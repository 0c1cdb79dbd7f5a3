/*
 * Runs the demo scene frame by frame on a headless backend and reads back what two recording
 * devices noted: the names of the quads drawn and of the effects played. Each test starts from a
 * reset engine with the scene freshly loaded, feeds pointer presses to the backend and runs frames
 * so that the scene can react. The engine and the resources are shared by the whole process, so
 * set-up and tear-down both clear them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/DemoScene.h"
#include "platform/AudioClip.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/RenderLoaders.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "platform/headless/RecordingRenderDevice.h"
#include "support/TestAssets.h"

namespace lb::test {
namespace {

class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        Resources::ClearAll();
        Resources::SetAssetRoot(BakedAssetDir());
        InstallRenderLoaders();
        // Only the render loaders are installed, so the click's clip is put in place by hand. The
        // name given to its constructor is the one the tests expect the audio device to report.
        Resources::Register<AudioClip>("Sounds/ui_click_next",
                                       std::make_shared<AudioClip>("ui_click_next", AudioClip::Kind::Effect));
        backend.SetRenderDevice(&render);
        backend.SetAudioDevice(&audio);
        Engine::Get().SetBackend(&backend);
        Engine::RegisterScene("Demo", BuildDemoScene);
        Engine::Get().LoadSceneImmediately("Demo");
    }
    void TearDown() override {
        // The engine outlives this fixture while the backend is a member of it, so the engine has
        // to let go of the backend before the fixture is destroyed.
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        Resources::ClearAll();
    }
    HeadlessBackend backend{1280, 720};
    RecordingRenderDevice render{1280, 720};
    RecordingAudioDevice audio;
};

TEST_F(DemoSceneTest, ShowsTheBattlefieldAndTheTitles) {
    if (!std::filesystem::is_directory(BakedAssetDir())) GTEST_SKIP() << "no baked assets";
    Engine::Get().RunFrame();
    const auto names = render.quadNames();
    auto drawn = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    EXPECT_TRUE(drawn("battlefield/bg_city"));
    EXPECT_TRUE(drawn("battlefield/start_target"));
    EXPECT_TRUE(drawn("Last Barricade"));
    EXPECT_TRUE(drawn("Click to play a sound"));
    EXPECT_EQ(names.front(), "battlefield/bg_city");  // the background is behind everything
}

TEST_F(DemoSceneTest, AClickPlaysTheSoundAndBurstsWhereThePointerIs) {
    Engine::Get().RunFrame();
    backend.PressPointer({960, 180});  // world (4.44, 2.5) in a 1280 × 720 window
    Engine::Get().RunFrame();
    EXPECT_EQ(audio.EffectNames(), std::vector<std::string>{"ui_click_next"});
    GameObject* burst = GameObject::Find("Burst");
    ASSERT_NE(burst, nullptr);
    // The press was 320 px right of the centre and 180 px above it. At 72 px to a world unit that
    // is 4.44 and 2.5, with y turned to point up.
    EXPECT_NEAR(burst->transform.position().x, 320.f / 72, 1e-3);
    EXPECT_NEAR(burst->transform.position().y, 2.5f, 1e-3);
    backend.ReleasePointer();
    for (int i = 0; i < 40; ++i) Engine::Get().RunFrame();
    EXPECT_EQ(GameObject::Find("Burst"), nullptr);  // gone after half a second
    EXPECT_EQ(audio.EffectNames().size(), 1u);      // holding or releasing plays nothing more
}

TEST_F(DemoSceneTest, TheSoundButtonSwitchesTheClickSoundAndIsNoBattlefieldClick) {
    Engine::Get().RunFrame();
    // 84 is the margin of 24 plus half the button's 120, and the scale is 2/3: the centre lies 56
    // px from both edges, at (1224, 56).
    const Vec2 button{1280 - 84 * 2.f / 3, 84 * 2.f / 3};  // 120 px button, 24 px in from the corner
    // Press and release each get a frame of their own, so the scene sees both and the next tap
    // counts as a new press.
    auto tap = [&](Vec2 at) {
        backend.PressPointer(at);
        Engine::Get().RunFrame();
        backend.ReleasePointer();
        Engine::Get().RunFrame();
    };
    tap(button);
    EXPECT_EQ(GameObject::Find("Burst"), nullptr);
    EXPECT_TRUE(audio.EffectNames().empty());
    tap({960, 180});
    EXPECT_NE(GameObject::Find("Burst"), nullptr) << "muted clicks still burst";
    EXPECT_TRUE(audio.EffectNames().empty());
    tap(button);
    tap({960, 180});
    // The recorder is not cleared between taps, so a single entry proves that the muted click
    // added nothing.
    EXPECT_EQ(audio.EffectNames(), std::vector<std::string>{"ui_click_next"});
}

}  // namespace
}  // namespace lb::test

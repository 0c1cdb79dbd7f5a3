// What each scene holds: the atlas pages its builders resolved or it drew, loaded for it and given
// back after it, and the sound effects it played.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "AudioTestFiles.h"
#include "RenderFixture.h"
#include "platform/AudioClip.h"
#include "platform/Log.h"
#include "platform/RenderLoaders.h"
#include "platform/Resources.h"
#include "platform/SceneAssets.h"
#include "platform/SpriteAtlas.h"
#include "platform/headless/RecordingAudioDevice.h"

namespace lb::test {
namespace {

// One atlas of three pages: "art" (the folder's own), "art.a" and "art.b" (two page groups).
constexpr const char* kIndex = R"({"ppu":108,
  "pages":[{"file":"art.png","group":"","size":[64,64]},{"file":"art.a.png","group":"a","size":[64,64]},
           {"file":"art.b.png","group":"b","size":[64,64]}],
  "sprites":{"base":{"page":0,"x":0,"y":0,"w":8,"h":8},"one":{"page":1,"x":0,"y":0,"w":8,"h":8},
             "two":{"page":2,"x":0,"y":0,"w":8,"h":8}}})";

class SceneAssetsTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        dir_ = FreshTestDir("lb_scene_assets_");
        std::filesystem::create_directories(dir_ / "atlases");
        std::ofstream(dir_ / "atlases" / "art.json") << kIndex;
        previousRoot_ = Resources::assetRoot();
        Resources::ClearAll();
        Resources::SetAssetRoot(dir_);
        InstallRenderLoaders();
        Log::EnableMemorySink(true);
        // A scene that draws `drawn` and only resolves `resolved`.
        auto scene = [this](const std::string& name, std::vector<std::string> drawn, std::vector<std::string> resolved) {
            Engine::RegisterScene(name, [this, drawn, resolved] {
                MakeCamera();
                for (const std::string& s : drawn) MakeRenderer(s, {}, Resources::Load<Sprite>(s));
                for (const std::string& s : resolved) Resources::Load<Sprite>(s);
            });
        };
        scene("One", {"art/base", "art/one"}, {});
        scene("Two", {"art/base", "art/two"}, {});
        scene("Mixed", {"art/base"}, {"art/one", "art/two"});
        scene("Empty", {}, {});
    }
    void TearDown() override {
        Log::EnableMemorySink(false);
        Engine::Get().Reset();
        Resources::ClearAll();
        Resources::SetAssetRoot(previousRoot_);
        std::filesystem::remove_all(dir_);
        RenderTest::TearDown();
    }

    void Open(const std::string& scene) { Engine::Get().LoadSceneImmediately(scene); }
    // The pages that have a texture now, by label, sorted.
    static std::vector<std::string> Held() { return SceneAssets::Get().loadedLabels("texture"); }
    // How often the device was asked to make a page's texture.
    int Made(const std::string& file) const {
        return static_cast<int>(std::count_if(device.loadedFiles.begin(), device.loadedFiles.end(), [&](const std::string& f) {
            return std::filesystem::path(f).filename() == file;
        }));
    }
    static int Late() { return SceneAssets::Get().lateLoads("texture"); }

    std::filesystem::path dir_, previousRoot_;
};

using Labels = std::vector<std::string>;

TEST_F(SceneAssetsTest, ASceneHoldsWhatItUsesAndTheNextOneGivesBackTheRest) {
    Open("One");
    Frames(2);
    EXPECT_EQ(Held(), (Labels{"art", "art.a"}));
    Open("Two");
    Frames(2);
    EXPECT_EQ(Held(), (Labels{"art", "art.b"}));
    EXPECT_EQ(Made("art.png"), 1);  // both scenes use it: it stayed
    EXPECT_EQ(device.heldFiles().size(), 2u);  // art.a's texture is gone from the device too
    Open("Empty");
    Frames(1);
    EXPECT_EQ(Held(), Labels{});
}

TEST_F(SceneAssetsTest, TheFirstFrameLoadsWhatTheSceneNotedAndTheLongLivedPagesComeAfter) {
    const int late = Late();
    Engine::RegisterScene("Shared", [] {
        Resources::Load<Sprite>("art/base");  // the scene's own...
        SceneAssets::PersistentScope persistent;
        Resources::Load<Sprite>("art/two");  // ...and one for the whole run, which it does not draw
    });
    Open("Shared");
    Open("Mixed");  // draws base, resolves one and two
    EXPECT_TRUE(device.loadedFiles.empty());  // the builds only note them
    Frames(1);
    EXPECT_EQ(Held(), (Labels{"art", "art.a"}));  // all the scene's own, drawn or not
    Frames(1);
    EXPECT_EQ(Held(), (Labels{"art", "art.a", "art.b"}));  // then the long-lived one
    EXPECT_EQ(Late(), late);
}

TEST_F(SceneAssetsTest, WhatIsDrawnWithoutBeingNotedIsALateLoadAndStaysForTheScene) {
    Open("Two");
    Frames(2);
    const int late = Late();
    // A sprite kept from elsewhere, not looked up by name in this scene.
    const Sprite* stray = Resources::Load<SpriteAtlas>("Atlases/art")->Find("one");
    Open("Two");  // a new visit: "one" was never noted in it
    Frames(1);
    MakeRenderer("stray", {}, stray);
    Frames(1);
    EXPECT_EQ(Late(), late + 1);
    EXPECT_TRUE(Log::Contains("late load of texture art.a in scene Two"));
    Frames(1);
    EXPECT_EQ(Late(), late + 1);  // drawn again: in, and counted once
    EXPECT_EQ(Held(), (Labels{"art", "art.a", "art.b"}));
}

TEST_F(SceneAssetsTest, WhatTheLongLivedObjectsNoteStaysForTheRun) {
    Engine::RegisterScene("Boot", [] {
        SceneAssets::PersistentScope persistent;
        Resources::Load<Sprite>("art/two");
    });
    Open("Boot");
    Frames(3);
    EXPECT_EQ(Held(), Labels{"art.b"});  // read after the first frame, then in
    Open("One");
    Frames(2);
    Open("Empty");
    Frames(2);
    EXPECT_EQ(Held(), Labels{"art.b"});
}

TEST_F(SceneAssetsTest, AHoldKeepsItsPagesWhateverTheSceneUntilItGoes) {
    Open("Empty");
    Frames(2);
    {
        SceneAssets::Hold overlay;
        {
            SceneAssets::Hold::Scope held(overlay);
            Resources::Load<Sprite>("art/one");
        }
        EXPECT_TRUE(overlay.TryLoad());  // nothing to wait for without a background reader
        EXPECT_EQ(Held(), Labels{"art.a"});
        Open("Two");
        Frames(1);
        // Drawn as well, as an overlay draws its picture: that does not make it the scene's.
        GameObject* picture = MakeRenderer("picture", {}, Resources::Load<SpriteAtlas>("Atlases/art")->Find("one"))->gameObject;
        Frames(1);
        EXPECT_EQ(Held(), (Labels{"art", "art.a", "art.b"}));
        GameObject::Destroy(picture);
        Frames(1);
    }
    EXPECT_EQ(Held(), (Labels{"art", "art.b"}));
}

// ---- sounds -------------------------------------------------------------------------------------

// Decodes like a real device: a clip played is a clip decoded for it.
class DecodingDevice : public RecordingAudioDevice {
public:
    std::shared_ptr<AudioClipData> Decode(const AudioClip& clip) override {
        decoded.push_back(clip.name());
        return RecordingAudioDevice::Decode(clip);
    }
    VoiceId PlayEffect(const AudioClip& clip, float volume, bool loop) override {
        clip.DataFor(*this);
        return RecordingAudioDevice::PlayEffect(clip, volume, loop);
    }
    std::vector<std::string> decoded;
};

class SceneSoundsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend.SetAudioDevice(&audio);
        dir_ = FreshTestDir("lb_scene_sounds_");
        previousRoot_ = Resources::assetRoot();
        Resources::SetAssetRoot(dir_);
        Resources::Clear<AudioClip>();
        AudioClip::InstallLoader();
        WriteWav(dir_ / "sounds" / "shot.wav", 0.1f);
        WriteWav(dir_ / "sounds" / "fanfare.wav", 5.0f);
        for (const char* name : {"Battle", "Menu"}) Engine::RegisterScene(name, [] {});
    }
    void TearDown() override {
        Engine::Get().Reset();
        Resources::Clear<AudioClip>();
        Resources::SetAssetRoot(previousRoot_);
        std::filesystem::remove_all(dir_);
        backend.SetAudioDevice(nullptr);
        EngineTest::TearDown();
    }
    AudioClip* Clip(const std::string& name) { return Resources::Load<AudioClip>("Sounds/" + name); }
    void Open(const std::string& scene) { Engine::Get().LoadSceneImmediately(scene); }

    DecodingDevice audio;
    std::filesystem::path dir_, previousRoot_;
};

TEST_F(SceneSoundsTest, ASceneDecodesWhatItPlaysAndLoadsItWithItselfNextTime) {
    AudioClip* shot = Clip("shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_FALSE(shot->loaded());  // found, not decoded
    Open("Battle");
    Frames(1);
    audio.PlayEffect(*shot, 1, false);
    audio.PlayEffect(*shot, 1, false);
    EXPECT_EQ(audio.decoded, std::vector<std::string>{"shot"});
    Frames(60);  // it has rung out
    Open("Menu");
    EXPECT_FALSE(shot->loaded());
    Open("Battle");
    EXPECT_TRUE(shot->loaded());  // loaded while the scene was built, before anything plays
    EXPECT_EQ(audio.decoded.size(), 2u);
}

TEST_F(SceneSoundsTest, ASoundStillRingingIsNotCutByTheNextScene) {
    AudioClip* fanfare = Clip("fanfare");
    Open("Battle");
    Frames(1);
    audio.PlayEffect(*fanfare, 1, false);
    Frames(30);
    Open("Menu");
    EXPECT_TRUE(fanfare->loaded());
    Frames(6 * 60);
    Open("Battle");
    Open("Menu");
    EXPECT_FALSE(fanfare->loaded());
}

}  // namespace
}  // namespace lb::test

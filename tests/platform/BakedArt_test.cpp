// Every baked atlas and rig in the build's asset folder loads, and every sprite a rig names exists.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Engine.h"
#include "platform/RenderLoaders.h"
#include "platform/Resources.h"
#include "platform/Rig.h"
#include "platform/SpriteAtlas.h"
#include "support/TestAssets.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

// Points the shared resource cache at the baked assets for the length of a test, and empties it
// before and after so that no asset crosses between tests.
class BakedArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path dir = BakedAssetDir();
        // A skip in SetUp also keeps the test body from running, so a build without baked assets
        // reports skipped tests and not failures.
        if (!fs::is_directory(dir)) GTEST_SKIP() << "no baked assets";
        Resources::ClearAll();
        Resources::SetAssetRoot(dir);
        // The loaders have to be in place before the first Load of an atlas, rig or sprite.
        InstallRenderLoaders();
    }
    void TearDown() override { Resources::ClearAll(); }
    std::vector<std::string> Stems(const char* sub) {
        std::vector<std::string> out;
        const fs::path d = Resources::AssetPath(sub);
        // A missing subfolder gives an empty list, because directory_iterator would throw on it.
        if (!fs::is_directory(d)) return out;
        for (const auto& e : fs::directory_iterator(d))
            if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
        return out;
    }
};

TEST_F(BakedArtTest, EveryAtlasLoads) {
    for (const auto& name : Stems("atlases")) {
        const SpriteAtlas* a = Resources::Load<SpriteAtlas>("Atlases/" + name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_GT(a->spriteCount(), 0u) << name;
        EXPECT_TRUE(fs::is_regular_file(Resources::AssetPath("atlases/" + name + ".png"))) << name;
    }
}

TEST_F(BakedArtTest, EveryRigLoadsAndItsSpritesExist) {
    for (const auto& name : Stems("anim")) {
        const Rig* rig = Resources::Load<Rig>("Anim/" + name);
        ASSERT_NE(rig, nullptr) << name;
        for (const auto& p : rig->parts()) {
            // A part may have no sprite of its own, so an empty name is allowed and not looked up.
            if (!p.sprite.empty()) {
                EXPECT_NE(Resources::Load<Sprite>(p.sprite), nullptr) << name << ": " << p.sprite;
            }
        }
        // Each state rule names its clip by text, so a misspelt name would show up only here or
        // when the state is entered.
        for (const auto& rule : rig->states()) EXPECT_NE(rig->FindClip(rule.clip), nullptr) << name << ": " << rule.clip;
    }
}

}  // namespace
}  // namespace lb::test
